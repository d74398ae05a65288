#pragma once

#include <cstdint>

namespace ZqCamera {

enum class OisCamera { kNone, kMain, kTele };

constexpr OisCamera OisCameraOf(uint8_t multiCameraMode)
{
    switch (multiCameraMode) {
    case 2: return OisCamera::kMain;
    case 8:
    case 16: return OisCamera::kTele;
    default: return OisCamera::kNone;
    }
}

// What the OIS calibration tools take for a failure.
inline constexpr int kOisFailed = 1;

}  // namespace ZqCamera
