// The maker's NV-item library.
#pragma once

#include <cstdint>

enum NvOperation : int32_t { NV_WRITE, NV_READ };

// 0 is success.
extern "C" int zqvoOperaNVWR(NvOperation operation, uint32_t item, const char* name, uint32_t size,
                             void* buffer);
