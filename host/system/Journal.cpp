/*
 * Formats notes and hands them to one sink, which a mutex guards together with its calls.
 */
#include "host/system/Journal.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "host/Immortal.h"

namespace Host::Journal {

namespace {

struct Output {
    std::mutex mutex;
    std::function<void(const std::string&)> sink;
};

std::atomic<bool> g_hasSink{false};

}  // namespace

void Note(const char* format, ...)
{
    // Spares the formatting and the mutex when nobody listens.
    if (!HasSink()) {
        return;
    }
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(text, sizeof(text), format, arguments);
    va_end(arguments);

    auto& output = Immortal<Output>();
    const std::lock_guard lock(output.mutex);
    // Asked again under the lock, as the sink may have gone since the first look.
    if (output.sink) {
        // Called with the mutex held, so a sink that writes a note itself would block forever.
        output.sink(text);
    }
}

void SetSink(std::function<void(const std::string&)> sink)
{
    auto& output = Immortal<Output>();
    const std::lock_guard lock(output.mutex);
    g_hasSink = static_cast<bool>(sink);
    output.sink = std::move(sink);
}

bool HasSink()
{
    return g_hasSink.load(std::memory_order_relaxed);
}

}  // namespace Host::Journal
