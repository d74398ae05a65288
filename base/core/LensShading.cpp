// Lens-shading correction in its three steps: the frame's map becomes a mesh, the mesh a gain per sample, and
// those gains are applied. The last two answer 1 for success.
#include <algorithm>
#include <optional>

#include <securec.h>

#include "base/core/BufferSize.h"
#include "base/core/DeviceBaseImpl.h"
#include "base/core/raw/GainMap.h"
#include "base/core/raw/SamplePasses.h"
#include "base/core/raw/ShadingMesh.h"

namespace ZqCamera {

namespace {

namespace Raw = Kiv::Raw;
using Mesh = lsc_md_param_t_normalize;

// The caller owns the mesh and the gain map and carries them from getLSCParam through
// InterpLscGain to RgbLscProcess, in that order, since nothing is kept in the device between the
// calls. The last two steps each take either a frame, which is asked for its layout and pattern,
// or a bare buffer whose `info` words tell the same. Both forms of InterpLscGain meet in
// FillGainMap. Both forms of RgbLscProcess ask TakesGainMap, but only the bare one corrects above
// a fixed black level. Failure is 0 or -1 depending on the step and the check, so callers have to
// test for the success value.
constexpr auto kLogTag = LogTag::kDevice;

// The words of the `info` that describes a bare buffer.
enum InfoWord { kWidth, kHeight, kPitch, kPattern, kBitWidth };

// A gain map has a multiple of this many rows.
constexpr size_t kGainMapRowAlignment = 16;

// A bare buffer has no metadata to tell its black level.
constexpr uint16_t kBareBlackLevel = 64;

Tag ShadingMapOf(int cameraIndex)
{
    return Tag(Kiv::AndroidTag::kLensShadingMap).OfCamera(cameraIndex);
}

// The result of getBayerPattern is dropped, so if that call writes nothing, the code 0 goes on as
// the pattern.
int PatternOf(DeviceBase& device, zq::ZqaIppFrame* frame, int cameraIndex)
{
    int pattern = 0;
    device.getBayerPattern(frame, &pattern, cameraIndex);
    return pattern;
}

// Reads the first three words unchecked. Callers must first have tested `count` and `info`, as
// both bare-buffer methods do.
Raw::ImageLayout LayoutOf(const int* info)
{
    return {info[kWidth], info[kHeight], info[kPitch]};
}

// The image always lies in buffer 0, though its size is that of the camera's buffer.
std::optional<Raw::ImageLayout> LayoutOf(zq::ZqaIppFrame& frame, int cameraIndex,
                                         Kiv::LogSite site = Kiv::LogSite::Caller())
{
    // Width and height come from the camera's buffer, but pitch and byte count from buffer 0,
    // where the samples are. The fit is therefore tested against buffer 0, or a larger camera size
    // could lead later passes past its end.
    const auto size = BufferSize::Of(frame, cameraIndex);
    const auto layout = size.WithPitch(frame.getStride(0));
    const uint32_t bytes = BufferSize::Of(frame, 0).bytes;
    if (!size.known || !layout.FitsIn(bytes)) {
        KIV_LOG_AT(site, ANDROID_LOG_ERROR, "no image of %d x %d with pitch %d in %u bytes", layout.width,
                   layout.height, layout.pitch, bytes);
        return std::nullopt;
    }
    return layout;
}

void LscZqUseRawInfo(uint16_t* gainMap, int width, int height, int pitch, int patternCode, const Mesh* mesh)
{
    KIV_LOGD("Enter %s", KIV_FUNC);
    Raw::ExpandMesh(*mesh, patternCode, {gainMap, {width, height, pitch}});
    KIV_LOGD("Exit %s", KIV_FUNC);
}

// Gives 0 for a missing or unusable argument and 1 once the map and its padding are written.
// `gainMap` must have room for the height rounded up to kGainMapRowAlignment, at the full pitch,
// because the padding rows are written as well.
int FillGainMap(const Mesh* mesh, uint16_t* gainMap, Raw::ImageLayout layout, int pattern)
{
    KIV_LOG_AS("InterpLscGain");
    KIV_RETURN_IF(mesh == nullptr || gainMap == nullptr, 0);
    // An empty layout has to be refused here: with a height of 0, the last row below would start
    // before the buffer.
    KIV_RETURN_IF(!layout.IsValid() || layout.IsEmpty(), 0);
    KIV_RETURN_IF(!Raw::DeclaresCells(*mesh), 0);
    LscZqUseRawInfo(gainMap, layout.width, layout.height, layout.pitch, pattern, mesh);

    // The pitch counts samples, not bytes, hence the factor.
    const size_t rowBytes = layout.pitch * sizeof(uint16_t);
    const uint16_t* lastRow = gainMap + layout.RowStart(layout.height - 1);
    // Repeats the last real row until the row count is a multiple of 16. A height of 3000 leaves a
    // remainder of 8, so rows 3000 to 3007 are copies of row 2999; a height of 3008 adds none.
    for (size_t y = layout.height; y % kGainMapRowAlignment != 0; ++y) {
        if (memcpy_s(gainMap + layout.RowStart(y), rowBytes, lastRow, rowBytes) != 0) {
            KIV_LOGW("memcpy_s return error, %s \n", KIV_FUNC);
            return 0;
        }
    }
    KIV_LOGD("Exit %s", KIV_FUNC);
    return 1;
}

// The map holds a gain for every sample, so the position of blue changes no result. The pattern only decides
// whether the map is applied at all.
bool TakesGainMap(int pattern)
{
    KIV_LOG_AS("GetBChannelOffset");
    const auto isAmong = [=](const Raw::PatternCodes& codes) {
        return std::find(codes.begin(), codes.end(), pattern) != codes.end();
    };
    if (isAmong(Raw::kFirstSpecialCodes)) {
        return false;
    }
    // An unknown pattern is only logged and still takes the map. Just the first special codes are
    // turned away.
    if (!isAmong(Raw::kBayerCodes) && !isAmong(Raw::kSecondSpecialCodes)) {
        KIV_LOGW("Error: unsupported bayer pattern.\n");
    }
    return true;
}

}  // namespace

int DeviceBaseImpl::getLSCParam(zq::ZqaIppFrame* frame, void* lscbuf, int, int cameraIndex)
{
    auto query = Query(frame).Needs(lscbuf, "lscbuf == nullptr");
    if (!query) {
        return -1;
    }
    const auto layout = BufferSize::Of(*frame, cameraIndex).Packed();
    const int pattern = PatternOf(*this, frame, cameraIndex);
    const Tag modeTag = Tag(Kiv::AndroidTag::kLensShadingMapMode).OfCamera(cameraIndex);
    // The mode is read for the log alone. Neither its value nor its absence changes the result.
    if (const auto mode = query.Get<uint8_t>(modeTag, Says("lscMode == nullptr"))) {
        KIV_LOGD("lscMode == %d", *mode);
    }
    const auto map = query.Get<Raw::ShadingMap>(ShadingMapOf(cameraIndex), Says("lscTable == nullptr"));
    // A frame without a map is no failure here: the answer is 0 and `lscbuf` keeps what it held.
    // The overload with a crop answers -1 in that case.
    if (map &&
        !Raw::ConvertShadingMap(*map, layout.width, layout.height, pattern, *static_cast<Mesh*>(lscbuf))) {
        KIV_LOGE("a frame of %d x %d is too small for the mesh", layout.width, layout.height);
        return -1;
    }
    return 0;
}

int DeviceBaseImpl::getLSCParam(zq::ZqaIppFrame* frame, void* lscbuf, int, const RawCropInfo& crop,
                                int cameraIndex)
{
    auto query = Query(frame).Needs(lscbuf, "lscbuf == nullptr");
    if (!query) {
        return -1;
    }
    const int pattern = PatternOf(*this, frame, cameraIndex);
    const auto map = query.Get<Raw::ShadingMap>(ShadingMapOf(cameraIndex), "lscTable == nullptr");
    if (!map) {
        return -1;
    }
    if (!Raw::ResampleShadingMap(*map, crop, pattern, *static_cast<Mesh*>(lscbuf))) {
        KIV_LOGE("a crop of %d x %d from %d x %d is too small for the mesh", crop.width, crop.height,
                 crop.fullWidth, crop.fullHeight);
        return -1;
    }
    return 0;
}

int DeviceBaseImpl::InterpLscGain(zq::ZqaIppFrame* frame, void* mesh, void* gainMap, int cameraIndex)
{
    KIV_LOGD("Enter %s", KIV_FUNC);
    KIV_RETURN_IF(frame == nullptr, 0);
    const int pattern = PatternOf(*this, frame, cameraIndex);
    // The layout is empty when the image does not fit its buffer, and the answer is then 0 without
    // a look at the mesh.
    const auto layout = LayoutOf(*frame, cameraIndex);
    return layout ? FillGainMap(static_cast<Mesh*>(mesh), static_cast<uint16_t*>(gainMap), *layout, pattern)
                  : 0;
}

int DeviceBaseImpl::InterpLscGain(void* mesh, void* gainMap, const int* info, int count, int)
{
    KIV_LOGD("Enter %s", KIV_FUNC);
    // The pattern is word 3, so at least four words are needed. This comes before the null test,
    // so a short `count` gives 0 whatever `info` is.
    if (count <= kPattern) {
        return 0;
    }
    KIV_RETURN_IF(info == nullptr, 0);
    return FillGainMap(static_cast<Mesh*>(mesh), static_cast<uint16_t*>(gainMap), LayoutOf(info),
                       info[kPattern]);
}

int DeviceBaseImpl::RgbLscProcess(zq::ZqaIppFrame* frame, void* gainMap, int cameraIndex)
{
    KIV_RETURN_IF(frame == nullptr, -1);
    KIV_RETURN_IF(gainMap == nullptr, -1);
    const int pattern = PatternOf(*this, frame, cameraIndex);
    const auto layout = LayoutOf(*frame, cameraIndex);
    int bits = 0;
    getRawBitWidth(frame, &bits);
    KIV_RETURN_IF(!Raw::IsBitWidth(bits), -1);
    auto* image = static_cast<uint16_t*>(frame->getBuffer(0));
    KIV_RETURN_IF(image == nullptr, -1);
    // The layout is tested first, so a frame without one never reaches the pattern check or its
    // warning.
    if (!layout || !TakesGainMap(pattern)) {
        return -1;
    }
    Raw::ApplyGainMap({image, *layout}, static_cast<uint16_t*>(gainMap), Raw::MaxSampleOf(bits));
    return 1;
}

int DeviceBaseImpl::RgbLscProcess(void* image, void* gainMap, const int* info, int count, int)
{
    // The bit width is word 4, so this step needs five words, one more than InterpLscGain. Too few
    // give 0, while the other refusals below give -1.
    if (count <= kBitWidth) {
        return 0;
    }
    KIV_RETURN_IF(image == nullptr || gainMap == nullptr || info == nullptr, -1);
    const auto layout = LayoutOf(info);
    const int bits = info[kBitWidth];
    KIV_RETURN_IF(!layout.IsValid(), -1);
    KIV_RETURN_IF(!Raw::IsBitWidth(bits), -1);
    const uint16_t maxValue = Raw::MaxSampleOf(bits);
    KIV_LOGD("%s, maxValue = %d", KIV_FUNC, maxValue);
    if (!TakesGainMap(info[kPattern])) {
        return -1;
    }
    Raw::ApplyGainMapAboveBlack({static_cast<uint16_t*>(image), layout}, static_cast<uint16_t*>(gainMap),
                                kBareBlackLevel, maxValue);
    return 1;
}

}  // namespace ZqCamera
