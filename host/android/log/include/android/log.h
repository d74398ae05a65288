#pragma once

#include <cstdint>

enum android_LogPriority {
    ANDROID_LOG_VERBOSE = 2,
    ANDROID_LOG_DEBUG,
    ANDROID_LOG_INFO,
    ANDROID_LOG_WARN,
    ANDROID_LOG_ERROR,
    ANDROID_LOG_FATAL,
};

extern "C" {

__attribute__((format(printf, 3, 4))) int __android_log_print(int priority, const char* tag,
                                                              const char* format, ...);
int __android_log_write(int priority, const char* tag, const char* text);
__attribute__((noreturn, format(printf, 3, 4))) void
__android_log_assert(const char* condition, const char* tag, const char* format, ...);
// Answers the previous minimum.
int32_t __android_log_set_minimum_priority(int32_t priority);
}
