// Logging. Every line starts with "function<line>: " and goes out under the `kLogTag` in scope, which each
// source file declares from LogTags.h. Formats are checked by the compiler, and a line below the minimum
// priority is dropped before it is formatted.
#pragma once

#include <android/log.h>

#include "LogTags.h"

namespace Kiv {

constexpr const char* FileBaseName(const char* path)
{
    const char* name = path;
    for (; *path != '\0'; ++path) {
        if (*path == '/') {
            name = path + 1;
        }
    }
    return name;
}

// The origin of a line. A helper takes `LogSite site = LogSite::Caller()` to log as its caller.
struct LogSite {
    const char* function;
    int line;
    const char* path;

    static constexpr LogSite Caller(const char* function = __builtin_FUNCTION(), int line = __builtin_LINE(),
                                    const char* path = __builtin_FILE())
    {
        return {function, line, path};
    }
};

}  // namespace Kiv

constexpr const char* KivLogName(const char* function)
{
    return function;
}

// Makes the rest of a block log under an operation's name. For the steps and lambdas of a long operation,
// whose lines are searched for by that name.
#define KIV_LOG_AS(operation) static constexpr auto KivLogName = [](const char*) { return operation; }

// The name under which this block logs.
#define KIV_FUNC KivLogName(static_cast<const char*>(__func__))
#define KIV_HERE (::Kiv::LogSite{KIV_FUNC, __LINE__, __FILE_NAME__})

#define KIV_LOG_AT(site, priority, format, ...)                                                              \
    __android_log_print(priority, kLogTag, "%s<%d>: " format, (site).function,                               \
                        (site).line __VA_OPT__(, ) __VA_ARGS__)

#define KIV_LOGD(...) KIV_LOG_AT(KIV_HERE, ANDROID_LOG_DEBUG, __VA_ARGS__)
#define KIV_LOGI(...) KIV_LOG_AT(KIV_HERE, ANDROID_LOG_INFO, __VA_ARGS__)
#define KIV_LOGW(...) KIV_LOG_AT(KIV_HERE, ANDROID_LOG_WARN, __VA_ARGS__)
#define KIV_LOGE(...) KIV_LOG_AT(KIV_HERE, ANDROID_LOG_ERROR, __VA_ARGS__)
// Reports at fatal priority. The process goes on.
#define KIV_LOGF(...) KIV_LOG_AT(KIV_HERE, ANDROID_LOG_FATAL, __VA_ARGS__)

// The long form: "function<line>: file:line  text".
#define KIV_FILE_LOG_AT(site, priority, format, ...)                                                         \
    KIV_LOG_AT(site, priority, "%s:%d  " format, ::Kiv::FileBaseName((site).path),                           \
               (site).line __VA_OPT__(, ) __VA_ARGS__)

#define KIV_FILE_LOGD(...) KIV_FILE_LOG_AT(KIV_HERE, ANDROID_LOG_DEBUG, __VA_ARGS__)
#define KIV_FILE_LOGI(...) KIV_FILE_LOG_AT(KIV_HERE, ANDROID_LOG_INFO, __VA_ARGS__)
#define KIV_FILE_LOGW(...) KIV_FILE_LOG_AT(KIV_HERE, ANDROID_LOG_WARN, __VA_ARGS__)
#define KIV_FILE_LOGE(...) KIV_FILE_LOG_AT(KIV_HERE, ANDROID_LOG_ERROR, __VA_ARGS__)

// The line of a guard clause, for when its text is not the code's own.
#define KIV_LOG_GUARD(condition, result) KIV_LOGW("%s is true, return %s!", condition, result)
#define KIV_FILE_LOG_GUARD(condition, result) KIV_FILE_LOGW("%s is true, return %s!", condition, result)

#define KIV_RETURN_IF(condition, result)                                                                     \
    do {                                                                                                     \
        if (condition) {                                                                                     \
            KIV_LOG_GUARD(#condition, #result);                                                              \
            return result;                                                                                   \
        }                                                                                                    \
    } while (false)

#define KIV_FILE_RETURN_IF(condition, result)                                                                \
    do {                                                                                                     \
        if (condition) {                                                                                     \
            KIV_FILE_LOG_GUARD(#condition, #result);                                                         \
            return result;                                                                                   \
        }                                                                                                    \
    } while (false)

#define KIV_RETURN_VOID_IF(condition)                                                                        \
    do {                                                                                                     \
        if (condition) {                                                                                     \
            KIV_LOGW("%s is true!", #condition);                                                             \
            return;                                                                                          \
        }                                                                                                    \
    } while (false)

// Runs a secure C call (memcpy_s, memset_s, ...) whose failure is logged and does not stop the work.
#define KIV_LOG_IF_FAILED(call)                                                                              \
    do {                                                                                                     \
        if (const int kivError = (call); kivError != 0) {                                                    \
            KIV_LOGW("%s(%d):: return error(%d)", KIV_FUNC, __LINE__, kivError);                             \
        }                                                                                                    \
    } while (false)
