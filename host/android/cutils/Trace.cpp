#include <atomic>

#include <cutils/trace.h>

#include "host/android/cutils/TraceControl.h"
#include "host/system/Journal.h"

namespace {
std::atomic<bool> g_enabled{true};
}

void atrace_set_tracing_enabled(bool enabled)
{
    g_enabled = enabled;
}

uint64_t atrace_get_enabled_tags()
{
    return g_enabled ? ATRACE_TAG_CAMERA : 0;
}

void atrace_begin(uint64_t, const char* section)
{
    Host::Journal::Note("Trace.Begin(%s)", section);
}

void atrace_end(uint64_t)
{
    Host::Journal::Note("Trace.End()");
}

bool Host::Trace::IsEnabled()
{
    return g_enabled;
}
