// Passes that rewrite every sample of a raw image in place. Products are single precision and truncated, and
// each result is clamped to 0 ... maxValue. None of them allocates.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "base/core/raw/InstructionSet.h"
#include "base/core/raw/RawFormat.h"

namespace Kiv::Raw {

using BlackLevels = std::array<int16_t, 4>;

// The mean of the sensor's levels, brought to the bit width of the image. Both must be bit widths, and the
// sensor's must not be the greater.
uint16_t EffectiveBlackLevel(const BlackLevels& levels, int sensorBits, int bits);

// v - black
void SubtractBlackLevel(std::span<uint16_t> samples, uint16_t black, uint16_t maxValue,
                        InstructionSet instructions = InstructionSet::kBest);

// gain * v
void ApplyGain(std::span<uint16_t> samples, float gain, uint16_t maxValue,
               InstructionSet instructions = InstructionSet::kBest);

// gain * (v - black) + black, rounded once
void ApplyGainAroundBlack(std::span<uint16_t> samples, float gain, uint16_t black, uint16_t maxValue,
                          InstructionSet instructions = InstructionSet::kBest);

// g / 1024 * v. The map has the layout of the image.
void ApplyGainMap(ImageView<uint16_t> image, const uint16_t* gainMap, uint16_t maxValue,
                  InstructionSet instructions = InstructionSet::kBest);

// SubtractBlackLevel and then ApplyGainMap, in one pass.
void ApplyGainMapAboveBlack(ImageView<uint16_t> image, const uint16_t* gainMap, uint16_t black,
                            uint16_t maxValue, InstructionSet instructions = InstructionSet::kBest);

}  // namespace Kiv::Raw
