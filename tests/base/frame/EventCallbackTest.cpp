#include <array>
#include <cstring>
#include <limits>
#include <numeric>
#include <optional>
#include <string>
#include <type_traits>

#include "base/frame/EventCallbackImpl.h"
#include "base/frame/EventRecords.h"
#include "tests/support/TestFrame.h"
#include "tests/support/Testing.h"

namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using ZqCamera::EventMeta;

// Wide enough for every value of all five types.
using Numbers = std::vector<long double>;

constexpr int64_t kLong = 0x7123456789ABCDEF;

Numbers Counting(int first, size_t count)
{
    Numbers numbers(count);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

template <typename Record, typename Word = int32_t>
Record CountingRecord(Word first)
{
    std::array<Word, sizeof(Record) / sizeof(Word)> words;
    std::iota(words.begin(), words.end(), first);
    Record record;
    std::memcpy(&record, words.data(), sizeof(record));
    return record;
}

// By type code.
using Payload = std::array<Numbers, 5>;

Payload PayloadOf(const EventMeta& meta)
{
    const auto widen = [](const auto& values) { return Numbers(values.begin(), values.end()); };
    return {widen(meta.bytes), widen(meta.int32s), widen(meta.floats), widen(meta.int64s),
            widen(meta.doubles)};
}

struct Client : Kiv::IEventClient {
    int Subscribe(const std::vector<uint32_t>&) override { return 0; }
    int SetEventCallback(EventCallback) override { return 0; }
    int SendEvent(std::shared_ptr<Kiv::IEvent> event) override
    {
        events.push_back(event);
        syncWhenSent = event->GetSyncStatus();
        return result;
    }

    // Read as the framework does, by offset.
    const EventMeta& LastMeta() const
    {
        return *reinterpret_cast<const EventMeta*>(reinterpret_cast<const uint8_t*>(events.back().get()) +
                                                   64);
    }

    std::vector<std::shared_ptr<Kiv::IEvent>> events;
    bool syncWhenSent = false;
    int result = 0;
};

// The arrays and records that the reports are given.
struct Input {
    uint8_t* bytes;
    int* ints;
    int64_t* longs;
    double* doubles;
    const vmFaceInfo* faces;
    const eulerAnglesInfoResult* angles;
    const faceRollsInfoResult* rolls;
    const fDResultForPortraitInfoN* portrait;
};

struct Report {
    const char* name;
    void (*call)(ZqCamera::EventCallback&, const Input&);
    uint32_t eventId;
    uint32_t tag;
    uint32_t type;
    uint32_t count;
    Numbers values;
    bool sync;
    const char* failure;
    const char* nullLine = nullptr;  // for those that take an array or a record
};

constexpr uint32_t kMeta = 0x2002;
constexpr uint32_t kZorla = 0x2004;
constexpr uint32_t kByte = 0;
constexpr uint32_t kInt32 = 1;
constexpr uint32_t kFloat = 2;
constexpr uint32_t kInt64 = 3;
constexpr uint32_t kDouble = 4;
constexpr bool kSync = true;
constexpr bool kAsync = false;
constexpr char kFailed[] = "SendEvent failed";
constexpr char kInvalid[] = "invalid data";
constexpr char kSilent[] = "";

const Numbers kBytes = {1, 200, 3};
const Numbers kInts = {4, -5, 6};
const Numbers kLongs = {7, kLong, -9};

#define CALL(operation, ...)                                                                                 \
#operation, [](ZqCamera::EventCallback & callback,                                                       \
                   [[maybe_unused]] const Input& in) { callback.operation(__VA_ARGS__); }

const Report kReports[] = {
    {CALL(notifyHintUserValue, 11), kMeta, 0xC0000013, kInt32, 1, {11}, kAsync, kFailed},
    {CALL(NotifyBypassShutterOpt, 12),
     kMeta,
     0xC0000014,
     kInt32,
     1,
     {12},
     kAsync,
     "notify BypassShutterOpt SendEvent failed"},
    {CALL(notifyMMIFeatureTest, nullptr, in.ints, 3), kMeta, 0xC000008F, kInt32, 3, kInts, kAsync,
     "notifyMMIFeatureTest SendEvent failed", kSilent},
    {CALL(NotifyLaserSensorType, nullptr, 3, 2),
     kMeta,
     0xC00000B7,
     kByte,
     2,
     {3},
     kAsync,
     "notify Laser EyeSafe Result SendEvent failed"},
    {CALL(NotifyLaserEyeSafeData, nullptr, CountingRecord<EyeSafeCollection, uint8_t>(100), 5), kMeta,
     0xC00000B8, kByte, 5, Counting(100, 88), kAsync, "notify Laser EyeSafe Data SendEvent failed"},
    {CALL(notifyMMI7cmFeatureTest, nullptr, in.ints, 3), kMeta, 0xC0000084, kInt32, 3, kInts, kAsync,
     "notifyMMI7cmFeatureTest SendEvent failed", kSilent},
    {CALL(notifyFrontgestureResult, 13),
     kMeta,
     0xC000001C,
     kInt32,
     1,
     {13},
     kAsync,
     "notifyFrontgestureResult SendEvent failed"},
    {CALL(notifyModeRecommendation, 14),
     kMeta,
     0xC0000020,
     kInt32,
     1,
     {14},
     kAsync,
     "SendEvent failed ModeRecommendation"},
    {CALL(notifyLutRecommendation, 15),
     kMeta,
     0xC00201E5,
     kInt32,
     1,
     {15},
     kAsync,
     "SendEvent failed LutRecommendation"},
    {CALL(notifyVideoModeRecommendation, 16),
     kMeta,
     0xC00201ED,
     kInt32,
     1,
     {16},
     kAsync,
     "SendEvent failed VideoModeRecommendation"},
    {CALL(notifyAiUltraClarityCaptureTime, 17, true),
     kMeta,
     0xC000009C,
     kInt32,
     1,
     {17},
     kAsync,
     "notifyAiUltraClarityCaptureTime SendEvent failed"},
    {CALL(NightCaptureCountdown, 18),
     kMeta,
     0xC000002D,
     kInt32,
     1,
     {18},
     kAsync,
     "NightCaptureCountdown SendEvent failed"},
    {CALL(BshutterCaptureCountdown, 19),
     kMeta,
     0xC0000007,
     kInt32,
     1,
     {19},
     kAsync,
     "BshutterCaptureCountdown SendEvent failed"},
    {CALL(NotifyPreviewEisOffset, in.doubles, 2),
     kMeta,
     0xC0000086,
     kDouble,
     2,
     {0.1, -2.5},
     kSync,
     "EventCallback NotifyPreviewEisOffset SendEvent failed",
     kSilent},
    {CALL(NotifyVmFaceInfo, in.faces), kMeta, 0xC0000010, kInt32, 30, Counting(2, 30), kAsync,
     "Send FaceInfo Event failed", "NotifyVmFaceInfo  faceInfo is null."},
    {CALL(ReportGyroHallResult, 0xC0001234, -1),
     kMeta,
     0xC0001234,
     kInt32,
     1,
     {-1},
     kAsync,
     "OisCalibIpp: ReportGyroHallResult SendEvent failed"},
    {CALL(ReportMagnetismResult, in.bytes, 3), kMeta, 0xC0020096, kByte, 3, kBytes, kAsync,
     "OisCalibIpp: ReportMagnetismResult SendEvent failed", kSilent},
    {CALL(ReportGyroGainResult, 0.5F, 1.5F, 2.5F, 3.5F),
     kMeta,
     0xC002008B,
     kFloat,
     4,
     {0.5, 1.5, 2.5, 3.5},
     kAsync,
     "OisCalibIpp: ReportGyroGainResult SendEvent failed"},
    {CALL(SetGyroGainToOT, 4.5F, 5.5F),
     kMeta,
     0xC00000C1,
     kFloat,
     2,
     {4.5, 5.5},
     kAsync,
     "OisCalibIpp: SetGyroGainToOT SendEvent failed"},
    {CALL(SetCrossWidthToOT, 20, 21),
     kMeta,
     0xC00000C0,
     kInt32,
     2,
     {20, 21},
     kAsync,
     "CrossWidthCalcPpAlgo: SetCrossWidthToOT SendEvent failed"},
    {CALL(NotifyZorlaMomentFirstVideoFrame, 222), kZorla, 0xC0040015, kByte, 1, {222}, kAsync, kFailed},
    {CALL(NotifyZorlaMomentFrameTimeStamp, kLong), kZorla, 0xC0040014, kInt64, 1, {kLong}, kAsync, kFailed},
    {CALL(NotifyZorlaMomentSceneLevel0, in.longs, 3), kZorla, 0xC0040016, kInt64, 3, kLongs, kAsync, kFailed,
     kInvalid},
    {CALL(NotifyZorlaMomentSceneLevel2, in.longs, 3), kZorla, 0xC0040017, kInt64, 3, kLongs, kAsync, kFailed,
     kInvalid},
    {CALL(NofityNexilFocusV2AutoTrackAFInfo, in.bytes, 3), kMeta, 0xC00201C0, kByte, 3, kBytes, kAsync,
     kFailed, kInvalid},
    {CALL(NofifyNexilFocusAutoTrackInfos, in.longs, 3), kMeta, 0xC00201B5, kInt64, 3, kLongs, kAsync, kFailed,
     "NofifyNexilFocusAutoTrackInfos() invalid data"},
    {CALL(NotifyNexilFocusAutoTrackSotInfo, in.longs, 3), kMeta, 0xC00201B7, kInt64, 3, kLongs, kAsync,
     kFailed, "NotifyNexilFocusAutoTrackSotInfo() invalid data"},
    {CALL(NofityNexilFocusTrackingState, in.longs, 3), kMeta, 0xC00201B9, kInt64, 3, kLongs, kAsync, kFailed,
     kInvalid},
    {CALL(NofityNexilFocusAutoTrackAFInfo, in.bytes, 3), kMeta, 0xC00201BF, kByte, 3, kBytes, kAsync, kFailed,
     kInvalid},
    {CALL(NotifyLivePhotoDetectionResult, in.ints, 3), kMeta, 0xC004001D, kInt32, 3, kInts, kSync,
     "NotifyLivePhotoDetectionResult SendEvent failed", kInvalid},
    {CALL(notifyVlogGestureResult, in.longs, 3), kMeta, 0xC0020224, kInt64, 3, kLongs, kSync,
     "notifyVlogGestureResult SendEvent failed", kSilent},
    {CALL(NotifyPortraitEulerAnglesInfo, in.angles), kMeta, 0xC0000104, kInt32, 31, Counting(100, 31), kAsync,
     "Send EulerAnglesInfo Event failed", "NotifyPortraitEulerAnglesInfo  faceEulerAngles is null."},
    {CALL(NotifyFaceRollsInfo, in.rolls), kMeta, 0xC0000105, kInt32, 11, Counting(200, 11), kAsync,
     "Send faceRolls Event failed", "NotifyFaceRollsInfo  faceRolls is null."},
    {CALL(NotifyPortraitFaceInfo, in.portrait), kMeta, 0xC0000106, kInt32, 44, Counting(300, 44), kAsync,
     "Send portraitFdInfo Event failed", "NotifyPortraitFaceInfo  portraitFdInfo is null."},
    {CALL(NotifyPersonTrackStatus, kLong, 22),
     kMeta,
     0xC0040021,
     kInt64,
     2,
     {kLong, 22},
     kSync,
     "EventCallback NotifyPersonTrackStatus SendEvent failed"},
    {CALL(NotifyPersonTrackResults, in.longs, 3), kMeta, 0xC004001F, kInt64, 3, kLongs, kSync,
     "EventCallback NotifyPersonTrackResults SendEvent failed", kSilent},
    {CALL(NotifyPersonTrackCropResults, in.ints, 3), kMeta, 0xC0040024, kInt32, 3, kInts, kSync,
     "EventCallback NotifyPersonTrackCropResults SendEvent failed", kSilent},
    {CALL(NotifyHumanBodyInfo, in.ints, 3), kMeta, 0xC00201B8, kInt32, 3, kInts, kAsync, kFailed, kInvalid},
    {CALL(NotifyStabilityFlag, 1), kMeta, 0xC0020223, kByte, 1, {1}, kSync, kFailed},
    {CALL(NotifySinkComplete, 5, 7), 0x2005, 0, 0, 0, {5, 7}, kAsync, "SendEvent NotifySinkComplete failed"},
};

// What the operations that this platform has no use for are offered: what a working one would send from,
// filled so that a write into it shows. A null offer keeps the objects and references and drops the pointers.
constexpr int kCount = 3;
constexpr size_t kRecordSize = 64;

struct Offer {
    ZqCamera::Frame* frame;
    uint8_t* bytes;
    int* ints;
    uint32_t* words;
    uint8_t* record;  // any of the framework's records that the adapter never looks into
    const char* text;
    uint8_t* referenced;  // the same, for a parameter that is a reference
    std::vector<uint8_t> report{9, 8, 7};
    std::string first = "first";
    std::string second = "second";
    vdh_warp_info warp = CountingRecord<vdh_warp_info, uint64_t>(1);
    vdh_warp_roi roi = CountingRecord<vdh_warp_roi, uint32_t>(20);
    eis_sensor_crop_region crop = CountingRecord<eis_sensor_crop_region, uint32_t>(30);

    template <typename T>
    T* As() const
    {
        return reinterpret_cast<T*>(record);
    }
    template <typename T>
    T& Ref() const
    {
        return *reinterpret_cast<T*>(referenced);
    }
};

// Everything in an offer that an operation could write to, byte for byte.
std::string Image(const Offer& offer)
{
    std::string image;
    const auto add = [&image](const void* data, size_t size) {
        if (data != nullptr) {
            image.append(static_cast<const char*>(data), size);
        }
        image += '|';
    };
    add(offer.bytes, kCount);
    add(offer.ints, kCount * sizeof(int));
    add(offer.words, kCount * sizeof(uint32_t));
    add(offer.record, kRecordSize);
    add(offer.referenced, kRecordSize);
    add(offer.report.data(), offer.report.size());
    add(offer.first.data(), offer.first.size());
    add(offer.second.data(), offer.second.size());
    add(&offer.crop, sizeof(offer.crop));
    return image;
}

// Nothing, or the number that an operation gave back.
using Answer = std::optional<int>;
constexpr Answer kNothing;

template <typename Call>
Answer AnswerOf(Call call)
{
    if constexpr (std::is_void_v<std::invoke_result_t<Call>>) {
        call();
        return kNothing;
    } else {
        return call();
    }
}

struct Ignored {
    int slot;
    const char* name;
    Answer (*call)(ZqCamera::EventCallback&, Offer&);
};

#define IGNORED(slot, operation, ...)                                                                        \
    {                                                                                                        \
        slot, #operation, [](ZqCamera::EventCallback& callback, [[maybe_unused]] Offer& in) {                \
            return AnswerOf([&] { return callback.operation(__VA_ARGS__); });                                \
        }                                                                                                    \
    }

struct FixedResult {
    Answer answer;
    std::vector<Ignored> operations;
};

const FixedResult kFixedResults[] = {
    {kNothing,
     {
         IGNORED(2, NotifyFaceInfo, in.frame, in.As<zqFaceInfo>(), in.As<tagPtFaceInformation>(), kCount, 4U,
                 5U, in.As<EyeInfo>()),
         IGNORED(3, notifyFaceInfoToIsp, in.frame, in.As<zqFaceInfo>(), kCount, 4U, 5U),
         IGNORED(4, notifyCompositionAssistantInfo, in.As<tagCompositionAssistantTargetStrategy>()),
         IGNORED(5, notifyFairLightValidFace, in.frame, in.As<tagFairLightValidFace>()),
         IGNORED(6, notifySwingTestResult, in.frame, 1, 0.5F, 1.5F, 2.5F, 3.5F),
         IGNORED(7, notifyMoreLandMarks, in.frame, in.As<zqa_more_landmarks>()),
         IGNORED(8, notifyFaceAttr, in.frame, in.As<ZqFaceAttrInfo>()),
         IGNORED(9, notifyVideoMusicTags, in.As<MusicTagInfo>(), kCount),
         IGNORED(10, notifyColorRsvRGBInfo, in.frame, in.ints, kCount),
         IGNORED(11, notifyError, -22),
         IGNORED(12, notifyTargetTrackingInfo, in.frame, in.words, in.words, in.words, in.words),
         IGNORED(13, notifyAutoZoomInfo, in.frame, 1, 2, 3, 4U, 5U),
         IGNORED(14, notifyDualAbnormal, in.frame, 1),
         IGNORED(15, notifyTofAbnormal, in.frame, 1),
         IGNORED(16, notifyHdrResult, in.frame, 1),
         IGNORED(17, notifyFrameLum, in.frame, 85),
         IGNORED(18, notifyAFResult, 1, 2, 3),
         IGNORED(19, notifyAEPreCaptureTrigger, 1, 2),
         IGNORED(20, notifyNeedReddishBlackCorrect, 1, -1),
         IGNORED(21, notifyCaptureNeedFlash, true),
         IGNORED(22, notifyFocusDoneTime, kLong),
         IGNORED(23, notifyDcValidationResult, 1, 2),
         IGNORED(24, notifyStopPostProc),
         IGNORED(25, notifyApertureRefocus, 1),
         IGNORED(26, notifySlowShutterCaptureTime, 1, true),
         IGNORED(27, notifySlowShutterSimpleExpoTime, 1),
         IGNORED(28, notifySlowShutterPreviewStarted, 1, true),
         IGNORED(29, notifyAfContrastResult, 1),
         IGNORED(30, notifyNeedFlashLcd, true),
         IGNORED(31, notifyLowCaptureState, 1),
         IGNORED(34, notifyDepthCalibData, in.record, static_cast<int>(kRecordSize)),
         IGNORED(35, notifyCurrentPPAlgoIds, in.bytes, kCount),
         IGNORED(40, NotifyFirstMMISpecTest, in.frame, in.bytes, kCount),
         IGNORED(41, NotifySecondMMISpecTest, in.frame, in.bytes, kCount),
         IGNORED(42, notifyWiredSyncTest, in.frame, 1),
         IGNORED(43, notifyVideoBokehFocusArea, in.As<tagVideoBokehFocusArea>()),
         IGNORED(44, notifyDisableLaserInCapture, 1),
         IGNORED(45, notifyWarpGrid, in.warp, 1U, 2U, kLong, 3U),
         IGNORED(46, notifyWarpGrid, in.warp, in.roi, 1U, 2U, kLong, 3U),
         IGNORED(47, notifySensorCropRegion, in.crop),
         IGNORED(48, notifyMakeUpAbnormal, in.frame, 1),
         IGNORED(50, notifyFlashCalibrationStateResult, 1),
         IGNORED(51, notifyPRReadyResult, 1),
         IGNORED(52, notifySDResult, in.record),
         IGNORED(53, notifyICSDResult, in.record),
         IGNORED(54, notifyFRResult, in.record),
         IGNORED(57, notifyMultiModeRecommendation, in.ints),
         IGNORED(60, notifySensorHdrResult, 1),
         IGNORED(61, notifyCropOffsetInfo, in.As<_cropOffsetInfo>()),
         IGNORED(64, notifyIrTemperatureCompensate, in.frame, 1, 2),
         IGNORED(65, notifyIrWarpXYUpdate),
         IGNORED(66, notifyIrFalshSequence, in.As<ZqIRSensorFlashParams>()),
         IGNORED(67, notifyFaceAttribute, in.text),
         IGNORED(68, notifySmartZoomRegion, 1, 2, 3, 4),
         IGNORED(69, notifySmartZoomTarget, 1, 2, 3, 4, 5),
         IGNORED(70, notifySmartZoomCropRegion, kCount, in.ints),
         IGNORED(71, notifyTrackingManualRegion, 1, 2, 3, 4, 5),
         IGNORED(72, notifyFaceDistance, true),
         IGNORED(73, notifyAutoCalibrationDmdInfo, in.As<sl_auth_dmd_info>(), in.text),
         IGNORED(74, notifyIrAssistantInfo, in.frame),
         IGNORED(75, norifyIrAutoCalibrationStatus, IppIrSelfCalibrationStatus{1}, in.report),
         IGNORED(76, notifyPreviewWarpGrid, in.warp),
         IGNORED(77, NotifyPreviewDistortWarpGrid, in.warp),
         IGNORED(84, notifyIrTofDistance, 300),
         IGNORED(85, notifyIrReportInfo, in.report),
         IGNORED(86, notifyZoomCorrection, 1, 2U),
         IGNORED(87, NotifyVideoStabGpuInfo, in.As<VideoStabGPU>()),
         IGNORED(88, notifyDmdInfo, 1, in.first),
         IGNORED(89, notifyTofRepairPdCurrentError, 1),
         IGNORED(90, notifyTofCurrentModeAndFps, 1U, 30U, kLong),
         IGNORED(91, notifyTofLatinCheckResult, 1),
         IGNORED(92, notifyBLIEInfo, in.record, kRecordSize),
         IGNORED(93, NotifyTimelapsePreviewType, 1),
         IGNORED(94, NotifyTimelapseCapInterval, 1),
         IGNORED(95, NotifyTimelapseTryAEDone, 1),
         IGNORED(96, NotifyTimelapseTryAEHint, 1),
         IGNORED(97, NotifyFrameROI, FrameROI{}),
         IGNORED(98, NotifyTrackingRectForAF, in.Ref<TrackingRoiForAF>(), 1, 2),
         IGNORED(99, NotifyTrackingResult, in.ints, kCount),
         IGNORED(100, NotifyTrackingCropRegion, 1, 2, 3, 4),
         IGNORED(101, NotifyStoryModeStatus, 1),
         IGNORED(102, notifyTofCecCalibResult, 1),
         IGNORED(103, notifyCircleFlashReduceBright, 1),
         IGNORED(104, NotifyIsDarkScene, 1),
         IGNORED(105, NotifyEisCropRegionwithTime, PreviewEisInfo{}),
         IGNORED(106, NotifyLandMarkAndSkinMaskInfo, in.As<ZqFaceLandMarkAndMaskInfo>(), kCount),
         IGNORED(107, NotifyDfxDumpError, TErrorEventType{1}, in.first, in.second),
         IGNORED(108, NotifyLiveVideoRslt, in.As<TLiveVideoResult>()),
         IGNORED(109, NotifyVideoDebugInfo, in.Ref<vid_debug_info_t>()),
         IGNORED(110, NotifySuperVideoStatus, 1),
     }},
    {0,
     {
         IGNORED(78, notifyTofEyeSafeCurrentCalibResult, in.As<Duvo_ES_SkinSafeResult>()),
         IGNORED(79, notifyPMDEyeSafeCurrentCalibResult, in.As<PmdEyeSafeResult>()),
         IGNORED(80, notifyTofEyeSafeModuleType, 1),
         IGNORED(81, NotifyBLCCalibReportResult, in.As<BLCCalibReportResult>()),
         IGNORED(82, NotifyBLCCalibTeleReportResult, in.As<BLCCalibTeleReportResult>()),
         IGNORED(83, NotifyBLCCalibCurTestItemFinish, 1),
     }},
};

class EventCallback : public testing::Test {
protected:
    void Make(const Report& report, const Input& in)
    {
        client->events.clear();
        ForgetHistory();
        report.call(callback, in);
    }

    static std::string ErrorLine(const Report& report, const std::string& text)
    {
        return std::string("E EventCallbackImpl: ") + report.name + ": " + text;
    }

    uint8_t bytes[3] = {1, 200, 3};
    int ints[3] = {4, -5, 6};
    int64_t longs[3] = {7, kLong, -9};
    double doubles[2] = {0.1, -2.5};
    vmFaceInfo faces = CountingRecord<vmFaceInfo>(2);
    eulerAnglesInfoResult angles = CountingRecord<eulerAnglesInfoResult>(100);
    faceRollsInfoResult rolls = CountingRecord<faceRollsInfoResult>(200);
    fDResultForPortraitInfoN portrait = CountingRecord<fDResultForPortraitInfoN>(300);
    const Input input{bytes, ints, longs, doubles, &faces, &angles, &rolls, &portrait};

    std::shared_ptr<Client> client = std::make_shared<Client>();
    ZqCamera::EventCallbackImpl callback{client};
};

TEST_F(EventCallback, EachReportBecomesOneEvent)
{
    for (const Report& report : kReports) {
        SCOPED_TRACE(report.name);
        Make(report, input);
        ASSERT_EQ(client->events.size(), 1U);

        const EventMeta& meta = client->LastMeta();
        EXPECT_EQ(client->events[0]->GetEventId(), report.eventId);
        EXPECT_EQ(client->events[0].use_count(), 1);
        EXPECT_EQ(client->syncWhenSent, report.sync);
        EXPECT_EQ(meta.tag, report.tag);
        EXPECT_EQ(meta.type, report.type);
        EXPECT_EQ(meta.count, report.count);

        Payload expected;
        expected[report.tag != 0 ? report.type : kInt32] = report.values;
        EXPECT_EQ(PayloadOf(meta), expected);
        EXPECT_FALSE(Logged("failed"));
    }
}

TEST_F(EventCallback, ARefusedEventIsLoggedAndNotSentAgain)
{
    client->result = -22;
    for (const Report& report : kReports) {
        SCOPED_TRACE(report.name);
        Make(report, input);
        EXPECT_EQ(client->events.size(), 1U);
        EXPECT_EQ(CountLogged(ErrorLine(report, report.failure) + ", ret = -22"), 1U);
        EXPECT_FALSE(Logged(" done"));
    }
}

TEST_F(EventCallback, NullInputSendsNothing)
{
    for (const Report& report : kReports) {
        if (report.nullLine != nullptr) {
            SCOPED_TRACE(report.name);
            Make(report, {});
            EXPECT_THAT(client->events, IsEmpty());
            EXPECT_EQ(CountLogged(ErrorLine(report, report.nullLine)), report.nullLine == kSilent ? 0U : 1U);
        }
    }
}

TEST_F(EventCallback, WithoutAClientEachReportLogsAnError)
{
    ZqCamera::EventCallbackImpl unconnected(nullptr);
    for (const Report& report : kReports) {
        report.call(unconnected, input);
        EXPECT_EQ(LogLines().back(), ErrorLine(report, "eventClient is null"));
    }
}

TEST_F(EventCallback, ACountBelowOneIsSentWithoutValues)
{
    for (const int count : {0, -3}) {
        callback.NotifyHumanBodyInfo(ints, count);
        EXPECT_EQ(client->LastMeta().count, static_cast<uint32_t>(count));
        EXPECT_EQ(PayloadOf(client->LastMeta()), Payload());
    }
    EXPECT_EQ(client->events.size(), 2U);
}

TEST_F(EventCallback, TheFaceCountIsCutToWhatTheRecordHolds)
{
    constexpr int kHuge = std::numeric_limits<int>::max();
    for (const auto& [claimed, sent] : {std::pair{-1, 0}, {0, 0}, {10, 10}, {11, 10}, {kHuge, 10}}) {
        faces.faceCount = claimed;
        callback.NotifyVmFaceInfo(&faces);

        Numbers expected = Counting(2, 2 + 14 * sent);
        expected[0] = sent;
        EXPECT_EQ(client->LastMeta().count, expected.size()) << claimed;
        EXPECT_EQ(PayloadOf(client->LastMeta())[kInt32], expected) << claimed;
    }
}

TEST_F(EventCallback, AnOperationWithAFixedResultGivesItAndSendsNothingWhateverItIsGiven)
{
    TestFrame frame;
    uint32_t words[kCount] = {10, 11, 12};
    std::array<uint8_t, kRecordSize> record;
    std::iota(record.begin(), record.end(), uint8_t{40});
    Offer given{frame, bytes, ints, words, record.data(), "smile", record.data()};
    Offer null{.referenced = record.data()};
    ZqCamera::EventCallback& events = callback;

    for (const auto& [answer, operations] : kFixedResults) {
        for (const Ignored& operation : operations) {
            for (Offer* offer : {&given, &null}) {
                SCOPED_TRACE(testing::Message() << "slot " << operation.slot << " " << operation.name
                                                << (offer == &null ? " with null pointers" : ""));
                const std::string before = Image(*offer);
                const size_t writes = frame.Writes().size();
                client->events.clear();
                ForgetHistory();
                EXPECT_EQ(operation.call(events, *offer), answer);
                EXPECT_THAT(client->events, IsEmpty());
                EXPECT_THAT(LogLines(), IsEmpty());
                EXPECT_EQ(frame.Writes().size(), writes);
                EXPECT_EQ(Image(*offer), before);
            }
        }
    }
}

TEST(Event, KeepsItsOwnCopyOfTheScopeAndKnowsItsOwner)
{
    const auto event = std::make_shared<ZqCamera::EventMetaCallback>();
    EXPECT_EQ(event->shared_from_this(), event);

    Kiv::EventProperty scope{9, {9}};
    event->GetAgencyScope(scope);
    EXPECT_EQ(scope.value, 0U);
    EXPECT_THAT(scope.list, IsEmpty());

    Kiv::EventProperty given{2, {5, 6}};
    event->SetAgencyScope(given);
    given.list.at(1) = 7;
    event->GetAgencyScope(scope);
    EXPECT_EQ(scope.value, 2U);
    EXPECT_THAT(scope.list, ElementsAre(5, 6));
}

}  // namespace
