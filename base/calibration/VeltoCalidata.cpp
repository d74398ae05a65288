#include "base/calibration/VeltoCalidata.h"

#include <array>
#include <new>

#include "Log.h"

namespace VmKiv {

namespace {

constexpr auto kLogTag = LogTag::kCalidata;

using Blob = std::array<uint8_t, zq::DeviceCaliData::kBlobBytes>;

void LoadBlob(zq::DeviceCaliData& record, CAMERAPARAS_TYPE type)
{
    KIV_LOG_AS("LoadVeltoCalidata");
    std::unique_ptr<Blob> blob(new (std::nothrow) Blob{});
    if (blob == nullptr) {
        KIV_LOGE("deviceCalibrations[%d] is nullptr", type);
        return;
    }
    int length = 0;
    if (ReadVeltoCalidata(type, blob->data(), &length) != 0) {
        record.nCaliLen[type] = zq::DeviceCaliData::kReadFailed;
        KIV_LOGE("free ReadVeltoCalidata i = %d", type);
        return;
    }
    ReadVeltoCaliSize(record.firstCaliSize[type], record.secondCaliSize[type], type);
    record.nCaliLen[type] = length;
    record.deviceCalibrations[type] = blob.release();
}

}  // namespace

void VeltoCalidata::RecordDeleter::operator()(zq::DeviceCaliData* record) const
{
    for (void* blob : record->deviceCalibrations) {
        delete static_cast<Blob*>(blob);
    }
    delete record;
}

VeltoCalidata::VeltoCalidata()
{
    KIV_LOGD("VeltoCalidata enter");
}

VeltoCalidata::~VeltoCalidata() = default;

int VeltoCalidata::LoadVeltoCalidata(std::string& productName)
{
    m_deviceCaliData.reset(new (std::nothrow) zq::DeviceCaliData{});
    if (m_deviceCaliData == nullptr) {
        KIV_LOGE("m_deviceCaliData is nullptr");
        return -1;
    }
    LoadVeltoProductName(productName);
    for (int32_t type = 0; type < zq::DeviceCaliData::kBlobCount; ++type) {
        LoadBlob(*m_deviceCaliData, static_cast<CAMERAPARAS_TYPE>(type));
    }
    return 0;
}

zq::DeviceCaliData* VeltoCalidata::GetVeltoCalidata()
{
    if (m_deviceCaliData == nullptr) {
        KIV_LOGE("m_deviceCaliData is nulltpr");
    }
    return m_deviceCaliData.get();
}

}  // namespace VmKiv
