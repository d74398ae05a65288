// The least that a pass over a whole frame can do: move the memory that it must move, and nothing else. A
// pass is measured against the loop that moves what it moves.
#pragma once

#include <cstdint>
#include <span>

namespace Bench {

// Reads every sample and writes it back. Changes none that is within maxValue.
void RewriteInPlace(std::span<uint16_t> samples, uint16_t maxValue);

// Reads every sample and the value at its place in the map, and writes the sample back. Changes none that is
// within its value.
void RewriteInPlaceByMap(std::span<uint16_t> samples, const uint16_t* map);

// Writes every sample.
void Write(std::span<uint16_t> samples, uint16_t value);

}  // namespace Bench
