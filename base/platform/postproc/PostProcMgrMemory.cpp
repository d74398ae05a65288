// Reclaim, memory figures, and the resource pools that the HAL leaves with the manager.
#include <cutils/properties.h>

#include "ProxyAccess.h"
#include "base/platform/CaptureNumCalc.h"
#include "base/platform/postproc/PostProcMgr.h"
#include "framework/TableIds.h"

namespace VmKiv {

namespace {

constexpr auto kLogTag = LogTag::kPostProcMgr;
constexpr char kSnapshotProperty[] = "vendor.camera.memory.dump.current";
constexpr uint64_t kLargestReclaimMB = 2048;
constexpr uint32_t kReclaimCode = 3002;

}  // namespace

bool PostProcMgr::RecyleMemAsync(uint64_t sizeMB)
{
    if (sizeMB == 0 || sizeMB > kLargestReclaimMB) {
        KIV_LOGE("Invalid recyle memory sizeMB: %zu", static_cast<size_t>(sizeMB));
        return false;
    }
    const auto callback = CopyOf(&PostProcMgr::m_ombrelMemCb);
    if (!callback) {
        KIV_LOGE("resultCb is nullptr");
        return false;
    }
    callback(kReclaimCode, std::to_string(sizeMB));
    return true;
}

// One snapshot for each rise of the property.
void PostProcMgr::SaveMemoryCurrent()
{
    const int32_t current = property_get_int32(kSnapshotProperty, 0);
    if (current <= m_lastDumpCurrent.exchange(current)) {
        return;
    }
    if (const auto calculator = Calculator()) {
        ZqCamera::CameraMemoryProcessInfo memory{};
        calculator->GetProcessStatsInfo(memory);
        ZqCamera::CameraBufferInterface::SaveMemoryCurrent(memory, m_goingCount);
    }
}

void PostProcMgr::UpdateMaxRAMSize(Kiv::DataTablePtr request)
{
    KIV_RETURN_VOID_IF(request == nullptr);
    request->SetData<uint32_t>(Kiv::RequestId::kMaxRamSize, m_maxRAMSize);
}

void PostProcMgr::UpdateMemoryAvailableSize(Kiv::DataTablePtr request)
{
    if (const auto calculator = Calculator()) {
        // Read even without a request, because the calculator keeps the figure.
        const int32_t available = calculator->GetMemoryAvailableSize();
        KIV_RETURN_VOID_IF(request == nullptr);
        request->SetData(Kiv::RequestId::kMemoryAvailable, available);
    }
}

void PostProcMgr::UpdateCamTotalMemSize(Kiv::DataTablePtr request)
{
    KIV_RETURN_VOID_IF(request == nullptr);
    if (const auto calculator = Calculator()) {
        request->SetData<int32_t>(Kiv::RequestId::kCameraTotalMemory, calculator->GetCamTotalMemorySize());
    }
}

int32_t PostProcMgr::GetMeminfoMemFree()
{
    return ZqCamera::CameraBufferInterface::GetMeminfoMemFree();
}

// A handle that this one replaces is not given back.
void PostProcMgr::HoldResourcePool(std::string name, void* handle)
{
    if (name.empty() || handle == nullptr) {
        KIV_LOGW("invalid handle.");
        return;
    }
    KIV_LOGD("name = %s, handle = %p", name.c_str(), handle);
    const Kiv::MutexLock lock(m_resourcePoolMutex);
    m_holdResourcePools[name] = handle;
}

void PostProcMgr::ReleaseResourcePool(std::string name, void* handle)
{
    if (handle == nullptr) {
        KIV_LOGW("Invalid handle.");
        return;
    }
    KIV_LOGD("enter, handle = %p", handle);
    Kiv::ProxyAccess::ReleaseResourcePool(name, handle);
}

void PostProcMgr::ReleaseResourcePool()
{
    KIV_LOGD("enter");
    // The pool library may hold a lock of its own when it hands a pool over, so it is not called under ours.
    std::unordered_map<std::string, void*> pools;
    {
        const Kiv::MutexLock lock(m_resourcePoolMutex);
        pools.swap(m_holdResourcePools);
    }
    for (const auto& [name, handle] : pools) {
        KIV_LOGD("name = %s", name.c_str());
        ReleaseResourcePool(name, handle);
    }
}

}  // namespace VmKiv
