// What every test has at hand. Each case starts in a new process, on a freshly booted phone, with the log and
// the journal being recorded. The log of a failed case is printed.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Testing {

// The lines so far, without their line numbers: "E KIVMid: Init: KIVProxy init server fail.". A null tag
// shows as "-".
std::vector<std::string> LogLines();
size_t CountLogged(std::string_view part);
testing::AssertionResult Logged(std::string_view part);

// The journal's notes so far that start with the prefix.
std::vector<std::string> Calls(std::string_view prefix = "");

// Empties both records.
void ForgetHistory();

// Waits until the condition holds. Fails, saying how long it waited, only after a time that no healthy run
// needs, and well inside the case's time limit.
testing::AssertionResult Eventually(const std::function<bool()>& condition);

// The condition that the future has its value, for Eventually.
template <typename Future>
std::function<bool()> Ready(const Future& future)
{
    return [&future] { return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
}
// A future that is gone before the wait would leave it nothing to read.
template <typename Future>
std::function<bool()> Ready(const Future&& future) = delete;

// How often the calling thread allocates while `work` runs. Debug logging and the journal are off meanwhile.
size_t CountAllocations(const std::function<void()>& work);

}  // namespace Testing
