#include <algorithm>

#include "Log.h"
#include "base/platform/CaptureNumCalc.h"
#include "framework/TableIds.h"
#include "framework/records/Geometry.h"

namespace VmKiv {

using namespace Kiv;

namespace {

constexpr auto kLogTag = LogTag::kCaptureNumCalc;

constexpr int32_t kVideoSceneModes[] = {28, 31, 59, 101};
constexpr SizeItem kSize4K{3840, 2160};

bool IsVideoScene(int32_t sceneMode)
{
    return std::count(std::begin(kVideoSceneModes), std::end(kVideoSceneModes), sceneMode) != 0;
}

bool Records4K(const Frameworks::DataTableManager& request)
{
    const SizeItem size = request.GetOr(RequestId::kVideoSize, SizeItem{});
    return size.width >= kSize4K.width || size.height >= kSize4K.height ||
           request.GetOr<int32_t>(RequestId::kVideo4K, 0) != 0;
}

}  // namespace

bool CapturePara::GetCanCapture() const
{
    return m_canCapture;
}

void CapturePara::SetCanCapture(bool canCapture)
{
    m_canCapture = canCapture;
}

int CapturePara::GetCaptureSize() const
{
    return m_captureSize;
}

void CapturePara::SetCaptureSize(int size)
{
    m_captureSize = size;
}

int CapturePara::GetPpSize() const
{
    return m_ppSize;
}

void CapturePara::SetPpSize(int size)
{
    m_ppSize = size;
}

int CapturePara::GetBurstYuvBufferCount() const
{
    return m_burstYuvBufferCount;
}

void CapturePara::SetBurstYuvBufferCount(int count)
{
    m_burstYuvBufferCount = count;
}

int CapturePara::GetBurstRawBufferCount() const
{
    return m_burstRawBufferCount;
}

void CapturePara::SetBurstRawBufferCount(int count)
{
    m_burstRawBufferCount = count;
}

int CapturePara::GetBurstSupportCount() const
{
    return m_burstSupportCount;
}

void CapturePara::SetBurstSupportCount(int count)
{
    m_burstSupportCount = count;
}

int CapturePara::GetMaxUsableRAM() const
{
    return m_maxUsableRAM;
}

void CapturePara::SetMaxUsableRAM(int size)
{
    m_maxUsableRAM = size;
}

int CapturePara::GetNativeHeap() const
{
    return m_nativeHeap;
}

void CapturePara::SetNativeHeap(int size)
{
    m_nativeHeap = size;
}

uint32_t CapturePara::GetSceneMode() const
{
    return m_sceneMode;
}

void CapturePara::SetSceneMode(uint32_t sceneMode)
{
    m_sceneMode = sceneMode;
}

uint32_t CapturePara::GetCaptureNum() const
{
    return m_captureNum;
}

void CapturePara::SetCaptureNum(uint32_t number)
{
    m_captureNum = number;
}

uint32_t CapturePara::GetUnInitNum() const
{
    return m_unInitNum;
}

void CapturePara::SetUnInitNum(uint32_t number)
{
    m_unInitNum = number;
}

bool CapturePara::GetVideo4KMode() const
{
    return m_video4KMode;
}

void CapturePara::UpdateVideo4KMode(DataTablePtr request)
{
    KIV_RETURN_VOID_IF(request == nullptr);
    const int32_t sceneMode = request->GetOr(RequestId::kSceneMode, SceneMode::kNone);
    if (sceneMode != SceneMode::kNone) {
        m_video4KMode = IsVideoScene(sceneMode) && Records4K(*request);
    }
}

void CapturePara::ResetCapturePara()
{
    m_canCapture = false;
    m_captureSize = kUnset;
    m_ppSize = kUnset;
    m_burstYuvBufferCount = kUnset;
    m_burstRawBufferCount = kUnset;
    m_burstSupportCount = kUnset;
    m_maxUsableRAM = kUnset;
    m_nativeHeap = 0;
    m_sceneMode = kInitialSceneMode;
    m_captureNum = 0;
    m_video4KMode = false;
}

}  // namespace VmKiv
