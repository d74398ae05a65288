// The clock of every looper. It follows real time until it is frozen.
#pragma once

#include <chrono>

namespace Host::LooperClock {

void Freeze();

// The reading by which messages fall due.
std::chrono::steady_clock::time_point Now();

// Returns once every message that is due by then has run.
void Advance(std::chrono::nanoseconds time);

// From now on a poll with nothing due answers POLL_ERROR, also one that is already waiting.
void FailPolls();

}  // namespace Host::LooperClock
