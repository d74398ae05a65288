#include "base/platform/proxy/AdapterResource.h"

#include "Log.h"
#include "base/core/DeviceBaseImpl.h"
#include "base/frame/BufferAllocatorFactory.h"
#include "base/frame/BufferAllocatorProxy.h"
#include "base/frame/EventCallbackImpl.h"
#include "base/frame/FrameCallbackProxy.h"

namespace VmKiv {
namespace {

using Kiv::LogSite;

constexpr auto kLogTag = LogTag::kAdapterResource;

// The filter that is asking, and the operation under whose name its request is logged.
struct Filter {
    int32_t deviceId;
    const std::string& id;
    LogSite site;

    std::string Key() const { return id + std::to_string(deviceId); }

    void LogDone() const
    {
        KIV_LOG_AT(site, ANDROID_LOG_DEBUG, "deviceId=%d, filterId=%s", deviceId, id.c_str());
    }

    void LogCount(uint32_t count) const
    {
        KIV_LOG_AT(site, ANDROID_LOG_DEBUG, "deviceId=%d, filterId=%s, count=%u", deviceId, id.c_str(),
                   count);
    }

    void LogFailure(const char* reason) const
    {
        KIV_LOG_AT(site, ANDROID_LOG_ERROR, "%s deviceId=%d, filterId=%s", reason, deviceId, id.c_str());
    }
};

// Counts one more user of the device id's object. For the first, `make` builds it over a new event client.
template <typename Entry, typename Make>
decltype(Entry::object) Acquire(std::map<int32_t, Entry>& entries, const Filter& filter,
                                Kiv::IEventAgency* eventAgency, const char* clientName, Make make)
{
    if (eventAgency == nullptr) {
        filter.LogFailure("eventAgency is null!");
        return nullptr;
    }
    Entry& entry = entries[filter.deviceId];
    if (entry.count == 0) {
        entry.object = make(eventAgency->CreateEventClient(clientName + std::to_string(filter.deviceId)));
    }
    filter.LogCount(++entry.count);
    return entry.object;
}

template <typename Entry>
void Release(std::map<int32_t, Entry>& entries, const Filter& filter, const char* notCreated)
{
    const auto found = entries.find(filter.deviceId);
    if (found == entries.end() || found->second.count == 0) {
        filter.LogFailure(notCreated);
        return;
    }
    Entry& entry = found->second;
    if (--entry.count == 0) {
        entry.object = nullptr;
    }
    filter.LogCount(entry.count);
}

template <typename Interface>
using Proxies = std::map<std::string, std::shared_ptr<Interface>>;

template <typename Proxy, typename Interface>
std::shared_ptr<Interface> EnsureProxy(Proxies<Interface>& proxies, const Filter& filter)
{
    auto& proxy = proxies[filter.Key()];
    if (proxy == nullptr) {
        proxy = std::make_shared<Proxy>();
    }
    return proxy;
}

// The key stays, so that a lookup after the filter's end is not reported as a mistake.
template <typename Interface>
void DropProxy(Proxies<Interface>& proxies, const Filter& filter)
{
    const auto found = proxies.find(filter.Key());
    if (found == proxies.end() || found->second == nullptr) {
        filter.LogFailure("haven't created!");
        return;
    }
    found->second = nullptr;
    filter.LogDone();
}

template <typename Interface>
std::shared_ptr<Interface> FindProxy(const Proxies<Interface>& proxies, const Filter& filter,
                                     const char* mapName)
{
    if (const auto found = proxies.find(filter.Key()); found != proxies.end()) {
        return found->second;
    }
    KIV_LOG_AT(filter.site, ANDROID_LOG_ERROR, "find filterId=%s deviceId=%d in map failed, map size=%zu",
               filter.id.c_str(), filter.deviceId, proxies.size());
    if (!proxies.empty()) {
        std::string keys;
        for (const auto& [key, proxy] : proxies) {
            keys += key + ' ';
        }
        KIV_LOG_AT(filter.site, ANDROID_LOG_DEBUG, "%s contains %s", mapName, keys.c_str());
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<ZqCamera::DeviceBase>
AdapterResource::CreateDevice(int32_t deviceId, const std::string& filterId,
                              std::shared_ptr<Kiv::IEventAgency> eventAgency)
{
    Kiv::MutexLock lock(m_mutex);
    return Acquire(m_devices, {deviceId, filterId, KIV_HERE}, eventAgency.get(), "Device",
                   [deviceId](const auto& client) {
                       return std::make_shared<ZqCamera::DeviceBaseImpl>(client, deviceId);
                   });
}

std::shared_ptr<ZqCamera::EventCallback>
AdapterResource::CreateEventCallback(int32_t deviceId, const std::string& filterId,
                                     std::shared_ptr<Kiv::IEventAgency> eventAgency)
{
    Kiv::MutexLock lock(m_mutex);
    return Acquire(m_eventCallbacks, {deviceId, filterId, KIV_HERE}, eventAgency.get(), "EventCallback",
                   [](const auto& client) { return std::make_shared<ZqCamera::EventCallbackImpl>(client); });
}

std::shared_ptr<IFrameCallbackProxy> AdapterResource::CreateFrameCallback(int32_t deviceId,
                                                                          const std::string& filterId)
{
    const Filter filter{deviceId, filterId, KIV_HERE};
    Kiv::MutexLock lock(m_mutex);
    auto proxy = EnsureProxy<ZqCamera::FrameCallbackProxy>(m_frameCallbackProxys, filter);
    filter.LogDone();
    return proxy;
}

std::shared_ptr<IBufferAllocatorFactory>
AdapterResource::CreateBufferAllocatorFactory(int32_t deviceId, const std::string& filterId)
{
    const Filter filter{deviceId, filterId, KIV_HERE};
    Kiv::MutexLock lock(m_mutex);
    auto factory = std::make_shared<ZqCamera::BufferAllocatorFactory>(
        EnsureProxy<ZqCamera::BufferAllocatorProxy>(m_bufferAllocatorProxys, filter));
    filter.LogDone();
    return factory;
}

void AdapterResource::DestroyDevice(int32_t deviceId, const std::string& filterId)
{
    Kiv::MutexLock lock(m_mutex);
    Release(m_devices, {deviceId, filterId, KIV_HERE}, "haven't created device yet!");
}

void AdapterResource::DestroyEventCallback(int32_t deviceId, const std::string& filterId)
{
    Kiv::MutexLock lock(m_mutex);
    Release(m_eventCallbacks, {deviceId, filterId, KIV_HERE}, "haven't created eventCallback yet!");
}

void AdapterResource::DestroyFrameCallback(int32_t deviceId, const std::string& filterId)
{
    Kiv::MutexLock lock(m_mutex);
    DropProxy(m_frameCallbackProxys, {deviceId, filterId, KIV_HERE});
}

void AdapterResource::DestroyBufferAllocatorFactory(int32_t deviceId, const std::string& filterId)
{
    Kiv::MutexLock lock(m_mutex);
    DropProxy(m_bufferAllocatorProxys, {deviceId, filterId, KIV_HERE});
}

std::shared_ptr<IFrameCallbackProxy> AdapterResource::GetFrameCallbackProxy(const std::string& filterId,
                                                                            int32_t deviceId) const
{
    Kiv::MutexLock lock(m_mutex);
    return FindProxy(m_frameCallbackProxys, {deviceId, filterId, KIV_HERE}, "m_frameCallbackProxys");
}

std::shared_ptr<IBufferAllocatorProxy> AdapterResource::GetBufferAllocatorProxy(const std::string& filterId,
                                                                                int32_t deviceId) const
{
    Kiv::MutexLock lock(m_mutex);
    return FindProxy(m_bufferAllocatorProxys, {deviceId, filterId, KIV_HERE}, "m_bufferAllocatorProxys");
}

}  // namespace VmKiv
