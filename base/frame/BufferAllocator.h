#pragma once

#include "Attributes.h"
#include "framework/Routing.h"

namespace ZqCamera {

// The framework's source of output frames of one stream type.
class KIV_EXPORT BufferAllocator : public VmKiv::IBufferAllocator {
public:
    BufferAllocator(std::shared_ptr<VmKiv::IBufferAllocatorProxy> proxy, VmKiv::KIVStreamType type);
    ~BufferAllocator() override;

    int Set(uint32_t, uint32_t, uint32_t, uint32_t) override;
    std::shared_ptr<Frame> GetFrame() override;

private:
    const VmKiv::KIVStreamType m_type;
    const std::shared_ptr<VmKiv::IBufferAllocatorProxy> m_proxy;
};

}  // namespace ZqCamera
