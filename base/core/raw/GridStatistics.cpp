/*
 * Turns the per-cell colour sums of a Bayer grid into white-balanced luma or into counts of
 * saturated cells. The luma path runs one floating-point loop through RunWith, so it can use the
 * wider instructions. The saturation path walks raw bytes cell by cell and puts each colour
 * through one integer mean and threshold test. The paths share no state.
 */
#include "base/core/raw/GridStatistics.h"

#include <cmath>
#include <initializer_list>

#include "Convert.h"

namespace Kiv::Raw {

namespace {

// BT.709
constexpr double kRedWeight = 0.2126;
constexpr double kGreenWeight = 0.7152;
constexpr double kBlueWeight = 0.0722;
constexpr int kLumaShift = 6;

// One Bayer channel of an element of the exposure statistics.
struct Channel {
    Field<uint64_t> sum;
    Field<uint16_t> pixels;
};
constexpr Channel kRed{{0}, {40}};
constexpr Channel kBlue{{8}, {42}};
constexpr Channel kGreenRed{{16}, {44}};
constexpr Channel kGreenBlue{{24}, {46}};

constexpr int kAverageShift = 11;
constexpr uint64_t kAverageMask = (1U << 22) - 1;
constexpr uint32_t kSaturationLevel = 255;

// Takes copies, which the writes to the cells cannot alias.
void WeighSums(BayerGrid sums, AwbGainParams gains, std::span<StatisticsCell> cells)
{
    const double red = gains.red * kRedWeight;
    const double green = gains.green * kGreenWeight;
    const double blue = gains.blue * kBlueWeight;
    for (size_t i = 0; i < cells.size(); ++i) {
        // Explicit fma rounds the same way with either instruction set, which keeps the results
        // identical.
        const double luma = std::fma(sums.blue[i], blue, std::fma(sums.red[i], red, sums.green[i] * green));
        // Drops the fraction, then divides by 64: 6400.9 gives 100. A luma of 2^31 or more wraps
        // in the 32-bit cast.
        cells[i].luma = static_cast<int32_t>(Truncate<int64_t>(luma)) >> kLumaShift;
    }
}

bool IsSaturated(ByteView cell, std::initializer_list<Channel> channels, float gain)
{
    uint64_t sum = 0;
    uint32_t pixels = 0;
    for (const Channel& channel : channels) {
        // The same field is read from both elements of the cell, 56 bytes apart.
        sum += cell.Get(channel.sum) + cell.Get(channel.sum.At(1, kExposureElementSize));
        pixels += cell.Get(channel.pixels) + cell.Get(channel.pixels.At(1, kExposureElementSize));
    }
    // Doubling keeps the half that integer division would lose. A cell without pixels averages
    // zero.
    const uint64_t twiceTheMean = pixels != 0 ? 2 * sum / pixels : 0;
    // Rounds the mean to nearest, then divides by 1024: a mean of 261119.5 gives 522240 >> 11 =
    // 255.
    const uint64_t average = ((twiceTheMean + 1) >> kAverageShift) & kAverageMask;
    return Truncate<uint32_t>(static_cast<float>(average) * gain) >= kSaturationLevel;
}

}  // namespace

void ComputeLumaGrid(const BayerGrid& sums, const AwbGainParams& gains, std::span<StatisticsCell> cells,
                     InstructionSet instructions)
{
    RunWith(instructions, [=] { WeighSums(sums, gains, cells); });
}

SaturatedCells CountSaturatedCells(ByteView cells, const AwbGainParams& gains)
{
    SaturatedCells saturated;
    for (size_t offset = 0; cells.Holds(offset, kExposureCellSize); offset += kExposureCellSize) {
        const ByteView cell = cells.Sub(offset, kExposureCellSize);
        saturated.red += IsSaturated(cell, {kRed}, gains.red) ? 1 : 0;
        // Both greens are pooled into one mean, so a cell counts at most once.
        saturated.green += IsSaturated(cell, {kGreenRed, kGreenBlue}, gains.green) ? 1 : 0;
        saturated.blue += IsSaturated(cell, {kBlue}, gains.blue) ? 1 : 0;
    }
    return saturated;
}

}  // namespace Kiv::Raw
