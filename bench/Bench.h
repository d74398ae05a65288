// Times differ between machines, so each benchmark is reported as a ratio to a baseline of the same run.
#pragma once

#include <string>

#include <benchmark/benchmark.h>

namespace Bench {

// The baseline of everything that touches a whole frame: one memcpy of these many 16-bit samples.
inline constexpr int kFrameWidth = 4096;
inline constexpr int kFrameHeight = 3072;
inline constexpr char kFrameCopy[] = "FrameCopy";

// Asks for a line in the summary: `const Bench::Ratio kBlc("BlcProcess", Bench::kFrameCopy, 1.2);`
// Both names are those of benchmarks. A target of 0 means none.
struct Ratio {
    Ratio(std::string benchmark, std::string baseline, double target = 0);
};

}  // namespace Bench
