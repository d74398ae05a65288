#pragma once

#include <cstddef>
#include <cstdint>

// One item of a factory test, as the factory-test library takes it. A text that fills its field is not
// terminated.
struct FactoryTestRecord {
    int32_t counters[4];
    int32_t itemId;
    int32_t reserved20;
    char result[8];
    char station[8];
    char deviceInfo[20];
    char time[20];
    char deviceName[32];
    char testName[32];
    char value[64];
    char minThreshold[64];
    char maxThreshold[64];
    char shortNote[32];
    char longNote[512];
    uint8_t reserved880[3308];
};
static_assert(sizeof(FactoryTestRecord) == 4188 && offsetof(FactoryTestRecord, deviceInfo) == 40 &&
              offsetof(FactoryTestRecord, testName) == 112 && offsetof(FactoryTestRecord, longNote) == 368);
