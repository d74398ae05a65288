// Times differ between machines, so each benchmark is reported as a ratio to a baseline of the same run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

namespace Bench {

// The frame of the raw passes, of their limits, and of the copy that is the baseline of everything that
// touches a whole frame. KIV_BENCH_FRAME=WIDTHxHEIGHT sets it before the first benchmark runs.
struct Frame {
    int32_t width = 4096;
    int32_t height = 3072;

    size_t Samples() const { return size_t(width) * size_t(height); }
};
const Frame& TheFrame();

// One memcpy of a frame of 16-bit samples.
inline constexpr char kFrameCopy[] = "FrameCopy";

// Asks for a line in the summary: `const Bench::Ratio kBlc("BlcProcess", Bench::kFrameCopy, 1.2);`
// Both names are those of benchmarks. A target of 0 means none.
struct Ratio {
    Ratio(std::string benchmark, std::string baseline, double target = 0);
};

}  // namespace Bench
