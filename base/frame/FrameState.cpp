// A holder marks a valid frame busy, and invalidation waits for it to become idle again.
#include <chrono>

#include "Log.h"
#include "base/frame/FrameImpl.h"

#define FRAME_CTRL_LOG(format, ...) KIV_LOGD("FRAME_CTRL: %s: " format, KIV_FUNC __VA_OPT__(, ) __VA_ARGS__)

namespace ZqCamera {

namespace {

constexpr auto kLogTag = LogTag::kFrame;
constexpr unsigned kIdleWaits = 10;
constexpr std::chrono::milliseconds kIdleWaitTime{500};

}  // namespace

bool FrameImpl::HoldFrame()
{
    FRAME_CTRL_LOG("enter, obj %p", static_cast<void*>(this));
    const Kiv::MutexLock lock(m_stateMutex);
    if (!m_valid || m_busy) {
        FRAME_CTRL_LOG("not a proper frame to hold, validFlag(%d), busyFlag(%d)", m_valid, m_busy);
        return false;
    }
    m_busy = true;
    FRAME_CTRL_LOG("valid idle frame set to busy");
    return true;
}

bool FrameImpl::ReleaseFrame()
{
    FRAME_CTRL_LOG("enter, obj %p", static_cast<void*>(this));
    const Kiv::MutexLock lock(m_stateMutex);
    if (!m_valid || !m_busy) {
        FRAME_CTRL_LOG("not a proper frame to release, validFlag(%d), busyFlag(%d)", m_valid, m_busy);
        return false;
    }
    m_busy = false;
    m_becameIdle.notify_all();
    FRAME_CTRL_LOG("valid busy frame set to idle");
    return true;
}

bool FrameImpl::InvalidateFrame()
{
    Kiv::MutexLock lock(m_stateMutex);
    if (!m_valid || !m_busy) {
        m_valid = false;
        return true;
    }
    for (unsigned retry = 0; retry < kIdleWaits; ++retry) {
        FRAME_CTRL_LOG("busy frame wait for idle, retry count %u", retry);
        m_becameIdle.wait_for(lock.Native(), kIdleWaitTime);
        if (!m_busy) {
            FRAME_CTRL_LOG("busy frame wait for idle done, retry count %u, set to invalid", retry);
            m_valid = false;
            return true;
        }
    }
    FRAME_CTRL_LOG("busy frame wait for idle timeout, invalidate frame failed, validFlag(%d), busyFlag(%d)",
                   m_valid, m_busy);
    return false;
}

bool FrameImpl::ValidateFrame()
{
    FRAME_CTRL_LOG("enter, obj %p", static_cast<void*>(this));
    const Kiv::MutexLock lock(m_stateMutex);
    if (m_valid) {
        FRAME_CTRL_LOG("frame already valid, just return");
    } else if (m_busy) {
        FRAME_CTRL_LOG("busy Frame must be valid");
    } else {
        m_valid = true;
        FRAME_CTRL_LOG("idle invalid Frame, set to valid");
    }
    return true;
}

}  // namespace ZqCamera
