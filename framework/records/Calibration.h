// The records of the OEM-information partition whose layout the adapter knows.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Attributes.h"
#include "framework/records/Ois.h"

// The calibration of one pair of cameras.
struct HdcSlot {
    uint8_t moduleId[40];
    char otp[10000];
};

struct HdcImage {
    static constexpr uint32_t kSlots = 5;
    HdcSlot slots[kSlots];
};
static_assert(sizeof(HdcSlot) == 10040 && sizeof(HdcImage) == 50200);

// One of the AFC record's entries.
struct AfcData2Oem {
    static constexpr uint32_t kEntries = 5;
    int32_t distance;
    int32_t checkCode;
    float vaValue;
};
static_assert(sizeof(AfcData2Oem) == 12);

// The OIS record as it is written.
struct OisOemRecord {
    OISNvData main;
    OISNvData tele;
};
static_assert(sizeof(OisOemRecord) == 40);

// The OIS record as it is dumped. Tools rely on each of the two layouts, so they stay apart.
struct KIV_PACKED OisDumpRecord {
    char otType[6];  // not terminated
    OISNvData gyro;
};
static_assert(sizeof(OisDumpRecord) == 26);

// The laser record of an ST module.
struct _tag_zqlaser_calibration_data {
    uint8_t reserved0[16];
    int32_t planeOffsetKcps;
    int16_t xPlaneGradient;
    int16_t yPlaneGradient;
    uint8_t reserved24[4];
    int16_t innerOffsetMm;
    int16_t outerOffsetMm;
    uint8_t reserved32[32];
    uint8_t zoneId;
    int32_t timestamp;
    uint8_t firstBin;
    uint8_t bufferSize;
    uint8_t numberOfBins;
    int32_t xtalkBinData[2][6];
    uint16_t resultRefPhase;
    uint8_t resultVcselStart;
    uint8_t configVcselStart;
    uint16_t vcselWidth;
    uint16_t fastOscFrequency;
    uint16_t zeroDistancePhase;
    uint8_t reserved134[238];
    int16_t perVcselCalData[6];
    int32_t histoMergeKcps[6];
    uint32_t serialNumber[4];
};
static_assert(sizeof(_tag_zqlaser_calibration_data) == 424);
static_assert(offsetof(_tag_zqlaser_calibration_data, zoneId) == 64 &&
              offsetof(_tag_zqlaser_calibration_data, xtalkBinData) == 76 &&
              offsetof(_tag_zqlaser_calibration_data, perVcselCalData) == 372);

// The laser record of an AMS 8820 module.
struct _tag_ams_calibration_data {
    using Channel = uint8_t[4];

    uint8_t reserved0[224];
    Channel xtalk4x4First[8];
    uint8_t reserved256[56];
    Channel xtalk4x4Second[8];
    uint8_t reserved344[760];
    uint32_t serialNumber;
    uint8_t reserved1108[60];
    Channel xtalk3x3[9];
    uint8_t reserved1204[92];
};
static_assert(sizeof(_tag_ams_calibration_data) == 1296);
static_assert(offsetof(_tag_ams_calibration_data, xtalk4x4Second) == 312 &&
              offsetof(_tag_ams_calibration_data, serialNumber) == 1104 &&
              offsetof(_tag_ams_calibration_data, xtalk3x3) == 1168);
