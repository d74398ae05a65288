#pragma once

#include <cstddef>
#include <cstdint>

#include "Attributes.h"

// The VCM codes that the module's maker measured at the two ends of the lens's travel.
struct af_accurate_data_t {
    uint32_t startCode;
    uint32_t endCode;
};
static_assert(sizeof(af_accurate_data_t) == 8);

struct _zqa_af_otp {
    af_accurate_data_t codes;
    uint32_t words[69];
};
static_assert(sizeof(_zqa_af_otp) == 284);

// Passes from the platform to the framework unread.
struct NfAutoTrackApkInfo {
    uint8_t bytes[11544];
};

// The focus state that goes into the usage statistics. The device never writes the reserved bytes.
struct KIV_PACKED bigData_AF_info {
    int32_t afWord;
    float dioptres;
    float lightValue;
    uint16_t aecWord;
    uint8_t reserved14[4];
    int32_t vcmCode;
    int32_t defocus;
    int32_t faceCount;
    uint8_t reserved30[120];
};
static_assert(sizeof(bigData_AF_info) == 150);
static_assert(offsetof(bigData_AF_info, vcmCode) == 18 && offsetof(bigData_AF_info, faceCount) == 26);
