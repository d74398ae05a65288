#include "tests/support/EachCase.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/system/TemporaryFolder.h"
#include "tests/support/CaseReport.h"
#include "tests/support/CaseTime.h"

namespace fs = std::filesystem;

namespace Testing {

namespace {

using Clock = std::chrono::steady_clock;

// How long a stop leaves the run to tell which case it stopped before it ends the run itself, as it must
// where the run's output is blocked.
constexpr auto kTimeToTell = std::chrono::milliseconds(500);

// How this program started to handle signals, which every process that it starts gets back. The program
// itself hears of its children's ends, so that it can wait for them.
struct StartingSignals {
    sigset_t mask;
    struct sigaction childEnded;

    void Remember()
    {
        sigprocmask(SIG_SETMASK, nullptr, &mask);
        sigaction(SIGCHLD, nullptr, &childEnded);
        struct sigaction heard {};
        heard.sa_handler = SIG_DFL;
        sigaction(SIGCHLD, &heard, nullptr);
    }

    void Restore() const
    {
        sigaction(SIGCHLD, &childEnded, nullptr);
        sigprocmask(SIG_SETMASK, &mask, nullptr);
    }
} g_startingSignals;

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

// What the selecting process sends of each case, each field ended by a NUL: suite, name, file, line, type and
// value parameters, "1" when it runs and "1" when it is disabled.
constexpr size_t kFieldsOfACase = 8;

// gtest's rule: a case is disabled when its name or its suite's starts with DISABLED_, or has it after a '/'.
bool MarkedDisabled(std::string_view name)
{
    return name.starts_with("DISABLED_") || name.find("/DISABLED_") != std::string_view::npos;
}

// Sends the cases that gtest is about to run or report, in its order, and ends the process before the first
// starts.
class OrderSender : public testing::EmptyTestEventListener {
public:
    explicit OrderSender(int fd) : m_fd(fd) {}

    void OnTestIterationStart(const testing::UnitTest& program, int /*iteration*/) override
    {
        std::string fields;
        const auto add = [&fields](std::string_view field) { fields.append(field).push_back('\0'); };
        for (int i = 0; i < program.total_test_suite_count(); ++i) {
            const auto& suite = *program.GetTestSuite(i);
            for (int j = 0; j < suite.total_test_count(); ++j) {
                if (const auto& test = *suite.GetTestInfo(j); test.is_reportable()) {
                    add(suite.name());
                    add(test.name());
                    add(test.file());
                    add(std::to_string(test.line()));
                    add(test.type_param() != nullptr ? test.type_param() : "");
                    add(test.value_param() != nullptr ? test.value_param() : "");
                    add(test.should_run() ? "1" : "");
                    add(MarkedDisabled(suite.name()) || MarkedDisabled(test.name()) ? "1" : "");
                }
            }
        }
        WriteAll(m_fd, fields);
        // Nothing of this process's own is to be torn down.
        _exit(0);
    }

private:
    int m_fd;
};

// The cases that gtest's flags select, in gtest's order. A child works them out, so that this process stays
// as it started. None when gtest runs nothing, as for --help.
std::optional<Selection> Select()
{
    int ends[2];
    if (pipe(ends) != 0) {
        Fail("cannot list the cases");
    }
    const pid_t pid = Fork();
    if (pid == 0) {
        g_startingSignals.Restore();
        close(ends[0]);
        // What gtest prints of the run that is about to start is not needed.
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        GTEST_FLAG_SET(repeat, 1);
        testing::UnitTest::GetInstance()->listeners().Append(new OrderSender(ends[1]));
        // Only a run that starts no repetition returns: nothing is selected.
        _exit(RUN_ALL_TESTS());
    }
    close(ends[1]);
    const std::string text = ReadAll(ends[0]);
    close(ends[0]);
    if (const int status = Wait(pid); !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "cannot list the cases\n");
        std::exit(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    std::vector<std::string> fields;
    for (size_t start = 0, end; (end = text.find('\0', start)) != std::string::npos; start = end + 1) {
        fields.push_back(text.substr(start, end - start));
    }
    Selection selection;
    for (size_t i = 0; i + kFieldsOfACase <= fields.size(); i += kFieldsOfACase) {
        selection.cases.push_back({fields[i], fields[i + 1], fields[i + 2], std::stoi(fields[i + 3]),
                                   fields[i + 4], fields[i + 5], !fields[i + 6].empty(),
                                   !fields[i + 7].empty()});
    }
    return selection;
}

std::string Tests(size_t count)
{
    return std::to_string(count) + (count == 1 ? " test" : " tests");
}

long long MillisecondsSince(Clock::time_point start)
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(Clock::now() - start).count();
}

// Whether gtest would colour its output.
bool ShouldUseColor()
{
    const std::string color = GTEST_FLAG_GET(color);
    if (strcasecmp(color.c_str(), "auto") == 0) {
        const char* term = std::getenv("TERM");
        const std::string_view terms[] = {
            "xterm",         "xterm-color",  "xterm-256color",        "screen", "screen-256color", "tmux",
            "tmux-256color", "rxvt-unicode", "rxvt-unicode-256color", "linux",  "cygwin"};
        return isatty(STDOUT_FILENO) != 0 && term != nullptr &&
               std::find(std::begin(terms), std::end(terms), term) != std::end(terms);
    }
    return strcasecmp(color.c_str(), "yes") == 0 || strcasecmp(color.c_str(), "true") == 0 ||
           strcasecmp(color.c_str(), "t") == 0 || color == "1";
}

enum class Color { Red = 1, Green = 2, Yellow = 3 };

// How gtest's own flags have this program run its cases.
struct Settings {
    int repeat;
    bool failFast;
    // A failure ends one gtest process here: it throws to another framework.
    bool endsAtFailure;
    bool countsDisabled;
    bool brief;
    bool printTime;
    bool colored;
    double timeLimitSeconds;
    std::optional<ReportTarget> report;

    void Print(Color color, const char* tag) const
    {
        if (colored) {
            std::printf("\033[0;3%dm%s\033[m", static_cast<int>(color), tag);
        } else {
            std::fputs(tag, stdout);
        }
    }

    std::string Time(long long milliseconds) const
    {
        return printTime ? " (" + std::to_string(milliseconds) + " ms)" : "";
    }
};

[[noreturn]] void Refuse(const std::string& why)
{
    std::fprintf(stderr, "%s\n", why.c_str());
    std::exit(1);
}

Settings ReadSettings(const std::string& program)
{
    return Settings{
        .repeat = GTEST_FLAG_GET(repeat),
        .failFast = GTEST_FLAG_GET(fail_fast),
        .endsAtFailure = GTEST_FLAG_GET(throw_on_failure),
        .countsDisabled = !GTEST_FLAG_GET(also_run_disabled_tests),
        .brief = GTEST_FLAG_GET(brief),
        .printTime = GTEST_FLAG_GET(print_time),
        .colored = ShouldUseColor(),
        .timeLimitSeconds = CaseTimeLimit().value(),
        .report = ReportTargetOf(GTEST_FLAG_GET(output), program),
    };
}

// What is kept of the case that runs: the report that its process writes, and its temporary folder, so that
// nothing of a case that had to be ended stays behind. Removed when the run ends, or is stopped.
class WorkFolder {
public:
    WorkFolder() : m_path(Host::MakeTemporaryFolder("kiv-cases-")) {}
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    fs::path Report() const { return m_path / "case.xml"; }
    fs::path Log() const { return m_path / "case.log"; }
    fs::path Scratch() const { return m_path / "tmp"; }

    // Readies the folder for the next case: a report left by the one before must not pass for its own.
    void Clear() const
    {
        std::error_code ignored;
        fs::remove(Report(), ignored);
        fs::remove_all(Scratch(), ignored);
        fs::create_directory(Scratch(), ignored);
    }

    void Remove() const
    {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }

private:
    fs::path m_path;
};

// The signals that stop the run: each of SIGINT, SIGTERM, SIGHUP, SIGQUIT and SIGPIPE that the program was
// started neither to ignore nor to hold back. One gtest process would leave such a signal pending and run on.
sigset_t StopSignals()
{
    sigset_t stops;
    sigemptyset(&stops);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) {
        struct sigaction action {};
        if (sigismember(&g_startingSignals.mask, signal) == 0 && sigaction(signal, nullptr, &action) == 0 &&
            action.sa_handler != SIG_IGN) {
            sigaddset(&stops, signal);
        }
    }
    return stops;
}

// What the run shares with the thread that takes its stops, which outlives it.
struct RunState {
    WorkFolder folder;
    // Held while a case starts and while the folder goes, so that a stop either finds the case or keeps it
    // from starting.
    std::mutex mutex;
    pid_t running = 0;  // the case's process, whose group a stop ends
    std::atomic<int> stop{0};
    std::atomic<bool> ending{false};

    // Ends this program as the signal would have, once nothing of its own is left behind. Where the other
    // thread is already ending it, waits for that.
    [[noreturn]] void End(int signal)
    {
        if (ending.exchange(true)) {
            for (;;) {
                pause();
            }
        }
        {
            const std::lock_guard hold(mutex);
            folder.Remove();
        }
        std::signal(signal, SIG_DFL);
        g_startingSignals.Restore();
        raise(signal);
        // Not reached: the program was started neither to ignore nor to hold back a signal that stops it.
        std::_Exit(128 + signal);
    }

    // Removes the folder at the run's end. A stop that comes after still ends the program.
    void Finish()
    {
        const std::lock_guard hold(mutex);
        folder.Remove();
    }
};

// Takes the stops in a thread of its own, so that a stop is taken whatever the run is doing, also while it
// waits to write to an output that nobody reads. The reader of a piped output going is a stop by SIGPIPE, as
// it is for one gtest process: a hung case is not waited for until the run next writes.
void TakeStops(const std::shared_ptr<RunState>& state, int signals, bool watchReader)
{
    pollfd watched[] = {{signals, POLLIN, 0}, {watchReader ? STDOUT_FILENO : -1, 0, 0}};
    int stop = 0;
    while (stop == 0) {
        if (poll(watched, 2, -1) <= 0) {
            continue;
        }
        signalfd_siginfo taken{};
        if ((watched[0].revents & POLLIN) != 0 && read(signals, &taken, sizeof(taken)) == sizeof(taken)) {
            stop = static_cast<int>(taken.ssi_signo);
        } else if ((watched[1].revents & (POLLERR | POLLHUP)) != 0) {
            stop = SIGPIPE;
        } else if ((watched[1].revents & POLLNVAL) != 0) {
            watched[1].fd = -1;
        }
    }
    bool caseRan = false;
    {
        const std::lock_guard hold(state->mutex);
        state->stop = stop;
        if (state->running != 0) {
            kill(-state->running, SIGKILL);
            caseRan = true;
        }
    }
    if (caseRan) {
        std::this_thread::sleep_for(kTimeToTell);
    }
    state->End(stop);
}

struct Ending {
    int status = 0;  // as waitpid gives it, for a case that ended by itself
    bool timedOut = false;
    int stop = 0;  // the stop signal that came while the case ran
};

// Ends the case's process and whatever it started, which are all of its process group.
void EndGroup(pid_t pid)
{
    kill(-pid, SIGKILL);
    Wait(pid);
}

Ending WaitFor(pid_t pid, Clock::time_point deadline, const sigset_t& childEnded)
{
    for (;;) {
        int status = 0;
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid && WIFEXITED(status) && WEXITSTATUS(status) == kRanOutOfTime) {
            // It has shown where it stood. What it started may still run.
            kill(-pid, SIGKILL);
            return {.timedOut = true};
        }
        if (ended == pid) {
            return {.status = status};
        }
        if (ended < 0 && errno != EINTR) {
            Fail("cannot wait for a case");
        }
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero()) {
            EndGroup(pid);
            return {.timedOut = true};
        }
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
        const timespec wait{.tv_sec = static_cast<time_t>(seconds.count()),
                            .tv_nsec = static_cast<long>(std::chrono::nanoseconds(left - seconds).count())};
        sigtimedwait(&childEnded, nullptr, &wait);
    }
}

struct Outcome {
    Ending ending;
    std::string how;
    std::string output;
    std::chrono::system_clock::time_point start;
    long long milliseconds;

    bool Passed() const
    {
        return !ending.timedOut && ending.stop == 0 && WIFEXITED(ending.status) &&
               WEXITSTATUS(ending.status) == 0;
    }
};

std::string HowItEnded(const Ending& ending, const Settings& settings)
{
    if (ending.timedOut) {
        char limit[32];
        std::snprintf(limit, sizeof(limit), "%g", settings.timeLimitSeconds);
        return std::string("timed out after ") + limit + " s";
    }
    const int status = ending.status;
    if (ending.stop != 0 || WIFSIGNALED(status)) {
        const int signal = ending.stop != 0 ? ending.stop : WTERMSIG(status);
        return (ending.stop != 0 ? "stopped by signal " : "ended by signal ") + std::to_string(signal) +
               " (" + strsignal(signal) + ")";
    }
    return "exit status " + std::to_string(WEXITSTATUS(status));
}

// Whether a write of this program's has found the reader of its output gone. SIGPIPE, which the run holds
// back, then waits.
bool ReaderGone()
{
    sigset_t pending;
    return sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
}

class Runner {
public:
    Runner(const Settings& settings, const std::vector<std::string>& arguments)
        : m_settings(settings), m_arguments(arguments)
    {
        const sigset_t stops = StopSignals();
        m_readerGoingStops = sigismember(&stops, SIGPIPE) == 1;
        sigset_t held = stops;
        sigaddset(&held, SIGCHLD);
        // Signals that stop the run wait until a case's process can be ended with them. A write to an output
        // whose reader has gone fails instead of ending the program at once.
        sigprocmask(SIG_BLOCK, &held, nullptr);
        sigemptyset(&m_childEnded);
        sigaddset(&m_childEnded, SIGCHLD);
        const int signals = signalfd(-1, &stops, SFD_CLOEXEC);
        if (signals < 0) {
            Fail("cannot wait for a stop");
        }
        // A terminal that hangs up sends SIGHUP of its own.
        struct stat output {};
        const bool piped =
            fstat(STDOUT_FILENO, &output) == 0 && (S_ISFIFO(output.st_mode) || S_ISSOCK(output.st_mode));
        m_state = std::make_shared<RunState>();
        std::thread(TakeStops, m_state, signals, piped && m_readerGoingStops).detach();
    }

    int Run(const Selection& selection)
    {
        const auto programStart = std::chrono::system_clock::now();
        bool failed = false;
        for (int iteration = 0; m_settings.repeat < 0 || iteration < m_settings.repeat; ++iteration) {
            CaseReport report(programStart);
            const auto iterationStart = Clock::now();
            const bool passed = RunIteration(selection, iteration, report);
            if (m_settings.report && !report.Write(*m_settings.report, MillisecondsSince(iterationStart))) {
                std::fprintf(stderr, "Unable to open file \"%s\"\n", m_settings.report->path.c_str());
                m_state->Finish();
                return 1;
            }
            failed = failed || !passed;
            if (!passed && m_settings.endsAtFailure) {
                break;
            }
        }
        if (const int stop = m_state->stop; stop != 0) {
            Stop(stop);
        }
        m_state->Finish();
        return failed ? 1 : 0;
    }

private:
    // True when every case passed.
    bool RunIteration(const Selection& selection, int iteration, CaseReport& report)
    {
        const Settings& settings = m_settings;
        const auto& cases = selection.cases;
        if (!settings.brief) {
            if (settings.repeat != 1) {
                std::printf("\nRepeating all tests (iteration %d) . . .\n\n", iteration + 1);
            }
            settings.Print(Color::Green, "[==========] ");
            const auto runs =
                std::count_if(cases.begin(), cases.end(), [](const Case& each) { return each.runs; });
            std::printf("Running %s, each in a process of its own.\n", Tests(runs).c_str());
            Flush();
        }
        // gtest names a disabled case where it would have run, in a suite that runs.
        std::set<std::string> suitesThatRun;
        for (const auto& testCase : cases) {
            if (testCase.runs) {
                suitesThatRun.insert(testCase.suite);
            }
        }
        const auto start = Clock::now();
        size_t passed = 0;
        std::vector<std::string> failed;
        std::vector<std::string> skipped;
        for (const auto& testCase : cases) {
            const std::string name = testCase.FullName();
            if (!testCase.runs) {
                if (!settings.brief && suitesThatRun.contains(testCase.suite) &&
                    !(settings.failFast && !failed.empty())) {
                    settings.Print(Color::Yellow, "[ DISABLED ] ");
                    std::printf("%s\n", name.c_str());
                }
                report.Add(testCase, {}, {CaseEnd::Kind::NotRun, "", {}, 0});
                continue;
            }
            if (settings.failFast && !failed.empty()) {
                if (!settings.brief) {
                    settings.Print(Color::Green, "[  SKIPPED ] ");
                    std::printf("%s%s\n", name.c_str(), settings.Time(0).c_str());
                }
                report.Add(testCase, {}, {CaseEnd::Kind::Skipped, "", {}, 0});
                skipped.push_back(name);
                continue;
            }
            if (!settings.brief) {
                settings.Print(Color::Green, "[ RUN      ] ");
                std::printf("%s\n", name.c_str());
                Flush();
            }
            const Outcome outcome = RunAlone(testCase);
            if (outcome.ending.stop != 0) {
                std::fwrite(outcome.output.data(), 1, outcome.output.size(), stdout);
                std::printf("%s was %s.\n", name.c_str(), outcome.how.c_str());
                Stop(outcome.ending.stop);
            }
            if (const auto skip =
                    outcome.Passed() ? SkipOf(testCase, m_state->folder.Report()) : std::nullopt) {
                std::fputs(skip->c_str(), stdout);
                if (!settings.brief) {
                    settings.Print(Color::Green, "[  SKIPPED ] ");
                    std::printf("%s%s\n", name.c_str(), settings.Time(outcome.milliseconds).c_str());
                }
                skipped.push_back(name);
            } else if (outcome.Passed()) {
                ++passed;
                if (!settings.brief) {
                    settings.Print(Color::Green, "[       OK ] ");
                    std::printf("%s%s\n", name.c_str(), settings.Time(outcome.milliseconds).c_str());
                }
            } else {
                std::fwrite(outcome.output.data(), 1, outcome.output.size(), stdout);
                settings.Print(Color::Red, "[  FAILED  ] ");
                std::printf("%s, %s%s\n", name.c_str(), outcome.how.c_str(),
                            settings.Time(outcome.milliseconds).c_str());
                failed.push_back(name);
            }
            Flush();
            report.Add(testCase, m_state->folder.Report(),
                       {outcome.Passed() ? CaseEnd::Kind::Passed : CaseEnd::Kind::Failed, outcome.how,
                        outcome.start, outcome.milliseconds});
            if (!failed.empty() && settings.endsAtFailure) {
                break;
            }
        }
        const auto disabled =
            std::count_if(cases.begin(), cases.end(), [](const Case& each) { return each.disabled; });
        PrintSummary(passed, skipped, failed, disabled, MillisecondsSince(start));
        return failed.empty();
    }

    void PrintSummary(size_t passed, const std::vector<std::string>& skipped,
                      const std::vector<std::string>& failed, size_t disabled, long long milliseconds)
    {
        const Settings& settings = m_settings;
        settings.Print(Color::Green, "[==========] ");
        std::printf("%s ran.", Tests(passed + skipped.size() + failed.size()).c_str());
        if (settings.printTime) {
            std::printf(" (%lld ms total)", milliseconds);
        }
        std::printf("\n");
        settings.Print(Color::Green, "[  PASSED  ] ");
        std::printf("%s.\n", Tests(passed).c_str());
        if (!skipped.empty()) {
            settings.Print(Color::Green, "[  SKIPPED ] ");
            std::printf(settings.brief ? "%s.\n" : "%s, listed below:\n", Tests(skipped.size()).c_str());
            for (size_t i = 0; !settings.brief && i < skipped.size(); ++i) {
                settings.Print(Color::Green, "[  SKIPPED ] ");
                std::printf("%s\n", skipped[i].c_str());
            }
        }
        if (!failed.empty() && !settings.brief) {
            settings.Print(Color::Red, "[  FAILED  ] ");
            std::printf("%s, listed below:\n", Tests(failed.size()).c_str());
            for (const auto& name : failed) {
                settings.Print(Color::Red, "[  FAILED  ] ");
                std::printf("%s\n", name.c_str());
            }
            std::printf("\n%2zu FAILED TEST%s\n", failed.size(), failed.size() == 1 ? "" : "S");
        }
        if (disabled > 0 && settings.countsDisabled) {
            if (failed.empty()) {
                std::printf("\n");
            }
            const std::string count = "  YOU HAVE " + std::to_string(disabled) + " DISABLED TEST" +
                                      (disabled == 1 ? "" : "S") + "\n\n";
            settings.Print(Color::Yellow, count.c_str());
        }
        Flush();
    }

    Outcome RunAlone(const Case& testCase)
    {
        // Later flags take the place of those that the arguments give: the case runs once, by itself, and
        // writes its report where this program reads it.
        std::vector<std::string> words = m_arguments;
        words.push_back("--gtest_filter=" + testCase.FullName());
        words.push_back("--gtest_repeat=1");
        words.push_back("--gtest_output=xml:" + m_state->folder.Report().string());
        std::vector<char*> argv;
        for (auto& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);

        Outcome outcome;
        outcome.start = std::chrono::system_clock::now();
        const auto start = Clock::now();
        int log = -1;
        const pid_t pid = StartCase(argv, log);
        if (pid == 0) {
            Stop(m_state->stop);
        }
        const auto limit = std::chrono::duration<double>(m_settings.timeLimitSeconds);
        outcome.ending =
            WaitFor(pid, start + std::chrono::duration_cast<Clock::duration>(limit), m_childEnded);
        {
            const std::lock_guard hold(m_state->mutex);
            m_state->running = 0;
        }
        if (const int stop = m_state->stop; stop != 0) {
            outcome.ending.stop = stop;
        }
        outcome.milliseconds = MillisecondsSince(start);
        outcome.how = HowItEnded(outcome.ending, m_settings);
        lseek(log, 0, SEEK_SET);
        outcome.output = ReadAll(log);
        close(log);
        return outcome;
    }

    // Starts the case's process in the hold that a stop takes, with its output going to the log. None when a
    // stop has come first: then 0, and no log.
    pid_t StartCase(std::vector<char*>& argv, int& log)
    {
        // Nothing of this program's is left to write, which could keep the hold.
        Flush();
        const std::lock_guard hold(m_state->mutex);
        if (m_state->stop != 0) {
            return 0;
        }
        const WorkFolder& folder = m_state->folder;
        folder.Clear();
        // In the folder, which a stop removes only in this hold, so that the output goes where TMPDIR says.
        log = open(folder.Log().c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (log < 0) {
            const int reason = errno;
            folder.Remove();
            errno = reason;
            Fail("cannot keep a case's output");
        }
        const std::string scratch = folder.Scratch();
        const pid_t runner = getpid();
        const pid_t pid = Fork();
        if (pid == 0) {
            // A group of its own, so that the case can be ended with whatever it started, and no life
            // beyond this program's.
            setpgid(0, 0);
            if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != runner) {
                _exit(127);
            }
            // The case holds the descriptors that it holds when ctest runs it: its output goes to the log.
            const int nothing = open("/dev/null", O_RDONLY);
            dup2(nothing, STDIN_FILENO);
            if (nothing != STDIN_FILENO) {
                close(nothing);
            }
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
            close(log);
            // The selection has honoured any sharding, and the case is to run in its child whatever its
            // shard.
            unsetenv("GTEST_TOTAL_SHARDS");
            unsetenv("GTEST_SHARD_INDEX");
            setenv("TMPDIR", scratch.c_str(), 1);
            g_startingSignals.Restore();
            execv("/proc/self/exe", argv.data());
            std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(errno));
            _exit(127);
        }
        setpgid(pid, pid);
        m_state->running = pid;
        return pid;
    }

    // Writes what this program has printed. Where the reader of its output has gone, the run ends as one
    // gtest process ends then.
    void Flush()
    {
        std::fflush(stdout);
        if (m_readerGoingStops && ReaderGone()) {
            Stop(SIGPIPE);
        }
    }

    [[noreturn]] void Stop(int signal)
    {
        std::fflush(stdout);
        m_state->End(signal);
    }

    const Settings& m_settings;
    const std::vector<std::string>& m_arguments;
    sigset_t m_childEnded;
    // Where SIGPIPE is no stop, a write to an output whose reader has gone fails, and the run goes on.
    bool m_readerGoingStops;
    std::shared_ptr<RunState> m_state;
};

}  // namespace

Selection CasesForProcessesOfTheirOwn()
{
    const std::string filter = GTEST_FLAG_GET(filter);
    const bool namesOneCase = !filter.empty() && filter.find_first_of("*?:-") == std::string::npos;
    const int repeat = GTEST_FLAG_GET(repeat);
    if (GTEST_FLAG_GET(list_tests) || repeat == 0 || (namesOneCase && repeat == 1)) {
        return {};
    }
    // The process that lists the cases would already stream to the server.
    if (!GTEST_FLAG_GET(stream_result_to).empty()) {
        Refuse(
            "--gtest_stream_result_to is not supported when each case runs in a process of its own. Filter "
            "the run to one case to stream its results.");
    }
    g_startingSignals.Remember();
    auto selection = Select();
    if (!selection || std::none_of(selection->cases.begin(), selection->cases.end(),
                                   [](const Case& testCase) { return testCase.runs; })) {
        g_startingSignals.Restore();
        return {};
    }
    if (GTEST_FLAG_GET(shuffle)) {
        Refuse(
            "--gtest_shuffle is not supported when each case runs in a process of its own, where no case sees "
            "what another did, so that their order cannot matter.");
    }
    if (GTEST_FLAG_GET(break_on_failure)) {
        Refuse(
            "--gtest_break_on_failure is not supported when each case runs in a process of its own, which no "
            "debugger follows. Filter the run to the one case, with no repeat, to break at its failure.");
    }
    if (!CaseTimeLimit()) {
        Refuse(TimeLimitRefusal());
    }
    return *selection;
}

int RunEachInAProcessOfItsOwn(const Selection& selection, const std::vector<std::string>& arguments)
{
    const Settings settings = ReadSettings(arguments.front());
    return Runner(settings, arguments).Run(selection);
}

}  // namespace Testing
