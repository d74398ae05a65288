// Controls of the camera-buffer library. Its reports go to the journal as "CameraBuffer.Name(arguments)".
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/CameraBuffer.h"

namespace Host::Buffers {

inline constexpr uint32_t kYuvFormat = 270;
inline constexpr uint32_t kRawFormat = 274;

struct Description {
    uint32_t width = 0;
    uint32_t height = 1;
    uint32_t format = ZqCamera::kBlobFormat;
    uint64_t usage = 0;
    std::string name;
    // Those left 0 follow from the format: a byte for each pixel of a blob, one and a half of YUV, else two.
    uint32_t stride = 0;  // in bytes
    uint32_t sliceHeight = 0;
    uint32_t size = 0;
    bool mapped = true;
};

// A zeroed buffer, whatever has been set up below. Null when it would be empty or reach 4 GB.
ZqCamera::CameraBufferPtr Make(Description description);

// The buffers that exist now, oldest first.
std::vector<Description> Live();
size_t LiveCount();

// Sees every AllocCamBuffer on the caller's thread, outside any lock. It may alter the buffer, or refuse it
// by answering false. Empty for none.
void SetAllocationHook(std::function<bool(Description&)> hook);
// A hook that lets this many allocations through and refuses all later ones.
void FailAllocationsAfter(int successes);

// Answers GetTotalMemoryConsume, which otherwise is the size of the live buffers.
void SetTotalMemorySource(std::function<uint64_t()> bytes);
void SetHalPoolSize(uint64_t bytes);
void SetFreeMemory(int32_t megabytes);

}  // namespace Host::Buffers
