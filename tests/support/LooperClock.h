// The looper's clock, for the cases that hold or move it. The stand-in looper's clock can be frozen and
// moved, and its polls made to fail. Android's own looper keeps real time, so a case that moves it skips
// there.
#pragma once

#include <chrono>

namespace Testing::LooperClock {

// Whether the clock can be moved and the polls made to fail.
bool Movable();

// Freezes the clock where it can be moved. Elsewhere it keeps real time, and a case that moves nothing ends
// long before the first of the manager's delays.
void Hold();

// Where the clock can be moved: returns once every message that is due by then has run.
void Advance(std::chrono::nanoseconds time);

// Where the clock can be moved: from now on a poll with nothing due answers POLL_ERROR.
void FailPolls();

}  // namespace Testing::LooperClock

// The first line of a case that must move the looper's clock or make its polls fail; `what` says which.
#define SKIP_UNLESS_THE_LOOPER_CLOCK_MOVES(what)                                                             \
    if (::Testing::LooperClock::Movable()) {                                                                 \
    } else                                                                                                   \
        GTEST_SKIP() << (what) << ", which Android's own looper does not let a test do"
