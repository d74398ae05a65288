#include "base/core/raw/GridStatistics.h"

#include "tests/support/TestFrame.h"
#include "tests/support/Testing.h"

namespace {

using namespace Kiv::Raw;
using Testing::Bytes;

int32_t LumaOf(uint32_t red, uint32_t green, uint32_t blue, AwbGainParams gains, InstructionSet instructions)
{
    StatisticsCell cell{};
    ComputeLumaGrid({{&red, 1}, {&green, 1}, {&blue, 1}}, gains, {&cell, 1}, instructions);
    return cell.luma;
}

TEST(GridStatistics, LumaIsTheWeightedSumCutTo32BitsAndShifted)
{
    for (const auto instructions : {InstructionSet::kBaseline, InstructionSet::kBest}) {
        EXPECT_EQ(LumaOf(1000, 1000, 1000, {1, 1, 1}, instructions), 15);
        // 42520 + 14304 + 3249 = 60073
        EXPECT_EQ(LumaOf(100000, 20000, 30000, {2, 1, 1.5}, instructions), 938);
        // -715.2 is cut to -715, and the shift rounds down.
        EXPECT_EQ(LumaOf(0, 1000, 0, {1, -1, 1}, instructions), -12);
        // 5721600014 - 2^32 = 1426632718
        EXPECT_EQ(LumaOf(0, 4000000010, 0, {1, 2, 1}, instructions), 22291136);
        // Saturates at 2^63 - 1, whose low half is -1.
        EXPECT_EQ(LumaOf(0, 1000, 0, {1, 1e30F, 1}, instructions), -1);
        // The exact sum is 5312, on a step of the result. Unfused, or fused in another order, it gives 83.
        EXPECT_EQ(LumaOf(8794, 4729, 834, {1, 1, 1}, instructions), 82);
    }
}

TEST(GridStatistics, ACellIsSaturatedFromALevelOf255AfterItsGain)
{
    // Both elements of a cell hold two pixels of each channel, in the order R, B, Gr, Gb.
    Bytes cells(4 * 112);
    const auto setSums = [&](size_t element, std::array<uint64_t, 4> sums) {
        cells.Put(56 * element, sums).Put(56 * element + 40, std::array<uint16_t, 4>{2, 2, 2, 2});
    };
    // A level is a mean / 1024. This cell has red 128, blue 255 and green 255, each split unevenly.
    setSums(0, {0, 255 * 4096, 255 * 1024, 255 * 2048});
    setSums(1, {128 * 4096, 0, 255 * 5120, 0});
    // Red 127; blue half a unit of the mean short of 255, which rounds up; green a whole unit short.
    setSums(2, {127 * 4096, 255 * 4096 - 2, 255 * 8192 - 8, 0});
    setSums(3, {});
    // Only 22 bits of a level count.
    setSums(4, {uint64_t{4096} << 22, 300 * 4096, 0, 0});
    setSums(5, {});
    // The last cell has sums but no pixels.
    cells.Put(56 * 6, std::array<uint64_t, 4>{1 << 30, 1 << 30, 1 << 30, 1 << 30});

    const SaturatedCells saturated = CountSaturatedCells({cells.data(), cells.size()}, {2, 1, 1});
    EXPECT_EQ(saturated.red, 1U);
    EXPECT_EQ(saturated.green, 1U);
    EXPECT_EQ(saturated.blue, 3U);
}

}  // namespace
