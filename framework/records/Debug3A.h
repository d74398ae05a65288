// The 3A history and debug records. All are packed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Attributes.h"

// A run of words whose meaning is the platform's. It may lie at any address.
template <size_t Count>
struct KIV_PACKED PlatformWords {
    uint32_t words[Count];
};

struct KIV_PACKED AecHistoryEntry {
    int32_t controlLightValue;
    uint32_t exposureTime;  // microseconds in the ring, milliseconds in the phase-detection record
    uint32_t safeExposureTimeMs;
    float linearGain;
    float safeLinearGain;
    PlatformWords<2> controlWords;
    float averageLuma;
    uint8_t reserved32[2];
    int32_t lightValue;
    int32_t faceCount;
    uint32_t activeAecWord;  // from the HAEC while that is enabled
    uint8_t settled;
    PlatformWords<3> infoWords;
    float afterFilter;
    float beforeFilter;
    float waveDepth;
    float speed;
    float motionSpeed;
    uint8_t reserved79[4];
    float ratio;
    int8_t flickerScene;
    uint8_t reserved88;
    uint8_t captureIntent;
    uint8_t aeState;
    uint8_t flashState;
    uint8_t aeMode;
    uint8_t aeLock;
    float lightLux;
    uint32_t flickerShutter;
    uint32_t flickerGain;
    PlatformWords<58> haec;
    uint32_t zero;
};
static_assert(sizeof(AecHistoryEntry) == 342);
static_assert(offsetof(AecHistoryEntry, lightValue) == 34 && offsetof(AecHistoryEntry, afterFilter) == 59);
static_assert(offsetof(AecHistoryEntry, captureIntent) == 89 && offsetof(AecHistoryEntry, haec) == 106);

struct KIV_PACKED AwbGainEntry {
    float red;
    float green;
    float blue;
    uint32_t colorTemperature;
};

// One cell of the AFD grid: its elements of the A and B arrays.
struct KIV_PACKED AfdPair {
    int32_t a;
    int32_t b;
};

struct KIV_PACKED AfHistoryEntry {
    uint8_t settled;
    uint16_t shortWord;
    PlatformWords<3> infoWords;
    PlatformWords<5> lensWords;
    uint8_t flag;
    AfdPair firstAfdPair;
    float firstAfdC;
    uint16_t afMark;
};
static_assert(sizeof(AfHistoryEntry) == 50 && offsetof(AfHistoryEntry, firstAfdPair) == 36);

using AwbExifEntry = PlatformWords<10>;

struct KIV_PACKED AfExifEntry {
    static constexpr size_t kGridCells = 9;

    PlatformWords<18> head;
    AfdPair single;
    PlatformWords<6> tail;
    AfdPair grid[kGridCells];
};
static_assert(sizeof(AfExifEntry) == 176 && offsetof(AfExifEntry, single) == 72 &&
              offsetof(AfExifEntry, grid) == 104);

// The entries of the AWB frame control, one array for each of their three words.
struct KIV_PACKED AwbEntryList {
    static constexpr uint32_t kCapacity = 3;

    PlatformWords<kCapacity> first;
    PlatformWords<kCapacity> second;
    PlatformWords<kCapacity> third;
    uint32_t count;
};
static_assert(sizeof(AwbEntryList) == 40);

// The AWB frame control ends with this many values, each with a label.
inline constexpr size_t kAwbLabelCount = 10;

struct KIV_PACKED AwbDebugBlock {
    PlatformWords<66> exifHead;
    uint8_t exifFlags[7];
    PlatformWords<55> exifTail;
    AwbEntryList entries;
    PlatformWords<kAwbLabelCount> labelledValues;
    char labels[kAwbLabelCount][64];  // not terminated when one fills its field
};
static_assert(sizeof(AwbDebugBlock) == 1211);
static_assert(offsetof(AwbDebugBlock, entries) == 491 && offsetof(AwbDebugBlock, labels) == 571);

// Entry k of every ring belongs to the same frame.
struct KIV_PACKED debug_3A_info {
    static constexpr uint32_t kRingSize = 30;

    char productname[10];
    char version[10];
    uint32_t writeIndex;
    AecHistoryEntry aec[kRingSize];
    AwbGainEntry awbGains[kRingSize];
    AfHistoryEntry af[kRingSize];
    AwbExifEntry awbExif[kRingSize];
    AfExifEntry afExif[kRingSize];
    AwbDebugBlock awbDebug;
    uint8_t mQAFCusCapInfo[4436];
    uint8_t mQAECCusCapInfo[28172];
    uint8_t mQAWBCusCapInfo[53878];
};
static_assert(sizeof(debug_3A_info) == 106441);
static_assert(offsetof(debug_3A_info, awbGains) == 10284 && offsetof(debug_3A_info, af) == 10764);
static_assert(offsetof(debug_3A_info, awbExif) == 12264 && offsetof(debug_3A_info, afExif) == 13464);
static_assert(offsetof(debug_3A_info, awbDebug) == 18744 &&
              offsetof(debug_3A_info, mQAECCusCapInfo) == 24391);

// One frame's 3A state, as the status service receives it.
struct KIV_PACKED Mcs3AHistoryRecord {
    struct KIV_PACKED LabelledValue {
        char label[14];
        char terminator;
        uint32_t value;
    };

    int32_t controlLightValue;
    uint32_t exposureTimeMs;
    float linearGain;
    uint32_t aecControlWord;
    float averageLuma;
    uint8_t aecSettled;
    uint8_t faceCount;
    int32_t lightValue;
    uint32_t flickerGain;
    uint32_t flickerShutter;
    PlatformWords<38> haec;
    AwbGainEntry awbGains;
    uint16_t afShortWord;
    PlatformWords<5> afLensWords;
    uint8_t afMark;
    AfdPair firstAfdPair;
    AfExifEntry afExif;
    int32_t historyMark;
    int32_t sensorModeIndex;
    float waveDepth;
    float beforeFilter;
    float afterFilter;
    char sensorName[14];
    char sensorNameTerminator;
    uint16_t laserDistance;
    AwbEntryList awbEntries;
    LabelledValue awbValues[5];
};
static_assert(sizeof(Mcs3AHistoryRecord) == 581);
static_assert(offsetof(Mcs3AHistoryRecord, awbGains) == 186 && offsetof(Mcs3AHistoryRecord, afExif) == 233);
static_assert(offsetof(Mcs3AHistoryRecord, sensorName) == 429 &&
              offsetof(Mcs3AHistoryRecord, awbValues) == 486);

struct KIV_PACKED AwbPhaseDetectionEntry {
    static constexpr size_t kMatrixCount = 3;

    AwbGainEntry gains;
    uint32_t controlWord;
    uint32_t entryCount;
    uint32_t middleEntryThird;
    PlatformWords<AwbEntryList::kCapacity> entryFirst;
    PlatformWords<AwbEntryList::kCapacity> entrySecond;
    PlatformWords<kAwbLabelCount> labelledValues;
    uint8_t reserved92[4];
    uint8_t matrixFlags[kMatrixCount];
    PlatformWords<9> matrices[kMatrixCount];
    PlatformWords<3> matrixVectors[kMatrixCount];
};
static_assert(sizeof(AwbPhaseDetectionEntry) == 243 && offsetof(AwbPhaseDetectionEntry, matrixFlags) == 96);

// The 3A state of the two frames of a phase-detection measurement.
struct KIV_PACKED debug_3A_infoPD {
    int32_t values[2];
    AecHistoryEntry aec[2];
    AwbPhaseDetectionEntry awb[2];
    AfHistoryEntry af[2];
};
static_assert(offsetof(debug_3A_infoPD, awb) == 692 && offsetof(debug_3A_infoPD, af) == 1178);
