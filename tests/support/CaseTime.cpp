#include "tests/support/CaseTime.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <thread>

#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Testing {

namespace {

using Clock = std::chrono::steady_clock;

const Clock::time_point g_caseStart = Clock::now();

// A time as the clock counts it. Past a century, which no case waits for, the count would overflow.
Clock::duration Seconds(double seconds)
{
    constexpr double kCentury = 100 * 365.25 * 24 * 3600;
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(std::min(seconds, kCentury)));
}

Clock::time_point IntoTheCase(double share)
{
    return g_caseStart + Seconds(CaseTimeLimit().value_or(KIV_CASE_TIME_LIMIT) * share);
}

// Whether a debugger holds the process, whose user may keep it stopped for as long as they like.
bool BeingDebugged()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("TracerPid:")) {
            return std::stoi(line.substr(std::strlen("TracerPid:"))) != 0;
        }
    }
    return false;
}

// The thread that ends a case that runs out of time, which the process's end stops. Never destroyed, since
// it is needed while the process ends.
struct Watchdog {
    std::mutex mutex;
    std::condition_variable changed;
    bool exiting = false;
    pid_t process = 0;
    std::thread thread;
};

Watchdog& TheWatchdog()
{
    static Watchdog* const watchdog = new Watchdog;
    return *watchdog;
}

// Writes out what the case has printed so far, unless a thread of its own holds the stream.
void FlushUnlessHeld(FILE* stream)
{
    if (ftrylockfile(stream) == 0) {
        fflush_unlocked(stream);
        funlockfile(stream);
    }
}

// Prints the stack of each thread of this process, through the debugger that the build names. The debugger
// stops every thread while it reads them, and lets them go before it returns.
void ShowEachThreadsStack()
{
    const std::string debugger = KIV_DEBUGGER;
    if (debugger.empty()) {
        dprintf(STDOUT_FILENO, "This build has no debugger to show the threads' stacks with.\n");
        return;
    }
    // Lets the debugger attach where the system allows that only to a process's ancestors.
    prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY);
    const std::string process = std::to_string(getpid());
    const char* const arguments[] = {debugger.c_str(), "--batch", "--nx", "--quiet",
                                     // No symbols are fetched from anywhere: the program has its own.
                                     "-iex", "set debuginfod enabled off", "-p", process.c_str(), "-ex",
                                     "thread apply all backtrace", nullptr};
    posix_spawn_file_actions_t output;
    posix_spawn_file_actions_init(&output);
    posix_spawn_file_actions_adddup2(&output, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    if (posix_spawn(&pid, debugger.c_str(), &output, nullptr, const_cast<char* const*>(arguments), environ) !=
        0) {
        dprintf(STDOUT_FILENO, "%s could not be started to show the threads' stacks.\n", debugger.c_str());
    } else {
        int status = 0;
        waitpid(pid, &status, 0);
    }
    posix_spawn_file_actions_destroy(&output);
}

}  // namespace

std::string TimeLimitRefusal()
{
    return "KIV_TEST_TIMEOUT must be a number of seconds above 0, not \"" +
           std::string(std::getenv("KIV_TEST_TIMEOUT")) + "\".";
}

std::optional<double> CaseTimeLimit()
{
    const char* text = std::getenv("KIV_TEST_TIMEOUT");
    if (text == nullptr) {
        return KIV_CASE_TIME_LIMIT;
    }
    char* end = nullptr;
    const double seconds = std::strtod(text, &end);
    if (*text == '\0' || *end != '\0' || !std::isfinite(seconds) || seconds <= 0) {
        return std::nullopt;
    }
    return seconds;
}

void WatchTheCase(const std::string& name)
{
    const double limit = CaseTimeLimit().value_or(KIV_CASE_TIME_LIMIT);
    const Clock::time_point due = IntoTheCase(5.0 / 6);
    Watchdog& watchdog = TheWatchdog();
    watchdog.process = getpid();
    watchdog.thread = std::thread([name, limit, due, &watchdog] {
        {
            std::unique_lock lock(watchdog.mutex);
            if (watchdog.changed.wait_until(lock, due, [&watchdog] { return watchdog.exiting; })) {
                return;
            }
        }
        if (BeingDebugged()) {
            return;
        }
        // Written past the standard streams, which a thread of the case may hold as it hangs in a write.
        FlushUnlessHeld(stdout);
        FlushUnlessHeld(stderr);
        dprintf(
            STDOUT_FILENO,
            "\n[  TIMEOUT ] %s has run for %g s of its limit of %g s. Where each of its threads stands:\n",
            name.c_str(), limit * 5 / 6, limit);
        ShowEachThreadsStack();
        dprintf(STDOUT_FILENO, "[  TIMEOUT ] %s is ended.\n", name.c_str());
        std::_Exit(kRanOutOfTime);
    });
    // Registered after everything that the case's statics give back at exit, so that the watchdog still
    // watches that, and lets the thread sanitizer see a process with one thread at its end.
    std::atexit([] {
        Watchdog& watchdog = TheWatchdog();
        if (getpid() != watchdog.process) {
            // A copy of the process, in which the thread never ran.
            return;
        }
        {
            const std::lock_guard lock(watchdog.mutex);
            watchdog.exiting = true;
        }
        watchdog.changed.notify_all();
        watchdog.thread.join();
    });
}

Clock::time_point WaitDeadline()
{
    const double limit = CaseTimeLimit().value_or(KIV_CASE_TIME_LIMIT);
    return std::min(Clock::now() + Seconds(limit / 3), IntoTheCase(3.0 / 4));
}

}  // namespace Testing
