#include "base/core/PreviewWindow.h"

#include <algorithm>

#include "Convert.h"

namespace ZqCamera {

namespace {

using Kiv::Truncate;

// A face must show more pixels than this in both directions.
constexpr int64_t kSliver = 10;

template <typename Size>
bool IsEmpty(const Size& size)
{
    return size.width < 1 || size.height < 1;
}

float Ratio(int64_t numerator, int64_t denominator)
{
    return static_cast<float>(numerator) / static_cast<float>(denominator);
}

// The size of the largest rectangle of this aspect in the crop.
SizeItem Fit(float aspect, const ZqRectangle& crop)
{
    SizeItem size{static_cast<uint32_t>(crop.width), static_cast<uint32_t>(crop.height)};
    const float cropAspect = Ratio(crop.width, crop.height);
    if (cropAspect < aspect) {
        size.height = Truncate<uint32_t>(static_cast<float>(crop.width) / aspect);
    } else if (cropAspect > aspect) {
        size.width = Truncate<uint32_t>(aspect * static_cast<float>(crop.height));
    }
    return size;
}

int64_t CentredStart(int64_t outerStart, int64_t outerLength, int64_t length)
{
    return outerStart + (outerLength - length) / 2;
}

}  // namespace

std::optional<PreviewWindow> PreviewWindow::Of(const PreviewGeometry& geometry, float fovRatio)
{
    const auto& [array, sensor, placement, frame, crop, mainArray] = geometry;
    if (IsEmpty(array) || IsEmpty(sensor) || IsEmpty(placement) || IsEmpty(frame) || IsEmpty(crop)) {
        return std::nullopt;
    }

    const SizeItem size = Fit(Ratio(frame.width, frame.height), crop);
    if (IsEmpty(size)) {
        return std::nullopt;
    }

    Axis horizontal{array.width, Ratio(placement.width, sensor.width), placement.left,
                    CentredStart(crop.left, crop.width, size.width), size.width};
    Axis vertical{array.height, Ratio(placement.height, sensor.height), placement.top,
                  CentredStart(crop.top, crop.height, size.height), size.height};
    if (fovRatio > 0.0F && fovRatio < 1.0F && size.width <= mainArray.width) {
        horizontal.Widen(fovRatio);
        vertical.Widen(fovRatio);
    }
    return PreviewWindow(horizontal, vertical);
}

bool PreviewWindow::Shows(const ZqRectangle& face) const
{
    return m_horizontal.Shows(face.left, face.width) && m_vertical.Shows(face.top, face.height);
}

void PreviewWindow::Axis::Widen(float fovRatio)
{
    const int64_t widened = Truncate<int32_t>(static_cast<float>(length) / fovRatio);
    start += (length - widened) >> 1;  // rounds down, unlike a division
    length = widened;
}

bool PreviewWindow::Axis::Shows(int32_t faceStart, int32_t faceLength) const
{
    const auto scaled = [this](int32_t value) {
        return Truncate<int32_t>(sensorScale * static_cast<float>(value));
    };
    const auto clamped = [this](int64_t edge) {
        return std::clamp(std::clamp<int64_t>(edge, 0, arrayLength), start, start + length);
    };

    const int64_t first = sensorStart + scaled(faceStart);
    return clamped(first + scaled(faceLength)) - clamped(first) > kSliver;
}

}  // namespace ZqCamera
