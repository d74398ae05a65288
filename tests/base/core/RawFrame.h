// Frames that carry a raw image.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "tests/support/TestFrame.h"

namespace Testing {

// Appends a buffer that holds exactly these samples. Its stride is the pitch, in samples.
inline void AddRawBuffer(TestFrame& frame, uint32_t width, uint32_t height, uint32_t pitch,
                         const std::vector<uint16_t>& samples)
{
    const auto buffer = frame.AddBuffer({.width = width,
                                         .height = height,
                                         .format = Host::Buffers::kRawFormat,
                                         .stride = pitch,
                                         .size = static_cast<uint32_t>(samples.size() * sizeof(uint16_t))});
    std::copy(samples.begin(), samples.end(), static_cast<uint16_t*>(buffer->GetAddress()));
}

inline std::vector<uint16_t> RawSamplesOf(const TestFrame& frame)
{
    uint32_t bytes = 0;
    frame->getFrameSizeInfo(nullptr, nullptr, &bytes, 0);
    const auto* samples = static_cast<const uint16_t*>(frame->getBuffer(0));
    return {samples, samples + bytes / sizeof(uint16_t)};
}

}  // namespace Testing
