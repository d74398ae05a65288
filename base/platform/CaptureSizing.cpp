// How the calculator keeps its record up to date with the requests.
#include "base/platform/CaptureNumCalc.h"
#include "framework/TableIds.h"
#include "framework/records/Geometry.h"

namespace VmKiv {

using namespace Kiv;

namespace {

constexpr auto kLogTag = LogTag::kCaptureNumCalc;

constexpr SizeItem kDefaultImageSize{4096, 3072};
constexpr int32_t kBurstYuvBufferCount = 4;
constexpr int32_t kBurstRawBufferCount = 7;
constexpr int32_t kBurstSupportCount = 100;

template <typename T>
SizeItem SizeOrDefault(PackedArray<T> values)
{
    if (values.size() < 2) {
        return kDefaultImageSize;
    }
    return {static_cast<uint32_t>(values[0]), static_cast<uint32_t>(values[1])};
}

// The buffers of one capture, in bytes.
uint32_t CaptureBytes(const Frameworks::DataTableManager& request)
{
    const SizeItem raw = SizeOrDefault(request.GetArray<int32_t>(RequestId::kRawImageSize));
    const uint32_t yuvCount = request.GetOr(RequestId::kYuvBufferCount, kBurstYuvBufferCount);
    const uint32_t rawCount = request.GetOr(RequestId::kRawBufferCount, kBurstRawBufferCount);
    const SizeItem jpeg = SizeOrDefault(request.GetArray<uint32_t>(RequestId::kJpegImageSize));
    const bool keepsRaw = request.GetOr<uint8_t>(RequestId::kNoRawBuffers, 0) == 0;

    const uint32_t rawPixels = raw.width * raw.height;
    const uint32_t jpegPixels = jpeg.width * jpeg.height;
    const uint32_t jpegBytes = 2 * jpegPixels + (jpeg.width / 2) * (jpeg.height / 2) + 2 * (jpegPixels / 16);
    const uint32_t yuvBytes = yuvCount * (rawPixels + rawPixels / 2);
    const uint32_t rawBytes = keepsRaw ? rawCount * 2 * rawPixels : 0;
    return jpegBytes + yuvBytes + rawBytes;
}

}  // namespace

bool CaptureNumCalc::UpdateCaptureMetaData(DataTablePtr request, bool isCapture) const
{
    KIV_RETURN_IF(request == nullptr, false);
    const auto para = Para("return false");
    if (para == nullptr) {
        return false;
    }
    UpdateCaptureCapability(request);
    UpdateCaptureSize(request);

    if (isCapture) {
        KIV_LOGD("Pre Capture Not Triggered Calculate Capture Number");
        return false;
    }
    if (para->GetCaptureNum() == 0) {
        KIV_LOGD("Capture Triggered Forced, Calculate Capture Number is 0");
        para->SetCanCapture(true);
        return true;
    }
    if (!para->GetCanCapture()) {
        KIV_LOGD("SetCanCapture");
        para->SetCanCapture(true);
    }
    para->UpdateVideo4KMode(request);

    const uint32_t previousMode = para->GetSceneMode();
    const uint32_t sceneMode = request->GetOr(RequestId::kSceneMode, previousMode);
    if (sceneMode == previousMode) {
        return false;
    }
    para->SetSceneMode(sceneMode);
    para->SetCanCapture(true);
    KIV_LOGD("trigger by scene mode, cur=%u, prev=%u", sceneMode, previousMode);
    return true;
}

void CaptureNumCalc::UpdateCaptureCapability(DataTablePtr /* request */) const
{
    const auto para = Para("exit");
    if (para == nullptr) {
        return;
    }
    if (para->GetMaxUsableRAM() < 0) {
        UpdateMaxUsableRAM();
    }
    if (para->GetBurstYuvBufferCount() < 0 || para->GetBurstRawBufferCount() < 0 ||
        para->GetBurstSupportCount() < 0) {
        para->SetBurstYuvBufferCount(kBurstYuvBufferCount);
        para->SetBurstRawBufferCount(kBurstRawBufferCount);
        para->SetBurstSupportCount(kBurstSupportCount);
    }
}

void CaptureNumCalc::UpdateCaptureSize(DataTablePtr request) const
{
    KIV_RETURN_VOID_IF(request == nullptr);
    if (const auto para = Para("exit")) {
        para->SetCaptureSize(static_cast<int>((CaptureBytes(*request) + 1023) / 1024));
    }
}

bool CaptureNumCalc::GetCanCapture() const
{
    const auto para = Para("return false");
    return para != nullptr && para->GetCanCapture();
}

void CaptureNumCalc::SetCanCapture(bool canCapture)
{
    if (const auto para = Para("exit")) {
        para->SetCanCapture(canCapture);
    }
}

int CaptureNumCalc::GetCaptureSize() const
{
    return ParaValue(&CapturePara::GetCaptureSize);
}

int CaptureNumCalc::GetPpSize() const
{
    return ParaValue(&CapturePara::GetPpSize);
}

void CaptureNumCalc::SetPpSize(int size)
{
    if (const auto para = Para("exit")) {
        para->SetPpSize(size);
    }
}

int CaptureNumCalc::GetBurstSupportCount() const
{
    return ParaValue(&CapturePara::GetBurstSupportCount);
}

int CaptureNumCalc::GetBurstYuvBufferCount() const
{
    return ParaValue(&CapturePara::GetBurstYuvBufferCount);
}

int CaptureNumCalc::GetBurstRawBufferCount() const
{
    return ParaValue(&CapturePara::GetBurstRawBufferCount);
}

int CaptureNumCalc::GetMaxUsableRAM() const
{
    return ParaValue(&CapturePara::GetMaxUsableRAM);
}

void CaptureNumCalc::ResetCapturePara()
{
    if (const auto para = Para("exit")) {
        para->ResetCapturePara();
    }
}

std::shared_ptr<CapturePara> CaptureNumCalc::Para(const char* consequence, LogSite site) const
{
    const MutexLock lock(m_mutex);
    if (m_capturePara == nullptr) {
        KIV_LOG_AT(site, ANDROID_LOG_ERROR, "CapturePara is nullptr, %s", consequence);
    }
    return m_capturePara;
}

int CaptureNumCalc::ParaValue(int (CapturePara::*get)() const, LogSite site) const
{
    const auto para = Para("return 0", site);
    return para != nullptr ? (*para.*get)() : 0;
}

}  // namespace VmKiv
