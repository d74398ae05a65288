// The calculator's worker: its life, its triggers and its reports.
#include "base/platform/CaptureNumCalc.h"

#include <algorithm>
#include <utility>

#include "framework/TableIds.h"

namespace VmKiv {

using namespace Kiv;

namespace {

constexpr auto kLogTag = LogTag::kCaptureNumCalc;

// Lets the HAL take a first photo before anything has been measured.
constexpr uint32_t kInitialReport = 1;
constexpr uint32_t kCaptureNumWithoutPpSize = 100;
constexpr uint32_t kBurstShift = 16;
constexpr uint32_t kMaxCaptureNum = (1U << kBurstShift) - 1;

uint32_t CapturesThatFit(int freeSize, int ppSize)
{
    if (freeSize < 1) {
        return 0;
    }
    return ppSize < 1 ? kCaptureNumWithoutPpSize : std::min<uint32_t>(freeSize / ppSize, kMaxCaptureNum);
}

}  // namespace

CaptureNumCalc::CaptureNumCalc() = default;

CaptureNumCalc::~CaptureNumCalc()
{
    // At process exit, what the callback refers to may be gone already.
    UnregisterStatusCb();
    {
        const MutexLock lock(m_mutex);
        m_inited = false;
        m_passDue = false;
        m_wakeWorker.notify_all();
    }
    m_worker.Join();
}

void CaptureNumCalc::Init()
{
    KIV_LOGD("+");
    if (IsInited()) {
        KIV_LOGW("thread is started already!");
        Report(kInitialReport);
        return;
    }
    // A worker that its own callback stopped.
    m_worker.Join();

    const MutexLock lock(m_mutex);
    m_capturePara = std::make_shared<CapturePara>();
    m_inited = true;
    if (!m_worker.Exists()) {
        KIV_LOGD("start async task");
        m_worker.Start([this] {
            Report(kInitialReport);
            Process();
        });
    }
    KIV_LOGD("-");
}

void CaptureNumCalc::UnInit()
{
    KIV_LOGD("+");
    {
        const MutexLock lock(m_mutex);
        if (!CheckRunning()) {
            return;
        }
        m_inited = false;
        m_capturePara->SetUnInitNum(0);
        RequestPass();
    }
    KIV_LOGD("fu.wait() +");
    m_worker.Join();
    KIV_LOGD("fu.wait() -");
    KIV_LOGD("-");
}

void CaptureNumCalc::Process()
{
    KIV_LOGD("%s: m_inited(%d)", KIV_FUNC, IsInited());
    while (WaitForPass()) {
        if (!Report(MayCapture() ? CaptureNumCalculate() : 0)) {
            KIV_LOGE("%s: callback not initial.", KIV_FUNC);
        }
    }
    KIV_LOGD("thread can quit");
}

int CaptureNumCalc::RegisterStatusCb(StatusCallback callback)
{
    if (!callback) {
        KIV_LOGE("invalid input func");
        return -1;
    }
    const std::lock_guard lock(m_statusMutex);
    m_statusCb = std::move(callback);
    return 0;
}

void CaptureNumCalc::UnregisterStatusCb()
{
    const std::lock_guard lock(m_statusMutex);
    m_statusCb = nullptr;
}

void CaptureNumCalc::TriggerCaptureNumCalc(bool foreStage, uint32_t capturePending)
{
    KIV_LOGD("enter %s, %d", KIV_FUNC, __LINE__);
    const MutexLock lock(m_mutex);
    if (!CheckRunning()) {
        return;
    }
    if (foreStage && m_capturePara->GetSceneMode() == SceneMode::kBurst) {
        KIV_LOGD("burst mode, foreStage don't trigger!");
        return;
    }
    m_capturePending = capturePending;
    RequestPass();
}

void CaptureNumCalc::TriggerCaptureNumCalcForZoom(bool isTouchZoom)
{
    KIV_LOGD("enter %s, %d, touchzoom: %d", KIV_FUNC, __LINE__, isTouchZoom);
    const MutexLock lock(m_mutex);
    if (CheckRunning()) {
        m_isTouchZoom = isTouchZoom;
        RequestPass();
    }
}

void CaptureNumCalc::TriggerCaptureNumCalcForFeatureChange(bool isFeatureChange)
{
    KIV_LOGD("enter %s, %d, isFeatureChange: %d", KIV_FUNC, __LINE__, isFeatureChange);
    const MutexLock lock(m_mutex);
    if (CheckRunning()) {
        m_isFeatureChange = isFeatureChange;
        RequestPass();
    }
}

// Takes effect with the next pass, and asks for none.
void CaptureNumCalc::TriggerCaptureNumCalcForTBMOversize(bool isTBMOversize)
{
    KIV_LOGD("enter %s, %d", KIV_FUNC, __LINE__);
    const MutexLock lock(m_mutex);
    if (CheckRunning()) {
        m_isTBMOversize = isTBMOversize;
    }
}

void CaptureNumCalc::TriggerCaptureNumCalcForRecovery()
{
    const MutexLock lock(m_mutex);
    KIV_LOGD(
        "enter %s, %d start to recovery, this = %p, m_isTouchZoom = %d, m_isFeatureChange = %d, m_isTBMOversize = %d",
        KIV_FUNC, __LINE__, static_cast<void*>(this), m_isTouchZoom, m_isFeatureChange, m_isTBMOversize);
    if (CheckRunning()) {
        m_isTouchZoom = false;
        m_isFeatureChange = false;
        m_isTBMOversize = false;
        RequestPass();
    }
}

void CaptureNumCalc::ResetTouchZoomFlag()
{
    const MutexLock lock(m_mutex);
    m_isTouchZoom = false;
}

void CaptureNumCalc::ResetFeatureChangeFlag()
{
    const MutexLock lock(m_mutex);
    m_isFeatureChange = false;
}

void CaptureNumCalc::ResetTBMOversizeFlag()
{
    const MutexLock lock(m_mutex);
    m_isTBMOversize = false;
}

uint32_t CaptureNumCalc::CaptureNumCalculate()
{
    const auto para = Para("cap=0");
    if (para == nullptr) {
        return 0;
    }
    const int usedSize = CountUsedMem();
    const int maxSize = para->GetMaxUsableRAM();
    const int freeSize = maxSize - usedSize;
    const int ppSize = para->GetPpSize();
    const int captureSize = para->GetCaptureSize();

    uint32_t captureNum = CapturesThatFit(freeSize, ppSize);
    auto burstCount = static_cast<uint32_t>(para->GetBurstSupportCount());
    if (freeSize < captureSize) {
        KIV_LOGW("free memory=%d KB < captureSize=%d KB)", freeSize, captureSize);
        burstCount = 0;
    }

    // A 4K recording leaves no room by this measure, and must still allow a snapshot.
    const uint32_t capturePending = m_capturePending;
    if (para->GetVideo4KMode() && captureNum == 0 && capturePending <= 1) {
        captureNum = 1;
        KIV_LOGD("free(%d)=Max(%d) - Used(%d), ppSize=%d, capSize=%d, capturePending=%u, (%x, %x)", freeSize,
                 maxSize, usedSize, ppSize, captureSize, capturePending, captureNum, burstCount);
    }

    const uint32_t value = captureNum | (burstCount << kBurstShift);
    KIV_LOGD("free(%d)=Max(%d) - Used(%d), ppSize=%d, capSize=%d, (%x, %x, %x)", freeSize, maxSize, usedSize,
             ppSize, captureSize, captureNum, burstCount, value);
    para->SetCaptureNum(captureNum);
    return value;
}

bool CaptureNumCalc::IsInited() const
{
    const MutexLock lock(m_mutex);
    return m_inited;
}

bool CaptureNumCalc::CheckRunning(LogSite site) const
{
    if (!m_inited) {
        KIV_LOG_AT(site, ANDROID_LOG_WARN, "thread is stopped!");
    }
    return m_inited;
}

// Requests that come while the worker is busy make one more pass between them.
void CaptureNumCalc::RequestPass()
{
    m_passDue = true;
    m_wakeWorker.notify_all();
}

// False once the worker is to stop and owes no report.
bool CaptureNumCalc::WaitForPass()
{
    MutexLock lock(m_mutex);
    m_wakeWorker.wait(lock.Native(), [this]() KIV_REQUIRES(m_mutex) { return m_passDue || !m_inited; });
    return std::exchange(m_passDue, false);
}

bool CaptureNumCalc::MayCapture() const
{
    const MutexLock lock(m_mutex);
    return m_capturePara != nullptr && m_capturePara->GetCanCapture() && m_capturePara->GetUnInitNum() != 0 &&
           !m_isTouchZoom && !m_isFeatureChange && !m_isTBMOversize;
}

bool CaptureNumCalc::Report(uint32_t value)
{
    const std::lock_guard lock(m_statusMutex);
    // A copy, because the callback may replace itself.
    const StatusCallback callback = m_statusCb;
    if (!callback) {
        return false;
    }
    callback(value);
    return true;
}

}  // namespace VmKiv
