/*
 * Loads the resource pool library on first need and passes on what the pool offers.
 * GetResourcePoolLegacy is the one way to the pool for the other methods, which cope with a null
 * answer. m_resourcePoolLock guards the loading and the storing of the buffer selection client.
 */
#include <dlfcn.h>

#include "Log.h"
#include "base/platform/proxy/KIVProxy.h"

namespace Kiv::Adapter::Common {

namespace {

constexpr auto kLogTag = LogTag::kProxy;

}  // namespace

const char* g_resourcePoolPath = kResourcePoolLibrary;
const char* g_getResourcePool = kResourcePoolEntry;

ResourcePoolLegacy* KIVProxy::GetResourcePoolLegacy()
{
    if (ResourcePoolLegacy* pool = m_resourcePoolLegacy) {
        return pool;
    }
    const MutexLock lock(m_resourcePoolLock);
    // Another thread may have made the pool while this one waited for the lock.
    if (ResourcePoolLegacy* pool = m_resourcePoolLegacy) {
        return pool;
    }
    // The handle can be open already if an earlier factory call returned null. Then only the
    // factory is tried again.
    if (m_resourcePoolHandle == nullptr) {
        KIV_LOGD("%s(%d) open libhandle", KIV_FUNC, __LINE__);
        m_resourcePoolHandle = dlopen(g_resourcePoolPath, RTLD_NOW);
        if (m_resourcePoolHandle == nullptr) {
            KIV_LOGE("%s failed to dlopen %s", KIV_FUNC, g_resourcePoolPath);
            return nullptr;
        }
    }
    const auto factory =
        reinterpret_cast<ResourcePoolFactory>(dlsym(m_resourcePoolHandle, g_getResourcePool));
    if (factory == nullptr) {
        KIV_LOGE("%s failed to dlsym %s", KIV_FUNC, g_getResourcePool);
        // Closing and clearing the handle lets the next call start over with dlopen.
        dlclose(m_resourcePoolHandle);
        m_resourcePoolHandle = nullptr;
        return nullptr;
    }
    return m_resourcePoolLegacy = factory();
}

std::shared_ptr<ZSLBufSelectClient> KIVProxy::AskPoolForZslClient()
{
    ResourcePoolLegacy* pool = GetResourcePoolLegacy();
    return pool != nullptr ? pool->GetZSLBufSelectClient() : nullptr;
}

void KIVProxy::CreatZSLBufSelectClient()
{
    // GetResourcePoolLegacy may take m_resourcePoolLock itself, so it has to return before the
    // lock is taken here.
    ResourcePoolLegacy* pool = GetResourcePoolLegacy();
    const MutexLock lock(m_resourcePoolLock);
    if (m_zslBufSelectClient == nullptr && pool != nullptr) {
        m_zslBufSelectClient = pool->GetZSLBufSelectClient();
        KIV_LOGD("ZSLBufSelectClient is %p", static_cast<void*>(m_zslBufSelectClient.get()));
    }
}

void KIVProxy::HoldResourcePool(std::string name, void* handle)
{
    KIV_LOGI("name = %s, handle = %p, this = %p", name.c_str(), handle, static_cast<void*>(this));
    if (handle != nullptr) {
        // The manager is created if need be, so a pool can be held before Init has run.
        EnsurePostProcMgr()->HoldResourcePool(std::move(name), handle);
    }
}

void KIVProxy::ReleaseResourcePool(std::string name, void* handle)
{
    KIV_LOGI("ReleaseResourcePool: this = %p", static_cast<void*>(this));
    if (ResourcePoolLegacy* pool = GetResourcePoolLegacy()) {
        pool->ReleaseResourcePool(std::move(name), handle);
    }
}

}  // namespace Kiv::Adapter::Common

void HoldResourcePool(std::string name, void* handle)
{
    Kiv::Adapter::Common::KIVProxy::GetInstance().HoldResourcePool(std::move(name), handle);
}
