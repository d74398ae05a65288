#pragma once

extern "C" void atrace_set_tracing_enabled(bool enabled);
