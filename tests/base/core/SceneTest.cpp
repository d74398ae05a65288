/*
 * Checks three values the device derives from a frame: the water mark flag, the sensor stage and
 * the pixel format of a buffer. The first two are driven by tables of inputs and expected answers,
 * the last by comparison with the frame's own reply.
 */
#include <array>

#include "tests/support/DeviceTest.h"

namespace Testing {
namespace {

using SceneTest = DeviceTest;

// In the first two rows the template alone would give the opposite flag: template 1 means 0 and
// template 2 means 1. A single mode is ignored, and without a template the call then fails and
// leaves the flag at 9.
TEST_F(SceneTest, WaterMarkModesCountOnlyAsAPairAndThenOverrideTheTemplate)
{
    using Byte = std::optional<uint8_t>;
    constexpr Byte kNone;
    const std::array<Byte, 4> cases[] = {
        // frame mode, lens mode, template, flag
        {3, 0, 1, 1}, {0, 1, 2, 0}, {0, kNone, 2, 1}, {kNone, 1, 1, 0}, {3, kNone, kNone, kNone},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::PrintToString(row));
        // A new frame per row keeps the tags of an earlier row from filling in for absent ones.
        TestFrame source;
        for (const auto& [key, value] : {std::pair{"frameWaterMarkMode", row[0]},
                                         {"lensInfoWaterMarkMode", row[1]},
                                         {"templateWaterMarkEnable", row[2]}}) {
            if (value) {
                source.Set(key, *value);
            }
        }
        uint8_t flag = 9;
        EXPECT_EQ(Device().GetFrameWaterMark(source, flag), row[3] ? 0 : -1);
        EXPECT_EQ(flag, row[3].value_or(9));
    }
}

TEST_F(SceneTest, SensorStageFollowsTheCapabilityBits)
{
    const TagId mode = TagId("org.codeaurora.qcamera3.sensor_meta_data", "sensor_mode_info") | 0x08000000;
    // Bit 0x100 takes precedence over 0x40: code 2 gives 1 with both set, but 3 with 0x40 alone.
    // Unknown codes, or neither bit, give stage 0, and the call still succeeds.
    const std::array<int, 3> cases[] = {
        // capabilities, code, stage
        {0x100, 6, 6}, {0x140, 2, 1}, {0x40, 1, 0}, {0x40, 2, 3},   {0x40, 3, 2},
        {0x40, 4, 4},  {0x40, 8, 8},  {0x40, 9, 0}, {~0x140, 6, 0},
    };
    for (const auto& [capabilities, code, expected] : cases) {
        int stage = -1;
        EXPECT_EQ(
            Device().GetSensorStage(frame.Set(mode, Bytes(512).Put(64, capabilities).Put(508, code)), &stage),
            0);
        EXPECT_EQ(stage, expected) << capabilities << ", " << code;
    }
}

TEST_F(SceneTest, PixelFormatIsTheFramesAnswerForThatBuffer)
{
    frame.AddBuffer({64, 48, Host::Buffers::kRawFormat});
    // Both variables start at -5, so they agree even if the frame writes nothing for an index. For
    // index 0 a real answer is required.
    for (const int index : {0, 1}) {
        int expected = -5;
        int format = -5;
        frame->getFormat(&expected, index);
        EXPECT_EQ(Device().getPixFmt(frame, &format, index), 0);
        EXPECT_EQ(format, expected);
        EXPECT_TRUE(index > 0 || format != -5);
    }
}

}  // namespace
}  // namespace Testing
