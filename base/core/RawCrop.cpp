// Which raw captures are cropped, and by how much.
#include "base/core/DeviceBaseImpl.h"

namespace ZqCamera {

namespace {

constexpr auto kLogTag = LogTag::kDevice;
constexpr char kRawCropFile[] = "/odm/etc/camera/RawCrop/rawcrop.xml";

}  // namespace

void DeviceBaseImpl::loadCropcfg(bool& key, float& zoom, float& ratio)
{
    KIV_FILE_LOGD("zoomration_capture %.1f", zoom);
    m_rawCrop.Load(kRawCropFile);
    ratio = m_rawCrop.CropRatio(key ? 1 : 0, zoom);
}

bool DeviceBaseImpl::IsRawCropSnapshotId(int& id)
{
    m_rawCrop.Load(kRawCropFile);
    return m_rawCrop.CropsSnapshot(id);
}

}  // namespace ZqCamera
