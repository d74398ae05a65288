// From a mesh to one gain per sample.
#pragma once

#include <cstdint>

#include "base/core/raw/InstructionSet.h"
#include "base/core/raw/RawFormat.h"
#include "framework/records/LensShading.h"

namespace Kiv::Raw {

// Whether the mesh declares a cell in each direction, and no more than the record holds.
bool DeclaresCells(const lsc_md_param_t_normalize& mesh);

// Interpolates bilinearly, in the plane of each sample's colour. Samples beyond the last cell take the gain
// at the mesh's edge. Writes nothing unless the mesh declares cells, and is safe whatever else it holds.
void ExpandMesh(const lsc_md_param_t_normalize& mesh, int pattern, ImageView<uint16_t> gainMap,
                InstructionSet instructions = InstructionSet::kBest);

}  // namespace Kiv::Raw
