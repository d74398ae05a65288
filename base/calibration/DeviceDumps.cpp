// The device's dumps of the calibration records, raw and as text. The records' lock also keeps two dumps from
// writing one file at once.
#include "base/calibration/CameraParas.h"
#include "base/calibration/DumpFiles.h"
#include "base/core/DeviceBaseImpl.h"
#include "oeminfoForDevicebase.h"

namespace ZqCamera {

namespace {

constexpr auto kLogTag = LogTag::kDevice;

constexpr char kHdcFile[] = "hdcCalibData";

bool SaveRaw(const char* name, const KeptRecord& record)
{
    return saveBuffToFile(DumpPath(name).c_str(), record.Bytes());
}

int ParseHdcSlots(int, const char* image)
{
    for (uint32_t i = 0; i < HdcImage::kSlots; ++i) {
        CameraParas::ParaseHdcData(sizeof(HdcSlot::otp), image + i * sizeof(HdcSlot) + offsetof(HdcSlot, otp),
                                   static_cast<int>(i));
    }
    return 0;
}

const char* Characters(const KeptRecord& record)
{
    return reinterpret_cast<const char*>(record.data());
}

struct Dump {
    const char* step;
    const char* file;
    int (*parse)(int len, const char* data);
    uint32_t onlySize;  // 0 when the parser takes any
};

constexpr Dump kHdcDump{"readHdcData", kHdcFile, ParseHdcSlots, sizeof(HdcImage)};
constexpr Dump kLaserDump{"readLaserData", "laserCalibData", CameraParas::ParaseLaserData, 0};
constexpr Dump kOisDump{"readOisData", "oisCalibData", CameraParas::ParaseOisData, 0};

void Run(const Dump& dump, const KeptRecord& record, int loadResult)
{
    KIV_LOG_AS("dumpCalibDataFromOEMInfo");
    // At error priority, so that it passes a closed log gate.
    KIV_LOGE("%s %s ret:%d, dataSize:%d, pData:%p", KIV_FUNC, dump.step, loadResult, record.size(),
             record.data());
    if (loadResult != 0 || !record || (dump.onlySize != 0 && record.size() != dump.onlySize)) {
        KIV_LOGE("%s %s failed, ret:%d", KIV_FUNC, dump.step, loadResult);
        return;
    }
    SaveRaw(dump.file, record);
    dump.parse(static_cast<int>(record.size()), Characters(record));
}

}  // namespace

void DeviceBaseImpl::dumpCalibDataFromOEMInfo()
{
    KIV_LOGD("enter %s", KIV_FUNC);
    auto& oem = zq::Single<__oemInfoLib>::GetInstance();
    const Kiv::MutexLock lock(oem.mMutex);
    Run(kHdcDump, oem.mHdcData, oem.loadHdcData());
    Run(kLaserDump, oem.mLaserData_L1, oem.loadLaserData_L1());
    Run(kOisDump, oem.mOisData, 0);
}

int DeviceBaseImpl::DumpHdcOemInfo()
{
    auto& oem = zq::Single<__oemInfoLib>::GetInstance();
    const Kiv::MutexLock lock(oem.mMutex);
    if (const int result = oem.loadHdcData(); result != 0 || oem.mHdcData.size() != sizeof(HdcImage)) {
        KIV_LOGE("%s() HDCLog read hdc calib data error! ret =%d, readSize = %u, pReadData = %p", KIV_FUNC,
                 result, oem.mHdcData.size(), oem.mHdcData.data());
        return -1;
    }
    if (!SaveRaw(kHdcFile, oem.mHdcData)) {
        KIV_LOGE("%s() HDCLog dump hdc calib data error! ret =%d", KIV_FUNC, -1);
        return -1;
    }
    return ParseHdcSlots(static_cast<int>(oem.mHdcData.size()), Characters(oem.mHdcData));
}

}  // namespace ZqCamera
