#pragma once

#include <cstdint>
#include <span>

#include "framework/records/Statistics.h"

namespace ZqCamera {

using LumaBins = std::span<uint32_t, kLumaBinCount>;

// The luma histograms of one frame.
struct LumaHistograms {
    LumaBins luma;
    LumaBins shortLuma;
};

// After a gap in the frame numbers the platform's histograms are stale for a while. Saves fresh ones in
// `state`, and overwrites stale ones with what it saved last.
void ReplaceStaleHistograms(HistogramState& state, uint32_t frameNumber, LumaHistograms current);

// Adds the luma to the green histogram and the short luma to the blue one, four bins to one.
void FoldLumaHistograms(LumaHistograms current, ColorHistograms& colors);

}  // namespace ZqCamera
