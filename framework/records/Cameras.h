// The records of a capability table that describe the phone's cameras.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/DeviceTypes.h"
#include "framework/records/Geometry.h"

struct CameraRecord {
    uint8_t valid;
    zqa_camera_index index;  // also called the mask id
    zqa_physical_camera_id physicalId;
    int32_t logicalId;
    int32_t sensorId;
    int32_t reserved20;
    SizeItem activeArray;
    int32_t reserved32;
};
static_assert(sizeof(CameraRecord) == 36 && offsetof(CameraRecord, activeArray) == 24);

// Says which text file holds the name of a camera's sensor.
struct SensorNameRecord {
    uint8_t valid;
    int32_t cameraId;
    char path[40];  // not terminated when it fills the field
};
static_assert(sizeof(SensorNameRecord) == 48 && offsetof(SensorNameRecord, path) == 8);

struct CameraMaskPair {
    uint8_t mask;  // a multi-camera mode
    uint8_t index;
};
static_assert(sizeof(CameraMaskPair) == 2);
