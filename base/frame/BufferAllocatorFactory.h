#pragma once

#include "Attributes.h"
#include "framework/Routing.h"

namespace ZqCamera {

// Wraps a buffer of the framework's own in a frame.
class KIV_EXPORT MemoryPoolBufferConvertor : public VmKiv::IBufferConvertor {
public:
    std::shared_ptr<Frame> ConvertToFrame(std::shared_ptr<VmKiv::KivInnerBuffer> buffer) override;
};

// The factory and each allocator that it makes keep the proxy alive.
class KIV_EXPORT BufferAllocatorFactory : public VmKiv::IBufferAllocatorFactory {
public:
    explicit BufferAllocatorFactory(std::shared_ptr<VmKiv::IBufferAllocatorProxy> proxy);
    ~BufferAllocatorFactory() override;

    std::shared_ptr<VmKiv::IBufferAllocator> CreateAllocator(VmKiv::KIVStreamType type) override;
    std::shared_ptr<VmKiv::IBufferConvertor> CreateConvertor() override;

private:
    const std::shared_ptr<VmKiv::IBufferAllocatorProxy> m_proxy;
};

}  // namespace ZqCamera
