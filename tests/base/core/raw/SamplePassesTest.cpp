#include "base/core/raw/SamplePasses.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "Convert.h"
#include "tests/base/core/raw/RawTesting.h"
#include "tests/support/Testing.h"

namespace {

using namespace Kiv::Raw;
using namespace Testing;
using Limits = std::numeric_limits<float>;

uint16_t Clamped(int32_t value, int32_t maxValue)
{
    return static_cast<uint16_t>(std::max(std::min(value, maxValue), 0));
}

uint16_t Clamped(float value, int32_t maxValue)
{
    return Clamped(Kiv::Truncate<int32_t>(value), maxValue);
}

// Runs the pass over every 16-bit value, from an odd address and with a remainder for any vector width.
template <typename Pass, typename Reference>
void ExpectEveryValueToMatch(Pass pass, Reference reference)
{
    Samples before(1 + 65536 + 31);
    std::iota(before.begin(), before.end(), 700);
    Samples expected = before;
    std::transform(before.begin() + 1, before.end(), expected.begin() + 1, reference);

    for (const InstructionSet instructions : kInstructionSets) {
        Samples samples = before;
        pass(std::span(samples).subspan(1), instructions);
        EXPECT_EQ(samples, expected);
    }
}

TEST(EffectiveBlackLevel, IsTheScaledMeanCutTo16BitsAndClamped)
{
    EXPECT_EQ(EffectiveBlackLevel({64, 64, 64, 64}, 10, 10), 64);
    EXPECT_EQ(EffectiveBlackLevel({64, 64, 64, 64}, 10, 12), 256);
    EXPECT_EQ(EffectiveBlackLevel({63, 64, 64, 64}, 10, 12), 252);
    EXPECT_EQ(EffectiveBlackLevel({-64, -64, 0, 0}, 10, 12), 0);
    EXPECT_EQ(EffectiveBlackLevel({2000, 2000, 2000, 2000}, 10, 10), 1023);
    EXPECT_EQ(EffectiveBlackLevel({600, 600, 600, 600}, 10, 16), 0);
    EXPECT_EQ(EffectiveBlackLevel({1025, 1025, 1025, 1025}, 10, 16), 64);
    EXPECT_EQ(EffectiveBlackLevel({-32768, -32768, -32768, -32768}, 1, 16), 0);
}

TEST(SamplePasses, SubtractTheBlackLevelFromEveryValue)
{
    for (const uint16_t black : {0, 64, 32767}) {
        for (const uint16_t maxValue : {1, 1023, 65535}) {
            SCOPED_TRACE(testing::Message() << "black " << black << ", max " << maxValue);
            ExpectEveryValueToMatch(
                [=](auto samples, auto set) { SubtractBlackLevel(samples, black, maxValue, set); },
                [=](int32_t v) { return Clamped(v - black, maxValue); });
        }
    }
}

TEST(SamplePasses, ApplyAnyGainToEveryValue)
{
    constexpr uint16_t kBlack = 1000;
    // Some of the products of 1.1 and 7.3 come out differently unless the multiply and the add are fused.
    for (const float gain :
         {1.1F, 0.7F, 7.3F, 0.0F, -0.0F, -1.5F, 70000.0F, Limits::max(), Limits::denorm_min(),
          Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN()}) {
        for (const uint16_t maxValue : {4095, 65535}) {
            SCOPED_TRACE(testing::Message() << "gain " << gain << ", max " << maxValue);
            ExpectEveryValueToMatch([=](auto samples, auto set) { ApplyGain(samples, gain, maxValue, set); },
                                    [=](float v) { return Clamped(gain * v, maxValue); });
            ExpectEveryValueToMatch(
                [=](auto samples, auto set) { ApplyGainAroundBlack(samples, gain, kBlack, maxValue, set); },
                [=](float v) { return Clamped(std::fma(gain, v - kBlack, float{kBlack}), maxValue); });
        }
    }
}

void ExpectGainMapToMatch(ImageLayout layout, uint16_t maxValue, uint16_t maxGain, std::mt19937& random)
{
    // The last row has no padding, so that a step beyond it is a sanitizer report.
    const size_t count = layout.RowStart(layout.height - 1) + layout.width;
    const Samples image = RandomSamples(random, count, std::min(maxValue * 2, 0xFFFF));
    const Samples gains = RandomSamples(random, count, maxGain);

    Samples shaded = image;
    Samples shadedAboveBlack = image;
    for (size_t i = 0; i < count; ++i) {
        if (static_cast<int32_t>(i % layout.pitch) < layout.width) {
            const float gain = gains[i] * 0.0009765625F;
            shaded[i] = Clamped(gain * image[i], maxValue);
            shadedAboveBlack[i] = Clamped(gain * Clamped(image[i] - 64, maxValue), maxValue);
        }
    }
    for (const InstructionSet instructions : kInstructionSets) {
        Samples samples = image;
        ApplyGainMap({samples.data(), layout}, gains.data(), maxValue, instructions);
        EXPECT_EQ(samples, shaded);

        samples = image;
        ApplyGainMapAboveBlack({samples.data(), layout}, gains.data(), 64, maxValue, instructions);
        EXPECT_EQ(samples, shadedAboveBlack);
    }
}

TEST(SamplePasses, ApplyAGainMapOnceToEachSampleAndLeaveThePadding)
{
    std::mt19937 random(1);
    for (const ImageLayout layout : {ImageLayout{1, 1, 1}, {64, 4, 64}, {70, 6, 80}, {333, 101, 335}}) {
        for (const uint16_t maxValue : {1023, 16383, 65535}) {
            for (const uint16_t maxGain : {2048, 65535}) {
                SCOPED_TRACE(testing::Message()
                             << layout.width << " wide, max " << maxValue << ", " << maxGain);
                ExpectGainMapToMatch(layout, maxValue, maxGain, random);
            }
        }
    }
}

}  // namespace
