// The statistics that the device hands to the framework's exposure and white-balance algorithms.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Attributes.h"

inline constexpr uint32_t kStatisticsGridWidth = 64;
inline constexpr uint32_t kStatisticsGridHeight = 48;
inline constexpr size_t kStatisticsCellCount = size_t{kStatisticsGridWidth} * kStatisticsGridHeight;

struct StatisticsCell {
    int32_t luma;
    uint8_t reserved[20];
};

struct ColorHistograms {
    static constexpr size_t kBinCount = 256;

    uint32_t red[kBinCount];
    uint32_t green[kBinCount];
    uint32_t blue[kBinCount];
};

// The adapter writes only the named fields, and does not know where the record ends.
struct _AE_AWB_Statistics {
    StatisticsCell cells[kStatisticsCellCount];
    uint8_t reserved73728[7296];
    ColorHistograms histograms;
    uint8_t reserved84096[20480];
    uint32_t gridWidth;
    uint32_t gridHeight;
};
static_assert(sizeof(StatisticsCell) == 24 && sizeof(ColorHistograms) == 3072);
static_assert(offsetof(_AE_AWB_Statistics, histograms) == 81024);
static_assert(offsetof(_AE_AWB_Statistics, gridWidth) == 104576);

// The four-byte values are copied bit for bit.
struct KIV_PACKED debug_3A_AIAE_Output {
    uint8_t label;
    uint32_t confidence;
    uint32_t deltaEv;
    uint8_t label20;
    uint32_t predictedTargetLuma;
    uint32_t realTargetLuma;
};
static_assert(sizeof(debug_3A_AIAE_Output) == 18 && offsetof(debug_3A_AIAE_Output, label20) == 9);

inline constexpr size_t kLumaBinCount = 1024;
using LumaHistogram = std::array<uint32_t, kLumaBinCount>;

// The last fresh luma histograms, which stand in for stale ones.
struct HistogramState {
    static constexpr uint32_t kNoFrame = 0xFFFFFF;

    int64_t mlastAvgHist = 0;
    uint32_t mlastPreviewFrame = kNoFrame;
    uint32_t mlastStatFrame = kNoFrame;
    LumaHistogram savedLuma{};
    LumaHistogram savedShortLuma{};
    uint32_t mframeCount = 0;  // how many frames were missing in the last gap
};
