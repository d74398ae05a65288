// The entries of liboeminfo.so, the way to the OEM-information partition. Each answers 0 for success.
#pragma once

#include <cstdint>

enum oeminfo_type : int32_t {};

extern "C" {

int rmt_oeminfo_get_info(oeminfo_type id, uint32_t* blocks, uint32_t* size);
int rmt_oeminfo_read(oeminfo_type id, uint32_t size, void* buffer);
int rmt_oeminfo_write(oeminfo_type id, uint32_t size, const void* buffer);

// The same for one of the sub-records that share an id.
int rmt_oeminfo_get_info_for_reused(oeminfo_type id, int subId, uint32_t* size);
int rmt_oeminfo_read_for_reused(oeminfo_type id, int subId, uint32_t size, void* buffer);
int rmt_oeminfo_write_for_reused(oeminfo_type id, int subId, uint32_t size, const void* buffer);
}
