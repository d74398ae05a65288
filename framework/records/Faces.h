#pragma once

#include <cstdint>

struct _zqa_algo_faceinfos {
    uint32_t words[2331];
};
static_assert(sizeof(_zqa_algo_faceinfos) == 9324);

struct OemFaceResult {
    uint32_t words[466];
};
static_assert(sizeof(OemFaceResult) == 1864);

// Passes from the framework to the platform unread.
struct FaceMaskIppResult {
    uint8_t bytes[1025];
};
