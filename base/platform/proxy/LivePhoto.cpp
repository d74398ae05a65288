// The host's registrations with the routing proxies of the offline live-photo filter.
#include "Log.h"
#include "base/platform/proxy/KIVProxy.h"

namespace Kiv::Adapter::Common {

namespace {

constexpr auto kLogTag = LogTag::kProxy;

using Bridge = std::shared_ptr<VmKiv::IFilterBridge>;

std::string FilterIdOf(const Bridge& bridge)
{
    // Null is handled here, so the finders below can compare and log the id without testing the
    // pointer first.
    return bridge != nullptr ? bridge->GetFilterId() : "";
}

// Finds the proxy by the bridge's own filter id and camera id. Null means that the bridge belongs
// to another filter or that no proxy exists for this camera; the log tells the two apart.
std::shared_ptr<VmKiv::IFrameCallbackProxy>
FindFrameProxy(const VmKiv::AdapterResource& resource, const Bridge& bridge, LogSite site = LogSite::Caller())
{
    const std::string filterId = FilterIdOf(bridge);
    if (filterId != VmKiv::BridgeName::kLivePhoto) {
        KIV_LOG_AT(site, ANDROID_LOG_ERROR, "filterId %s", filterId.c_str());
        return nullptr;
    }
    auto proxy = resource.GetFrameCallbackProxy(filterId, bridge->GetCameraId());
    if (proxy == nullptr) {
        KIV_LOG_AT(site, ANDROID_LOG_ERROR, "frameCbProxy is null");
    } else {
        KIV_LOG_AT(site, ANDROID_LOG_INFO, "filterId %s", filterId.c_str());
    }
    return proxy;
}

// Differs from FindFrameProxy in two ways: the stream type must also be the live-photo output, and
// the camera is the caller's deviceId, not the one the bridge reports.
std::shared_ptr<VmKiv::IBufferAllocatorProxy> FindAllocatorProxy(const VmKiv::AdapterResource& resource,
                                                                 const Bridge& bridge,
                                                                 VmKiv::KIVStreamType type, int32_t deviceId,
                                                                 LogSite site = LogSite::Caller())
{
    const std::string filterId = FilterIdOf(bridge);
    if (filterId != VmKiv::BridgeName::kLivePhoto || type != VmKiv::kLivePhotoOutput) {
        KIV_LOG_AT(site, ANDROID_LOG_ERROR, "filterId %s type=[%d]", filterId.c_str(),
                   static_cast<int>(type));
        return nullptr;
    }
    auto proxy = resource.GetBufferAllocatorProxy(filterId, deviceId);
    if (proxy == nullptr) {
        KIV_LOG_AT(site, ANDROID_LOG_ERROR, "bufferAllocatorProxy is null");
    } else {
        KIV_LOG_AT(site, ANDROID_LOG_INFO, "filterId %s", filterId.c_str());
    }
    return proxy;
}

}  // namespace

bool KIVProxy::InitLivePhotoFrameCB(Bridge bridge, VmKiv::ReturnCallBack callback)
{
    const auto proxy = FindFrameProxy(m_adapterResource, bridge);
    if (proxy != nullptr) {
        // UnInitLivePhotoFrameCB names the same stream type and stream id, so the two calls must
        // be changed together.
        proxy->RegisterReturnCallBack(VmKiv::kLivePhotoOutput, std::move(callback), VmKiv::kDefaultStreamId);
    }
    // True says that a proxy was found and handed the callback, and no more than that.
    return proxy != nullptr;
}

bool KIVProxy::UnInitLivePhotoFrameCB(Bridge bridge)
{
    const auto proxy = FindFrameProxy(m_adapterResource, bridge);
    if (proxy != nullptr) {
        proxy->UnRegisterReturnCallBack(VmKiv::kLivePhotoOutput, VmKiv::kDefaultStreamId);
    }
    return proxy != nullptr;
}

bool KIVProxy::InitLivePhotoGetOutputBufferCB(Bridge bridge, VmKiv::KIVStreamType type, int32_t deviceId,
                                              VmKiv::GetBufferCallBack callback)
{
    const auto proxy = FindAllocatorProxy(m_adapterResource, bridge, type, deviceId);
    if (proxy != nullptr) {
        // The type can only be kLivePhotoOutput here, because FindAllocatorProxy refuses the
        // others.
        proxy->RegisterGetBufferCb(type, std::move(callback), VmKiv::kDefaultStreamId);
    }
    return proxy != nullptr;
}

void KIVProxy::UninitLivePhotoGetOutputBufferCB(Bridge bridge, VmKiv::KIVStreamType type, int32_t deviceId)
{
    // The proxy is looked up by deviceId, so the host must pass the id it registered with. A
    // failed lookup shows only in the log, since nothing is returned.
    if (const auto proxy = FindAllocatorProxy(m_adapterResource, bridge, type, deviceId)) {
        proxy->UnRegisterGetBufferCb(type, VmKiv::kDefaultStreamId);
    }
}

}  // namespace Kiv::Adapter::Common
