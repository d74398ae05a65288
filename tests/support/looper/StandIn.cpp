#include "host/android/utils/LooperClock.h"
#include "tests/support/LooperClock.h"

namespace Testing::LooperClock {

bool Movable()
{
    return true;
}

void Hold()
{
    Host::LooperClock::Freeze();
}

void Advance(std::chrono::nanoseconds time)
{
    Host::LooperClock::Advance(time);
}

void FailPolls()
{
    Host::LooperClock::FailPolls();
}

}  // namespace Testing::LooperClock
