#pragma once

#include <cstdint>

#define PROPERTY_VALUE_MAX 92

extern "C" {

// `value` holds PROPERTY_VALUE_MAX bytes. An empty property counts as unset. Answers the length.
int property_get(const char* key, char* value, const char* fallback);
int8_t property_get_bool(const char* key, int8_t fallback);
int32_t property_get_int32(const char* key, int32_t fallback);
int property_set(const char* key, const char* value);
}
