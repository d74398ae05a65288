// The metadata tags under which the event callback reports.
#pragma once

#include <cstdint>

namespace ZqCamera::EventTag {

// Capture
inline constexpr uint32_t kBshutterCountdown = 0xC0000007;
inline constexpr uint32_t kHintUserValue = 0xC0000013;
inline constexpr uint32_t kBypassShutterOpt = 0xC0000014;
inline constexpr uint32_t kNightCountdown = 0xC000002D;
inline constexpr uint32_t kAiUltraClarityCaptureTime = 0xC000009C;

// Scene
inline constexpr uint32_t kFrontGesture = 0xC000001C;
inline constexpr uint32_t kModeRecommendation = 0xC0000020;
inline constexpr uint32_t kPreviewEisOffset = 0xC0000086;
inline constexpr uint32_t kLutRecommendation = 0xC00201E5;
inline constexpr uint32_t kVideoModeRecommendation = 0xC00201ED;
inline constexpr uint32_t kStabilityFlag = 0xC0020223;
inline constexpr uint32_t kVlogGesture = 0xC0020224;
inline constexpr uint32_t kLivePhotoDetection = 0xC004001D;

// Faces
inline constexpr uint32_t kFaceInfo = 0xC0000010;
inline constexpr uint32_t kFaceEulerAngles = 0xC0000104;
inline constexpr uint32_t kFaceRolls = 0xC0000105;
inline constexpr uint32_t kPortraitFaceInfo = 0xC0000106;

// Tracking
inline constexpr uint32_t kAutoTrackInfos = 0xC00201B5;
inline constexpr uint32_t kAutoTrackSotInfo = 0xC00201B7;
inline constexpr uint32_t kHumanBodyInfo = 0xC00201B8;
inline constexpr uint32_t kTrackingState = 0xC00201B9;
inline constexpr uint32_t kAutoTrackAfInfo = 0xC00201BF;
inline constexpr uint32_t kAutoTrackAfInfoV2 = 0xC00201C0;
inline constexpr uint32_t kPersonTrackResults = 0xC004001F;
inline constexpr uint32_t kPersonTrackStatus = 0xC0040021;
inline constexpr uint32_t kPersonTrackCropResults = 0xC0040024;

// Zorla moment
inline constexpr uint32_t kZorlaFrameTimestamp = 0xC0040014;
inline constexpr uint32_t kZorlaFirstVideoFrame = 0xC0040015;
inline constexpr uint32_t kZorlaSceneLevel0 = 0xC0040016;
inline constexpr uint32_t kZorlaSceneLevel2 = 0xC0040017;

// Factory tests
inline constexpr uint32_t kMmi7cmFeatureTest = 0xC0000084;
inline constexpr uint32_t kMmiFeatureTest = 0xC000008F;
inline constexpr uint32_t kLaserSensorType = 0xC00000B7;
inline constexpr uint32_t kLaserEyeSafeData = 0xC00000B8;
inline constexpr uint32_t kCrossWidth = 0xC00000C0;
inline constexpr uint32_t kGyroGain = 0xC00000C1;
inline constexpr uint32_t kGyroGainResult = 0xC002008B;
inline constexpr uint32_t kMagnetismResult = 0xC0020096;

}  // namespace ZqCamera::EventTag
