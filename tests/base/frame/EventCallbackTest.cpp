#include <array>
#include <cstring>
#include <limits>
#include <numeric>
#include <string>

#include "base/frame/EventCallbackImpl.h"
#include "base/frame/EventRecords.h"
#include "tests/support/FixedAnswers.h"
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

// The operations that this platform has no use for, by slot.
const FixedGroup<ZqCamera::EventCallback> kUnused[] = {
    {kNothing,
     {
         // slot 2 on
         FIXED(NotifyFaceInfo(in.frame, in.out, in.out, in.n, in.n, in.n, in.out)),
         FIXED(notifyFaceInfoToIsp(in.frame, in.out, in.n, in.n, in.n)),
         FIXED(notifyCompositionAssistantInfo(in.out)),
         FIXED(notifyFairLightValidFace(in.frame, in.out)),
         FIXED(notifySwingTestResult(in.frame, in.n, in.n, in.n, in.n, in.n)),
         FIXED(notifyMoreLandMarks(in.frame, in.out)),
         FIXED(notifyFaceAttr(in.frame, in.out)),
         FIXED(notifyVideoMusicTags(in.out, in.n)),
         FIXED(notifyColorRsvRGBInfo(in.frame, in.out, in.n)),
         FIXED(notifyError(in.n)),
         FIXED(notifyTargetTrackingInfo(in.frame, in.out, in.out, in.out, in.out)),
         FIXED(notifyAutoZoomInfo(in.frame, in.n, in.n, in.n, in.n, in.n)),
         FIXED(notifyDualAbnormal(in.frame, in.n)),
         FIXED(notifyTofAbnormal(in.frame, in.n)),
         FIXED(notifyHdrResult(in.frame, in.n)),
         FIXED(notifyFrameLum(in.frame, in.n)),
         FIXED(notifyAFResult(in.n, in.n, in.n)),
         FIXED(notifyAEPreCaptureTrigger(in.n, in.n)),
         FIXED(notifyNeedReddishBlackCorrect(in.n, in.n)),
         FIXED(notifyCaptureNeedFlash(in.n)),
         FIXED(notifyFocusDoneTime(in.n)),
         FIXED(notifyDcValidationResult(in.n, in.n)),
         FIXED(notifyStopPostProc()),
         FIXED(notifyApertureRefocus(in.n)),
         FIXED(notifySlowShutterCaptureTime(in.n, in.n)),
         FIXED(notifySlowShutterSimpleExpoTime(in.n)),
         FIXED(notifySlowShutterPreviewStarted(in.n, in.n)),
         FIXED(notifyAfContrastResult(in.n)),
         FIXED(notifyNeedFlashLcd(in.n)),
         FIXED(notifyLowCaptureState(in.n)),
         // slot 34 on
         FIXED(notifyDepthCalibData(in.out, in.n)),
         FIXED(notifyCurrentPPAlgoIds(in.out, in.n)),
         // slot 40 on
         FIXED(NotifyFirstMMISpecTest(in.frame, in.out, in.n)),
         FIXED(NotifySecondMMISpecTest(in.frame, in.out, in.n)),
         FIXED(notifyWiredSyncTest(in.frame, in.n)),
         FIXED(notifyVideoBokehFocusArea(in.out)),
         FIXED(notifyDisableLaserInCapture(in.n)),
         FIXED(notifyWarpGrid(in.out, in.n, in.n, in.n, in.n)),
         FIXED(notifyWarpGrid(in.out, in.out, in.n, in.n, in.n, in.n)),
         FIXED(notifySensorCropRegion(in.out)),
         FIXED(notifyMakeUpAbnormal(in.frame, in.n)),
         // slot 50 on
         FIXED(notifyFlashCalibrationStateResult(in.n)),
         FIXED(notifyPRReadyResult(in.n)),
         FIXED(notifySDResult(in.out)),
         FIXED(notifyICSDResult(in.out)),
         FIXED(notifyFRResult(in.out)),
         // slot 57 on
         FIXED(notifyMultiModeRecommendation(in.out)),
         // slot 60 on
         FIXED(notifySensorHdrResult(in.n)),
         FIXED(notifyCropOffsetInfo(in.out)),
         // slot 64 on
         FIXED(notifyIrTemperatureCompensate(in.frame, in.n, in.n)),
         FIXED(notifyIrWarpXYUpdate()),
         FIXED(notifyIrFalshSequence(in.out)),
         FIXED(notifyFaceAttribute(in.out)),
         FIXED(notifySmartZoomRegion(in.n, in.n, in.n, in.n)),
         FIXED(notifySmartZoomTarget(in.n, in.n, in.n, in.n, in.n)),
         FIXED(notifySmartZoomCropRegion(in.n, in.out)),
         FIXED(notifyTrackingManualRegion(in.n, in.n, in.n, in.n, in.n)),
         FIXED(notifyFaceDistance(in.n)),
         FIXED(notifyAutoCalibrationDmdInfo(in.out, in.out)),
         FIXED(notifyIrAssistantInfo(in.frame)),
         FIXED(norifyIrAutoCalibrationStatus(in.n, in.bytes)),
         FIXED(notifyPreviewWarpGrid(in.out)),
         FIXED(NotifyPreviewDistortWarpGrid(in.out)),
         // slot 84 on
         FIXED(notifyIrTofDistance(in.n)),
         FIXED(notifyIrReportInfo(in.bytes)),
         FIXED(notifyZoomCorrection(in.n, in.n)),
         FIXED(NotifyVideoStabGpuInfo(in.out)),
         FIXED(notifyDmdInfo(in.n, in.text)),
         FIXED(notifyTofRepairPdCurrentError(in.n)),
         FIXED(notifyTofCurrentModeAndFps(in.n, in.n, in.n)),
         FIXED(notifyTofLatinCheckResult(in.n)),
         FIXED(notifyBLIEInfo(in.out, in.n)),
         FIXED(NotifyTimelapsePreviewType(in.n)),
         FIXED(NotifyTimelapseCapInterval(in.n)),
         FIXED(NotifyTimelapseTryAEDone(in.n)),
         FIXED(NotifyTimelapseTryAEHint(in.n)),
         FIXED(NotifyFrameROI(in.out)),
         FIXED(NotifyTrackingRectForAF(in.out, in.n, in.n)),
         FIXED(NotifyTrackingResult(in.out, in.n)),
         FIXED(NotifyTrackingCropRegion(in.n, in.n, in.n, in.n)),
         FIXED(NotifyStoryModeStatus(in.n)),
         FIXED(notifyTofCecCalibResult(in.n)),
         FIXED(notifyCircleFlashReduceBright(in.n)),
         FIXED(NotifyIsDarkScene(in.n)),
         FIXED(NotifyEisCropRegionwithTime(in.out)),
         FIXED(NotifyLandMarkAndSkinMaskInfo(in.out, in.n)),
         FIXED(NotifyDfxDumpError(in.n, in.text, in.text)),
         FIXED(NotifyLiveVideoRslt(in.out)),
         FIXED(NotifyVideoDebugInfo(in.out)),
         FIXED(NotifySuperVideoStatus(in.n)),
     }},
    {Int32(0),
     {
         // slot 78 on
         FIXED(notifyTofEyeSafeCurrentCalibResult(in.out)),
         FIXED(notifyPMDEyeSafeCurrentCalibResult(in.out)),
         FIXED(notifyTofEyeSafeModuleType(in.n)),
         FIXED(NotifyBLCCalibReportResult(in.out)),
         FIXED(NotifyBLCCalibTeleReportResult(in.out)),
         FIXED(NotifyBLCCalibCurTestItemFinish(in.n)),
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

TEST_F(EventCallback, AnUnusedOperationGivesItsFixedAnswerSilentlyAndSendsNothing)
{
    ExpectFixedAnswers(callback, kUnused, [&] {
        return Snapshot{{"events sent", std::to_string(client->events.size())}};
    });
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
