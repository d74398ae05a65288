#include "tests/support/CaseTime.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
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

Clock::time_point IntoTheCase(double share)
{
    const double limit = CaseTimeLimit().value_or(KIV_CASE_TIME_LIMIT);
    return g_caseStart +
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limit * share));
}

// Prints the stack of each thread of this process, through the debugger that the build names. The debugger
// stops every thread while it reads them, and lets them go before it returns.
void ShowEachThreadsStack()
{
    const std::string debugger = KIV_DEBUGGER;
    if (debugger.empty()) {
        std::printf("This build has no debugger to show the threads' stacks with.\n");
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
        std::printf("%s could not be started to show the threads' stacks.\n", debugger.c_str());
    } else {
        int status = 0;
        waitpid(pid, &status, 0);
    }
    posix_spawn_file_actions_destroy(&output);
}

}  // namespace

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
    std::thread([name, limit, due] {
        std::this_thread::sleep_until(due);
        std::fflush(nullptr);
        std::printf(
            "\n[  TIMEOUT ] %s has run for %g s of its limit of %g s. Where each of its threads stands:\n",
            name.c_str(), limit * 5 / 6, limit);
        std::fflush(stdout);
        ShowEachThreadsStack();
        std::printf("[  TIMEOUT ] %s is ended.\n", name.c_str());
        std::fflush(stdout);
        std::_Exit(kRanOutOfTime);
    }).detach();
}

Clock::time_point WaitDeadline()
{
    const double limit = CaseTimeLimit().value_or(KIV_CASE_TIME_LIMIT);
    const auto third = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limit / 3));
    return std::min(Clock::now() + third, IntoTheCase(2.0 / 3));
}

}  // namespace Testing
