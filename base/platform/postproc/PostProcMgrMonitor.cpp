// The count of captures in flight, and the monitor that looks for memory peaks while there are any.
#include <chrono>
#include <utility>

#include "base/platform/CaptureNumCalc.h"
#include "base/platform/postproc/PostProcMgr.h"

namespace VmKiv {

using ZqCamera::CameraBufferInterface;

namespace {

constexpr auto kLogTag = LogTag::kPostProcMgr;
constexpr std::chrono::milliseconds kSampleInterval{30};
// By how much a peak must top the last one to count.
constexpr uint64_t kPeakMargin = 20 << 20;

}  // namespace

void PostProcMgr::CountCapture()
{
    KIV_LOG_AS("LoadRequest");
    const Kiv::MutexLock lock(m_goingMutex);
    const uint32_t count = ++m_goingCount;
    KIV_LOGI("++going count = %d", count);
    if (count == 1) {
        CameraBufferInterface::SetCameraKivCapture(true);
        StartMonitor();
    }
}

void PostProcMgr::CountIn(int32_t deviceId)
{
    const Kiv::MutexLock lock(m_goingMutex);
    const auto under = m_countedUnder.find(deviceId);
    // A JPEG that names no device counts down in any case.
    if (const auto key = under != m_countedUnder.end() ? under->second : deviceId) {
        ++m_goingCountOf[*key];
    }
}

void PostProcMgr::CountDown(std::optional<int32_t> deviceId)
{
    if (deviceId.has_value()) {
        const Kiv::MutexLock lock(m_goingMutex);
        const auto found = m_goingCountOf.find(*deviceId);
        if (found == m_goingCountOf.end()) {
            return;
        }
        if (--found->second == 0) {
            m_goingCountOf.erase(found);
        }
    }
    SetJpegDone();
}

void PostProcMgr::SetJpegDone()
{
    const Kiv::MutexLock lock(m_goingMutex);
    if (m_goingCount != 0 && --m_goingCount == 0) {
        // Whatever a device still has counted in is no longer in flight.
        m_goingCountOf.clear();
        EndMonitor();
    }
}

// A task that has not yet noticed the end of the last burst serves this one too.
void PostProcMgr::StartMonitor()
{
    {
        const Kiv::MutexLock lock(m_monitorMutex);
        if (std::exchange(m_monitorRunning, true)) {
            return;
        }
    }
    m_monitorTask = std::async(std::launch::async, [this] {
        for (bool running = true; running;) {
            MonitorMemory();
            const Kiv::MutexLock lock(m_monitorMutex);
            running = m_monitorRunning = m_goingCount != 0;
        }
    });
}

// Waits for a sample in progress, after which this burst gets no other. It does not wait for the thread: on a
// busy phone that may not run for milliseconds, and the next request and the next result would wait with it.
void PostProcMgr::EndMonitor()
{
    {
        const Kiv::MutexLock lock(m_monitorMutex);
        ForgetPeaks();
        m_capturesEnded.notify_all();
    }
    CameraBufferInterface::SetCameraKivCapture(false);
}

void PostProcMgr::ForgetPeaks()
{
    m_lastPeakSize = m_prevPrevSize = m_prevSize = m_curSize = 0;
    m_peakProcessInfo = {};
    m_peakCount = 0;
}

void PostProcMgr::MonitorMemory()
{
    Kiv::MutexLock lock(m_monitorMutex);
    ForgetPeaks();
    while (m_goingCount != 0) {
        if (SampleMemory()) {
            ReportPeak();
        }
        m_capturesEnded.wait_for(lock.Native(), kSampleInterval, [this] { return m_goingCount == 0; });
    }
}

bool PostProcMgr::IsMemoryPoolSizePeak()
{
    const Kiv::MutexLock lock(m_monitorMutex);
    return SampleMemory();
}

// True when the new sample shows the one before it to have been a peak.
bool PostProcMgr::SampleMemory()
{
    m_curSize =
        CameraBufferInterface::GetTotalMemoryConsume() + CameraBufferInterface::GetMemoryPoolHalSize();
    const bool isPeak =
        m_prevSize > m_curSize && m_prevSize > m_prevPrevSize && m_prevSize > m_lastPeakSize + kPeakMargin;
    if (isPeak) {
        m_lastPeakSize = m_prevSize;
    }
    m_prevPrevSize = m_prevSize;
    m_prevSize = m_curSize;
    return isPeak;
}

void PostProcMgr::ReportPeak()
{
    KIV_LOG_AS("MonitorMemory");
    KIV_LOGI("memory pool size reach a peak");
    ++m_peakCount;
    const auto calculator = Calculator(KIV_HERE);
    if (calculator == nullptr) {
        return;
    }

    ZqCamera::CameraMemoryProcessInfo memory{};
    calculator->GetProcessStatsInfo(memory);
    if (memory.usedMemory > m_peakProcessInfo.usedMemory) {
        m_peakProcessInfo = memory;
        CameraBufferInterface::SetCameraMemoryInfoPeak(m_peakProcessInfo, m_goingCount, m_peakCount);
    }
}

}  // namespace VmKiv
