// What the camera, its session and the phone offer.
#include <string_view>

#include <cutils/properties.h>
#include <dlfcn.h>
#include <securec.h>

#include "base/core/DeviceBaseImpl.h"
#include "framework/DatabaseProxy.h"
#include "framework/ResourcePoolLegacy.h"
#include "framework/TableIds.h"

namespace ZqCamera {

namespace {

constexpr auto kLogTag = LogTag::kDevice;

constexpr uint8_t kDefaultLogVersion = 1;

Kiv::DataTablePtr CurrentCameraCapabilities()
{
    return Kiv::ProxyAccess::CapabilityTable(Kiv::ProxyAccess::kCurrentCamera);
}

}  // namespace

int DeviceBaseImpl::getLogModeEnable(zq::ZqaIppFrame* frame)
{
    const auto enable =
        Query(frame).Get<uint8_t>(CaptureTag("logModeEnable"), Says("%s() plogModeEnable is nullptr!"));
    return enable ? *enable : -1;
}

int DeviceBaseImpl::getLogModeVersion(zq::ZqaIppFrame* frame)
{
    KIV_RETURN_IF(frame == nullptr, -1);
    return Query(frame)
        .Get<uint8_t>(CapabilityTag("logVersion"), Says("%s() plogModeVersion is nullptr!"))
        .value_or(kDefaultLogVersion);
}

bool DeviceBaseImpl::GetProperty()
{
    char value[PROPERTY_VALUE_MAX] = {};
    property_get("vendor.camera.debug.ismanualFocusMode", value, "false");
    KIV_LOGD("%s()  GetProperty value = %s !", KIV_FUNC, value);
    return std::string_view(value) == "true";
}

// `map` has to have room for the whole table: `count` is only an output.
void DeviceBaseImpl::getQuadSensorResolutionMap(int* map, int* count)
{
    const auto table = CurrentCameraCapabilities();
    if (table == nullptr) {
        KIV_LOGW("capability dtMgr is nullptr.");
        return;
    }
    const auto values = table->GetArray<int32_t>(Kiv::CapabilityId::kQuadResolutionMap);
    if (count == nullptr || values.empty()) {
        return;
    }
    KIV_RETURN_VOID_IF(map == nullptr);
    const Kiv::ByteView bytes = values.Bytes();
    KIV_LOG_IF_FAILED(memcpy_s(map, bytes.size(), bytes.data(), bytes.size()));
    *count = static_cast<int>(values.size());
}

int DeviceBaseImpl::GetApertures(zq::ZqaIppFrame* frame, float& aperture)
{
    if (frame == nullptr) {
        return Fail(kFrameIsNullptr);
    }
    const auto capDtMgr = CurrentCameraCapabilities();
    KIV_RETURN_IF(capDtMgr == nullptr, -1);
    const auto apertures = capDtMgr->GetArray<float>(Kiv::CapabilityId::kAperture);
    if (apertures.size() != 1) {
        KIV_LOGW("get aperture error,len = %d", static_cast<int>(apertures.size()));
        return -1;
    }
    aperture = apertures[0];
    return 0;
}

// Always that of camera 0, and 0 when its table has no range.
int DeviceBaseImpl::getMaxAGainValue(int)
{
    KIV_LOG_AS("MapCameraId");
    const auto capDtMgr = Kiv::ProxyAccess::CapabilityTable(0);
    KIV_RETURN_IF(capDtMgr == nullptr, -1);
    return capDtMgr->GetArray<int32_t>(Kiv::CapabilityId::kAnalogGainRange)[1];
}

uint8_t DeviceBaseImpl::IsExtremeCaptureSupported()
{
    const auto table = Capabilities();
    if (table == nullptr) {
        KIV_LOGW("capability dtMgr is nullptr.");
        return 0;
    }
    return table->GetOr<uint8_t>(Kiv::CapabilityId::kExtremeCaptureSupported, 0);
}

int DeviceBaseImpl::GetCameraMacroState()
{
    KIV_RETURN_IF(m_customEntry.GetTagEnum == nullptr, -1);
    const auto dbProxy = Kiv::ProxyAccess::DatabaseProxy(m_deviceId);
    KIV_RETURN_IF(dbProxy == nullptr, -1);
    int32_t state = 0;
    dbProxy->GetInt32(VmKiv::DatabaseId::kMacroState, state);
    return state;
}

bool DeviceBaseImpl::GetMultiCameraInfoForVideoBokeh(uint8_t** info)
{
    KIV_RETURN_IF(m_customEntry.GetTagEnum == nullptr, false);
    KIV_RETURN_IF(info == nullptr, false);
    const auto dbProxy = Kiv::ProxyAccess::DatabaseProxy(m_deviceId);
    if (dbProxy == nullptr) {
        KIV_LOGW("dbProxy is nullptr.");
        return false;
    }
    // Not read straight into `*info`, where an old address would pass for an answer.
    uint8_t* block = nullptr;
    uint32_t size = 0;
    dbProxy->GetByteArray(VmKiv::DatabaseId::kVideoBokehMultiCameraInfo, size, block);
    if (block != nullptr) {
        *info = block;
    }
    return block != nullptr;
}

ResourcePoolLegacy* DeviceBaseImpl::GetResourcePoolLegacy()
{
    if (m_resourcePoolLibrary == nullptr) {
        KIV_LOGD("%s(%d) open libhandle", KIV_FUNC, __LINE__);
        m_resourcePoolLibrary = dlopen(kResourcePoolLibrary, RTLD_NOW);
    }
    if (m_resourcePoolLibrary == nullptr) {
        KIV_LOGW("%s failed to dlopen %s", KIV_FUNC, kResourcePoolLibrary);
        return nullptr;
    }
    const auto getPool =
        reinterpret_cast<ResourcePoolFactory>(dlsym(m_resourcePoolLibrary, kResourcePoolEntry));
    if (getPool == nullptr) {
        KIV_LOGW("%s failed to dlsym %s", KIV_FUNC, kResourcePoolEntry);
        dlclose(m_resourcePoolLibrary);
        m_resourcePoolLibrary = nullptr;
        return nullptr;
    }
    return getPool();
}

}  // namespace ZqCamera
