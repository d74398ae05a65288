#include "host/system/Phone.h"
#include "tests/support/DeviceTest.h"

namespace Testing {
namespace {

using Controls = DeviceTest;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kCaptureSection[] = "com.zerdani.capture.metadata";
constexpr char kIrNode[] = "/sys/class/leds/torch-light1/brightness";

struct Written {
    template <typename T>
    Written(TagId where, T value, Place at = {})
        : tag(where.id), place(at), bytes(Bytes(sizeof(T)).Put(0, value))
    {}

    uint32_t tag;
    Place place;
    std::vector<uint8_t> bytes;
};

bool operator==(const Host::Hal::Write& actual, const Written& expected)
{
    return actual.tag == expected.tag && actual.place == expected.place && actual.bytes == expected.bytes;
}

void ExpectWrites(DeviceBase& device, const Operation& operation, const std::vector<Written>& expected)
{
    SCOPED_TRACE(operation.text);
    const TestFrame target;
    Output out;
    EXPECT_EQ(operation.call(device, target, out), 0);
    const auto writes = target.Writes();
    EXPECT_TRUE(std::equal(writes.begin(), writes.end(), expected.begin(), expected.end()));
}

TEST_F(Controls, NumberedTagsAndPropertiesNeedNoResolver)
{
    const std::pair<Operation, std::vector<Written>> cases[] = {
        {OPERATION(SetJpegThumbnailSize(frame, 320, 240, 2)),
         {{0x70006, std::array{320, 240}, {.camera = 2}}}},
        {OPERATION(SetFakeIso(frame, 800, 100, 1)),
         {{0xE0002, 800, {.camera = 1}}, {0x10028, 100, {.camera = 1}}}},
        {OPERATION(SetFakeExpo(frame, 5'000'000'000, 3)), {{0xE0000, int64_t{5'000'000'000}, {.camera = 3}}}},
        {OPERATION(SetVmMotionSpeed(frame, 1.5F)), {{0x50000033, 1.5F, kRealtime}}},
        {OPERATION(SetEisOffsetInfo(frame, {{0.5, -2.0}})), {{0x50000036, std::array{0.5, -2.0}, kRealtime}}},
        {OPERATION(SetVmStageSceneResult(frame, 7)), {{0x50000031, 7, kRealtime}}},
    };
    for (const auto& [operation, writes] : cases) {
        ExpectWrites(Device(), operation, writes);
        Sweep(operation, {{-1, "frame == nullptr is true, return -1!"}, {0}, {0}});
    }
}

TEST_F(Controls, ExifValuesGoUnderTheirKeyOrNowhere)
{
    const struct {
        Operation operation;
        const char* key;
        const char* logged;
        Written value = {key, 5};
    } cases[] = {
        {OPERATION(SetExifBestMomentNumber(frame, 5)), "AICaptureBestMomentNumber",
         "SetExifBestMomentNumber() bestMomentNumber = 5"},
        {OPERATION(SetExifWonderfulType(frame, 5)), "AICaptureWonderfulType", "() wonderfulType = 5"},
        {OPERATION(SetExifFrontFlashMode(frame, 5)), "frontFlashMode", "() flashMode = 5"},
        {OPERATION(SetExifBackControlAEMode(frame, 5)), "backControlAEMode", "() backControlAEMode = 5"},
        {OPERATION(SetExifLightPaitingFlashState(frame, 5)), "lightPaintingFlashState",
         "() lightPaintingFlashState = 5"},
        {OPERATION(SetExifFocusLength(frame, 6.5F)),
         "exifFocusLength",
         "() focalLength = 6.500000",
         {"exifFocusLength", 6.5F}},
        {OPERATION(SetCaptureTimestamp(frame, 5'000'000'000)),
         "capture_time_info",
         "timeStamp = 5000000000",
         {"capture_time_info", int64_t{5'000'000'000}, {.selector = 4}}},
    };
    for (const auto& [operation, key, logged, value] : cases) {
        ExpectWrites(Device(), operation, {value});
        Sweep(operation, {{-1, "frame == nullptr is true, return -1!"},
                          {-1, "m_customEntry.GetTagEnum == nullptr is true, return -1!"},
                          {0, logged}});
        Host::Hal::HideTag(kCaptureSection, key);
        ExpectAnswer(operation, Device(), frame, {-1});
    }
    EXPECT_THAT(frame.Writes(), IsEmpty());
}

TEST_F(Controls, TheSceneResultIsWrittenBeforeItsSize)
{
    static uint8_t scene[] = {1, 2, 3};
    const Operation write = OPERATION(SetExifAISceneResult(frame, scene, 3));
    ExpectWrites(Device(), write,
                 {{"exifAiSceneResult", std::to_array(scene)}, {"exifAiSceneResultSize", 3}});

    EXPECT_EQ(Device().SetExifAISceneResult(frame, nullptr, 3), -1);
    EXPECT_EQ(Device().SetExifAISceneResult(frame, scene, -1), -1);
    EXPECT_THAT(frame.Writes(), IsEmpty());

    Host::Hal::HideTag(kCaptureSection, "exifAiSceneResultSize");
    ExpectAnswer(write, Device(), frame, {-1});
    EXPECT_EQ(frame.Writes().size(), 1U);
}

TEST_F(Controls, TheBeautyDelayIsPublishedAndItsFailuresAreErrors)
{
    const Operation delay = OPERATION(SetBeautyIppDelayOneFrame(frame, 1));
    ExpectWrites(Device(), delay, {{"beautyIppDelay", uint8_t{1}, kRealtime}});
    Sweep(delay, {{0, "  DEBUG_EIS frame is nullptr!"}, {0, "  DEBUG_EIS getTagEnum is NULL frame!"}, {0}});

    Host::Hal::HideTag(kCaptureSection, "beautyIppDelay");
    ExpectAnswer(delay, Device(), frame,
                 {0, "DEBUG_EIS com.zerdani.capture.metadata/beautyIppDelay Tag set failed!"});
    EXPECT_THAT(LogLines(),
                ElementsAre(testing::StartsWith("E DeviceBase: SetBeautyIppDelayOneFrame: Controls.cpp:")));
    EXPECT_THAT(frame.Writes(), IsEmpty());
}

TEST_F(Controls, TheThumbnailSizeAndTheTimestampAreReadBack)
{
    Device().SetJpegThumbnailSize(frame, 320, 240, 2);
    int width = 0;
    int height = 0;
    EXPECT_EQ(Device().GetJpegThumbnailSize(frame, width, height, 2), 0);
    EXPECT_EQ(std::pair(width, height), std::pair(320, 240));
    Sweep(OPERATION(GetJpegThumbnailSize(frame, out, out, 0)), {{-1}, {0}, {0}});

    Device().SetCaptureTimestamp(frame, 5'000'000'000);
    int64_t timestamp = 0;
    EXPECT_EQ(Device().GetCaptureTimestamp(frame, timestamp), 0);
    EXPECT_EQ(timestamp, 5'000'000'000);
    Sweep(OPERATION(GetCaptureTimestamp(frame, out)),
          {.noFunctions = {-1, "m_customEntry.GetTagEnum == nullptr"},
           .noMetadata = {-1, "GetCaptureTimestamp(), captureTimestamp is NULL!"}});

    // Only a value that the frame lacks is worth a warning.
    Host::Hal::HideTag(kCaptureSection, "capture_time_info");
    ExpectAnswer(OPERATION(GetCaptureTimestamp(frame, out)), Device(), frame, {-1});
    EXPECT_THAT(LogLines(), IsEmpty());
}

TEST_F(Controls, TheIrNodeAlwaysGetsOneHundredBytes)
{
    EXPECT_EQ(Device().OperIRMode("255", 1), -1);
    EXPECT_TRUE(Logged(std::string("OperIRMode open: ") + kIrNode + " err; ffffffff"));

    Host::Phone::WriteFile(kIrNode, "");
    const std::vector<char> unterminated(100, '7');
    EXPECT_EQ(Device().OperIRMode(unterminated.data(), 1), 0);
    EXPECT_EQ(Host::Phone::ReadFile(kIrNode), std::string(100, '7'));
    EXPECT_TRUE(Logged("OperIRMode IR_Detction open sccess,cameraId [1]"));

    EXPECT_EQ(Device().CloseIRMode("0", 2), 0);
    EXPECT_EQ(Host::Phone::ReadFile(kIrNode), "0" + std::string(99, '\0'));
    EXPECT_TRUE(Logged("CloseIRMode IR_Detction close sccess,cameraId [2]"));
    EXPECT_EQ(Device().CloseIRMode(nullptr, 2), -1);

    std::filesystem::remove(Host::Phone::PathOf(kIrNode));
    std::filesystem::create_symlink("/dev/full", Host::Phone::PathOf(kIrNode));
    ExpectAnswer(OPERATION(OperIRMode("255", 1)), Device(), frame, {-1, "OperIRMode write: "});
}

TEST_F(Controls, MetadataFilesAreTheFramesWork)
{
    EXPECT_EQ(Device().DumpDevicesMetadata(frame, "a.bin", 1), 0);
    EXPECT_EQ(Device().ReadDevicesMetadata(frame, "b.bin", 2), 0);
    EXPECT_EQ(Device().DumpDevicesMetadata(nullptr, "a.bin", 1), -1);
    EXPECT_EQ(Device().ReadDevicesMetadata(frame, nullptr, 1), -1);
    EXPECT_THAT(Calls("Metadata."), ElementsAre("Metadata.Dump(1, a.bin)", "Metadata.Read(2, b.bin)"));
}

}  // namespace
}  // namespace Testing
