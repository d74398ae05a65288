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

// What an OIS calibration measured. The adapter knows only the start of this record.
struct OISCalibData {
    uint32_t reserved0;
    uint32_t magnetCheck[4];
    int32_t fourthGyroOffset;
    uint32_t reserved24[2];
    int32_t gyroOffset[3];
};
static_assert(offsetof(OISCalibData, fourthGyroOffset) == 20 && offsetof(OISCalibData, gyroOffset) == 32);

// The adapter knows only the start of this record, and keeps only two members of it.
struct KIV_PACKED OISDataPack {
    uint8_t reserved0;
    uint64_t first;
    uint8_t reserved9[8];
    uint64_t second;
};
static_assert(offsetof(OISDataPack, first) == 1 && offsetof(OISDataPack, second) == 17);
