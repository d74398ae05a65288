// The records of zooming across several cameras.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "Attributes.h"
#include "framework/records/Geometry.h"

// These two pass from the platform to the framework unread.
struct McxZoomRegions {
    uint32_t words[104];
};
static_assert(sizeof(McxZoomRegions) == 416);

struct ScaleLutInfo {
    uint32_t words[10];
};
static_assert(sizeof(ScaleLutInfo) == 40);

// One camera in the input of the camera-switching (SAT) algorithm. A field with a number in its name is
// copied unread from the platform's field of that name. The reserved bytes are the framework's.
struct KIV_PACKED SatCameraInput {
    uint32_t value8;
    int32_t cameraId;
    uint32_t sharedValue;
    uint8_t reserved12[56];
    ZqRectangle rect16;
    ZqRectangle ifeLimitCrop;
    ZqRectangle rect48;
    ZqRectangle rect64;
    ZqRectangle rect80;
    ZqRectangle sensorIfeAppliedCrop;
    ZqRectangle noMarginCrop;
    ZqRectangle rect112;
    ZqRectangle ispCrop;
    ZqRectangle rect160;
    uint32_t value176;
    float value180;
    uint8_t reserved236[4];
    int32_t afFocusDistCm;
    std::array<uint32_t, 2> value188;
    std::array<uint32_t, 4> value200;
    uint8_t reserved268[244];
};
static_assert(sizeof(SatCameraInput) == 512 && offsetof(SatCameraInput, rect16) == 68);
static_assert(offsetof(SatCameraInput, noMarginCrop) == 164 &&
              offsetof(SatCameraInput, afFocusDistCm) == 240);

// The start of the framework's record, as far as the adapter writes it.
struct KIV_PACKED SatInput {
    uint8_t reserved0[32];
    uint32_t frameNumber;
    uint8_t inputMetaNum;
    SatCameraInput cameras[8];
    uint32_t trailingValue;
    uint8_t reserved4137[24];
    uint32_t buttonZoom;
};
static_assert(offsetof(SatInput, cameras) == 37 && offsetof(SatInput, trailingValue) == 4133);
static_assert(offsetof(SatInput, buttonZoom) == 4161 && sizeof(SatInput) == 4165);
