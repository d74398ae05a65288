#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include <android/log.h>

#include "host/Immortal.h"
#include "host/android/log/LogControl.h"

namespace {

constexpr size_t kLineSize = 1024;

std::atomic<int> g_minimumPriority{ANDROID_LOG_VERBOSE};

struct Output {
    std::mutex mutex;
    std::function<void(const Host::Log::Line&)> sink;
};

}  // namespace

int __android_log_write(int priority, const char* tag, const char* text)
{
    if (priority < Host::Log::MinimumPriority()) {
        return 0;
    }
    auto& output = Host::Immortal<Output>();
    const std::lock_guard lock(output.mutex);
    if (output.sink) {
        output.sink({priority, tag != nullptr ? std::optional<std::string>(tag) : std::nullopt, text});
    }
    return 1;
}

int __android_log_print(int priority, const char* tag, const char* format, ...)
{
    if (priority < g_minimumPriority.load(std::memory_order_relaxed)) {
        return 0;
    }
    char text[kLineSize];
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(text, sizeof(text), format, arguments);
    va_end(arguments);
    return __android_log_write(priority, tag, text);
}

void __android_log_assert(const char*, const char*, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    vfprintf(stderr, format, arguments);
    va_end(arguments);
    abort();
}

int32_t __android_log_set_minimum_priority(int32_t priority)
{
    return g_minimumPriority.exchange(priority);
}

namespace Host::Log {

void SetSink(std::function<void(const Line&)> sink)
{
    auto& output = Immortal<Output>();
    const std::lock_guard lock(output.mutex);
    output.sink = std::move(sink);
}

int MinimumPriority()
{
    return g_minimumPriority;
}

std::string Format(const Line& line)
{
    const char letter = "??VDIWEF"[std::clamp<int>(line.priority, 0, ANDROID_LOG_FATAL)];
    return letter + (' ' + line.tag.value_or("-")) + ": " + line.text;
}

}  // namespace Host::Log
