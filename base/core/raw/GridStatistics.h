// Arithmetic over the sums that the platform gathers for each cell of a grid laid over the Bayer image.
#pragma once

#include <cstdint>
#include <span>

#include "ByteView.h"
#include "base/core/raw/InstructionSet.h"
#include "framework/records/Statistics.h"
#include "framework/records/WhiteBalance.h"

namespace Kiv::Raw {

// A colour that has no sums counts as zero.
struct BayerGrid {
    PackedArray<uint32_t> red;
    PackedArray<uint32_t> green;
    PackedArray<uint32_t> blue;
};

// Writes each cell's white-balanced luma, and nothing else of it.
void ComputeLumaGrid(const BayerGrid& sums, const AwbGainParams& gains, std::span<StatisticsCell> cells,
                     InstructionSet instructions = InstructionSet::kBest);

struct SaturatedCells {
    uint32_t red = 0;
    uint32_t green = 0;
    uint32_t blue = 0;
};

// In the array of the Bayer exposure statistics, two elements make a cell.
inline constexpr size_t kExposureElementSize = 56;
inline constexpr size_t kExposureCellSize = 2 * kExposureElementSize;

SaturatedCells CountSaturatedCells(ByteView cells, const AwbGainParams& gains);

}  // namespace Kiv::Raw
