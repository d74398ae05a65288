// The sensor's mode, and the state of the flash, the aperture and the phone's motion when it took a frame.
#include <algorithm>

#include "base/core/DeviceBaseImpl.h"

namespace ZqCamera {

namespace {

constexpr auto kLogTag = LogTag::kDevice;

constexpr char kSensorSection[] = "org.codeaurora.qcamera3.sensor_meta_data";
// One tag with two readers that differ in sign: getMotionState takes it as signed and
// getMotionStat as unsigned.
constexpr Tag kMotionTag = CaptureTag("motionStat");

namespace SensorMode {
constexpr Tag kTag = {kSensorSection, "sensor_mode_info"};

// These are byte offsets into the value of sensor_mode_info. Readers ask for a view that reaches
// the end of the furthest field they use.
constexpr Kiv::Field<SizeItem> kFrameSize{20};
constexpr Kiv::Field<uint32_t> kCapabilities{64};
constexpr Kiv::Field<SizeItem> kBinning{80};
constexpr Kiv::Field<int32_t> kStageCode{508};

// The capabilities that decide the stage.
constexpr uint32_t kStaged = 0x40;
// Tested before kStaged, so it decides when both bits are set.
constexpr uint32_t kTwoStaged = 0x100;
}  // namespace SensorMode

// Limits how many stages one call of GetAllSensorStages copies.
constexpr int kMaxSensorStages = 10;

// The framework numbers the stages as the platform does, but for two that it has the other way round.
int StageOf(uint32_t capabilities, int32_t code)
{
    // With capabilities 0x140, code 6 stays 6 and any other code, such as 3, becomes 1.
    if ((capabilities & SensorMode::kTwoStaged) != 0) {
        return code == 6 ? 6 : 1;
    }
    // Without either bit the stage is 0 and the code is not looked at.
    if ((capabilities & SensorMode::kStaged) == 0) {
        return 0;
    }
    // Codes 2 and 3 change places and 4 to 8 pass unchanged. The rest, such as 1 or 9, give 0, the
    // same answer as for a sensor mode without stages.
    switch (code) {
    case 2: return 3;
    case 3: return 2;
    default: return code >= 4 && code <= 8 ? code : 0;
    }
}

}  // namespace

// Reads the index from the sensor's metadata. GetSensorModeIndex, whose name differs in the case
// of one letter, asks the frame object instead.
int DeviceBaseImpl::getSensorModeIndex(zq::ZqaIppFrame* frame, int* index)
{
    return Query(frame)
        .Needs(index, "mSensorModeCaps == nullptr")
        .ConvertOut<int32_t>({kSensorSection, "sensor_mode_index"}, index, Says("%s() pData is nullptr!"));
}

int DeviceBaseImpl::getSensorModeCaps(zq::ZqaIppFrame* frame, uint32_t* caps)
{
    constexpr Complaint kAbsent = Says("%s() plogModeEnable is nullptr!");
    auto query = Query(frame).Needs(caps, "sensorModeCaps == nullptr");
    // Takes one word at offset 64 out of the larger mode value, not the value as a whole.
    if (query.ConvertOut(SensorMode::kTag, SensorMode::kCapabilities, caps, kAbsent) != 0) {
        return -1;
    }
    KIV_LOGI("sensorModeCaps.value =  %d", static_cast<int>(*caps));
    return 0;
}

int DeviceBaseImpl::GetSensorStage(zq::ZqaIppFrame* frame, int* stage)
{
    // The view reaches to the end of the stage code, at byte 512, and so also covers the
    // capabilities at 64 that StageOf needs.
    const auto mode = Query(frame, {.noResolver = Says("%s GetTagEnum is nullptr!")})
                          .Needs(stage, "sensorStage == nullptr")
                          .View(SensorMode::kTag.InInputSection(), SensorMode::kStageCode.End(),
                                Says("%s ChiSensorModeInfo is nullptr!"));
    // On failure the caller's stage is left unwritten.
    if (!mode) {
        return -1;
    }
    *stage = StageOf(mode.Get(SensorMode::kCapabilities), mode.Get(SensorMode::kStageCode));
    KIV_LOGI("sensorStage value =  %u", static_cast<uint32_t>(*stage));
    return 0;
}

int DeviceBaseImpl::GetAllSensorStages(zq::ZqaIppFrame* frame, int* stages, int count)
{
    constexpr Tag kTag = CaptureTag("sensorStages").ViaFrame();
    auto query = Query(frame, kReturnFalseGuards);
    if (!query) {
        // Nothing is written to the stages here, although 0 is also what a successful lookup
        // returns below.
        return 0;  // callers rely on it
    }
    // With no room to copy into, the call becomes a test for the tag's presence and does not touch
    // the array.
    if (count <= 0) {
        return query.Find(kTag) != nullptr ? 0 : -1;
    }
    // A count of 16 asks for 10 stages, so the caller's last six elements stay as they were.
    return query.CopyArray(kTag, stages, std::min(count, kMaxSensorStages));
}

int DeviceBaseImpl::GetSensorframe(zq::ZqaIppFrame* frame, uint32_t& width, uint32_t& height, uint32_t& binX,
                                   uint32_t& binY)
{
    // Binning lies behind the frame size, so a view to its end covers both. The four outputs are
    // written after the view has been checked.
    const auto mode = Query(frame).View(SensorMode::kTag.InInputSection(), SensorMode::kBinning.End(),
                                        Says("%s() pChiSensorModeInfo is nullptr!"));
    if (!mode) {
        return -1;
    }
    const SizeItem size = mode.Get(SensorMode::kFrameSize);
    const SizeItem binning = mode.Get(SensorMode::kBinning);
    width = size.width;
    height = size.height;
    binX = binning.width;
    binY = binning.height;
    KIV_LOGI("Get from SensorModeInfo  frame:[%d,%d], Binning:[%d,%d]", static_cast<int>(width),
             static_cast<int>(height), static_cast<int>(binX), static_cast<int>(binY));
    return 0;
}

int DeviceBaseImpl::GetCurCameraFullSize(uint32_t cameraIndex, SizeItem& size)
{
    // Without this entry the answer is 0 and the size stays as it was, so callers should set it
    // beforehand.
    if (m_customEntry.GetSensorFullSize == nullptr) {
        KIV_LOGW("%s()  GetSensorFullSize is NULL !", KIV_FUNC);
        return 0;
    }
    return m_customEntry.GetSensorFullSize(cameraIndex, size);
}

int DeviceBaseImpl::getPixFmt(zq::ZqaIppFrame* frame, int* format, uint32_t index)
{
    // The query serves for its checks alone, as no tag is read. They must pass before the call
    // through the frame below.
    if (!Query(frame, kNullFrameGuards).Needs(format, Says("%s()  fmt is NULL !"))) {
        return -1;
    }
    frame->getFormat(format, static_cast<int>(index));
    return 0;
}

int DeviceBaseImpl::GetFlashState(zq::ZqaIppFrame* frame, int& state)
{
    // The platform stores the state as one byte, so it is read as such and then widened to the
    // caller's int.
    return Query(frame).ConvertOut<uint8_t>(Kiv::AndroidTag::kFlashState, &state, "pFlashState == nullptr");
}

int DeviceBaseImpl::GetApertureVal(zq::ZqaIppFrame* frame, float& aperture)
{
    constexpr Tag kTag = Tag(Kiv::AndroidTag::kLensAperture).InInputSection();
    // Returns before the log line, so a value that was not read is never printed.
    if (Query(frame).CopyOut(kTag, aperture, "pGain == nullptr") != 0) {
        return -1;
    }
    KIV_LOGD("%s float: %f", KIV_FUNC, aperture);
    return 0;
}

int DeviceBaseImpl::GetapertureLevel(zq::ZqaIppFrame* frame, int& level)
{
    return Query(frame, kNullResolverGuards)
        .CopyOut(CaptureTag("apertureValue"), level, Says("%s() apertureValue is NULL!"));
}

int DeviceBaseImpl::getMotionSpeed(zq::ZqaIppFrame* frame, float& speed)
{
    if (Query(frame, kNullResolverGuards)
            .CopyOut(CaptureTag("motionSpeedValue"), speed, "motionSpeed == nullptr") != 0) {
        return -1;
    }
    KIV_LOGD("%s MotionSpeed is %f", KIV_FUNC, speed);
    return 0;
}

int DeviceBaseImpl::getGyroSpeed(zq::ZqaIppFrame* frame, float& speed)
{
    return Query(frame, kNullResolverGuards)
        .CopyOut(CaptureTag("aecGyroSpeed"), speed, "gyroSpeed == nullptr");
}

int DeviceBaseImpl::getMotionState(zq::ZqaIppFrame* frame, int8_t& state)
{
    return Query(frame, kNullResolverGuards).CopyOut(kMotionTag, state, "motionState == nullptr");
}

// A stored byte of 255 is 255 here but -1 in getMotionState.
int DeviceBaseImpl::getMotionStat(zq::ZqaIppFrame* frame, uint8_t& state)
{
    return Query(frame, kNullResolverGuards).CopyOut(kMotionTag, state, Says("%s() motionStat is NULL!"));
}

}  // namespace ZqCamera
