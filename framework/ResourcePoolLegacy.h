// The legacy resource-pool library, which is opened at run time. Slot order is binding.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Attributes.h"

class KIV_EXPORT ZSLBufSelectClient {
public:
    virtual ~ZSLBufSelectClient() = default;
    /* 2 */ virtual void Attach(int32_t cameraId) = 0;
    /* 3 */ virtual void Unused3() {}
    /* 4 */ virtual void Unused4() {}
    /* 5 */ virtual void Unused5() {}
    /* 6 */ virtual void CancelPreCapture() = 0;
    /* 7 */ virtual void Detach(int32_t cameraId) = 0;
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
    /* 18 */ virtual int32_t GetAFStatus() = 0;
};

class KIV_EXPORT ResourcePoolLegacy {
public:
    virtual ~ResourcePoolLegacy() = default;
    /* 2 */ virtual void Unused2() {}
    /* 3 */ virtual void Unused3() {}
    /* 4 */ virtual void Unused4() {}
    /* 5 */ virtual void Unused5() {}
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
    /* 18 */ virtual std::shared_ptr<ZSLBufSelectClient> GetZSLBufSelectClient() = 0;
    /* 19 */ virtual void Unused19() {}
    /* 20 */ virtual void ReleaseResourcePool(std::string name, void* handle) = 0;
};

inline constexpr char kResourcePoolLibrary[] = "libcamera_resource_pool.so";
inline constexpr char kResourcePoolEntry[] = "GetResourcePool";
using ResourcePoolFactory = ResourcePoolLegacy* (*)();
