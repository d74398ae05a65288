#include "base/platform/postproc/PostProcBufferPool.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include <CameraBufferInterface.h>

#include "Log.h"
#include "framework/CameraBuffer.h"

namespace VmKiv {

using Kiv::MutexLock;
using ZqCamera::CameraBufferPtr;

namespace {

constexpr auto kLogTag = LogTag::kBufferPool;

uint32_t KeyOf(const ZqCamera::ICameraBuffer& buffer)
{
    return static_cast<uint32_t>(buffer.GetShareFd());
}

// A timeout too long for the clock ends when the clock does.
std::chrono::steady_clock::time_point DeadlineAfter(std::chrono::nanoseconds timeout)
{
    const auto now = std::chrono::steady_clock::now();
    return now + std::min(timeout, std::chrono::steady_clock::time_point::max() - now);
}

}  // namespace

PostProcBufferPool::PostProcBufferPool(const BufferProperty& property) : m_property(property) {}

PostProcBufferPool::~PostProcBufferPool()
{
    UnInit();
}

int PostProcBufferPool::Init(const std::string& name)
{
    KIV_LOGD("%s", KIV_FUNC);
    const MutexLock lock(m_mutex);
    KIV_LOGD("%s: width %u height %u format %u usage %lu count %u", name.c_str(), m_property.width,
             m_property.height, m_property.format, m_property.usage, m_property.count);
    for (uint32_t i = 0; i < m_property.count; ++i) {
        if (const void* buffer = Allocate(m_property, name)) {
            KIV_LOGD("%s: buffer = %p", KIV_FUNC, buffer);
        }
    }
    m_name = name;
    return 0;
}

// Buffers that are out are still taken back afterwards.
int PostProcBufferPool::UnInit()
{
    KIV_LOGD("%s", KIV_FUNC);
    const MutexLock lock(m_mutex);
    m_bufferIdle.clear();
    m_becameIdle.notify_one();
    m_idleAdded = false;
    return 0;
}

CameraBufferPtr PostProcBufferPool::GetBuffer(int64_t timeoutNs)
{
    MutexLock lock(m_mutex);
    const auto hasIdleBuffer = [this]() KIV_REQUIRES(m_mutex) { return !m_bufferIdle.empty(); };
    if (timeoutNs < 0) {
        m_becameIdle.wait(lock.Native(), hasIdleBuffer);
    } else if (timeoutNs > 0) {
        const auto deadline = DeadlineAfter(std::chrono::nanoseconds(timeoutNs));
        if (!m_becameIdle.wait_until(lock.Native(), deadline, hasIdleBuffer)) {
            KIV_LOGW("get buffer timeout");
        }
    }

    if (m_bufferIdle.empty() && IsJpegPool()) {
        Allocate(m_property, m_name);
    }
    if (m_bufferIdle.empty()) {
        KIV_LOGE("[%s] get buffer fail", m_name.c_str());
        return nullptr;
    }

    CameraBufferPtr buffer = std::move(m_bufferIdle.front());
    m_bufferIdle.pop_front();
    m_handedOut.insert(KeyOf(*buffer));
    if (!m_bufferIdle.empty() && IsJpegPool()) {
        // More than one was idle, so the pool has grown beyond its need.
        m_bufferIdle.pop_front();
    }
    return buffer;
}

void PostProcBufferPool::PutBuffer(CameraBufferPtr camBuf)
{
    if (camBuf == nullptr) {
        KIV_LOGE("camBuf is nullptr");
        return;
    }
    const MutexLock lock(m_mutex);
    if (m_handedOut.erase(KeyOf(*camBuf)) == 0) {
        KIV_LOGE("invalid camBuf");
        return;
    }
    m_bufferIdle.push_back(std::move(camBuf));
    KIV_LOGD("[%s] m_bufferIdle size %zu", m_name.c_str(), m_bufferIdle.size());
    m_becameIdle.notify_one();
}

void PostProcBufferPool::AddIdleBuffer(const BufferProperty& property, std::string name)
{
    const MutexLock lock(m_mutex);
    if (m_idleAdded) {
        KIV_LOGW("Already Add Idle List, do not add again.");
        return;
    }
    for (uint32_t i = 0; i < property.count; ++i) {
        Allocate(property, name);
    }
    m_idleAdded = true;
}

// Adds one idle buffer. Null when the library has none to give.
const ZqCamera::ICameraBuffer* PostProcBufferPool::Allocate(const BufferProperty& property,
                                                            const std::string& name)
{
    CameraBufferPtr buffer = ZqCamera::CameraBufferInterface::AllocCamBuffer(
        property.width, property.height, property.format, property.usage, name);
    if (buffer == nullptr) {
        return nullptr;
    }
    m_bufferIdle.push_back(std::move(buffer));
    m_becameIdle.notify_one();
    return m_bufferIdle.back().get();
}

bool PostProcBufferPool::IsJpegPool() const
{
    return m_property.count == 1 && m_name == kJpegPoolName;
}

}  // namespace VmKiv
