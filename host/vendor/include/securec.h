// Size-bounded C functions. A copy or fill that does not fit writes nothing.
#pragma once

#include <cstddef>

using errno_t = int;
#define EOK 0

extern "C" {

errno_t memcpy_s(void* destination, size_t destinationSize, const void* source, size_t count);
errno_t memset_s(void* destination, size_t destinationSize, int value, size_t count);
errno_t strcat_s(char* destination, size_t destinationSize, const char* source);

// Both answer the length written, or -1 when the text does not fit.
__attribute__((format(printf, 3, 4))) int sprintf_s(char* destination, size_t destinationSize,
                                                    const char* format, ...);
__attribute__((format(printf, 4, 5))) int snprintf_s(char* destination, size_t destinationSize, size_t count,
                                                     const char* format, ...);

// Answers the number of values parsed. This stand-in takes numeric conversions only.
__attribute__((format(scanf, 2, 3))) int sscanf_s(const char* text, const char* format, ...);
}
