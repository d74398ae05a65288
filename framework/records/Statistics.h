#pragma once

#include <array>
#include <cstdint>

// The last fresh luma histograms, which stand in for stale ones.
struct HistogramState {
    static constexpr uint32_t kNoFrame = 0xFFFFFF;

    int64_t mlastAvgHist = 0;
    uint32_t mlastPreviewFrame = kNoFrame;
    uint32_t mlastStatFrame = kNoFrame;
    std::array<uint32_t, 1024> savedLuma{};
    std::array<uint32_t, 1024> savedShortLuma{};
    uint32_t mframeCount = 0;
};
