#include "tests/base/calibration/CalibrationTest.h"

namespace {
std::string_view g_replaced;
const char* g_replacement = nullptr;
}  // namespace

void Testing::CalibrationTest::ReplaceLibrary(const char* name, const char* replacement)
{
    g_replaced = name;
    g_replacement = replacement;
}

// The linker sends the adapter's calls of dlopen here.
extern "C" void* __real_dlopen(const char* name, int flags);
extern "C" void* __wrap_dlopen(const char* name, int flags)
{
    return __real_dlopen(name != nullptr && name == g_replaced ? g_replacement : name, flags);
}
