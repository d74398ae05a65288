#pragma once

#include "Attributes.h"
#include "Mutex.h"
#include "base/frame/StreamRegistry.h"
#include "framework/Routing.h"

namespace ZqCamera {

// Gets one filter's output frames from the functions registered for their stream type.
class KIV_EXPORT BufferAllocatorProxy : public VmKiv::IBufferAllocatorProxy {
public:
    BufferAllocatorProxy();
    ~BufferAllocatorProxy() override;

    int RegisterGetBufferCb(VmKiv::KIVStreamType type, VmKiv::GetBufferCallBack func,
                            uint64_t streamId) override;
    void UnRegisterGetBufferCb(VmKiv::KIVStreamType type, uint64_t streamId) override;
    std::shared_ptr<Frame> GetBuffer(VmKiv::KIVStreamType type) override;

private:
    StreamRegistry<VmKiv::GetBufferCallBack, LogTag::kBufferAllocatorProxy>
        m_registry KIV_GUARDED_BY(m_mutex);
    // Held while a function runs. One that waits for a pool buffer keeps every other caller waiting too.
    Kiv::Mutex m_mutex;
};

}  // namespace ZqCamera
