#include "base/frame/BufferAllocatorFactory.h"

#include <utility>

#include "Log.h"
#include "base/frame/BufferAllocator.h"
#include "base/frame/FrameImpl.h"

namespace ZqCamera {
namespace {
constexpr auto kLogTag = LogTag::kBufferAllocatorFactory;
}

std::shared_ptr<Frame>
MemoryPoolBufferConvertor::ConvertToFrame(std::shared_ptr<VmKiv::KivInnerBuffer> buffer)
{
    return std::make_shared<FrameImpl>(buffer);
}

BufferAllocatorFactory::BufferAllocatorFactory(std::shared_ptr<VmKiv::IBufferAllocatorProxy> proxy)
    : m_proxy(std::move(proxy))
{
    KIV_LOGD("%p", static_cast<void*>(this));
}

BufferAllocatorFactory::~BufferAllocatorFactory() = default;

std::shared_ptr<VmKiv::IBufferAllocator> BufferAllocatorFactory::CreateAllocator(VmKiv::KIVStreamType type)
{
    return std::make_shared<BufferAllocator>(m_proxy, type);
}

std::shared_ptr<VmKiv::IBufferConvertor> BufferAllocatorFactory::CreateConvertor()
{
    return std::make_shared<MemoryPoolBufferConvertor>();
}

}  // namespace ZqCamera
