// The products and capture features that request routing treats specially.
#pragma once

#include <string_view>

namespace Kiv::Adapter::Common {

inline constexpr std::string_view kPyxida5Product = "PYX5";
inline constexpr std::string_view kNormalModeFeature = "normalmode";

constexpr bool IsTeleHexFeature(std::string_view name)
{
    return name == "teleHexAiraw" || name == "teleHexLiteAiraw";
}

}  // namespace Kiv::Adapter::Common
