// How the framework's algorithms report what they found. Slot order is binding, and so are the spellings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Attributes.h"
#include "framework/Frame.h"
#include "framework/records/Portrait.h"
#include "framework/records/Warp.h"

// Records that the adapter never looks into.
struct BLCCalibReportResult;
struct BLCCalibTeleReportResult;
struct _cropOffsetInfo;
struct Duvo_ES_SkinSafeResult;
struct EyeInfo;
struct MusicTagInfo;
struct PmdEyeSafeResult;
struct sl_auth_dmd_info;
struct tagCompositionAssistantTargetStrategy;
struct tagFairLightValidFace;
struct tagPtFaceInformation;
struct tagVideoBokehFocusArea;
struct TLiveVideoResult;
struct TrackingRoiForAF;
struct vid_debug_info_t;
struct VideoStabGPU;
struct zqa_more_landmarks;
struct ZqFaceAttrInfo;
struct zqFaceInfo;
struct ZqFaceLandMarkAndMaskInfo;
struct ZqIRSensorFlashParams;

// The same, but passed by value. Their real size does not matter: the caller makes the copy and removes it.
struct FrameROI {};
struct PreviewEisInfo {};

enum IppIrSelfCalibrationStatus : int32_t {};
enum TErrorEventType : int32_t {};

struct EyeSafeCollection {
    uint8_t bytes[88];
};

namespace ZqCamera {

// An operation with a body here is one that this platform has no use for.
class KIV_EXPORT EventCallback {
public:
    virtual ~EventCallback() = default;

    /* 2 */ virtual void NotifyFaceInfo(zq::ZqaIppFrame*, const zqFaceInfo*, tagPtFaceInformation*,
                                        const int&, const uint32_t&, const uint32_t&, const EyeInfo*)
    {}
    virtual void notifyFaceInfoToIsp(zq::ZqaIppFrame*, const zqFaceInfo*, int, uint32_t, uint32_t) {}
    virtual void notifyCompositionAssistantInfo(tagCompositionAssistantTargetStrategy*) {}
    virtual void notifyFairLightValidFace(zq::ZqaIppFrame*, tagFairLightValidFace*) {}
    virtual void notifySwingTestResult(zq::ZqaIppFrame*, uint8_t, float, float, float, float) {}
    virtual void notifyMoreLandMarks(zq::ZqaIppFrame*, zqa_more_landmarks*) {}
    virtual void notifyFaceAttr(zq::ZqaIppFrame*, ZqFaceAttrInfo*) {}
    virtual void notifyVideoMusicTags(MusicTagInfo*, uint32_t) {}

    /* 10 */ virtual void notifyColorRsvRGBInfo(zq::ZqaIppFrame*, int*, size_t) {}
    virtual void notifyError(int) {}
    virtual void notifyTargetTrackingInfo(zq::ZqaIppFrame*, uint32_t*, uint32_t*, uint32_t*, uint32_t*) {}
    virtual void notifyAutoZoomInfo(zq::ZqaIppFrame*, int, int, int, uint32_t, uint32_t) {}
    virtual void notifyDualAbnormal(zq::ZqaIppFrame*, int) {}
    virtual void notifyTofAbnormal(zq::ZqaIppFrame*, int) {}
    virtual void notifyHdrResult(zq::ZqaIppFrame*, int) {}
    virtual void notifyFrameLum(zq::ZqaIppFrame*, int) {}
    virtual void notifyAFResult(int, int, int) {}
    virtual void notifyAEPreCaptureTrigger(uint8_t, int) {}

    /* 20 */ virtual void notifyNeedReddishBlackCorrect(int8_t, int8_t) {}
    virtual void notifyCaptureNeedFlash(bool) {}
    virtual void notifyFocusDoneTime(int64_t) {}
    virtual void notifyDcValidationResult(int, int) {}
    virtual void notifyStopPostProc() {}
    virtual void notifyApertureRefocus(int) {}
    virtual void notifySlowShutterCaptureTime(int, bool) {}
    virtual void notifySlowShutterSimpleExpoTime(int) {}
    virtual void notifySlowShutterPreviewStarted(uint8_t, bool) {}
    virtual void notifyAfContrastResult(int) {}

    /* 30 */ virtual void notifyNeedFlashLcd(bool) {}
    virtual void notifyLowCaptureState(int) {}
    virtual void notifyHintUserValue(int value) = 0;
    virtual void NotifyBypassShutterOpt(int value) = 0;
    virtual void notifyDepthCalibData(void*, int) {}
    virtual void notifyCurrentPPAlgoIds(uint8_t*, uint8_t) {}
    virtual void notifyMMIFeatureTest(zq::ZqaIppFrame* frame, int* results, int count) = 0;
    virtual void NotifyLaserSensorType(zq::ZqaIppFrame* frame, uint8_t type, int count) = 0;
    virtual void NotifyLaserEyeSafeData(zq::ZqaIppFrame* frame, EyeSafeCollection data, int count) = 0;
    virtual void notifyMMI7cmFeatureTest(zq::ZqaIppFrame* frame, int* results, int count) = 0;

    /* 40 */ virtual void NotifyFirstMMISpecTest(zq::ZqaIppFrame*, uint8_t*, int) {}
    virtual void NotifySecondMMISpecTest(zq::ZqaIppFrame*, uint8_t*, int) {}
    virtual void notifyWiredSyncTest(zq::ZqaIppFrame*, uint8_t) {}
    virtual void notifyVideoBokehFocusArea(tagVideoBokehFocusArea*) {}
    virtual void notifyDisableLaserInCapture(int) {}
    virtual void notifyWarpGrid(vdh_warp_info, uint32_t, uint32_t, int64_t, uint32_t) {}
    virtual void notifyWarpGrid(vdh_warp_info, vdh_warp_roi, uint32_t, uint32_t, int64_t, uint32_t) {}
    virtual void notifySensorCropRegion(eis_sensor_crop_region&) {}
    virtual void notifyMakeUpAbnormal(zq::ZqaIppFrame*, uint8_t) {}
    virtual void notifyFrontgestureResult(int gesture) = 0;

    /* 50 */ virtual void notifyFlashCalibrationStateResult(uint8_t) {}
    virtual void notifyPRReadyResult(int) {}
    virtual void notifySDResult(void*) {}
    virtual void notifyICSDResult(void*) {}
    virtual void notifyFRResult(void*) {}
    virtual void notifyModeRecommendation(int mode) = 0;
    virtual void notifyLutRecommendation(int lut) = 0;
    virtual void notifyMultiModeRecommendation(int*) {}
    virtual void notifyVideoModeRecommendation(int mode) = 0;
    virtual void notifyAiUltraClarityCaptureTime(int time, bool) = 0;

    /* 60 */ virtual void notifySensorHdrResult(uint8_t) {}
    virtual void notifyCropOffsetInfo(_cropOffsetInfo*) {}
    virtual void NightCaptureCountdown(int remaining) = 0;
    virtual void BshutterCaptureCountdown(int remaining) = 0;
    virtual void notifyIrTemperatureCompensate(zq::ZqaIppFrame*, int, int) {}
    virtual void notifyIrWarpXYUpdate() {}
    virtual void notifyIrFalshSequence(ZqIRSensorFlashParams*) {}
    virtual void notifyFaceAttribute(const char*) {}
    virtual void notifySmartZoomRegion(int, int, int, int) {}
    virtual void notifySmartZoomTarget(int, int, int, int, int) {}

    /* 70 */ virtual void notifySmartZoomCropRegion(uint32_t, int*) {}
    virtual void notifyTrackingManualRegion(int, int, int, int, int) {}
    virtual void notifyFaceDistance(bool) {}
    virtual void notifyAutoCalibrationDmdInfo(sl_auth_dmd_info*, const char*) {}
    virtual void notifyIrAssistantInfo(zq::ZqaIppFrame*) {}
    virtual void norifyIrAutoCalibrationStatus(IppIrSelfCalibrationStatus, const std::vector<uint8_t>&) {}
    virtual void notifyPreviewWarpGrid(vdh_warp_info) {}
    virtual void NotifyPreviewDistortWarpGrid(vdh_warp_info) {}
    virtual int notifyTofEyeSafeCurrentCalibResult(Duvo_ES_SkinSafeResult*) { return 0; }
    virtual int notifyPMDEyeSafeCurrentCalibResult(PmdEyeSafeResult*) { return 0; }

    /* 80 */ virtual int notifyTofEyeSafeModuleType(uint8_t) { return 0; }
    virtual int NotifyBLCCalibReportResult(BLCCalibReportResult*) { return 0; }
    virtual int NotifyBLCCalibTeleReportResult(BLCCalibTeleReportResult*) { return 0; }
    virtual int NotifyBLCCalibCurTestItemFinish(int) { return 0; }
    virtual void notifyIrTofDistance(int) {}
    virtual void notifyIrReportInfo(const std::vector<uint8_t>&) {}
    virtual void notifyZoomCorrection(int, uint32_t) {}
    virtual void NotifyVideoStabGpuInfo(VideoStabGPU*) {}
    virtual void notifyDmdInfo(int, const std::string&) {}
    virtual void notifyTofRepairPdCurrentError(uint8_t) {}

    /* 90 */ virtual void notifyTofCurrentModeAndFps(uint32_t, uint32_t, int64_t) {}
    virtual void notifyTofLatinCheckResult(uint8_t) {}
    virtual void notifyBLIEInfo(void*, size_t) {}
    virtual void NotifyTimelapsePreviewType(uint8_t) {}
    virtual void NotifyTimelapseCapInterval(int) {}
    virtual void NotifyTimelapseTryAEDone(uint8_t) {}
    virtual void NotifyTimelapseTryAEHint(uint8_t) {}
    virtual void NotifyFrameROI(FrameROI) {}
    virtual void NotifyTrackingRectForAF(TrackingRoiForAF&, int, int) {}
    virtual void NotifyTrackingResult(int*, int) {}

    /* 100 */ virtual void NotifyTrackingCropRegion(int, int, int, int) {}
    virtual void NotifyStoryModeStatus(int) {}
    virtual void notifyTofCecCalibResult(uint8_t) {}
    virtual void notifyCircleFlashReduceBright(uint8_t) {}
    virtual void NotifyIsDarkScene(uint8_t) {}
    virtual void NotifyEisCropRegionwithTime(PreviewEisInfo) {}
    virtual void NotifyLandMarkAndSkinMaskInfo(ZqFaceLandMarkAndMaskInfo*, uint32_t) {}
    virtual void NotifyDfxDumpError(TErrorEventType, std::string&, std::string&) {}
    virtual void NotifyLiveVideoRslt(TLiveVideoResult*) {}
    virtual void NotifyVideoDebugInfo(vid_debug_info_t&) {}

    /* 110 */ virtual void NotifySuperVideoStatus(uint8_t) {}
    virtual void NotifyPreviewEisOffset(double* offsets, int count) = 0;
    virtual void NotifyVmFaceInfo(const vmFaceInfo* faceInfo) = 0;
    virtual void ReportGyroHallResult(uint32_t tag, int result) = 0;
    virtual void ReportMagnetismResult(uint8_t* results, int count) = 0;
    virtual void ReportGyroGainResult(float gainX, float gainY, float oldGainX, float oldGainY) = 0;
    virtual void SetGyroGainToOT(float first, float second) = 0;
    virtual void SetCrossWidthToOT(int vertical, int horizontal) = 0;
    virtual void NotifyZorlaMomentFirstVideoFrame(uint8_t value) = 0;
    virtual void NotifyZorlaMomentFrameTimeStamp(int64_t timestamp) = 0;

    /* 120 */ virtual void NotifyZorlaMomentSceneLevel0(int64_t* data, int count) = 0;
    virtual void NotifyZorlaMomentSceneLevel2(int64_t* data, int count) = 0;
    virtual void NofityNexilFocusV2AutoTrackAFInfo(uint8_t* data, int count) = 0;
    virtual void NofifyNexilFocusAutoTrackInfos(int64_t* data, int count) = 0;
    virtual void NotifyNexilFocusAutoTrackSotInfo(int64_t* data, int count) = 0;
    virtual void NofityNexilFocusTrackingState(int64_t* data, int count) = 0;
    virtual void NofityNexilFocusAutoTrackAFInfo(uint8_t* data, int count) = 0;
    virtual void NotifyLivePhotoDetectionResult(int* data, int count) = 0;
    virtual void notifyVlogGestureResult(int64_t* data, int count) = 0;
    virtual void NotifyPortraitEulerAnglesInfo(const eulerAnglesInfoResult* faceEulerAngles) = 0;

    /* 130 */ virtual void NotifyFaceRollsInfo(const faceRollsInfoResult* faceRolls) = 0;
    virtual void NotifyPortraitFaceInfo(const fDResultForPortraitInfoN* portraitFdInfo) = 0;
    virtual void NotifyPersonTrackStatus(int64_t first, int64_t second) = 0;
    virtual void NotifyPersonTrackResults(int64_t* data, int count) = 0;
    virtual void NotifyPersonTrackCropResults(int* data, int count) = 0;
    virtual void NotifyHumanBodyInfo(int* data, int count) = 0;
    virtual void NotifyStabilityFlag(uint8_t flag) = 0;
    /* 137 */ virtual void NotifySinkComplete(int first, int second) = 0;
};

}  // namespace ZqCamera
