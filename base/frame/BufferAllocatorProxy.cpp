#include "base/frame/BufferAllocatorProxy.h"

#include "Log.h"
#include "framework/Frame.h"

namespace ZqCamera {
namespace {
constexpr auto kLogTag = LogTag::kBufferAllocatorProxy;
}

BufferAllocatorProxy::BufferAllocatorProxy() = default;
BufferAllocatorProxy::~BufferAllocatorProxy() = default;

int BufferAllocatorProxy::RegisterGetBufferCb(VmKiv::KIVStreamType type, VmKiv::GetBufferCallBack func,
                                              uint64_t streamId)
{
    if (!func) {
        KIV_LOGE("type %d func is nullptr", type);
        return -1;
    }
    Kiv::MutexLock lock(m_mutex);
    return m_registry.Add(type, streamId, std::move(func));
}

void BufferAllocatorProxy::UnRegisterGetBufferCb(VmKiv::KIVStreamType type, uint64_t streamId)
{
    Kiv::MutexLock lock(m_mutex);
    m_registry.Remove(type, streamId);
}

std::shared_ptr<Frame> BufferAllocatorProxy::GetBuffer(VmKiv::KIVStreamType type)
{
    Kiv::MutexLock lock(m_mutex);
    const auto* streams = m_registry.Find(type);
    if (streams == nullptr) {
        KIV_LOGE("type %d is not registered", type);
        return nullptr;
    }
    for (const auto& [streamId, getBuffer] : *streams) {
        if (auto frame = getBuffer()) {
            // The finished frame finds its way back by these two.
            frame->SetStreamType(type);
            frame->SetStreamId(streamId);
            return frame;
        }
    }
    return nullptr;
}

}  // namespace ZqCamera
