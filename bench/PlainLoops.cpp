#include "bench/PlainLoops.h"

#include <algorithm>

#include "base/core/raw/InstructionSet.h"

namespace Bench {

using Kiv::Raw::InstructionSet;
using Kiv::Raw::RunWith;

// Each loop is built as the passes are, with the instructions that they run with. The minimum costs one
// vector instruction per load, which memory hides, and keeps the compiler from seeing that the loop does
// nothing.

void RewriteInPlace(std::span<uint16_t> samples, uint16_t maxValue)
{
    RunWith(InstructionSet::kBest, [=] {
        for (uint16_t& sample : samples) {
            sample = std::min(sample, maxValue);
        }
    });
}

void RewriteInPlaceByMap(std::span<uint16_t> samples, const uint16_t* map)
{
    RunWith(InstructionSet::kBest, [=] {
        for (size_t x = 0; x < samples.size(); ++x) {
            samples[x] = std::min(samples[x], map[x]);
        }
    });
}

// Not a memset, which may write around the cache as no loop of a pass can: a value whose two bytes differ
// keeps this a loop of vector stores, as a pass's own.
void Write(std::span<uint16_t> samples, uint16_t value)
{
    RunWith(InstructionSet::kBest, [=] { std::fill(samples.begin(), samples.end(), value); });
}

}  // namespace Bench
