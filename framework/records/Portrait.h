// The face records that frames carry, devices fill and the event callback sends on.
#pragma once

#include <cstddef>
#include <cstdint>

// Every face record has room for this many. A source that reports more is cut.
inline constexpr int kMaxFaces = 10;

struct eulerAnglesInfoResult {
    int32_t angles[kMaxFaces][3];
    int32_t faceCount;
};
static_assert(sizeof(eulerAnglesInfoResult) == 124 && offsetof(eulerAnglesInfoResult, faceCount) == 120);

struct faceRollsInfoResult {
    int32_t rolls[kMaxFaces];
    int32_t faceCount;
};
static_assert(sizeof(faceRollsInfoResult) == 44 && offsetof(faceRollsInfoResult, faceCount) == 40);

struct fDResultForPortraitInfoN {
    int32_t words[44];
    uint8_t localTail[8];  // travels with a frame, but not in an event
};
static_assert(sizeof(fDResultForPortraitInfoN) == 184);

struct vmFaceInfo {
    int32_t faceCount;
    int32_t frameValue;
    int32_t faces[kMaxFaces][14];
};
static_assert(sizeof(vmFaceInfo) == 568 && offsetof(vmFaceInfo, faces) == 8);
