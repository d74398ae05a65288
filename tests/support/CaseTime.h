// How long a case may run, and what becomes of one that runs out of time. Every case runs in a process of its
// own, so the process's own clock is the case's.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Testing {

// The time limit on one case, in seconds: the seconds in KIV_TEST_TIMEOUT, or else the build's, which ctest
// holds each case to. Nothing when KIV_TEST_TIMEOUT is set to no number of seconds above 0.
std::optional<double> CaseTimeLimit();

// What a program that cannot read KIV_TEST_TIMEOUT says before it ends.
std::string TimeLimitRefusal();

// The exit status of a case that ran out of time.
constexpr int kRanOutOfTime = 124;

// From now on this process runs the case that `name` names. A sixth of its time limit before that runs out,
// the process prints where each of its threads stands and ends with kRanOutOfTime, before anything can end it
// without a word: unless a debugger holds it then.
void WatchTheCase(const std::string& name);

// When a wait that starts now gives up: a third of the time limit later, and never later than three quarters
// into the case, so that however many waits fail in a row, the case still reports them before its watchdog
// ends it.
std::chrono::steady_clock::time_point WaitDeadline();

}  // namespace Testing
