// The texts in which the kernel and its drivers report memory. These take any bytes, answer in KB, and stop
// at the largest value of their type rather than overflow.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace VmKiv::MemoryFiles {

int ClampToInt(uint64_t value);

// meminfo: the first number of the first line.
std::optional<int> MemTotal(std::string_view text);
// meminfo: 0 without such a line.
int MemAvailable(std::string_view text);

// smaps_rollup: the "Pss:" and "SwapPss:" lines together.
uint64_t PssWithSwap(std::string_view text);
// smaps: the "Pss:" lines alone.
int Pss(std::string_view text);
int PssOfLine(std::string_view line);

// An entry of fdinfo: 0 for a descriptor that is no DMA buffer.
int DmaBufferSize(std::string_view text);

// The GPU driver's table of contexts. Empty without a usable row for the process.
std::optional<int> GpuMemory(std::string_view text, int processId);

// The ION driver's report on one heap.
int IonHeapTotal(std::string_view text);

}  // namespace VmKiv::MemoryFiles
