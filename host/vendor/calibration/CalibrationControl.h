#pragma once

#include <cstdint>
#include <vector>

#include <VeltoCalibration.h>

namespace Host::Calibration {

struct Blob {
    std::vector<uint8_t> bytes;
    CaliSize first;
    CaliSize second;
};

// Call before the adapter starts. A type without a blob fails to read.
void Install(int32_t type, Blob blob);

}  // namespace Host::Calibration
