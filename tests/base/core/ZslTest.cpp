/*
 * Checks the records that accompany zero-shutter-lag capture: reading the selection record and the
 * frame timing from tags, and handing a selection over under a JPEG name. A deposit stores a
 * record under the name of its frame, and a pickup with a frame of the same name removes it again.
 * The two sides may run on different threads.
 */
#include <thread>

#include "tests/support/DeviceTest.h"
#include "tests/support/Records.h"

namespace {

using namespace Testing;

using Zsl = DeviceTest;

// One value in all words makes a record that mixes two deposits easy to recognise.
SELECTED_FRAMES_EXIF RecordOf(uint32_t value)
{
    SELECTED_FRAMES_EXIF record;
    std::fill(std::begin(record.words), std::end(record.words), value);
    return record;
}

TEST_F(Zsl, CopiesTheSelectionRecordOrPassesOnTheResolversAnswer)
{
    ZSLSelectedInfo info{};
    // An absent tag fails without a log line, whereas the missing resolver further down is logged.
    EXPECT_EQ(Device().GetZSLSelectedInfo(frame, info), -1);
    EXPECT_EQ(CountLogged("GetZSLSelectedInfo"), 0U);

    const Bytes value = DistinctWords(184, 1);
    frame.Set("ZSLSelectedInfo", value);
    EXPECT_EQ(Device().GetZSLSelectedInfo(frame, info), 0);
    EXPECT_TRUE(SameBytes(info.bytes, value));

    // The resolver's own error code is returned unchanged rather than turned into -1.
    Host::Hal::Functions().GetTagEnum = [](const char*, const char*, uint32_t*) { return 3; };
    EXPECT_EQ(MakeDevice()->GetZSLSelectedInfo(frame, info), 3);
    Host::Hal::Functions().GetTagEnum = nullptr;
    EXPECT_EQ(MakeDevice()->GetZSLSelectedInfo(frame, info), -1);
    EXPECT_TRUE(Logged("GetZSLSelectedInfo: m_customEntry.GetTagEnum == nullptr is true, return -1!"));
}

TEST_F(Zsl, FrameTimingFillsTheFieldsWhoseSourceIsPresent)
{
    ZSLFrameMeta meta{1, 2, 3, 4, 5, 6.0F};
    const auto fields = [&] {
        return std::tuple(meta.mExposureTime, meta.mRollingShutter, meta.mSensorTimestamp,
                          meta.mFrameTimestamp, meta.mEV, meta.mFocusValue);
    };
    // Exposure time is divided by 1000 and cut off: 33333999 becomes 33333. The other fields keep
    // their start values because their tags are absent.
    frame.Set(0xE0000, int64_t{33'333'999});
    EXPECT_EQ(Device().GetZSLFrameMeta(frame, meta), 0);
    EXPECT_EQ(fields(), std::tuple(33333, 2, 3, 4U, 5, 6.0F));

    // Division cuts towards zero, so -1999 becomes -1, while the sensor timestamp is taken
    // undivided.
    frame.Set(0xE001A, int64_t{-1999}).Set(0xE0010, int64_t{123'456'789'012}).Set("smartAEEV", -2);
    // This value exceeds the signed 64-bit range, so it must be divided as an unsigned number to
    // give 10000000000000000.
    frame.Set("org.quic.camera.qtimer", "timestamp", uint64_t{10'000'000'000'000'000'999U});
    frame.Set("org.quic.camera.focusvalue", "FocusValue", 812.5F);
    // The hidden tag cannot be resolved, so the exposure value stays 5 although -2 is set. The
    // call still succeeds.
    Host::Hal::HideTag("com.zerdani.capture.metadata", "smartAEEV");
    EXPECT_EQ(Device().GetZSLFrameMeta(frame, meta), 0);
    EXPECT_EQ(fields(), std::tuple(33333, -1, 123'456'789'012, 10'000'000'000'000'000U, 5, 812.5F));

    // Only the frame timestamp's tag decides the result.
    Host::Hal::Functions().GetTagEnum = [](const char* section, const char* key, uint32_t* id) {
        *id = Host::Hal::VendorTag(section, key);
        return std::string_view(key) == "timestamp" ? 3 : 0;
    };
    meta = {};
    EXPECT_EQ(MakeDevice()->GetZSLFrameMeta(frame, meta), 3);
    // The replacement resolver does find the hidden tag, hence the -2. The timestamp stays 0
    // because its lookup failed, yet the other fields are filled in spite of the result 3.
    EXPECT_EQ(fields(), std::tuple(33333, -1, 123'456'789'012, 0U, -2, 812.5F));
    EXPECT_EQ(Device().GetZSLFrameMeta(nullptr, meta), -1);
}

TEST_F(Zsl, TheLatestDepositUnderAJpegNameCanBePickedUpOnce)
{
    const TestFrame unnamed;
    frame->SetJpegName("IMG_1");
    EXPECT_EQ(Device().DepositSelectZSLData(frame, RecordOf(1)), 0);
    // The second deposit replaces the first under the same name, so the pickup must yield 2.
    EXPECT_EQ(Device().DepositSelectZSLData(frame, RecordOf(2)), 0);
    EXPECT_EQ(Device().DepositSelectZSLData(nullptr, RecordOf(3)), -1);

    SELECTED_FRAMES_EXIF record = RecordOf(9);
    EXPECT_EQ(Device().PickupSelectZSLData(nullptr, record), -1);
    // A frame without a JPEG name has nothing to look up. Failed pickups leave the caller's record
    // untouched.
    EXPECT_EQ(Device().PickupSelectZSLData(unnamed, record), -1);
    EXPECT_THAT(record.words, testing::Each(9U));
    EXPECT_EQ(Device().PickupSelectZSLData(frame, record), 0);
    EXPECT_THAT(record.words, testing::Each(2U));
    EXPECT_EQ(Device().PickupSelectZSLData(frame, record), -1);
    EXPECT_THAT(LogLines().back(), testing::MatchesRegex("E .*Zsl.cpp.* PickupSelectZSLData jpegName:IMG_1"));
}

TEST_F(Zsl, RecordsCrossThreadsWhole)
{
    constexpr uint32_t kCaptures = 200;
    DeviceBase& device = Device();
    // The selecting thread needs a frame of its own, because both sides keep changing the JPEG
    // name while they run.
    const TestFrame selected;
    std::thread selector([&] {
        for (uint32_t i = 0; i < kCaptures; ++i) {
            selected->SetJpegName(std::to_string(i));
            device.DepositSelectZSLData(selected, RecordOf(i));
        }
    });
    for (uint32_t i = 0; i < kCaptures; ++i) {
        SELECTED_FRAMES_EXIF record{};
        frame->SetJpegName(std::to_string(i));
        // The pickup may come before its deposit, so it is retried. The selector may also be far
        // ahead, so up to 200 records have to be kept until they are fetched.
        EXPECT_TRUE(Eventually([&] { return device.PickupSelectZSLData(frame, record) == 0; }));
        EXPECT_THAT(record.words, testing::Each(i));
    }
    // The thread uses local variables by reference and must end before they go out of scope.
    selector.join();
}

}  // namespace
