#pragma once

#include <cstddef>
#include <cstdint>

#include "Attributes.h"

// One camera's gyro calibration: an NV item, and half of the OIS record in OEM information.
struct OISNvData {
    int32_t gyroOffset[3];
    uint32_t gyroGain[2];
};
static_assert(sizeof(OISNvData) == 20);

// The adapter knows only the start of this record, and keeps only two members of it.
struct KIV_PACKED OISDataPack {
    uint8_t reserved0;
    uint64_t first;
    uint8_t reserved9[8];
    uint64_t second;
};
static_assert(offsetof(OISDataPack, first) == 1 && offsetof(OISDataPack, second) == 17);
