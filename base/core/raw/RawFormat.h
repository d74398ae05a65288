// How raw images, and the gains that go with them, are laid out.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace Kiv::Raw {

// Gains are Q10. Interpolation weights and the reciprocals of cell sizes are Q15.
inline constexpr int32_t kUnitGain = 1024;
inline constexpr int kWeightBits = 15;
inline constexpr int32_t kUnitWeight = 1 << kWeightBits;

// The pattern codes of the 2 x 2 Bayer cell, read row by row.
namespace BayerPattern {
inline constexpr int kGrbg = 0;
inline constexpr int kRggb = 1;
inline constexpr int kBggr = 2;
inline constexpr int kGbrg = 3;
}  // namespace BayerPattern

// The codes of each kind of filter array, by the platform's number for its arrangement.
using PatternCodes = std::array<int, 4>;
inline constexpr PatternCodes kBayerCodes = {BayerPattern::kRggb, BayerPattern::kGrbg, BayerPattern::kGbrg,
                                             BayerPattern::kBggr};
inline constexpr PatternCodes kFirstSpecialCodes = {7, 8, 5, 6};
inline constexpr PatternCodes kSecondSpecialCodes = {12, 13, 10, 11};

constexpr bool IsBitWidth(int bits)
{
    return bits >= 1 && bits <= 16;
}

// Only for a width that IsBitWidth accepts.
constexpr uint16_t MaxSampleOf(int bits)
{
    return static_cast<uint16_t>((1 << bits) - 1);
}

// All three count samples, not bytes.
struct ImageLayout {
    int32_t width;
    int32_t height;
    int32_t pitch;

    constexpr bool IsValid() const { return width >= 0 && height >= 0 && pitch >= width; }
    constexpr bool IsEmpty() const { return width == 0 || height == 0; }

    // The last row needs no padding.
    constexpr bool FitsIn(size_t bytes) const
    {
        return IsValid() && (IsEmpty() || RowStart(height - 1) + width <= bytes / sizeof(uint16_t));
    }

    constexpr size_t RowStart(size_t y) const { return y * static_cast<size_t>(pitch); }
};

// The layout must be valid, and the samples must fill it.
template <typename Sample>
struct ImageView {
    Sample* samples;
    ImageLayout layout;

    std::span<Sample> Row(int32_t y) const
    {
        return {samples + layout.RowStart(y), static_cast<size_t>(layout.width)};
    }
};

}  // namespace Kiv::Raw
