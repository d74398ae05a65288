#include "tests/support/EachCase.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing {

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "%s: %s\n", what, std::strerror(errno));
    std::exit(1);
}

pid_t Fork()
{
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        Fail("cannot start a process");
    }
    return pid;
}

int Wait(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            Fail("cannot wait for a process");
        }
    }
    return status;
}

std::string ReadAll(int fd)
{
    std::string text;
    char chunk[4096];
    for (ssize_t got; (got = read(fd, chunk, sizeof(chunk))) != 0;) {
        if (got < 0 && errno != EINTR) {
            Fail("cannot read a case's output");
        }
        text.append(chunk, got > 0 ? got : 0);
    }
    return text;
}

void WriteAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t put = write(fd, text.data(), text.size());
        if (put < 0 && errno != EINTR) {
            _exit(1);
        }
        text.remove_prefix(put > 0 ? put : 0);
    }
}

// The full name of every case that gtest's flags select. A child works them out, so that this process
// stays as it started.
std::vector<std::string> SelectedCases()
{
    int ends[2];
    if (pipe(ends) != 0) {
        Fail("cannot list the cases");
    }
    const pid_t pid = Fork();
    if (pid == 0) {
        close(ends[0]);
        // Listing is what selects the cases; the list that gtest prints is not needed.
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        GTEST_FLAG_SET(list_tests, true);
        GTEST_FLAG_SET(output, "");
        if (RUN_ALL_TESTS() != 0) {
            _exit(1);
        }
        std::string names;
        const auto& program = *testing::UnitTest::GetInstance();
        for (int i = 0; i < program.total_test_suite_count(); ++i) {
            const auto& suite = *program.GetTestSuite(i);
            for (int j = 0; j < suite.total_test_count(); ++j) {
                if (const auto& test = *suite.GetTestInfo(j); test.should_run()) {
                    names.append(suite.name()).append(".").append(test.name()).append("\n");
                }
            }
        }
        WriteAll(ends[1], names);
        // Nothing of this process's own is to be torn down.
        _exit(0);
    }
    close(ends[1]);
    std::istringstream names(ReadAll(ends[0]));
    close(ends[0]);
    if (const int status = Wait(pid); !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "cannot list the cases\n");
        std::exit(1);
    }
    std::vector<std::string> cases;
    for (std::string name; std::getline(names, name);) {
        cases.push_back(name);
    }
    return cases;
}

struct Outcome {
    bool passed;
    std::string how;
    std::string output;
};

Outcome RunAlone(const std::string& name, const std::vector<std::string>& arguments)
{
    // A later filter takes the place of one that the arguments give.
    std::vector<std::string> words = arguments;
    words.push_back("--gtest_filter=" + name);
    std::vector<char*> argv;
    for (auto& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    FILE* log = std::tmpfile();
    if (log == nullptr) {
        Fail("cannot keep a case's output");
    }
    const pid_t pid = Fork();
    if (pid == 0) {
        dup2(fileno(log), STDOUT_FILENO);
        dup2(fileno(log), STDERR_FILENO);
        close(fileno(log));
        // The selection has honoured any sharding, and the case is to run in its child whatever its shard.
        unsetenv("GTEST_TOTAL_SHARDS");
        unsetenv("GTEST_SHARD_INDEX");
        execv("/proc/self/exe", argv.data());
        std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(errno));
        _exit(127);
    }
    const int status = Wait(pid);
    Outcome outcome;
    outcome.passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (WIFSIGNALED(status)) {
        outcome.how =
            "ended by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
    } else {
        outcome.how = "exit status " + std::to_string(WEXITSTATUS(status));
    }
    lseek(fileno(log), 0, SEEK_SET);
    outcome.output = ReadAll(fileno(log));
    std::fclose(log);
    return outcome;
}

std::string Tests(size_t count)
{
    return std::to_string(count) + (count == 1 ? " test" : " tests");
}

long long MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now() - start).count();
}

}  // namespace

std::vector<std::string> CasesForProcessesOfTheirOwn()
{
    const std::string filter = GTEST_FLAG_GET(filter);
    if (GTEST_FLAG_GET(list_tests) ||
        (!filter.empty() && filter.find_first_of("*?:-") == std::string::npos)) {
        return {};
    }
    auto cases = SelectedCases();
    return cases.size() > 1 ? cases : std::vector<std::string>{};
}

int RunEachInAProcessOfItsOwn(const std::vector<std::string>& cases,
                              const std::vector<std::string>& arguments)
{
    std::printf("[==========] Running %s, each in a process of its own.\n", Tests(cases.size()).c_str());
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::string> failed;
    for (const auto& name : cases) {
        const auto caseStart = std::chrono::steady_clock::now();
        const Outcome outcome = RunAlone(name, arguments);
        if (outcome.passed) {
            std::printf("[       OK ] %s (%lld ms)\n", name.c_str(), MillisecondsSince(caseStart));
        } else {
            std::fwrite(outcome.output.data(), 1, outcome.output.size(), stdout);
            std::printf("[  FAILED  ] %s, %s (%lld ms)\n", name.c_str(), outcome.how.c_str(),
                        MillisecondsSince(caseStart));
            failed.push_back(name);
        }
        std::fflush(stdout);
    }
    std::printf("[==========] %s ran. (%lld ms total)\n", Tests(cases.size()).c_str(),
                MillisecondsSince(start));
    std::printf("[  PASSED  ] %s.\n", Tests(cases.size() - failed.size()).c_str());
    if (!failed.empty()) {
        std::printf("[  FAILED  ] %s, listed below:\n", Tests(failed.size()).c_str());
        for (const auto& name : failed) {
            std::printf("[  FAILED  ] %s\n", name.c_str());
        }
        std::printf("\n%2zu FAILED TEST%s\n", failed.size(), failed.size() == 1 ? "" : "S");
    }
    return failed.empty() ? 0 : 1;
}

}  // namespace Testing
