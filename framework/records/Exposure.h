#pragma once

#include <cstddef>
#include <cstdint>

// Times are in microseconds. The reserved words are zero.
struct zqa_ae_coff {
    int32_t maxExposureTime;
    int32_t minExposureTime;
    int32_t reserved2To6[5];
    int32_t exposure_time;
    int32_t reserved8;
    int32_t iso;
};
static_assert(sizeof(zqa_ae_coff) == 40);
static_assert(offsetof(zqa_ae_coff, exposure_time) == 28 && offsetof(zqa_ae_coff, iso) == 36);

// What the high-dynamic-range AE reports for a picture's EXIF data.
struct HAECExifInfo {
    float exif_Lv;
    uint32_t words[64];
};
static_assert(sizeof(HAECExifInfo) == 260);
