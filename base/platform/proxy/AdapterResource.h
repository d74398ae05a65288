#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Mutex.h"
#include "framework/AdapterResource.h"

namespace VmKiv {

// Makes the platform objects that the framework works with. The filters of a device id share one device and
// one event callback, and each has a pair of routing proxies of its own.
class AdapterResource final : public IAdapterResource {
public:
    std::shared_ptr<ZqCamera::DeviceBase>
    CreateDevice(int32_t deviceId, const std::string& filterId,
                 std::shared_ptr<Kiv::IEventAgency> eventAgency) override;
    std::shared_ptr<ZqCamera::EventCallback>
    CreateEventCallback(int32_t deviceId, const std::string& filterId,
                        std::shared_ptr<Kiv::IEventAgency> eventAgency) override;
    std::shared_ptr<IFrameCallbackProxy> CreateFrameCallback(int32_t deviceId,
                                                             const std::string& filterId) override;
    std::shared_ptr<IBufferAllocatorFactory>
    CreateBufferAllocatorFactory(int32_t deviceId, const std::string& filterId) override;
    void DestroyDevice(int32_t deviceId, const std::string& filterId) override;
    void DestroyEventCallback(int32_t deviceId, const std::string& filterId) override;
    void DestroyFrameCallback(int32_t deviceId, const std::string& filterId) override;
    void DestroyBufferAllocatorFactory(int32_t deviceId, const std::string& filterId) override;

    // Null until the framework has created the proxy, and again once it has destroyed it.
    std::shared_ptr<IFrameCallbackProxy> GetFrameCallbackProxy(const std::string& filterId,
                                                               int32_t deviceId) const;
    std::shared_ptr<IBufferAllocatorProxy> GetBufferAllocatorProxy(const std::string& filterId,
                                                                   int32_t deviceId) const;

private:
    template <typename Object>
    struct WithCount {
        std::shared_ptr<Object> object;
        uint32_t count = 0;
    };
    using DeviceWithCount = WithCount<ZqCamera::DeviceBase>;
    using EventCallbackWithCount = WithCount<ZqCamera::EventCallback>;

    std::map<int32_t, DeviceWithCount> m_devices KIV_GUARDED_BY(m_mutex);
    std::map<int32_t, EventCallbackWithCount> m_eventCallbacks KIV_GUARDED_BY(m_mutex);
    std::map<std::string, std::shared_ptr<IFrameCallbackProxy>> m_frameCallbackProxys KIV_GUARDED_BY(m_mutex);
    std::map<std::string, std::shared_ptr<IBufferAllocatorProxy>>
        m_bufferAllocatorProxys KIV_GUARDED_BY(m_mutex);
    mutable Kiv::Mutex m_mutex;
};

}  // namespace VmKiv
