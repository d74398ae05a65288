// The frames that a capture asks for.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ZqCamera {

enum class CaptureFrameFormat : uint32_t {
    kNone = 0,
    kYuv = 1,
    kRaw = 2,
    kRaw10 = 4,
    kStreaming = 32,
    kRaw12 = 64,
    kSecondRaw = 128,
};

struct CaptureFrameInfo {
    uint32_t width;
    uint32_t height;
    uint8_t unused8[32];
    CaptureFrameFormat format;
    uint8_t unused44[64];
};
static_assert(sizeof(CaptureFrameInfo) == 108 && offsetof(CaptureFrameInfo, format) == 40);

// A capture has one for its main frames, and may have a second for its sub-frames.
struct CaptureRequestInfo {
    static constexpr uint32_t kMaxFrames = 32;

    uint32_t unused0;
    uint32_t count;
    CaptureFrameInfo frames[kMaxFrames];
};
static_assert(sizeof(CaptureRequestInfo) == 3464 && offsetof(CaptureRequestInfo, frames) == 8);

// An element of RequestId::kSnapshotSizeRecords.
struct SnapshotSizeRecord {
    uint8_t unused0[8];
    uint32_t width;
    uint32_t height;
    uint8_t unused16[16];
};
static_assert(sizeof(SnapshotSizeRecord) == 32 && offsetof(SnapshotSizeRecord, width) == 8);

}  // namespace ZqCamera
