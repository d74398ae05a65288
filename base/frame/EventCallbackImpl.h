#pragma once

#include <memory>

#include "Log.h"
#include "framework/EventAgency.h"
#include "framework/EventCallback.h"

namespace ZqCamera {

// Turns the algorithms' reports into events. It keeps nothing between calls, so any thread may call at any
// time.
class EventCallbackImpl final : public EventCallback {
public:
    explicit EventCallbackImpl(std::shared_ptr<Kiv::IEventClient> eventClient);

    void notifyHintUserValue(int value) override;
    void NotifyBypassShutterOpt(int value) override;
    void notifyMMIFeatureTest(zq::ZqaIppFrame* frame, int* results, int count) override;
    void NotifyLaserSensorType(zq::ZqaIppFrame* frame, uint8_t type, int count) override;
    void NotifyLaserEyeSafeData(zq::ZqaIppFrame* frame, EyeSafeCollection data, int count) override;
    void notifyMMI7cmFeatureTest(zq::ZqaIppFrame* frame, int* results, int count) override;
    void notifyFrontgestureResult(int gesture) override;
    void notifyModeRecommendation(int mode) override;
    void notifyLutRecommendation(int lut) override;
    void notifyVideoModeRecommendation(int mode) override;
    void notifyAiUltraClarityCaptureTime(int time, bool) override;
    void NightCaptureCountdown(int remaining) override;
    void BshutterCaptureCountdown(int remaining) override;
    void NotifyPreviewEisOffset(double* offsets, int count) override;
    void NotifyVmFaceInfo(const vmFaceInfo* faceInfo) override;
    void ReportGyroHallResult(uint32_t tag, int result) override;
    void ReportMagnetismResult(uint8_t* results, int count) override;
    void ReportGyroGainResult(float gainX, float gainY, float oldGainX, float oldGainY) override;
    void SetGyroGainToOT(float first, float second) override;
    void SetCrossWidthToOT(int vertical, int horizontal) override;
    void NotifyZorlaMomentFirstVideoFrame(uint8_t value) override;
    void NotifyZorlaMomentFrameTimeStamp(int64_t timestamp) override;
    void NotifyZorlaMomentSceneLevel0(int64_t* data, int count) override;
    void NotifyZorlaMomentSceneLevel2(int64_t* data, int count) override;
    void NofityNexilFocusV2AutoTrackAFInfo(uint8_t* data, int count) override;
    void NofifyNexilFocusAutoTrackInfos(int64_t* data, int count) override;
    void NotifyNexilFocusAutoTrackSotInfo(int64_t* data, int count) override;
    void NofityNexilFocusTrackingState(int64_t* data, int count) override;
    void NofityNexilFocusAutoTrackAFInfo(uint8_t* data, int count) override;
    void NotifyLivePhotoDetectionResult(int* data, int count) override;
    void notifyVlogGestureResult(int64_t* data, int count) override;
    void NotifyPortraitEulerAnglesInfo(const eulerAnglesInfoResult* faceEulerAngles) override;
    void NotifyFaceRollsInfo(const faceRollsInfoResult* faceRolls) override;
    void NotifyPortraitFaceInfo(const fDResultForPortraitInfoN* portraitFdInfo) override;
    void NotifyPersonTrackStatus(int64_t first, int64_t second) override;
    void NotifyPersonTrackResults(int64_t* data, int count) override;
    void NotifyPersonTrackCropResults(int* data, int count) override;
    void NotifyHumanBodyInfo(int* data, int count) override;
    void NotifyStabilityFlag(uint8_t flag) override;
    void NotifySinkComplete(int first, int second) override;

private:
    // True when the framework took the event. Otherwise `failure` is logged with its result.
    bool Send(std::shared_ptr<Kiv::IEvent> event, const char* failure = "SendEvent failed",
              Kiv::LogSite site = Kiv::LogSite::Caller()) const;

    const std::shared_ptr<Kiv::IEventClient> m_eventClient;
};

}  // namespace ZqCamera
