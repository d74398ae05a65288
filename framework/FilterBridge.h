#pragma once

#include <cstdint>
#include <string>

#include "Attributes.h"

namespace VmKiv {

// A bridge's name is also its filter id.
namespace BridgeName {
inline constexpr char kPost[] = "PostPp";
inline constexpr char kFore[] = "ForePp";
inline constexpr char kStreamingFore[] = "StreamingForeIpp";
inline constexpr char kLivePhoto[] = "LivePhotoOffline";
}  // namespace BridgeName

// One of a session's filter bridges. Slot order is binding.
class KIV_EXPORT IFilterBridge {
public:
    virtual ~IFilterBridge() = default;
    /* 2 */ virtual void Unused2() {}
    /* 3 */ virtual void Unused3() {}
    /* 4 */ virtual int Start(int32_t streamId) = 0;
    /* 5 */ virtual int Stop(int32_t streamId) = 0;
    /* 6 */ virtual void Unused6() {}
    /* 7 */ virtual void Unused7() {}
    /* 8 */ virtual void Unused8() {}
    /* 9 */ virtual void Unused9() {}
    /* 10 */ virtual void Unused10() {}
    /* 11 */ virtual void Unused11() {}
    /* 12 */ virtual void Unused12() {}
    /* 13 */ virtual void Unused13() {}
    /* 14 */ virtual void Unused14() {}
    /* 15 */ virtual void Unused15() {}
    /* 16 */ virtual void Unused16() {}
    /* 17 */ virtual void Unused17() {}
    /* 18 */ virtual void Unused18() {}
    /* 19 */ virtual void Unused19() {}
    /* 20 */ virtual int32_t GetCameraId() = 0;
    /* 21 */ virtual std::string GetFilterId() = 0;
};

}  // namespace VmKiv
