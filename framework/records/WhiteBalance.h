#pragma once

struct AwbGainParams {
    float red;
    float green;
    float blue;
};
static_assert(sizeof(AwbGainParams) == 12);
