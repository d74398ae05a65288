// A buffer of the maker's camera-buffer library.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Attributes.h"

namespace ZqCamera {

// Slot order is binding. There is no destructor among the slots: the shared pointer knows the real type.
class KIV_EXPORT ICameraBuffer {
public:
    // The return flag of a buffer that has to go back to its pool when a frame lets go of it.
    static constexpr int kReturnToPool = 1;

    /* 0 */ virtual uint32_t GetWidth() const = 0;
    /* 1 */ virtual uint32_t GetHeight() const = 0;
    /* 2 */ virtual uint32_t GetSize() const = 0;
    /* 3 */ virtual uint32_t GetStride() const = 0;
    /* 4 */ virtual uint32_t GetSliceHeight() const = 0;
    /* 5 */ virtual void Unused5() {}
    /* 6 */ virtual uint32_t GetFormat() const = 0;
    /* 7 */ virtual int GetShareFd() const = 0;
    /* 8 */ virtual void* GetAddress() const = 0;  // null when unmapped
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
    /* 20 */ virtual void Unused20() {}
    /* 21 */ virtual void Unused21() {}
    /* 22 */ virtual void Unused22() {}
    /* 23 */ virtual void Unused23() {}
    /* 24 */ virtual void Unused24() {}
    /* 25 */ virtual void Unused25() {}
    /* 26 */ virtual void Unused26() {}
    /* 27 */ virtual void Unused27() {}
    /* 28 */ virtual void Unused28() {}
    /* 29 */ virtual void Unused29() {}
    /* 30 */ virtual void Unused30() {}
    /* 31 */ virtual void Unused31() {}
    /* 32 */ virtual void Unused32() {}
    /* 33 */ virtual void Unused33() {}
    /* 34 */ virtual void Unused34() {}
    /* 35 */ virtual void SetReturnFlag(int flag) = 0;
    /* 36 */ virtual int GetReturnFlag() const = 0;

protected:
    ~ICameraBuffer() = default;
};

using CameraBufferPtr = std::shared_ptr<ICameraBuffer>;
using CameraBuffers = std::vector<CameraBufferPtr>;

// Plain bytes: such a buffer's width is its length, and its height 1.
inline constexpr uint32_t kBlobFormat = 257;

}  // namespace ZqCamera
