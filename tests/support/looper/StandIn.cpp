/*
 * Drives the host's own clock, so that a test passes a moment by moving time rather than by
 * sleeping.
 */
#include <algorithm>

#include "host/android/utils/LooperClock.h"
#include "tests/support/LooperClock.h"

namespace Testing::LooperClock {

using namespace std::chrono_literals;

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

Moment Now()
{
    return Host::LooperClock::Now();
}

void PassBy(Moment moment)
{
    // A moment already past gives a step of 0 ns, never a negative one.
    Advance(std::max<std::chrono::nanoseconds>(moment - Now(), 0ns));
}

// Tries the condition 1 ns before the moment and again at it, so the clock must not be past the
// moment yet.
testing::AssertionResult HoldsFrom(Moment moment, const std::function<bool()>& condition)
{
    PassBy(moment - 1ns);
    if (condition()) {
        return testing::AssertionFailure() << "holds already 1 ns before the moment";
    }
    PassBy(moment);
    if (!condition()) {
        return testing::AssertionFailure() << "does not hold at the moment";
    }
    return testing::AssertionSuccess();
}

}  // namespace Testing::LooperClock
