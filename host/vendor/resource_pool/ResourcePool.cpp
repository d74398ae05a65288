#include <atomic>

#include "host/Immortal.h"
#include "host/system/Journal.h"
#include "host/vendor/resource_pool/ResourcePoolControl.h"

namespace {

using Host::Journal::Note;

std::atomic<bool> g_focused{true};

class ZslClient final : public ZSLBufSelectClient {
public:
    void Attach(int32_t cameraId) override { Note("Zsl.Attach(%d)", cameraId); }
    void CancelPreCapture() override { Note("Zsl.CancelPreCapture()"); }
    void Detach(int32_t cameraId) override { Note("Zsl.Detach(%d)", cameraId); }
    int32_t GetAFStatus() override { return g_focused ? 1 : 0; }
};

class Pool final : public ResourcePoolLegacy {
public:
    std::shared_ptr<ZSLBufSelectClient> GetZSLBufSelectClient() override { return m_client; }
    void ReleaseResourcePool(std::string name, void* handle) override
    {
        Note("ResourcePool.Release(%s, %p)", name.c_str(), handle);
    }

private:
    const std::shared_ptr<ZslClient> m_client = std::make_shared<ZslClient>();
};

}  // namespace

ResourcePoolLegacy* GetResourcePool()
{
    return &Host::Immortal<Pool>();
}

void Host::ResourcePool::SetFocused(bool focused)
{
    g_focused = focused;
}
