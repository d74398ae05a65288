// Android's own looper reads the system's monotonic clock.
#include <cstdio>
#include <cstdlib>

#include "tests/support/LooperClock.h"

namespace Testing::LooperClock {
namespace {

// A case that gets here lacks its skip.
[[noreturn]] void Refuse(const char* what)
{
    std::fprintf(stderr, "%s: Android's own looper keeps real time, so this case should have skipped\n",
                 what);
    std::abort();
}

}  // namespace

bool Movable()
{
    return false;
}

void Hold() {}

void Advance(std::chrono::nanoseconds)
{
    Refuse("LooperClock::Advance");
}

void FailPolls()
{
    Refuse("LooperClock::FailPolls");
}

}  // namespace Testing::LooperClock
