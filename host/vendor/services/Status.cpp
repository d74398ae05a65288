#include <array>
#include <atomic>
#include <cinttypes>
#include <cstring>
#include <limits>
#include <mutex>

#include <CaptureConflictMgr.h>
#include <FrameDropMonitor.h>
#include <MCS.h>
#include <MRS.h>
#include <MemoryTracerInterface.h>

#include "ByteView.h"
#include "host/Immortal.h"
#include "host/system/Journal.h"
#include "host/vendor/services/StatusControl.h"

using Host::Immortal;
using Host::Journal::Note;

namespace {

std::atomic<bool> g_servicesUp{true};
std::atomic<int64_t> g_conflictingTimestamp{std::numeric_limits<int64_t>::min()};

class Mcs final : public MCS {
public:
    void ReportDataPoint(const std::string& jpegName, const uint32_t& key, const uint32_t& length,
                         const void* value) override
    {
        Note("MCS.ReportDataPoint(%s, %u, %" PRIu64 ")", jpegName.c_str(), key,
             Kiv::ByteView(value, length).Get<uint64_t>(0));
    }

    void FinishCapture(const std::string& jpegName) override
    {
        Note("MCS.FinishCapture(%s)", jpegName.c_str());
    }

    void Report3AHistory(const uint64_t& frameNumber, const uint32_t& recordType, const uint16_t& size,
                         const void* record, uint32_t channel) override
    {
        const std::lock_guard lock(m_mutex);
        m_last = {m_last.reports + 1, frameNumber, recordType, channel};
        m_size = size;
        std::memcpy(m_record.data(), record, size);
    }

    Host::Status::History3A Last3AHistory()
    {
        const std::lock_guard lock(m_mutex);
        auto last = m_last;
        last.record.assign(m_record.begin(), m_record.begin() + m_size);
        return last;
    }

private:
    std::mutex m_mutex;
    Host::Status::History3A m_last;
    // In place, because tests count the allocations of a report.
    std::array<uint8_t, std::numeric_limits<uint16_t>::max()> m_record{};
    uint16_t m_size = 0;
};

class Mrs final : public MRS {
public:
    void ReportCapture(const std::string& jpegName) override
    {
        Note("MRS.ReportCapture(%s)", jpegName.c_str());
    }
    void FinishCapture(const std::string& jpegName) override
    {
        Note("MRS.FinishCapture(%s)", jpegName.c_str());
    }
};

// Built as the library loads, for the same reason.
Mcs& g_mcs = Immortal<Mcs>();

}  // namespace

MCS* MCS::GetMCSInstance()
{
    return g_servicesUp ? &g_mcs : nullptr;
}

MRS* MRS::GetMRSInstance()
{
    return g_servicesUp ? &Immortal<Mrs>() : nullptr;
}

namespace zq {

FrameDropMonitor* FrameDropMonitor::getInstance()
{
    return &Immortal<FrameDropMonitor>();
}

void FrameDropMonitor::deActivateDetector(const std::string& jpegName)
{
    Note("FrameDropMonitor.deActivateDetector(%s)", jpegName.c_str());
}

MemoryTracer* MemoryTracer::GetInstance()
{
    return &Immortal<MemoryTracer>();
}

void MemoryTracer::StopSession(const IMemoryTraceSession& session, const char* tag)
{
    Note("MemoryTracer.StopSession(%s, %s)", session.GetName().c_str(), tag);
}

}  // namespace zq

namespace VmKiv {

CaptureConflictMgr* CaptureConflictMgr::GetInstance()
{
    return &Immortal<CaptureConflictMgr>();
}

bool CaptureConflictMgr::IsCaptureConflict(const CaptureInfo* capture)
{
    return capture->timestamp == g_conflictingTimestamp;
}

}  // namespace VmKiv

namespace Host::Status {

void SetServicesUp(bool up)
{
    g_servicesUp = up;
}

History3A Last3AHistory()
{
    return g_mcs.Last3AHistory();
}

void SetConflictingCapture(int64_t timestamp)
{
    g_conflictingTimestamp = timestamp;
}

}  // namespace Host::Status
