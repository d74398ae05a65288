/*
 * Gives other code free functions in place of direct use of KIVProxy. Apart from ProductName, they
 * go through the singleton, and they keep no state of their own. CurrentCameraId and
 * SetLivePhotoWaterMarkStatus reach private members, which works because the class names them as
 * friends.
 */
#include "ProxyAccess.h"

#include "base/platform/proxy/CameraProductUtils.h"
#include "base/platform/proxy/KIVProxy.h"

namespace Kiv::ProxyAccess {

using Adapter::Common::KIVProxy;

bool LoadCustomEntry(CustomEntryTable& table)
{
    // The answer tells only whether the host has stored an entry; the entry's own int result is
    // not passed on.
    const auto loader = KIVProxy::GetInstance().CustomEntry;
    if (loader == nullptr) {
        return false;
    }
    loader(&table);
    return true;
}

std::string ProductName()
{
    return CamX::CameraProductUtils::GetProductName();
}

int32_t CurrentCameraId()
{
    return KIVProxy::GetInstance().m_currentCameraId;
}

DataTablePtr CapabilityTable(int32_t cameraId)
{
    return KIVProxy::GetInstance().GetCurrentDtMgr(cameraId);
}

std::shared_ptr<VmKiv::IDatabaseProxy> DatabaseProxy(int32_t cameraId)
{
    return KIVProxy::GetInstance().GetDatabaseProxy(cameraId);
}

std::shared_ptr<VmKiv::IKIVSession> Session(int32_t cameraId)
{
    // Here 0 stands for the current camera, while CapabilityTable and DatabaseProxy use -1 for it.
    return KIVProxy::GetInstance().GetSession(cameraId);
}

std::shared_ptr<VmKiv::IFrameCallbackProxy> FrameCallbackProxy(const std::string& filterId, int32_t deviceId)
{
    return KIVProxy::GetInstance().GetAdapterResource()->GetFrameCallbackProxy(filterId, deviceId);
}

std::shared_ptr<VmKiv::IBufferAllocatorProxy> BufferAllocatorProxy(const std::string& filterId,
                                                                   int32_t deviceId)
{
    return KIVProxy::GetInstance().GetAdapterResource()->GetBufferAllocatorProxy(filterId, deviceId);
}

bool IsPreCaptureSupported(const DataTablePtr& request, int32_t cameraId)
{
    return KIVProxy::GetInstance().IsPreCaptureSupported(request, cameraId);
}

void ReleaseResourcePool(const std::string& name, void* handle)
{
    KIVProxy::GetInstance().ReleaseResourcePool(name, handle);
}

void SetLivePhotoWaterMarkStatus(bool status)
{
    KIVProxy::GetInstance().m_lpWaterMarkFrameStatus = status ? 1 : 0;
}

bool ForceLoadFlag()
{
    return KIVProxy::GetInstance().forceLoadFlag != 0;
}

const std::vector<int32_t>& StreamFormatList()
{
    // The reference stays valid because the proxy lives until the process exits. No lock guards
    // the list, so the host must have filled it before anyone reads it.
    return KIVProxy::GetInstance().streamFormatList;
}

}  // namespace Kiv::ProxyAccess
