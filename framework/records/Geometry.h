#pragma once

#include <cstdint>

struct SizeItem {
    uint32_t width;
    uint32_t height;
};

struct _zqa_point {
    int32_t x;
    int32_t y;
};

// The framework has several names for one rectangle. Each is a type of its own in its interfaces.
struct ZqRectangle {
    int32_t left;
    int32_t top;
    int32_t width;
    int32_t height;
};
struct RectItem : ZqRectangle {};
struct pp_crop_region_info_t : ZqRectangle {};

// The adapter knows, and writes, only the start of this record.
struct pp_output_capture_info_t {
    pp_crop_region_info_t crop;
};

struct ChiRect {
    uint32_t left;
    uint32_t top;
    uint32_t width;
    uint32_t height;
};

static_assert(sizeof(SizeItem) == 8 && sizeof(_zqa_point) == 8);
static_assert(sizeof(RectItem) == 16 && sizeof(pp_crop_region_info_t) == 16 && sizeof(ChiRect) == 16);
