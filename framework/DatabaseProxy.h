/*
 * Declares a store of typed values that are found by a 32-bit id, together with the ids in use.
 * Setters take a value and getters write through a reference, so a caller has to give its variable
 * a default before it asks. The placeholder methods keep the used ones at their slots.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Attributes.h"
#include "framework/records/Geometry.h"

namespace VmKiv {

namespace DatabaseId {
// In hexadecimal this is 0x423C, well apart from the ids around 0x8400.
inline constexpr uint32_t kMacroState = 16956;
// The product name has two ids, this and the next.
inline constexpr uint32_t kProductName = 0x8403;
inline constexpr uint32_t kProductNameCopy = 0x8404;
inline constexpr uint32_t kSensorPosition = 0x8416;
inline constexpr uint32_t kFrontPreCaptureForbidden = 0x8430;
// The same as 0x8438, so it belongs with the 0x84xx ids above.
inline constexpr uint32_t kStreamingSizes = 33848;
// The top bit is set, which is why ids are uint32_t: the value does not fit in an int32_t.
inline constexpr uint32_t kVideoBokehMultiCameraInfo = 0xC000012D;
inline constexpr uint32_t kLowMemoryVideo = 0xC0000138;
}  // namespace DatabaseId

// A session's store of values by id. Slot order is binding. A getter leaves its output alone when the id
// holds nothing.
class KIV_EXPORT IDatabaseProxy {
public:
    // Counts as slots 0 and 1, so SetInt32 follows at 2.
    virtual ~IDatabaseProxy() = default;
    /* 2 */ virtual void SetInt32(uint32_t id, int32_t value) = 0;
    /* 3 */ virtual void Unused3() {}
    /* 4 */ virtual void Unused4() {}
    /* 5 */ virtual void Unused5() {}
    /* 6 */ virtual void SetString(uint32_t id, const std::string& value) = 0;
    /* 7 */ virtual void Unused7() {}
    /* 8 */ virtual void Unused8() {}
    /* 9 */ virtual void Unused9() {}
    /* 10 */ virtual void Unused10() {}
    /* 11 */ virtual void Unused11() {}
    /* 12 */ virtual void SetByte(uint32_t id, uint8_t value) = 0;
    /* 13 */ virtual void GetByte(uint32_t id, uint8_t& value) = 0;
    /* 14 */ virtual void GetInt32(uint32_t id, int32_t& value) = 0;
    /* 15 */ virtual void Unused15() {}
    /* 16 */ virtual void GetSizeMap(uint32_t id, std::map<uint32_t, SizeItem>& sizes) = 0;
    /* 17 */ virtual void Unused17() {}
    /* 18 */ virtual void Unused18() {}
    /* 19 */ virtual void Unused19() {}
    /* 20 */ virtual void Unused20() {}
    /* 21 */ virtual void Unused21() {}
    /* 22 */ virtual void Unused22() {}
    /* 23 */ virtual void Unused23() {}
    /* 24 */ virtual void Unused24() {}
    /* 25 */ virtual void GetByteArray(uint32_t id, uint32_t& count, uint8_t*& data) = 0;
};

}  // namespace VmKiv
