// The device's writes of calibration results. The partition takes a record only whole, so each write merges
// its own part into a copy of the rest. That rest cannot be measured again outside the factory: when in doubt
// about it, a write fails and leaves the partition alone.
#include <algorithm>
#include <cstring>
#include <new>

#include "base/calibration/DumpFiles.h"
#include "base/core/DeviceBaseImpl.h"
#include "base/core/OisCamera.h"
#include "framework/records/Calibration.h"
#include "oeminfoForDevicebase.h"

namespace ZqCamera {

namespace {

constexpr auto kLogTag = LogTag::kDevice;

constexpr int kModuleIdOtp = 2;

struct ModuleIdOtp {
    uint8_t id[sizeof(HdcSlot::moduleId)];
    uint8_t reserved40[4];
};

// A loader answers 0 both when there is no record and when the library failed to say. A write starts from
// zeros only when the library said so, and not even then when the record was stored as far as anyone knew.
// One that really has been erased fails this write only.
int ReloadForMerge(__oemInfoLib& oem, int (__oemInfoLib::*load)(), const KeptRecord& record)
    KIV_REQUIRES(oem.mMutex)
{
    const bool wasStored = record.IsKnownToBeStored();
    const int result = (oem.*load)();
    return result == 0 && !record && (wasStored || record.IsInDoubt()) ? -1 : result;
}

// As far as both reach.
void CopyKept(Kiv::MutableByteView destination, const KeptRecord& record)
{
    destination.Put(0, record.Bytes().Sub(0, std::min<size_t>(record.size(), destination.size())));
}

int CheckHdcReadBack(__oemInfoLib& oem, const HdcImage& image) KIV_REQUIRES(oem.mMutex)
{
    KIV_LOG_AS("WriteHdcOemInfo");
    if (const int result = oem.loadHdcData(); result != 0 || oem.mHdcData.size() != sizeof(image)) {
        KIV_LOGE("%s() HDCLog read hdc calib data error! ret =%d, readSize = %u, pReadData = %p", KIV_FUNC,
                 result, oem.mHdcData.size(), oem.mHdcData.data());
        return -1;
    }
    if (const int difference = std::memcmp(&image, oem.mHdcData.data(), sizeof(image)); difference != 0) {
        KIV_LOGE("%s() HDCLog oem buffer compare fail! ret = %d", KIV_FUNC, difference);
        return -1;
    }
    return 0;
}

int WriteHdcSlot(__oemInfoLib& oem, uint32_t slot, const ModuleIdOtp& module, Kiv::ByteView calibration)
    KIV_REQUIRES(oem.mMutex)
{
    KIV_LOG_AS("WriteHdcOemInfo");
    if (const int result = ReloadForMerge(oem, &__oemInfoLib::loadHdcData, oem.mHdcData); result != 0) {
        KIV_LOGE("%s() HDCLog read hdc raw data error! ret =%d, readSize = %u, pReadData = %p", KIV_FUNC,
                 result, oem.mHdcData.size(), oem.mHdcData.data());
        return -1;
    }
    const std::unique_ptr<HdcImage> image(new (std::nothrow) HdcImage{});
    if (image == nullptr) {
        KIV_LOGE("%s() HDCLog fail to malloc data buffer", KIV_FUNC);
        return -1;
    }
    CopyKept(Kiv::MutableByteView::Of(*image), oem.mHdcData);
    const auto target = Kiv::MutableByteView::Of(image->slots[slot]);
    target.Put(offsetof(HdcSlot, moduleId), Kiv::ByteView::Of(module.id));
    target.Put(offsetof(HdcSlot, otp), calibration);

    if (const int result = oem.writeHdcData(image.get()); result != 0) {
        KIV_LOGE("%s() HDCLog write hdc calib data error! ret = %d", KIV_FUNC, result);
        return -1;
    }
    return CheckHdcReadBack(oem, *image);
}

int CheckAfcReadBack(const AfcData2Oem& entry)
{
    KIV_LOG_AS("writeAFCCalibResult2OEMInfo");
    KIV_FILE_LOGD("%s AFC Check code = %d distance = %d VAValue=%f", KIV_FUNC, entry.checkCode,
                  entry.distance, entry.vaValue);
    if (entry.checkCode >= 1 && entry.distance >= 1 && entry.vaValue > 0) {
        return 0;
    }
    KIV_LOGW("%s readAFCData 2 failed, ret:%d", KIV_FUNC, 0);
    return -1;
}

OisOemRecord OisRecordOf(const KeptRecord& kept)
{
    OisOemRecord record{};
    CopyKept(Kiv::MutableByteView::Of(record), kept);
    return record;
}

void LogOisHalf(const char* when, const KeptRecord& kept, OisCamera camera)
{
    KIV_LOG_AS("WriteOisCalibResult2OEMInfo");
    if (!kept || camera == OisCamera::kNone) {
        return;
    }
    const bool isMain = camera == OisCamera::kMain;
    const OisOemRecord record = OisRecordOf(kept);
    const OISNvData& half = isMain ? record.main : record.tele;
    KIV_LOGI("%s store %s: GyroGain from Oem: gyro offset[%d,%d,%d], gyro gain[%u,%u]", when,
             isMain ? "OT" : "COT", half.gyroOffset[0], half.gyroOffset[1], half.gyroOffset[2],
             half.gyroGain[0], half.gyroGain[1]);
}

}  // namespace

int DeviceBaseImpl::WriteHdcOemInfo(uint8_t* calib, uint32_t len, uint32_t mode, uint32_t slot)
{
    if (calib == nullptr || len == 0 || len > sizeof(HdcSlot::otp)) {
        KIV_LOGE("%s() HDCLog calibData = %p or size = %u invalid", KIV_FUNC, calib, len);
        return -1;
    }
    if (slot >= HdcImage::kSlots) {
        KIV_LOGE("%s() HDCLog slot = %u invalid", KIV_FUNC, slot);
        return -1;
    }
    if (m_customEntry.GetOtp == nullptr) {
        KIV_LOGE("%s() HDCLog m_customEntry.GetOtp nullptr", KIV_FUNC);
        return -1;
    }
    ModuleIdOtp module{};
    if (!m_customEntry.GetOtp(kModuleIdOtp, &module, mapMultiMask2Idx(static_cast<uint8_t>(mode)))) {
        KIV_LOGE("%s() HDCLog GetOtp moduleId error", KIV_FUNC);
        return -1;
    }

    auto& oem = zq::Single<__oemInfoLib>::GetInstance();
    const Kiv::MutexLock lock(oem.mMutex);
    const std::string idFile = DumpPath(Format("hdc_moduleId_mode_%d", mode));
    if (!saveBuffToFile(idFile.c_str(), Kiv::ByteView::Of(module.id))) {
        KIV_LOGE("%s() HDCLog fail to write module id to : %s", KIV_FUNC, idFile.c_str());
        return -1;
    }
    return WriteHdcSlot(oem, slot, module, {calib, len});
}

int DeviceBaseImpl::writeAFCCalibResult2OEMInfo(AfcData2Oem* calibInfo, uint32_t size, int index)
{
    constexpr uint32_t kLoggedDataSize = 128;

    if (calibInfo == nullptr || size == 0 || size > AfcData2Oem::kEntries * sizeof(AfcData2Oem)) {
        KIV_LOGW("%s AFC calib calibInfo:%p size:%u invalid!", KIV_FUNC, calibInfo, size);
        return -1;
    }
    if (index < 0 || static_cast<size_t>(index) >= size / sizeof(AfcData2Oem)) {
        KIV_LOGW("%s AFC calib index:%d size:%u invalid!", KIV_FUNC, index, size);
        return -1;
    }
    const auto entry = Kiv::Field<AfcData2Oem>{0}.At(index);

    auto& oem = zq::Single<__oemInfoLib>::GetInstance();
    const Kiv::MutexLock lock(oem.mMutex);
    if (!oem.mAfcData && ReloadForMerge(oem, &__oemInfoLib::loadAFCData, oem.mAfcData) != 0) {
        KIV_LOGW("%s read afc oeminfo error, nothing written", KIV_FUNC);
        return -1;
    }
    // A shorter write would cut off what is stored behind it.
    const uint32_t recordSize = std::max(size, oem.mAfcData.size());
    const std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[recordSize]{});
    if (buffer == nullptr) {
        KIV_LOGW("%s failed to alloc data buffer for write", KIV_FUNC);
        return -1;
    }
    const Kiv::MutableByteView record(buffer.get(), recordSize);
    CopyKept(record, oem.mAfcData);
    record.Set(entry, Kiv::ByteView(calibInfo, size).Get(entry));

    if (const int result = oem.writeAFCData(recordSize, record.data()); result != 0) {
        KIV_LOGW("%s write afc oeminfo error ret=%d", KIV_FUNC, result);
        return result;
    }
    KIV_LOGD("%s write AFC calib info size:%u dataSize:%u OK.", KIV_FUNC, size, kLoggedDataSize);
    return CheckAfcReadBack(oem.mAfcData.Bytes().Get(entry));
}

// A mode that names no camera writes the record back as it is.
int DeviceBaseImpl::WriteOisCalibResult2OEMInfo(OISNvData data, uint8_t mode)
{
    KIV_LOGI("%s OisCalibIpp: WriteOisCalibResult2OEMInfo,multiCameraMode = %d", KIV_FUNC, mode);
    const OisCamera camera = OisCameraOf(mode);

    auto& oem = zq::Single<__oemInfoLib>::GetInstance();
    const Kiv::MutexLock lock(oem.mMutex);
    if (!oem.mOisData && ReloadForMerge(oem, &__oemInfoLib::loadOISData, oem.mOisData) != 0) {
        KIV_LOGE("%s OisCalibIpp: OIS Result read from oem failed, nothing written", KIV_FUNC);
        return kOisFailed;
    }
    LogOisHalf("Before", oem.mOisData, camera);
    OisOemRecord record = OisRecordOf(oem.mOisData);
    if (camera != OisCamera::kNone) {
        (camera == OisCamera::kMain ? record.main : record.tele) = data;
    }
    if (oem.writeOisData(&record) != 0) {
        KIV_LOGE("%s OisCalibIpp: OIS Result write to oem failed", KIV_FUNC);
        return kOisFailed;
    }
    LogOisHalf("After", oem.mOisData, camera);
    return 0;
}

}  // namespace ZqCamera
