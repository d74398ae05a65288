// The one quick-thumbnail buffer that every pre-capture is drawn into.
#include <algorithm>
#include <bit>
#include <limits>
#include <optional>
#include <utility>

#include <CamHalCmdUtils.h>

#include "Convert.h"
#include "base/frame/FrameImpl.h"
#include "base/platform/postproc/PostProcMgr.h"

namespace VmKiv {

namespace {

constexpr auto kLogTag = LogTag::kPostProcMgr;

constexpr char kThumbnailName[] = "thumbnail::yuv";
constexpr uint64_t kThumbnailUsage = 0x1000001001;
// A thumbnail is scaled down for as long as it still covers this.
constexpr SizeItem kBaseSize{1920, 1080};
constexpr uint32_t kLargestScaleFactor = 16;

// 688 pixels for a short side of 6144, and in proportion for others, down to a multiple of 8.
uint32_t PaddingOf(SizeItem jpeg)
{
    const auto shortSide = static_cast<float>(std::min(jpeg.width, jpeg.height));
    return Kiv::Truncate<uint32_t>(shortSide / 6144.0F * 688.0F) & ~7U;
}

// Nothing for a size that 32 bits cannot hold.
std::optional<uint32_t> ThumbnailBytes(SizeItem jpeg, uint32_t scaleFactor)
{
    KIV_LOG_AS("CreatePrecaptureBuffer");
    constexpr uint64_t kBytesPerPixel = 4;
    constexpr uint64_t kHeaderBytes = 58;
    constexpr uint64_t kMostPixels = (std::numeric_limits<uint32_t>::max() - kHeaderBytes) / kBytesPerPixel;

    const uint64_t padding = PaddingOf(jpeg);
    const uint64_t width = (jpeg.width + padding) / scaleFactor;
    const uint64_t height = (jpeg.height + padding) / scaleFactor;
    KIV_LOGD("realJpegSize: w %d, h %d, jpegWidthSize w %d, h %d", static_cast<int>(width),
             static_cast<int>(height), jpeg.width, jpeg.height);
    if (width * height > kMostPixels) {
        KIV_LOGE("jpeg size [%u, %u] is too large", jpeg.width, jpeg.height);
        return std::nullopt;
    }
    return static_cast<uint32_t>(width * height * kBytesPerPixel + kHeaderBytes);
}

}  // namespace

uint32_t PostProcMgr::getScaler(uint32_t pixels)
{
    constexpr struct {
        uint32_t mostPixels;
        uint32_t factor;
    } kSteps[] = {{307200, 2}, {7990271, 4}, {12979200, 8}};

    for (const auto& step : kSteps) {
        if (pixels <= step.mostPixels) {
            return step.factor;
        }
    }
    return kLargestScaleFactor;
}

uint32_t PostProcMgr::getQuickThumbnailScalerFactor(uint32_t width, uint32_t height, uint32_t baseWidth,
                                                    uint32_t baseHeight)
{
    if (baseWidth == 0 || baseHeight == 0) {
        return getScaler(width * height);
    }
    const uint32_t factorW = width / baseWidth;
    const uint32_t factorH = height / baseHeight;
    const uint32_t factor = std::bit_floor(std::clamp(std::min(factorW, factorH), 1U, kLargestScaleFactor));
    KIV_LOGD("finalScaleFactor = %f, factorW = %d, factorH = %d", static_cast<double>(factor), factorW,
             factorH);
    return factor;
}

void PostProcMgr::CreatePrecaptureBuffer()
{
    const Kiv::MutexLock lock(m_precaptureMutex);
    SizePrecaptureBuffer();
}

PostProcMgr::FramePtr PostProcMgr::DoGetPrecaptureBuffer()
{
    const Kiv::MutexLock lock(m_precaptureMutex);
    SizePrecaptureBuffer();
    return m_precaptureFrame;
}

void PostProcMgr::SizePrecaptureBuffer()
{
    KIV_LOG_AS("CreatePrecaptureBuffer");
    KIV_LOGD("%s", KIV_FUNC);
    const auto& hal = CamHalCmdUtils::getInstance();
    const SizeItem jpeg{hal.GetJpegWidthSize(), hal.GetJpegHeightSize()};
    const auto bytes = ThumbnailBytes(
        jpeg, getQuickThumbnailScalerFactor(jpeg.width, jpeg.height, kBaseSize.width, kBaseSize.height));
    m_realJpegSize = bytes.value_or(0);
    KIV_LOGD("[%u, %u]", jpeg.width, jpeg.height);

    if (m_precaptureBufferSize != m_realJpegSize) {
        // The old buffer goes first, so that the two never add up.
        m_precaptureFrame.reset();
        m_precaptureBufferSize = 0;
        const auto buffer = bytes ? ZqCamera::CameraBufferInterface::AllocCamBuffer(
                                        *bytes, 1, ZqCamera::kBlobFormat, kThumbnailUsage, kThumbnailName)
                                  : nullptr;
        if (buffer != nullptr) {
            m_precaptureFrame = std::make_shared<ZqCamera::FrameImpl>(ZqCamera::CameraBuffers{buffer});
            m_precaptureBufferSize = m_realJpegSize;
        }
    }
    KIV_LOGD("%s: buffer = %p, m_realJpegSize = %d", KIV_FUNC, m_precaptureFrame.get(), m_realJpegSize);
}

bool PostProcMgr::DropPrecaptureBuffer()
{
    const Kiv::MutexLock lock(m_precaptureMutex);
    m_precaptureFrame.reset();
    return std::exchange(m_precaptureBufferSize, 0) != 0;
}

}  // namespace VmKiv
