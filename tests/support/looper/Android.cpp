// Android's own looper reads the system's monotonic clock, as steady_clock does.
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "tests/support/LooperClock.h"
#include "tests/support/Testing.h"

namespace Testing::LooperClock {
namespace {

using namespace std::chrono_literals;

// How long past a moment PassBy waits. Nothing here tells when the looper's thread has run a message that
// fell due, so a check that something did not happen waits for it a little. An idle thread runs a due
// message within milliseconds. A loaded machine may run it later still: the check then misses a fault, but
// it never reports one that is not there.
constexpr auto kRunMargin = 100ms;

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

Moment Now()
{
    return std::chrono::steady_clock::now();
}

void PassBy(Moment moment)
{
    std::this_thread::sleep_until(moment + kRunMargin);
}

// The looper runs a message no sooner than it is due. Its clock is read after the condition is seen to
// hold, so a reading before the moment proves that the condition held too early.
testing::AssertionResult HoldsFrom(Moment moment, const std::function<bool()>& condition)
{
    if (auto held = Eventually(condition); !held) {
        return held;
    }
    if (const auto early = moment - Now(); early > 0ns) {
        return testing::AssertionFailure()
               << "holds already " << std::chrono::nanoseconds(early).count() << " ns before the moment";
    }
    return testing::AssertionSuccess();
}

}  // namespace Testing::LooperClock
