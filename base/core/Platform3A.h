// The results that the platform's 3A publishes with each frame. Only the words that the device reads are
// named, and a kSize reaches to the last of those.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ByteView.h"
#include "base/core/Tag.h"

namespace ZqCamera {

// The exposure that AE asks of the sensor. It starts with three exposure entries: short, long and safe.
namespace AecFrameControl {
inline constexpr Tag kTag = StatsConfigTag("AECFrameControl");

inline constexpr uint32_t kEntryCount = 3;
inline constexpr size_t kEntrySize = 32;
inline constexpr uint32_t kSafeEntry = 2;

// Of entry 0. `.At(entry, kEntrySize)` gives the others.
inline constexpr Kiv::Field<uint64_t> kExposureTimeNs{0};
inline constexpr Kiv::Field<float> kLinearGain{8};
inline constexpr Kiv::Field<float> kSensitivity{12};

inline constexpr Kiv::Field<float> kSafeLinearGain = kLinearGain.At(kSafeEntry, kEntrySize);
inline constexpr Kiv::Field<float> kLightValue{96};
inline constexpr Kiv::Field<uint32_t> kActiveWord{236};
inline constexpr size_t kSize = kActiveWord.End();
}  // namespace AecFrameControl

namespace AecFrameInfo {
inline constexpr Tag kTag = Kiv::CamXProperty::kAecFrameInfo;

inline constexpr Kiv::Field<uint32_t> kSettled{8};
inline constexpr Kiv::Field<uint16_t> kAfReportWord{192};
inline constexpr Kiv::Field<float> kAverageLuma{196};
inline constexpr size_t kSize = kAverageLuma.End();
}  // namespace AecFrameInfo

namespace AwbFrameControl {
inline constexpr Tag kTag = StatsConfigTag("AWBFrameControl");

inline constexpr Kiv::Field<float> kRedGain{0};
inline constexpr Kiv::Field<float> kGreenGain{4};
inline constexpr Kiv::Field<float> kBlueGain{8};
inline constexpr Kiv::Field<uint32_t> kColorTemperature{12};

// Of the first of three matrices: a flag, then nine words and three more.
inline constexpr Kiv::Field<uint32_t> kMatrixFlag{16};
inline constexpr Kiv::Field<uint32_t> kMatrix{20};
inline constexpr Kiv::Field<uint32_t> kMatrixVector{56};
inline constexpr size_t kMatrixSize = 52;

inline constexpr Kiv::Field<uint32_t> kPhaseDetectionWord{224};

// Of the first of up to three entries. Their third words make an array of their own.
inline constexpr Kiv::Field<uint32_t> kEntryFirst{228};
inline constexpr Kiv::Field<uint32_t> kEntrySecond{232};
inline constexpr size_t kEntrySize = 8;
inline constexpr Kiv::Field<uint32_t> kEntryThird{252};
inline constexpr Kiv::Field<uint32_t> kEntryCount{264};

// Of the first of ten values. A label may be null.
inline constexpr Kiv::Field<uint32_t> kLabelledValue{272};
inline constexpr Kiv::Field<const char*> kLabel{280};
inline constexpr size_t kLabelledValueSize = 16;

inline constexpr size_t kSize = 432;
}  // namespace AwbFrameControl

namespace AwbExif {
inline constexpr Tag kTag = CaptureTag("awbAndCAExifInfo");

inline constexpr Kiv::Field<uint32_t> kFlags{264};  // the first of seven
inline constexpr size_t kSize = 512;
}  // namespace AwbExif

namespace AfFrameInfo {
inline constexpr Tag kTag = Kiv::CamXProperty::kAfFrameInfo;

inline constexpr Kiv::Field<uint32_t> kSettled{0};
inline constexpr Kiv::Field<uint16_t> kShortWord{4};
inline constexpr Kiv::Field<float> kFocusDistance{12};
inline constexpr Kiv::Field<int32_t> kAfReportWord{24};
inline constexpr Kiv::Field<int32_t> kLensPosition{48};
inline constexpr Kiv::Field<uint32_t> kFlag{52};
inline constexpr size_t kSize = kFlag.End();
}  // namespace AfFrameInfo

// A grid, and three arrays with one element for each of its cells.
namespace AfdFrameInfo {
inline constexpr Tag kTag = Kiv::CamXProperty::kAfdFrameInfo;

inline constexpr Kiv::Field<uint32_t> kColumns{8};
inline constexpr Kiv::Field<uint32_t> kRows{12};
inline constexpr Kiv::Field<const int32_t*> kArrayA{16};
inline constexpr Kiv::Field<const int32_t*> kArrayB{24};
inline constexpr Kiv::Field<const float*> kArrayC{32};
inline constexpr size_t kSize = kArrayC.End();
}  // namespace AfdFrameInfo

namespace AfExif {
inline constexpr Tag kTag = CaptureTag("VeltoAfExifInfo");

inline constexpr size_t kSize = 204;
}  // namespace AfExif

}  // namespace ZqCamera
