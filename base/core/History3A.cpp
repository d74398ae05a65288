// Records each frame's 3A state, and hands the debug records to the framework.
#include <algorithm>
#include <cstring>
#include <string>

#include <MCS.h>
#include <cutils/properties.h>
#include <securec.h>

#include "base/core/DeviceBaseImpl.h"
#include "base/core/Platform3A.h"
#include "base/core/Records3A.h"

namespace ZqCamera {

namespace {

using Kiv::ByteView;

constexpr auto kLogTag = LogTag::kDevice;

constexpr char kDebugRecordVersion[] = "20231208";
constexpr uint32_t kHistoryRecordType = 14;
constexpr uint32_t kHistoryChannel = 14;
constexpr uint32_t kNamedCameraId = 2;

struct Source {
    Tag tag;
    size_t size;
    Complaint absent;

    // Takes its own copy of the query, so that a missing resolver does not hide the numbered tags.
    ByteView In(FrameQuery query) const { return query.View(tag, size, absent); }
};

constexpr Complaint Notes(const char* text)
{
    return Says(text).AsDebug();
}

constexpr Source kAecControl{AecFrameControl::kTag, AecFrameControl::kSize,
                             Notes("GetMetaData AECFrameControl nullptr")};
constexpr Source kAecInfo{AecFrameInfo::kTag, AecFrameInfo::kSize,
                          Notes("GetMetaData AECFrameInformation nullptr")};
constexpr Source kAwbControl{AwbFrameControl::kTag, AwbFrameControl::kSize,
                             Notes("GetMetaData AWBFrameControl nullptr")};
constexpr Source kAwbExif{AwbExif::kTag, AwbExif::kSize, Notes("GetMetaData awbAndCAExifInfo nullptr")};
constexpr Source kAfInfo{AfFrameInfo::kTag, AfFrameInfo::kSize,
                         Notes("GetMetaData AFFrameInformation nullptr")};
constexpr Source kAfdInfo{AfdFrameInfo::kTag, AfdFrameInfo::kSize, Notes("GetMetaData AFDFrameInfo nullptr")};
constexpr Source kAfExif{AfExif::kTag, AfExif::kSize, Notes("GetMetaData VeltoAfExifInfo nullptr")};

// The platform's debug data: the AEC, AWB and AF data in a row, each with a customised block inside.
struct DebugData {
    uint64_t filled;  // zero while there is nothing
    const uint8_t* data;
};
constexpr Tag kDebugDataTag{"org.quic.camera.debugdata", "DebugDataAll"};
constexpr size_t kCustomAecOffset = 2569;
constexpr size_t kCustomAwbOffset = 4954;
constexpr size_t kCustomAfOffset = 1031;

// While exposure and focus are both settled, a frame has nothing new to record.
bool IsSettled(FrameQuery query)
{
    return query.Get(AecFrameInfo::kTag, AecFrameInfo::kSettled) == 1U &&
           query.Get(AfFrameInfo::kTag, AfFrameInfo::kSettled) == 1U;
}

bool IsReplayingRawImage()
{
    return property_get_bool("vendor.camera.dump.RawImgRead", false) != 0;
}

// A query that fails leaves its answer at zero.
void Ask(DeviceBase& device, zq::ZqaIppFrame* frame, Answers3A& answers)
{
    float gyroSpeed = 0.0F;  // these two have no place in any record
    int8_t motionState = 0;

    device.GetHaecExif(frame, answers.haec);
    device.getLVvalue(frame, answers.lightValue);
    device.getFaceCount(frame, answers.faceCount);
    device.getWaveDepth(frame, answers.waveDepth);
    device.getAECaptureIntent(frame, answers.captureIntent);
    device.getAEAeState(frame, answers.aeState);
    device.getAEFlashState(frame, answers.flashState);
    device.getAEAeMode(frame, answers.aeMode);
    device.getAEAeLock(frame, answers.aeLock);
    device.getAEFlickerShutter(frame, answers.flickerShutter);
    device.getAEFlickerGain(frame, answers.flickerGain);
    device.getBeforeFreq1Filter(frame, answers.beforeFilter);
    device.getAfterFreq1Filter(frame, answers.afterFilter);
    device.getAecSpeed(frame, answers.aecSpeed);
    device.getAecFlickerScene(frame, answers.flickerScene);
    device.getAecRatio(frame, answers.aecRatio);
    device.getMotionSpeed(frame, answers.motionSpeed);
    device.getGyroSpeed(frame, gyroSpeed);
    device.getMotionState(frame, motionState);
    device.getLightLux(frame, answers.lightLux);
    device.getHAECEnableFlag(frame, answers.haecEnabled);
    device.GetSensorModeIndex(frame, &answers.sensorModeIndex);
    device.getSensorName(frame, answers.sensorName, sizeof(answers.sensorName), kNamedCameraId);
    device.getLaserInfo(frame, &answers.laser);
}

// A size that the host cannot give counts as switched off.
int SizeFrom(int (*entry)())
{
    return entry != nullptr ? entry() : -1;
}

void HandOver(const debug_3A_info& info, debug_3A_info* out, Kiv::LogSite site = Kiv::LogSite::Caller())
{
    if (memcpy_s(out, sizeof(*out), &info, sizeof(info)) != EOK) {
        KIV_LOG_AT(site, ANDROID_LOG_ERROR, "memcpy_s error in deviceBase: fun:%s", site.function);
    }
}

}  // namespace

int DeviceBaseImpl::Save3AHistoryInfo(zq::ZqaIppFrame* frame, uint8_t afMark, int historyMark)
{
    const auto query = Query(frame);
    if (!query) {
        return -1;
    }
    if (IsSettled(query)) {
        return 0;
    }

    Answers3A answers{.afMark = afMark, .historyMark = historyMark};
    Ask(*this, frame, answers);
    const Sources3A sources{
        .aecControl = kAecControl.In(query),
        .aecInfo = kAecInfo.In(query),
        .awbControl = kAwbControl.In(query),
        .awbExif = kAwbExif.In(query),
        .afInfo = kAfInfo.In(query),
        .afdInfo = kAfdInfo.In(query),
        .afExif = kAfExif.In(query),
    };
    AppendToRings(m3AInfo, sources, answers);

    if (MCS* service = MCS::GetMCSInstance()) {
        const Mcs3AHistoryRecord record = BuildMcsRecord(sources, answers);
        service->Report3AHistory(frame->GetChiFrameNum(0), kHistoryRecordType, sizeof(record), &record,
                                 kHistoryChannel);
    }
    return 0;
}

int DeviceBaseImpl::save3AHistoryInfoPD(zq::ZqaIppFrame* frame, uint8_t /*unused*/, debug_3A_infoPD& pd,
                                        int& value, bool& first)
{
    const auto query = Query(frame);
    if (!query) {
        return -1;
    }
    if (IsSettled(query)) {
        return 0;
    }

    const size_t slot = first ? 0 : 1;
    pd.values[slot] = value;
    const Sources3A sources{
        .aecControl = kAecControl.In(query),
        .aecInfo = kAecInfo.In(query),
        .awbControl = kAwbControl.In(query),
        .afInfo = kAfInfo.In(query),
        .afdInfo = kAfdInfo.In(query),
    };
    FillPhaseDetectionSlot(pd, slot, sources);
    return 0;
}

int DeviceBaseImpl::getAWBDebugInfo(zq::ZqaIppFrame* frame)
{
    auto query = Query(frame);
    if (!query) {
        return -1;
    }
    if (IsReplayingRawImage()) {
        return 0;
    }

    Sources3A sources;
    sources.awbExif =
        query.View(AwbExif::kTag, AwbExif::kSize, Says("%s() aiawbAndCAExifInfo ptr is nullptr!"));
    sources.awbControl = kAwbControl.In(query);
    FillAwbDebugBlock(m3AInfo.awbDebug, sources);
    return 0;
}

int DeviceBaseImpl::GetCustom3ADebugInfo(zq::ZqaIppFrame* frame, debug_3A_info* out)
{
    KIV_RETURN_IF(frame == nullptr, -1);
    if (IsReplayingRawImage()) {
        return 0;
    }

    const int aecSize = SizeFrom(m_customEntry.GetCustomAecDebugSize);
    const int awbSize = SizeFrom(m_customEntry.GetCustomAwbDebugSize);
    const int afSize = SizeFrom(m_customEntry.GetCustomAfDebugSize);
    KIV_LOGD("%s() aecSize %d, awbSize %d, afSize %d \n", KIV_FUNC, aecSize, awbSize, afSize);
    if (std::min({aecSize, awbSize, afSize}) < 0) {
        KIV_LOGD("customized switch off return");
        return 0;
    }

    const auto debug = Query(frame).Get<DebugData>(kDebugDataTag);
    if (!debug || debug->data == nullptr || debug->filled == 0) {
        KIV_LOGD("%s() pDebugDataAll is nullptr\n", KIV_FUNC);
        return 0;
    }

    const uint8_t* aecData = debug->data;
    const uint8_t* awbData = aecData + aecSize;
    const uint8_t* afData = awbData + awbSize;
    std::memcpy(m3AInfo.mQAECCusCapInfo, aecData + kCustomAecOffset, sizeof(m3AInfo.mQAECCusCapInfo));
    std::memcpy(m3AInfo.mQAWBCusCapInfo, awbData + kCustomAwbOffset, sizeof(m3AInfo.mQAWBCusCapInfo));
    std::memcpy(m3AInfo.mQAFCusCapInfo, afData + kCustomAfOffset, sizeof(m3AInfo.mQAFCusCapInfo));
    HandOver(m3AInfo, out);
    return 0;
}

int DeviceBaseImpl::save3ADebugInfo(zq::ZqaIppFrame* frame, debug_3A_info* out)
{
    KIV_RETURN_IF(frame == nullptr, -1);

    std::memset(m3AInfo.productname, 0, sizeof(m3AInfo.productname));
    Kiv::ProxyAccess::ProductName().copy(m3AInfo.productname, sizeof(m3AInfo.productname) - 1);
    std::memcpy(m3AInfo.version, kDebugRecordVersion, sizeof(kDebugRecordVersion));
    getAWBDebugInfo(frame);
    HandOver(m3AInfo, out);
    return 0;
}

}  // namespace ZqCamera
