#include "base/frame/EventCallbackImpl.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "ByteView.h"
#include "base/frame/EventRecords.h"
#include "base/frame/EventTags.h"

namespace ZqCamera {
namespace {

using Kiv::ByteView;
using Kiv::LogSite;
using Event = std::shared_ptr<MetaEvent>;

constexpr auto kLogTag = LogTag::kEventCallback;

// Where a payload keeps values of one type, and its code for that type.
template <typename T>
struct Storage {
    std::vector<T> EventMeta::*values;
    EventMeta::Type type;
};
constexpr Storage<uint8_t> StorageOf(uint8_t)
{
    return {&EventMeta::bytes, EventMeta::kByte};
}
constexpr Storage<int32_t> StorageOf(int32_t)
{
    return {&EventMeta::int32s, EventMeta::kInt32};
}
constexpr Storage<float> StorageOf(float)
{
    return {&EventMeta::floats, EventMeta::kFloat};
}
constexpr Storage<int64_t> StorageOf(int64_t)
{
    return {&EventMeta::int64s, EventMeta::kInt64};
}
constexpr Storage<double> StorageOf(double)
{
    return {&EventMeta::doubles, EventMeta::kDouble};
}

// A count below 1 is passed on as it is, with no values.
template <typename Record = EventMetaCallback, typename T>
Event Array(uint32_t tag, const T* values, int count)
{
    constexpr Storage<T> storage = StorageOf(T{});
    auto event = std::make_shared<Record>();
    event->meta.tag = tag;
    event->meta.type = storage.type;
    event->meta.count = static_cast<uint32_t>(count);
    (event->meta.*storage.values).assign(values, values + std::max(count, 0));
    return event;
}

template <typename Record = EventMetaCallback, typename T>
Event Values(uint32_t tag, std::initializer_list<T> values)
{
    return Array<Record>(tag, values.begin(), static_cast<int>(values.size()));
}

// For a record that consists of 32-bit words.
Event Words(uint32_t tag, ByteView record)
{
    return Array(tag, reinterpret_cast<const int32_t*>(record.data()),
                 static_cast<int>(record.size() / sizeof(int32_t)));
}

Event Synchronous(Event event)
{
    event->SetSyncStatus(true);
    return event;
}

// The laser's reports carry their sender's count, whatever the number of their values.
Event WithCount(Event event, int count)
{
    event->meta.count = static_cast<uint32_t>(count);
    return event;
}

// Logs the head of an event on its way to Send.
Event Traced(Event event, LogSite site = LogSite::Caller())
{
    const EventMeta& meta = event->meta;
    KIV_LOG_AT(site, ANDROID_LOG_DEBUG, "tag:%d tag:%x count:%d", meta.tag, meta.tag, meta.count);
    return event;
}

bool HasData(const void* data, LogSite site = LogSite::Caller())
{
    if (data == nullptr) {
        KIV_LOG_AT(site, ANDROID_LOG_ERROR, "invalid data");
    }
    return data != nullptr;
}

bool HasTrackData(const void* data, LogSite site = LogSite::Caller())
{
    if (data == nullptr) {
        KIV_LOG_AT(site, ANDROID_LOG_ERROR, "%s() invalid data", site.function);
    }
    return data != nullptr;
}

bool HasRecord(const void* record, const char* name, LogSite site = LogSite::Caller())
{
    if (record == nullptr) {
        KIV_LOG_AT(site, ANDROID_LOG_ERROR, "%s  %s is null.", site.function, name);
    }
    return record != nullptr;
}

void LogResults(android_LogPriority priority, const int* results, int count, LogSite site = LogSite::Caller())
{
    for (int i = 0; i < count; ++i) {
        KIV_LOG_AT(site, priority, "result[%d]:%d", i, results[i]);
    }
}

}  // namespace

EventCallbackImpl::EventCallbackImpl(std::shared_ptr<Kiv::IEventClient> eventClient)
    : m_eventClient(std::move(eventClient))
{}

bool EventCallbackImpl::Send(std::shared_ptr<Kiv::IEvent> event, const char* failure, LogSite site) const
{
    if (m_eventClient == nullptr) {
        KIV_LOG_AT(site, ANDROID_LOG_ERROR, "eventClient is null");
        return false;
    }
    const int result = m_eventClient->SendEvent(std::move(event));
    if (result != 0) {
        KIV_LOG_AT(site, ANDROID_LOG_ERROR, "%s, ret = %d", failure, result);
    }
    return result == 0;
}

// Capture

void EventCallbackImpl::notifyHintUserValue(int value)
{
    Send(Values(EventTag::kHintUserValue, {value}));
}

void EventCallbackImpl::NotifyBypassShutterOpt(int value)
{
    Send(Values(EventTag::kBypassShutterOpt, {value}), "notify BypassShutterOpt SendEvent failed");
}

void EventCallbackImpl::notifyAiUltraClarityCaptureTime(int time, bool)
{
    Send(Values(EventTag::kAiUltraClarityCaptureTime, {time}),
         "notifyAiUltraClarityCaptureTime SendEvent failed");
}

void EventCallbackImpl::NightCaptureCountdown(int remaining)
{
    Send(Values(EventTag::kNightCountdown, {remaining}), "NightCaptureCountdown SendEvent failed");
}

void EventCallbackImpl::BshutterCaptureCountdown(int remaining)
{
    KIV_LOGD("enter BshutterCaptureCountdown %d", remaining);
    if (Send(Values(EventTag::kBshutterCountdown, {remaining}),
             "BshutterCaptureCountdown SendEvent failed")) {
        KIV_LOGD("BshutterCaptureCountdown SendEvent done");
    }
}

// This one is no metadata: its tag, type and count stay 0.
void EventCallbackImpl::NotifySinkComplete(int first, int second)
{
    auto event = std::make_shared<EventSinkCompleteCallback>();
    event->meta.int32s = {first, second};
    KIV_LOGD("SendEvent NotifySinkComplete before SendEvent");
    if (Send(std::move(event), "SendEvent NotifySinkComplete failed")) {
        KIV_LOGD("SendEvent NotifySinkComplete done");
    }
}

// Scene

void EventCallbackImpl::notifyFrontgestureResult(int gesture)
{
    Send(Values(EventTag::kFrontGesture, {gesture}), "notifyFrontgestureResult SendEvent failed");
}

void EventCallbackImpl::notifyModeRecommendation(int mode)
{
    Send(Values(EventTag::kModeRecommendation, {mode}), "SendEvent failed ModeRecommendation");
}

void EventCallbackImpl::notifyLutRecommendation(int lut)
{
    Send(Values(EventTag::kLutRecommendation, {lut}), "SendEvent failed LutRecommendation");
}

void EventCallbackImpl::notifyVideoModeRecommendation(int mode)
{
    Send(Values(EventTag::kVideoModeRecommendation, {mode}), "SendEvent failed VideoModeRecommendation");
}

void EventCallbackImpl::NotifyPreviewEisOffset(double* offsets, int count)
{
    if (offsets != nullptr) {
        Send(Synchronous(Array(EventTag::kPreviewEisOffset, offsets, count)),
             "EventCallback NotifyPreviewEisOffset SendEvent failed");
    }
}

void EventCallbackImpl::NotifyLivePhotoDetectionResult(int* data, int count)
{
    if (HasData(data)) {
        Send(Synchronous(Array(EventTag::kLivePhotoDetection, data, count)),
             "NotifyLivePhotoDetectionResult SendEvent failed");
    }
}

void EventCallbackImpl::notifyVlogGestureResult(int64_t* data, int count)
{
    if (data != nullptr) {
        Send(Synchronous(Array(EventTag::kVlogGesture, data, count)),
             "notifyVlogGestureResult SendEvent failed");
    }
}

void EventCallbackImpl::NotifyStabilityFlag(uint8_t flag)
{
    Send(Synchronous(Values(EventTag::kStabilityFlag, {flag})));
}

// Faces

void EventCallbackImpl::NotifyVmFaceInfo(const vmFaceInfo* faceInfo)
{
    if (!HasRecord(faceInfo, "faceInfo")) {
        return;
    }
    const int32_t faceCount = std::clamp(faceInfo->faceCount, 0, kMaxFaces);
    const size_t usedSize = offsetof(vmFaceInfo, faces) + faceCount * sizeof(faceInfo->faces[0]);
    Event event = Words(EventTag::kFaceInfo, ByteView(faceInfo, usedSize));
    event->meta.int32s.front() = faceCount;
    Send(std::move(event), "Send FaceInfo Event failed");
}

void EventCallbackImpl::NotifyPortraitEulerAnglesInfo(const eulerAnglesInfoResult* faceEulerAngles)
{
    if (HasRecord(faceEulerAngles, "faceEulerAngles")) {
        Send(Words(EventTag::kFaceEulerAngles, ByteView::Of(*faceEulerAngles)),
             "Send EulerAnglesInfo Event failed");
    }
}

void EventCallbackImpl::NotifyFaceRollsInfo(const faceRollsInfoResult* faceRolls)
{
    if (HasRecord(faceRolls, "faceRolls")) {
        Send(Words(EventTag::kFaceRolls, ByteView::Of(*faceRolls)), "Send faceRolls Event failed");
    }
}

void EventCallbackImpl::NotifyPortraitFaceInfo(const fDResultForPortraitInfoN* portraitFdInfo)
{
    if (HasRecord(portraitFdInfo, "portraitFdInfo")) {
        Send(Words(EventTag::kPortraitFaceInfo, ByteView::Of(portraitFdInfo->words)),
             "Send portraitFdInfo Event failed");
    }
}

// Tracking

void EventCallbackImpl::NofityNexilFocusV2AutoTrackAFInfo(uint8_t* data, int count)
{
    if (HasData(data)) {
        Send(Array(EventTag::kAutoTrackAfInfoV2, data, count));
    }
}

void EventCallbackImpl::NofifyNexilFocusAutoTrackInfos(int64_t* data, int count)
{
    if (HasTrackData(data)) {
        Send(Array(EventTag::kAutoTrackInfos, data, count));
    }
}

void EventCallbackImpl::NotifyNexilFocusAutoTrackSotInfo(int64_t* data, int count)
{
    if (HasTrackData(data)) {
        Send(Array(EventTag::kAutoTrackSotInfo, data, count));
    }
}

void EventCallbackImpl::NofityNexilFocusTrackingState(int64_t* data, int count)
{
    if (HasData(data)) {
        Send(Array(EventTag::kTrackingState, data, count));
    }
}

void EventCallbackImpl::NofityNexilFocusAutoTrackAFInfo(uint8_t* data, int count)
{
    if (HasData(data)) {
        Send(Array(EventTag::kAutoTrackAfInfo, data, count));
    }
}

void EventCallbackImpl::NotifyPersonTrackStatus(int64_t first, int64_t second)
{
    Send(Synchronous(Values(EventTag::kPersonTrackStatus, {first, second})),
         "EventCallback NotifyPersonTrackStatus SendEvent failed");
}

void EventCallbackImpl::NotifyPersonTrackResults(int64_t* data, int count)
{
    if (data != nullptr) {
        Send(Synchronous(Array(EventTag::kPersonTrackResults, data, count)),
             "EventCallback NotifyPersonTrackResults SendEvent failed");
    }
}

void EventCallbackImpl::NotifyPersonTrackCropResults(int* data, int count)
{
    if (data != nullptr) {
        Send(Synchronous(Array(EventTag::kPersonTrackCropResults, data, count)),
             "EventCallback NotifyPersonTrackCropResults SendEvent failed");
    }
}

void EventCallbackImpl::NotifyHumanBodyInfo(int* data, int count)
{
    if (HasData(data)) {
        Send(Array(EventTag::kHumanBodyInfo, data, count));
    }
}

// Zorla moment

void EventCallbackImpl::NotifyZorlaMomentFirstVideoFrame(uint8_t value)
{
    Send(Values<EventZorlaMomentMetaCallback>(EventTag::kZorlaFirstVideoFrame, {value}));
}

void EventCallbackImpl::NotifyZorlaMomentFrameTimeStamp(int64_t timestamp)
{
    Send(Values<EventZorlaMomentMetaCallback>(EventTag::kZorlaFrameTimestamp, {timestamp}));
}

void EventCallbackImpl::NotifyZorlaMomentSceneLevel0(int64_t* data, int count)
{
    KIV_LOGD("count = %lld", static_cast<long long>(count));
    if (!HasData(data)) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        KIV_LOGD("ZorlaMoment data[%d] = %d", i, static_cast<int>(data[i]));
    }
    if (Send(Array<EventZorlaMomentMetaCallback>(EventTag::kZorlaSceneLevel0, data, count))) {
        KIV_LOGD("SendEvent done");
    }
}

void EventCallbackImpl::NotifyZorlaMomentSceneLevel2(int64_t* data, int count)
{
    KIV_LOGD("count = %d", count);
    if (HasData(data) &&
        Send(Array<EventZorlaMomentMetaCallback>(EventTag::kZorlaSceneLevel2, data, count))) {
        KIV_LOGD("SendEvent done");
    }
}

// Factory tests

void EventCallbackImpl::notifyMMIFeatureTest(zq::ZqaIppFrame*, int* results, int count)
{
    KIV_LOGD("enter notifyMMIFeatureTest");
    if (results == nullptr) {
        return;
    }
    Event event = Traced(Array(EventTag::kMmiFeatureTest, results, count));
    LogResults(ANDROID_LOG_DEBUG, results, count);
    if (Send(std::move(event), "notifyMMIFeatureTest SendEvent failed")) {
        KIV_LOGD("notifyMMIFeatureTest SendEvent done");
    }
}

void EventCallbackImpl::notifyMMI7cmFeatureTest(zq::ZqaIppFrame*, int* results, int count)
{
    KIV_LOGI("enter %s() count=%d", KIV_FUNC, count);
    if (results == nullptr) {
        return;
    }
    LogResults(ANDROID_LOG_ERROR, results, count);
    if (Send(Array(EventTag::kMmi7cmFeatureTest, results, count),
             "notifyMMI7cmFeatureTest SendEvent failed")) {
        KIV_LOGI("notifyMMI7cmFeatureTest SendEvent done");
    }
}

void EventCallbackImpl::NotifyLaserSensorType(zq::ZqaIppFrame*, uint8_t type, int count)
{
    constexpr uint32_t kTag = EventTag::kLaserSensorType;
    KIV_LOGI("enter %s()", KIV_FUNC);
    KIV_LOGI("%s():tag:%d tag:%x count:%d", KIV_FUNC, kTag, kTag, count);
    if (Send(WithCount(Values(kTag, {type}), count), "notify Laser EyeSafe Result SendEvent failed")) {
        KIV_LOGI("notify Laser EyeSafe Result SendEvent done");
    }
}

void EventCallbackImpl::NotifyLaserEyeSafeData(zq::ZqaIppFrame*, EyeSafeCollection data, int count)
{
    constexpr uint32_t kTag = EventTag::kLaserEyeSafeData;
    constexpr int kSize = sizeof(data.bytes);
    KIV_LOGI("enter %s()", KIV_FUNC);
    KIV_LOGI("%s(): tag:%d tag:%x count:%d sizeof: %d", KIV_FUNC, kTag, kTag, count, kSize);
    if (Send(WithCount(Array(kTag, data.bytes, kSize), count),
             "notify Laser EyeSafe Data SendEvent failed")) {
        KIV_LOGI("notify Laser EyeSafe Data SendEvent done");
    }
}

void EventCallbackImpl::ReportGyroHallResult(uint32_t tag, int result)
{
    KIV_LOGD("%s ReportGyroHallResult", KIV_FUNC);
    KIV_LOGD("tag:%d tag:%x result:%d", tag, tag, result);
    if (Send(Values(tag, {result}), "OisCalibIpp: ReportGyroHallResult SendEvent failed")) {
        KIV_LOGD("ReportGyroHallResult SendEvent done");
    }
}

void EventCallbackImpl::ReportMagnetismResult(uint8_t* results, int count)
{
    KIV_LOGD("enter %s()", KIV_FUNC);
    if (results == nullptr) {
        return;
    }
    if (Send(Traced(Array(EventTag::kMagnetismResult, results, count)),
             "OisCalibIpp: ReportMagnetismResult SendEvent failed")) {
        KIV_LOGD("ReportMagnetismResult SendEvent done");
    }
}

void EventCallbackImpl::ReportGyroGainResult(float gainX, float gainY, float oldGainX, float oldGainY)
{
    KIV_LOGD("%s OisCalibIpp: ReportGyroGainResult!", KIV_FUNC);
    Event event = Traced(Values(EventTag::kGyroGainResult, {gainX, gainY, oldGainX, oldGainY}));
    KIV_LOGD("%s OisCalibIpp: gyroGainX = %f, gyroGainY = %f, oldGyroGainX = %f, oldGyroGainY = %f", KIV_FUNC,
             gainX, gainY, oldGainX, oldGainY);
    if (Send(std::move(event), "OisCalibIpp: ReportGyroGainResult SendEvent failed")) {
        KIV_LOGD("OisCalibIpp: ReportGyroGainResult SendEvent done");
    }
}

void EventCallbackImpl::SetGyroGainToOT(float first, float second)
{
    KIV_LOGD("%s OisCalibIpp: SetGyroGainToOT!", KIV_FUNC);
    Event event = Traced(Values(EventTag::kGyroGain, {first, second}));
    KIV_LOGD("%s OisCalibIpp: gyroGain = %f, gyroGain = %f", KIV_FUNC, first, second);
    if (Send(std::move(event), "OisCalibIpp: SetGyroGainToOT SendEvent failed")) {
        KIV_LOGD("OisCalibIpp: SetGyroGainToOT SendEvent done");
    }
}

void EventCallbackImpl::SetCrossWidthToOT(int vertical, int horizontal)
{
    KIV_LOGD("%s CrossWidthCalcPpAlgo: SetCrossWidthToOT!", KIV_FUNC);
    Event event = Traced(Values(EventTag::kCrossWidth, {vertical, horizontal}));
    KIV_LOGD("%s CrossWidthCalcPpAlgo: v = %d, h = %d", KIV_FUNC, vertical, horizontal);
    if (Send(std::move(event), "CrossWidthCalcPpAlgo: SetCrossWidthToOT SendEvent failed")) {
        KIV_LOGD("CrossWidthCalcPpAlgo: SetCrossWidthToOT SendEvent done");
    }
}

}  // namespace ZqCamera
