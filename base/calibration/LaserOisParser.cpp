// The text forms of the laser and OIS calibration records.
#include <algorithm>
#include <span>

#include "base/calibration/CameraParas.h"
#include "base/calibration/DumpFiles.h"

using Kiv::ByteView;
using ZqCamera::Format;
using ZqCamera::SaveDumpText;

namespace {

constexpr auto kLogTag = LogTag::kNone;

constexpr char kLaserFile[] = "laserCalibData.txt";
constexpr char kOisFile[] = "oisCalibData.txt";

// " 1 2 3"
template <typename T, size_t kCount>
std::string Numbers(const T (&values)[kCount])
{
    std::string text;
    for (const int value : values) {
        text += Format(" %d", value);
    }
    return text;
}

std::string CrosstalkLines(const char* mode, int startAddress,
                           std::span<const _tag_ams_calibration_data::Channel> channels)
{
    std::string text;
    int number = 0;
    for (const auto& channel : channels) {
        text += Format("%s mode xTalk, startAddr = %d, ch_%d =%s\n", mode, startAddress, ++number,
                       Numbers(channel).c_str());
    }
    return text;
}

}  // namespace

int CameraParas::ParaseLaserData(int len, const char* data)
{
    constexpr int kStBytes = sizeof(_tag_zqlaser_calibration_data);
    constexpr int kAmsBytes = sizeof(_tag_ams_calibration_data);

    if (data == nullptr || len < kStBytes) {
        KIV_LOGD("%s() OEM load error, laserDataSize = %u, pLaserData = %p", KIV_FUNC, len, data);
        return -1;
    }
    const ByteView record(data, len);
    if (len < kAmsBytes) {
        KIV_LOGD("%s() OEM load zqlaser_calibration_data, laserDataSize = %u, pLaserData = %p", KIV_FUNC, len,
                 data);
        PrintSTL1CalibResult(record.Get<_tag_zqlaser_calibration_data>(0));
    } else {
        KIV_LOGD("%s() OEM load ams8820_xtalk_calib_data, laserDataSize = %u, pLaserData = %p, size = %d, %d",
                 KIV_FUNC, len, data, kStBytes, kAmsBytes);
        PrintAMS8820CalibResult(record.Get<_tag_ams_calibration_data>(0));
    }
    return 0;
}

void CameraParas::PrintSTL1CalibResult(_tag_zqlaser_calibration_data record)
{
    KIV_LOGD("enter %s()", KIV_FUNC);
    const auto& serial = record.serialNumber;
    std::string text = Format("laser sn:0x%x 0x%x 0x%x 0x%x\n", serial[0], serial[1], serial[2], serial[3]);
    text += Format("PLANEOFFSET_KCPS = %d\n", record.planeOffsetKcps);
    text += Format("XPLANE_GRADIENT = %d\n", record.xPlaneGradient);
    text += Format("YPLANE_GRADIENT = %d\n", record.yPlaneGradient);
    text += Format("ZONE_ID = %d\n", record.zoneId);
    text += Format("TIMESTAMP = %d\n", record.timestamp);
    text += Format("FIRST_BIN = %d\n", record.firstBin);
    text += Format("BUFFER_SIZE = %d\n", record.bufferSize);
    text += Format("NUMBER_OF_BINS = %d\n", record.numberOfBins);
    text += Format("RESULT_REF_PHASE = %d\n", record.resultRefPhase);
    text += Format("RESULT_VCSEL_START = %d\n", record.resultVcselStart);
    text += Format("CONFIG_VCSEL_START = %d\n", record.configVcselStart);
    text += Format("VCSEL_WIDTH = %d\n", record.vcselWidth);
    text += Format("FASTOSC_FREQUENCY = %d\n", record.fastOscFrequency);
    text += Format("ZERO_DISTANCE_PHASE = %d\n", record.zeroDistancePhase);
    text +=
        "XtalkParmBinData:" + Numbers(record.xtalkBinData[0]) + "," + Numbers(record.xtalkBinData[1]) + "\n";
    text += Format("inner offset = %d mm\n", record.innerOffsetMm);
    text += Format("outer offset = %d mm\n", record.outerOffsetMm);
    text += "per_vcsel_cal_data :" + Numbers(record.perVcselCalData) + "\n";
    text += "algo__xtalk_cpo_HistoMerge_kcps :" + Numbers(record.histoMergeKcps);
    SaveDumpText(kLaserFile, text);
}

void CameraParas::PrintAMS8820CalibResult(_tag_ams_calibration_data record)
{
    constexpr int kFirstAddress = 60;
    constexpr int kSecondAddress = 148;

    KIV_LOGD("enter %s()", KIV_FUNC);
    std::string text = Format("AMS 8820 SN:0x%x\n", record.serialNumber);
    text += CrosstalkLines("3*3", kFirstAddress, record.xtalk3x3);
    text += CrosstalkLines("4*4", kFirstAddress, record.xtalk4x4First);
    text += CrosstalkLines("4*4", kSecondAddress, record.xtalk4x4Second);
    SaveDumpText(kLaserFile, text);
}

int CameraParas::ParaseOisData(int len, const char* data)
{
    const ByteView bytes(data, std::max(len, 0));
    KIV_RETURN_IF(bytes.size() < sizeof(OisDumpRecord), -1);

    const auto record = bytes.Get<OisDumpRecord>(0);
    const std::string type(ByteView::Of(record.otType).Text());
    const OISNvData gyro = record.gyro;
    const std::string text =
        Format(" 1. OT type[%s]\n 2. gyro gain[%f,%f]\n 3. gyro offset[%d,%d,%d]\n", type.c_str(),
               static_cast<double>(gyro.gyroGain[0]), static_cast<double>(gyro.gyroGain[1]),
               gyro.gyroOffset[0], gyro.gyroOffset[1], gyro.gyroOffset[2]);
    return SaveDumpText(kOisFile, text) ? 0 : -1;
}
