// The tags of a frame's metadata that go by number. Vendor tags go by section and key.
#pragma once

#include <cstdint>

namespace Kiv {

// ORed into a tag id, these address another part of the metadata.
namespace TagBit {
inline constexpr uint32_t kInputSection = 0x08000000;
inline constexpr uint32_t kUsecaseSection = 0x04000000;
}  // namespace TagBit

namespace AndroidTag {
inline constexpr uint32_t kColorCorrectionTransform = 0x1;
inline constexpr uint32_t kAeExposureCompensation = 0x10001;
inline constexpr uint32_t kAfMode = 0x10007;
inline constexpr uint32_t kAeCompensationStep = 0x10016;
inline constexpr uint32_t kAfState = 0x10020;
inline constexpr uint32_t kPostRawSensitivityBoost = 0x10028;
inline constexpr uint32_t kZoomRatio = 0x1002F;
inline constexpr uint32_t kFlashState = 0x40005;
inline constexpr uint32_t kJpegThumbnailSize = 0x70006;
inline constexpr uint32_t kLensAperture = 0x80000;
inline constexpr uint32_t kLensFocusDistance = 0x80003;
inline constexpr uint32_t kScalerCropRegion = 0xD0000;
inline constexpr uint32_t kSensorExposureTime = 0xE0000;
inline constexpr uint32_t kSensorSensitivity = 0xE0002;
inline constexpr uint32_t kSensorTimestamp = 0xE0010;
inline constexpr uint32_t kRollingShutterSkew = 0xE001A;
inline constexpr uint32_t kDynamicBlackLevel = 0xE001C;
inline constexpr uint32_t kDynamicWhiteLevel = 0xE001D;
inline constexpr uint32_t kFaceRectangles = 0x110006;
inline constexpr uint32_t kFaceScores = 0x110007;
inline constexpr uint32_t kLensShadingMap = 0x11000B;
inline constexpr uint32_t kLensShadingMapMode = 0x110010;
inline constexpr uint32_t kTonemapCurveRed = 0x130002;
}  // namespace AndroidTag

namespace CamXProperty {
inline constexpr uint32_t kAecFrameInfo = 0x30000001;
inline constexpr uint32_t kAfFrameInfo = 0x30000005;
inline constexpr uint32_t kAfdFrameInfo = 0x30000006;
inline constexpr uint32_t kLensInfo = 0x50000003;
inline constexpr uint32_t kEisInputSizes = 0x50000017;
inline constexpr uint32_t kFaceMaskResult = 0x50000030;
inline constexpr uint32_t kStageSceneResult = 0x50000031;
inline constexpr uint32_t kMotionSpeed = 0x50000033;
inline constexpr uint32_t kPreviewEisOffset = 0x50000036;
}  // namespace CamXProperty

// The maker's own sections of vendor tags.
namespace TagSection {
inline constexpr char kCapture[] = "com.zerdani.capture.metadata";
inline constexpr char kCapabilities[] = "com.zerdani.device.capabilities";
}  // namespace TagSection

}  // namespace Kiv
