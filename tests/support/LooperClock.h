// The looper's clock, for the cases that hold or move it. The stand-in looper's clock can be frozen and
// moved, and its polls made to fail. Android's own looper keeps real time, so a case that moves it skips
// there, unless it only waits for moments that come soon: those it passes in real time.
#pragma once

#include <chrono>
#include <functional>

#include <gtest/gtest.h>

namespace Testing::LooperClock {

// A reading of the looper's clock. Android's looper and steady_clock read the same monotonic clock.
using Moment = std::chrono::steady_clock::time_point;

// Whether the clock can be moved and the polls made to fail.
bool Movable();

// Freezes the clock where it can be moved. Elsewhere it keeps real time, and a case that moves nothing ends
// long before the first of the manager's delays.
void Hold();

// Where the clock can be moved: returns once every message that is due by then has run.
void Advance(std::chrono::nanoseconds time);

// Where the clock can be moved: from now on a poll with nothing due answers POLL_ERROR.
void FailPolls();

// The clock's reading. Where the clock can be moved: as it was held and moved.
Moment Now();

// For a check that something has not happened by the moment: take the moment after the call that would
// have made it due. Where the clock can be moved, it is moved there, and every message that is due by then
// has run. On Android's own looper this waits in real time until the moment, and a little longer: see
// looper/Android.cpp.
void PassBy(Moment moment);

// For a check that something happens at the moment and not before: take the moment before the call that
// makes it due. Where the clock can be moved: the condition does not hold 1 ns before the moment, and holds
// at it. On Android's own looper: the condition comes to hold, and not before the moment. Once it holds, it
// must go on holding.
testing::AssertionResult HoldsFrom(Moment moment, const std::function<bool()>& condition);

}  // namespace Testing::LooperClock

// The first line of a case that must move the looper's clock or make its polls fail; `what` says which.
#define SKIP_UNLESS_THE_LOOPER_CLOCK_MOVES(what)                                                             \
    if (::Testing::LooperClock::Movable()) {                                                                 \
    } else                                                                                                   \
        GTEST_SKIP() << (what) << ", which Android's own looper does not let a test do"
