#pragma once

#include <cstddef>
#include <cstdint>

#include <VeltoCalibration.h>

namespace zq {

// The product's calibration blobs, indexed by CAMERAPARAS_TYPE. Written once at start-up, then only read.
struct DeviceCaliData {
    static constexpr int32_t kBlobCount = 3;
    static constexpr size_t kBlobBytes = 280;
    static constexpr int32_t kReadFailed = -1;

    void* deviceCalibrations[kBlobCount];  // null for a blob that is absent
    int32_t nCaliLen[kBlobCount];
    CaliSize firstCaliSize[kBlobCount];
    CaliSize secondCaliSize[kBlobCount];
};
static_assert(sizeof(CaliSize) == 24 && sizeof(DeviceCaliData) == 184);
static_assert(offsetof(DeviceCaliData, nCaliLen) == 24 && offsetof(DeviceCaliData, secondCaliSize) == 108);

}  // namespace zq
