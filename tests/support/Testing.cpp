/*
 * Keeps two process-wide records for the tests, the formatted log lines and the journal's calls,
 * and runs the test program. The entry point sets the recording functions as sinks before it boots
 * the phone, so what the boot writes is recorded too. Recording, reading and clearing share one
 * mutex, and readers get copies, so other threads may go on logging while a test looks. The cases
 * run in this process unless the selection asks for processes of their own.
 */
#include "tests/support/Testing.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <thread>

#include <android/log.h>

#include "host/Immortal.h"
#include "host/android/log/LogControl.h"
#include "host/system/Journal.h"
#include "host/system/Phone.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/CaseTime.h"
#include "tests/support/EachCase.h"

namespace Testing {

namespace {

struct History {
    std::mutex mutex;
    std::vector<std::string> lines;
    std::vector<std::string> calls;
};

void RecordLine(Host::Log::Line line)
{
    // The part from "<" through ">" is cut and ": " stays, so "Init<12>: fail" becomes "Init:
    // fail". Text without both marks in that order is kept as it is.
    const size_t open = line.text.find('<');
    const size_t close = line.text.find(">: ");
    if (open < close && close != std::string::npos) {
        line.text.erase(open, close + 1 - open);
    }
    auto& history = Host::Immortal<History>();
    const std::lock_guard lock(history.mutex);
    history.lines.push_back(Host::Log::Format(line));
}

void RecordCall(const std::string& call)
{
    auto& history = Host::Immortal<History>();
    const std::lock_guard lock(history.mutex);
    history.calls.push_back(call);
}

class LogPrinter : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& test) override
    {
        constexpr size_t kMostLines = 200;
        if (test.result()->Failed()) {
            const auto lines = LogLines();
            // Starts 200 lines before the end: at 50 of 250 lines. The min keeps the unsigned
            // difference from wrapping when there are fewer.
            for (size_t i = lines.size() - std::min(lines.size(), kMostLines); i < lines.size(); ++i) {
                printf("  log: %s\n", lines[i].c_str());
            }
        }
    }
};

}  // namespace

std::vector<std::string> LogLines()
{
    auto& history = Host::Immortal<History>();
    const std::lock_guard lock(history.mutex);
    return history.lines;
}

size_t CountLogged(std::string_view part)
{
    const auto lines = LogLines();
    return std::count_if(lines.begin(), lines.end(),
                         [part](const auto& line) { return line.find(part) != std::string::npos; });
}

testing::AssertionResult Logged(std::string_view part)
{
    const size_t count = CountLogged(part);
    // The count is attached to success too, so a failing EXPECT_FALSE shows it.
    return testing::AssertionResult(count > 0) << count << " log lines hold \"" << std::string(part) << '"';
}

std::vector<std::string> Calls(std::string_view prefix)
{
    auto& history = Host::Immortal<History>();
    const std::lock_guard lock(history.mutex);
    std::vector<std::string> calls;
    std::copy_if(history.calls.begin(), history.calls.end(), std::back_inserter(calls),
                 [prefix](const auto& call) { return call.starts_with(prefix); });
    return calls;
}

void ForgetHistory()
{
    auto& history = Host::Immortal<History>();
    const std::lock_guard lock(history.mutex);
    history.lines.clear();
    history.calls.clear();
}

testing::AssertionResult Eventually(const std::function<bool()>& condition)
{
    using namespace std::chrono;
    const auto start = steady_clock::now();
    const auto deadline = WaitDeadline();
    // The condition is tried before the deadline is looked at, so one that holds already passes at
    // once.
    while (!condition()) {
        if (steady_clock::now() > deadline) {
            return testing::AssertionFailure()
                   << "it did not hold in " << duration<double>(steady_clock::now() - start).count() << " s";
        }
        std::this_thread::sleep_for(200us);
    }
    return testing::AssertionSuccess();
}

size_t CountAllocations(const std::function<void()>& work)
{
    const int priority = __android_log_set_minimum_priority(ANDROID_LOG_ERROR);
    // The sink goes before the first count and returns after the second, since RecordCall
    // allocates on the calling thread and would be counted.
    Host::Journal::SetSink(nullptr);
    const size_t before = AllocationsOfThisThread();
    work();
    const size_t count = AllocationsOfThisThread() - before;
    Host::Journal::SetSink(RecordCall);
    __android_log_set_minimum_priority(priority);
    return count;
}

}  // namespace Testing

int main(int argc, char** argv)
{
    // Copied first, because InitGoogleMock takes the flags it knows out of argv.
    const std::vector<std::string> arguments(argv, argv + argc);
    testing::InitGoogleMock(&argc, argv);
    if (const auto selection = Testing::CasesForProcessesOfTheirOwn(); !selection.cases.empty()) {
        return Testing::RunEachInAProcessOfItsOwn(selection, arguments);
    }
    if (!Testing::CaseTimeLimit()) {
        std::fprintf(stderr, "%s\n", Testing::TimeLimitRefusal().c_str());
        return 1;
    }
    Testing::WatchTheCase(GTEST_FLAG_GET(filter));
    // gtest owns an appended listener and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new Testing::LogPrinter);
    Host::Log::SetSink(Testing::RecordLine);
    Host::Journal::SetSink(Testing::RecordCall);
    Host::Phone::Boot();
    return RUN_ALL_TESTS();
}
