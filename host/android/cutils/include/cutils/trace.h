#pragma once

#include <cstdint>

#define ATRACE_TAG_CAMERA (1 << 10)

extern "C" {

void atrace_set_tracing_enabled(bool enabled);
uint64_t atrace_get_enabled_tags();
void atrace_begin(uint64_t tag, const char* section);
void atrace_end(uint64_t tag);
}
