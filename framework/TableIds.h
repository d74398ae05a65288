// Ids in the framework's data tables, and the values that the adapter tells apart.
#pragma once

#include <cstdint>

namespace Kiv {

// In a camera's capability table.
namespace CapabilityId {
inline constexpr uint32_t kLensFacing = 28;
inline constexpr uint32_t kAperture = 30;
inline constexpr uint32_t kAnalogGainRange = 92;
inline constexpr uint32_t kBayerArrangement = 93;
inline constexpr uint32_t kExposureTimeRange = 94;
inline constexpr uint32_t kMultiCameraMaskMap = 0xC0010001;
inline constexpr uint32_t kMemoryWaterline = 0xC006008C;
inline constexpr uint32_t kCameraRecords = 0xC0070002;
inline constexpr uint32_t kSensorNameFiles = 0xC0070003;
inline constexpr uint32_t kTbmHolder = 0xC0070005;
inline constexpr uint32_t kQuadResolutionMap = 0xC0080076;
inline constexpr uint32_t kPreCaptureSupported = 0xC0080096;
inline constexpr uint32_t kExtremeCaptureSupported = 0xC0080097;
}  // namespace CapabilityId

// In the table of a request.
namespace RequestId {
inline constexpr uint32_t kMaxJpegSize = 26;
inline constexpr uint32_t kYuvBufferCount = 0x1820;
inline constexpr uint32_t kRawBufferCount = 0x1821;
inline constexpr uint32_t kCaptureIntent = 0x3011;
inline constexpr uint32_t kAeState = 0x3017;
inline constexpr uint32_t kAfState = 0x3018;
inline constexpr uint32_t kPreCaptureVeto = 0x3024;
inline constexpr uint32_t kStreamingCameraId = 16941;
inline constexpr uint32_t kAlgoDomain = 17452;
inline constexpr uint32_t kSnapshotSizeRecords = 17453;
inline constexpr uint32_t kVideoSize = 0x8409;
inline constexpr uint32_t kSceneMode = 0xC0000001;
inline constexpr uint32_t kFullRouting = 0xC0000038;
inline constexpr uint32_t kFullRoutingSecond = 0xC0000039;
inline constexpr uint32_t kNoRawBuffers = 0xC000003D;
inline constexpr uint32_t kVideoRecordState = 0xC00000C2;
inline constexpr uint32_t kMultiCameraFlags = 0xC0000143;
inline constexpr uint32_t kFrameCounts = 0xC0020048;
inline constexpr uint32_t kFrameSizes = 0xC0020049;
inline constexpr uint32_t kForceCapture = 0xC002007F;
inline constexpr uint32_t kCaptureTriggerSecond = 0xC0020080;
inline constexpr uint32_t kCaptureTrigger = 0xC002014D;
inline constexpr uint32_t kCaptureTriggerThird = 0xC0020184;
inline constexpr uint32_t kFeatureName = 0xC00201DD;
inline constexpr uint32_t kMoonMode = 0xC00201E7;
inline constexpr uint32_t kMaxRamSize = 0xC00201FB;
inline constexpr uint32_t kMemoryAvailable = 0xC00201FC;
inline constexpr uint32_t kCameraTotalMemory = 0xC00201FD;
inline constexpr uint32_t kCaptureSuppressed = 0xC0020211;
inline constexpr uint32_t kPostProcMode = 0xC0030003;
inline constexpr uint32_t kStreamingForeConfig = 0xC0040005;
inline constexpr uint32_t kVideo4K = 0xC0040006;
inline constexpr uint32_t kZorlaState = 0xC004000F;
inline constexpr uint32_t kZorlaReportCount = 0xC0040010;
inline constexpr uint32_t kZorlaJpegCount = 0xC004001A;
inline constexpr uint32_t kNeedCreateBufferPool = 0xC004001B;
inline constexpr uint32_t kJpegImageSize = 0xC00800AC;
inline constexpr uint32_t kRawImageSize = 0xC00800FC;
}  // namespace RequestId

namespace LensFacing {
inline constexpr uint8_t kFront = 0;
inline constexpr uint8_t kBack = 1;
inline constexpr uint8_t kExternal = 2;
inline constexpr uint8_t kUnknown = 255;
}  // namespace LensFacing

// The framework counts the back camera first. -1 for a facing that has no position.
constexpr int32_t SensorPositionOf(uint8_t lensFacing)
{
    switch (lensFacing) {
    case LensFacing::kBack: return 0;
    case LensFacing::kFront: return 1;
    case LensFacing::kExternal: return 2;
    default: return -1;
    }
}

namespace CaptureIntent {
inline constexpr uint8_t kStillCapture = 2;
inline constexpr uint8_t kVideoSnapshot = 4;
}  // namespace CaptureIntent

namespace AeState {
inline constexpr uint8_t kConverged = 2;
inline constexpr uint8_t kLocked = 3;
inline constexpr uint8_t kFlashRequired = 4;
}  // namespace AeState

namespace AfState {
inline constexpr uint8_t kPassiveFocused = 2;
inline constexpr uint8_t kFocusedLocked = 4;
}  // namespace AfState

namespace SceneMode {
inline constexpr int32_t kNone = -1;
inline constexpr int32_t kBurst = 1;
}  // namespace SceneMode

}  // namespace Kiv
