// The results that the platform's 3A publishes with each frame. Only the words that the device reads are
// named.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ByteView.h"

namespace ZqCamera {

// The exposure that AE asks of the sensor. It starts with three exposure entries: short, long and safe.
namespace AecFrameControl {
inline constexpr uint32_t kEntryCount = 3;
inline constexpr size_t kEntrySize = 32;
inline constexpr uint32_t kSafeEntry = 2;

// Of entry 0. `.At(entry, kEntrySize)` gives the others.
inline constexpr Kiv::Field<uint64_t> kExposureTimeNs{0};
inline constexpr Kiv::Field<float> kLinearGain{8};
inline constexpr Kiv::Field<float> kSensitivity{12};

inline constexpr Kiv::Field<float> kSafeLinearGain = kLinearGain.At(kSafeEntry, kEntrySize);
inline constexpr Kiv::Field<float> kLightValue{96};
}  // namespace AecFrameControl

namespace AecFrameInfo {
inline constexpr Kiv::Field<uint16_t> kAfReportWord{192};
inline constexpr Kiv::Field<float> kAverageLuma{196};
}  // namespace AecFrameInfo

namespace AwbFrameControl {
inline constexpr Kiv::Field<float> kRedGain{0};
inline constexpr Kiv::Field<float> kGreenGain{4};
inline constexpr Kiv::Field<float> kBlueGain{8};
inline constexpr Kiv::Field<uint32_t> kColorTemperature{12};
}  // namespace AwbFrameControl

namespace AfFrameInfo {
inline constexpr Kiv::Field<float> kFocusDistance{12};
inline constexpr Kiv::Field<int32_t> kAfReportWord{24};
inline constexpr Kiv::Field<int32_t> kLensPosition{48};
}  // namespace AfFrameInfo

}  // namespace ZqCamera
