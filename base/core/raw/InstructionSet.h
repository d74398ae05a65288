// The passes over an image are portable loops that the compiler vectorises. Every ARM64 has the vectors and
// the fused multiply-add that they need. An x86-64 may not, so there each pass is compiled twice. The results
// are the same bit for bit.
#pragma once

namespace Kiv::Raw {

enum class InstructionSet {
    kBaseline,  // what every processor of the architecture has
    kBest,      // what this one has
};

#if defined(__x86_64__)
// Flattened, because only what is inlined here gets the wider instructions.
template <typename Pass>
[[gnu::target("avx2,fma"), gnu::flatten]] void RunWithAvx2(Pass pass)
{
    pass();
}
#endif

template <typename Pass>
void RunWith([[maybe_unused]] InstructionSet instructions, Pass pass)
{
#if defined(__x86_64__)
    // Not target_clones: its resolver would run before the sanitizers are ready.
    if (instructions == InstructionSet::kBest && __builtin_cpu_supports("avx2") &&
        __builtin_cpu_supports("fma")) {
        RunWithAvx2(pass);
        return;
    }
#endif
    pass();
}

}  // namespace Kiv::Raw
