// What the framework needs to pick frames from the zero-shutter-lag queue.
#pragma once

#include <cstddef>
#include <cstdint>

// Passes from the platform to the framework unread.
struct ZSLSelectedInfo {
    uint8_t bytes[184];
};

struct ZSLFrameMeta {
    int64_t mExposureTime;     // microseconds
    int64_t mRollingShutter;   // microseconds
    int64_t mSensorTimestamp;  // nanoseconds
    uint64_t mFrameTimestamp;  // microseconds
    int32_t mEV;
    float mFocusValue;
};
static_assert(sizeof(ZSLFrameMeta) == 40 && offsetof(ZSLFrameMeta, mEV) == 32);

// Passes from the algorithm that selects frames to the one that builds the JPEG, unread.
struct SELECTED_FRAMES_EXIF {
    uint32_t words[171];
};
static_assert(sizeof(SELECTED_FRAMES_EXIF) == 684);
