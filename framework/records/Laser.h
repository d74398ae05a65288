#pragma once

#include <cstddef>
#include <cstdint>

// The adapter knows, and writes, only the start of this record.
struct ZqLaserInfo {
    uint16_t distance;
    uint8_t reserved2[20];
    uint8_t flag;  // cleared by every query
};
static_assert(offsetof(ZqLaserInfo, flag) == 22);

// When the near points of a multi-point reading outweigh the others.
struct MacroMultiLaserCondition {
    int32_t minNearPoints;  // 0 asks for the defaults of this field and the next
    int32_t minQuality;
    int32_t nearDistance;
};
static_assert(sizeof(MacroMultiLaserCondition) == 12);
