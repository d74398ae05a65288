// The manager's own life, and the start and end of a camera session.
#include "base/platform/postproc/PostProcMgr.h"

#include <hardware_legacy/power.h>

#include "base/platform/CaptureNumCalc.h"
#include "base/platform/postproc/PostProcMsgHandler.h"
#include "framework/TableIds.h"

namespace VmKiv {

namespace {

constexpr auto kLogTag = LogTag::kPostProcMgr;
constexpr char kLooperName[] = "PostProcMgr_dispatcher";
constexpr int32_t kLooperPriority = 0;

void WaitFor(const std::shared_future<void>& task)
{
    if (task.valid()) {
        task.wait();
    }
}

}  // namespace

PostProcMgr::PostProcMgr()
{
    m_looperThread.start(kLooperName, kLooperPriority);
    // An earlier instance of this process may have died with the lock held.
    release_wake_lock(kWakeLockName);
}

// Each thread ends before those that it can still call on or start.
PostProcMgr::~PostProcMgr()
{
    m_lifetime.End();
    if (auto* worker = Worker()) {
        worker->UnInit();
    }
    if (const auto calculator = GetCaptureNumCalc()) {
        // The process is exiting, and the HAL may be past taking a last report.
        calculator->UnregisterStatusCb();
        calculator->UnInit();
    }
    {
        const Kiv::MutexLock lock(m_goingMutex);
        if (m_goingCount.exchange(0) != 0) {
            EndMonitor();
        }
        WaitFor(m_monitorTask);
    }
    {
        const Kiv::MutexLock lock(m_pteMutex);
        WaitFor(m_pteTask);
    }
    m_looperThread.stop();
    setWakeLockAcquiredLocked(false);
}

void PostProcMgr::Init()
{
    auto calculator = std::make_shared<CaptureNumCalc>();
    KIV_LOGD("m_captureNumCalc(%p) create sucess!", calculator.get());
    m_maxRAMSize = calculator->GetMaxRAMSize();

    // An earlier calculator waits for its worker as it goes, which is after the lock.
    const Kiv::MutexLock lock(m_helperMutex);
    m_captureNumCalc.swap(calculator);
}

void PostProcMgr::QueryCapability(int32_t, Kiv::DataTablePtr capability)
{
    KIV_RETURN_VOID_IF(capability == nullptr);
    if (uint32_t waterline = 0; capability->GetData(Kiv::CapabilityId::kMemoryWaterline, waterline)) {
        m_maxTotalSizeMarkline = waterline;
    }
}

// The size comes first, for the calculator's report. That may call the manager, so the calculator starts
// between two holds of m_mainMutex.
int32_t PostProcMgr::Start(int32_t deviceId, int32_t maxJpegSize)
{
    const auto wantedSize = static_cast<uint32_t>(maxJpegSize);
    bool takesSize = false;
    uint32_t completions = 0;
    {
        const Kiv::MutexLock lock(m_mainMutex);
        const Kiv::MutexLock poolLock(m_bufferPoolMutex);
        KIV_LOGD("maxJpgSize = %d, m_jpegBufferSize = %d, m_jpegBufferUsingSize = %d", maxJpegSize,
                 m_jpegBufferSize, m_jpegBufferUsingSize);
        takesSize = IsPossibleJpegSize(wantedSize);
        if (takesSize) {
            WantJpegSize(wantedSize);
        }
        completions = m_completions;
    }

    if (const auto calculator = Calculator()) {
        const Kiv::MutexLock lock(m_captureNumCalcMutex);
        calculator->Init();
    }

    // The flags and the device in one hold, or the late completion of the last session could undo them.
    const Kiv::MutexLock lock(m_mainMutex);
    if (takesSize && m_completions != completions) {
        // It came meanwhile, and took the size with it.
        const Kiv::MutexLock poolLock(m_bufferPoolMutex);
        WantJpegSize(wantedSize);
    }
    m_isPostProcComplete = false;
    m_extraJpegAdded = false;
    m_needLoadPostProc = false;
    m_preCaptureLoaded = false;

    const auto device = Device(deviceId);
    if (device == nullptr) {
        return -1;
    }
    AbandonLastMemoryWaterline();
    return device->Start();
}

void PostProcMgr::Stop(int32_t deviceId)
{
    HoldWakeLockForClosedCamera();
    {
        const Kiv::MutexLock lock(m_mainMutex);
        const auto device = Device(deviceId);
        if (device == nullptr) {
            return;
        }
        device->Stop();
    }

    PostProcComplete();
    {
        const android::Mutex::Autolock lock(m_wakeLockMutex);
        if (m_isPostProcComplete && m_cameraClosed) {
            KIV_LOGD("Release WakeLock sync when postproc complete");
            ScheduleMemoryCheck();
            ReleaseWakeLockNow();
        }
    }
    StopCalculator();

    const Kiv::MutexLock lock(m_mainMutex);
    m_captureIntent = 0;
    m_extraJpegAdded = false;
}

void PostProcMgr::StopCalculator()
{
    KIV_LOG_AS("Stop");
    if (const auto calculator = Calculator(KIV_HERE)) {
        const Kiv::MutexLock lock(m_captureNumCalcMutex);
        calculator->UnInit();
        calculator->ResetCapturePara();
        calculator->ResetTouchZoomFlag();
        calculator->ResetFeatureChangeFlag();
        calculator->ResetTBMOversizeFlag();
    }
}

void PostProcMgr::SetServiceDieTime(uint64_t time)
{
    m_serviceDieTime = time;
}

void PostProcMgr::SetPostProcCompletedTime(uint64_t time)
{
    m_postProcEndTime = time;
}

}  // namespace VmKiv
