#pragma once

#include <cstddef>
#include <cstdint>

struct zqa_awb_gain_s {
    float red;
    float green;
    float secondGreen;  // the adapter leaves it alone
    float blue;
};
static_assert(sizeof(zqa_awb_gain_s) == 16 && offsetof(zqa_awb_gain_s, blue) == 12);

struct GammaParam {
    uint32_t entries[512];
    uint32_t count;
};
static_assert(sizeof(GammaParam) == 2052 && offsetof(GammaParam, count) == 2048);
