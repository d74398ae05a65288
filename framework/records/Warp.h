// Stabilisation records that frames carry and the event callback is offered. Their layout is the framework's.
// The adapter never looks inside; they are complete only because some operations take them by value.
#pragma once

#include <cstdint>

struct vdh_warp_info {
    uint64_t opaque[8];
};

struct vdh_warp_roi {
    uint32_t opaque[4];
};

struct eis_sensor_crop_region {
    uint32_t opaque[4];
};
