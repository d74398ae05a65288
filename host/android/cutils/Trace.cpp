#include <atomic>

#include <cutils/trace.h>

#include "host/android/cutils/TraceControl.h"

namespace {
std::atomic<bool> g_enabled{true};
}

void atrace_set_tracing_enabled(bool enabled)
{
    g_enabled = enabled;
}

bool Host::Trace::IsEnabled()
{
    return g_enabled;
}
