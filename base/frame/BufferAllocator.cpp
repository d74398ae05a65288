#include "base/frame/BufferAllocator.h"

#include <utility>

#include "Log.h"

namespace ZqCamera {
namespace {
constexpr auto kLogTag = LogTag::kBufferAllocator;
}

BufferAllocator::BufferAllocator(std::shared_ptr<VmKiv::IBufferAllocatorProxy> proxy,
                                 VmKiv::KIVStreamType type)
    : m_type(type), m_proxy(std::move(proxy))
{
    KIV_LOGD("m_type = %d, this = %p", m_type, static_cast<void*>(this));
}

BufferAllocator::~BufferAllocator()
{
    KIV_LOGD("m_type = %d, this = %p", m_type, static_cast<void*>(this));
}

// Whoever registered for the stream type decides what its buffers are like.
int BufferAllocator::Set(uint32_t, uint32_t, uint32_t, uint32_t)
{
    return 0;
}

std::shared_ptr<Frame> BufferAllocator::GetFrame()
{
    auto frame = m_proxy->GetBuffer(m_type);
    if (frame == nullptr) {
        KIV_LOGE("GetFrame Failed. m_type = %d", m_type);
    }
    return frame;
}

}  // namespace ZqCamera
