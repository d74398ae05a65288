#pragma once

#include <limits>
#include <type_traits>

namespace Kiv {

inline constexpr int kNsPerUs = 1000;
inline constexpr int kNsPerMs = 1000000;

// Converts as the phone's processor does: toward zero, saturating at the ends of the range, and NaN to 0.
// A plain cast of such values is undefined, and x86 answers differently.
template <typename Int, typename Float>
constexpr Int Truncate(Float value)
{
    static_assert(std::is_integral_v<Int> && std::is_floating_point_v<Float>);
    using Limits = std::numeric_limits<Int>;

    if (value >= static_cast<Float>(Limits::max())) {
        return Limits::max();
    }
    if (value > static_cast<Float>(Limits::min())) {
        return static_cast<Int>(value);
    }
    // NaN fails every comparison.
    return value <= static_cast<Float>(Limits::min()) ? Limits::min() : Int{0};
}

}  // namespace Kiv
