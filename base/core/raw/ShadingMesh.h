// From the platform's lens-shading map to the framework's mesh.
#pragma once

#include <cstdint>

#include "base/core/raw/RawFormat.h"
#include "framework/records/LensShading.h"

namespace Kiv::Raw {

// The platform's gains over the full sensor frame.
struct ShadingMap {
    static constexpr int kColumns = 17;
    static constexpr int kRows = 13;
    enum Channel { kRed, kGreenOfEvenRows, kGreenOfOddRows, kBlue, kChannels };

    float gain[kRows][kColumns][kChannels];
};
static_assert(sizeof(ShadingMap) == 884 * sizeof(float));

// The size of a mesh over a crop, in points.
inline constexpr int kFineMeshColumns = 49;
inline constexpr int kFineMeshRows = 37;

// Both write only the points and cells that they declare. Where a cell would have no size, they write nothing
// and answer false.

// Takes the map over point for point.
bool ConvertShadingMap(const ShadingMap& map, int32_t width, int32_t height, int pattern,
                       lsc_md_param_t_normalize& mesh);

// Lays the fine mesh over the crop. Both green planes get the same gains.
bool ResampleShadingMap(const ShadingMap& map, const RawCropInfo& crop, int pattern,
                        lsc_md_param_t_normalize& mesh);

}  // namespace Kiv::Raw
