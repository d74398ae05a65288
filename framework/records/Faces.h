// The face sets that the device fills for the framework's algorithms.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/records/Geometry.h"
#include "framework/records/Portrait.h"

// The values named for a word of the detector's entry mean something to the platform only.
struct FaceRecord {
    int32_t id;
    _zqa_point topLeft;
    _zqa_point topRight;
    _zqa_point bottomLeft;
    _zqa_point bottomRight;
    int32_t word7;
    int32_t word1;
    int32_t reserved44;
    int32_t frameValue;
    int32_t score;
    int32_t reserved56;
};
static_assert(sizeof(FaceRecord) == 60);
static_assert(offsetof(FaceRecord, word7) == 36 && offsetof(FaceRecord, frameValue) == 48);

struct FaceDetailRecord {
    int32_t id;
    int32_t values[4];
    uint8_t reserved[852];
};
static_assert(sizeof(FaceDetailRecord) == 872);

struct _zqa_algo_faceinfos {
    int32_t faceCount;
    FaceRecord faces[kMaxFaces];
    FaceDetailRecord details[kMaxFaces];
};
static_assert(sizeof(_zqa_algo_faceinfos) == 9324 && offsetof(_zqa_algo_faceinfos, details) == 604);

// A rectangle by its edges, as Android reports a face.
struct FaceRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

struct fDResultForPortraitInfo {
    struct Slot {
        FaceRect rect;
        int32_t reserved;
    };

    Slot faces[kMaxFaces];
    int32_t faceCount;
};
static_assert(sizeof(fDResultForPortraitInfo::Slot) == 20 &&
              offsetof(fDResultForPortraitInfo, faceCount) == 200);

// What the platform's face detector found in a frame.
struct OemFaceEntry {
    int32_t id;
    int32_t word1;
    ZqRectangle rect;
    int32_t word6;
    int32_t word7;
    int32_t word8;
    int32_t reserved;
};
static_assert(sizeof(OemFaceEntry) == 40);

struct OemFaceResult {
    uint8_t frameValue;
    uint8_t reserved1[15];
    uint32_t faceCount;
    uint8_t reserved20[400];
    OemFaceEntry faces[kMaxFaces];
    uint8_t reserved820[1044];
};
static_assert(sizeof(OemFaceResult) == 1864);
static_assert(offsetof(OemFaceResult, faceCount) == 16 && offsetof(OemFaceResult, faces) == 420);

// Passes from the framework to the platform unread.
struct FaceMaskIppResult {
    uint8_t bytes[1025];
};
