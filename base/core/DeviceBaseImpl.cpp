/*
 * Sets up and tears down the device and keeps the few values that the framework stores on it; a
 * getter hands back what was last stored, with no check and no lock.
 */
#include "base/core/DeviceBaseImpl.h"

#include <dlfcn.h>

namespace ZqCamera {

namespace {
constexpr auto kLogTag = LogTag::kDevice;
}

DeviceBaseImpl::DeviceBaseImpl(const std::shared_ptr<Kiv::IEventClient>& eventClient, const int32_t& deviceId)
    : m_eventClient(eventClient), m_deviceId(deviceId)
{
    // Construction goes on after a failed load, so a live device may have empty entries.
    if (!Kiv::ProxyAccess::LoadCustomEntry(m_customEntry)) {
        KIV_LOGW("can not load CustomEntry");
    }
}

DeviceBaseImpl::~DeviceBaseImpl()
{
    // The handle stays null until a library is opened, and dlclose needs one from dlopen.
    if (m_resourcePoolLibrary != nullptr) {
        dlclose(m_resourcePoolLibrary);
    }
}

int DeviceBaseImpl::GetMasterIDInPhysicalCamera()
{
    return m_deviceId;
}

void DeviceBaseImpl::SetDMWPicSize(SizeItem size)
{
    m_dmwPicSize = size;
}

void DeviceBaseImpl::GetDMWPicSize(SizeItem& size)
{
    size = m_dmwPicSize;
}

void DeviceBaseImpl::SetDMWForePpPicSize(SizeItem size)
{
    m_dmwForePpPicSize = size;
}

void DeviceBaseImpl::GetDMWForePpPicSize(SizeItem& size)
{
    size = m_dmwForePpPicSize;
}

void DeviceBaseImpl::SetSnapshotRawBpp(int bits)
{
    m_snapshotRawBpp = bits;
}

int DeviceBaseImpl::GetSnapshotRawBpp()
{
    return m_snapshotRawBpp;
}

void DeviceBaseImpl::SetLPWaterMarkFrameStatus(bool status)
{
    m_lpWaterMarkFrameStatus = status;
    // The proxy is told as well, but the getter reads the member.
    Kiv::ProxyAccess::SetLivePhotoWaterMarkStatus(status);
}

bool DeviceBaseImpl::GetLPWaterMarkFrameStatus()
{
    return m_lpWaterMarkFrameStatus;
}

}  // namespace ZqCamera
