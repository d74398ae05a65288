#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Attributes.h"
#include "framework/CameraBuffer.h"

namespace VmKiv {

// One result for the HAL. Field order is binding.
class KIV_EXPORT PostProcResult {
public:
    static constexpr uint32_t kUnfilled = 0x80000000;
    static constexpr uint32_t kFilled = 0;
    static constexpr int32_t kCaptureType = 3;
    // The one entry of `values` in a result without grades.
    static constexpr int32_t kJpegValue = 0;
    static constexpr int32_t kPreCaptureValue = 1;

    virtual ~PostProcResult() = default;

    ZqCamera::CameraBuffers buffers;
    // For an AI capture or a Zorla moment, the grade of each buffer.
    std::vector<int32_t> values;
    uint32_t status = kUnfilled;
    // "<the frame's JPEG name>_<frameNum>"
    std::string jpegName;
    int32_t type = -1;
    int32_t frameNum = -1;
    int64_t captureTime = -1;
    int64_t zorlaTime = -1;
};

// The size of a string differs between standard libraries.
static_assert(sizeof(PostProcResult) == 88 + sizeof(std::string));

}  // namespace VmKiv
