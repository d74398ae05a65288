#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "base/core/raw/InstructionSet.h"
#include "framework/records/LensShading.h"

namespace Testing {

using Samples = std::vector<uint16_t>;
using Mesh = lsc_md_param_t_normalize;

inline constexpr Kiv::Raw::InstructionSet kInstructionSets[] = {Kiv::Raw::InstructionSet::kBaseline,
                                                                Kiv::Raw::InstructionSet::kBest};

// What is left in the places that nothing has written.
inline constexpr uint16_t kUnwritten = 0xABAB;

inline std::unique_ptr<Mesh> UnwrittenMesh()
{
    auto mesh = std::make_unique<Mesh>();
    std::memset(mesh.get(), kUnwritten & 0xFF, sizeof(Mesh));
    return mesh;
}

inline Samples RandomSamples(std::mt19937& random, size_t count, uint32_t maxValue = 0xFFFF)
{
    Samples samples(count);
    for (uint16_t& sample : samples) {
        sample = static_cast<uint16_t>(random() % (maxValue + 1));
    }
    return samples;
}

}  // namespace Testing
