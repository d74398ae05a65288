#include "tests/support/EachCase.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/CaseReport.h"

namespace fs = std::filesystem;

namespace Testing {

namespace {

using Clock = std::chrono::steady_clock;

// ctest's limit on one case.
constexpr double kDefaultTimeLimitSeconds = 120;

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

// Sends the cases that gtest is about to run, in its order, and ends the process before the first starts.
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
                if (const auto& test = *suite.GetTestInfo(j); test.should_run()) {
                    add(suite.name());
                    add(test.name());
                    add(test.file());
                    add(std::to_string(test.line()));
                    add(test.type_param() != nullptr ? test.type_param() : "");
                    add(test.value_param() != nullptr ? test.value_param() : "");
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
    for (size_t i = 0; i + 6 <= fields.size(); i += 6) {
        selection.cases.push_back({fields[i], fields[i + 1], fields[i + 2], std::stoi(fields[i + 3]),
                                   fields[i + 4], fields[i + 5]});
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

enum class Color { Red = 1, Green = 2 };

// How gtest's own flags have this program run its cases.
struct Settings {
    int repeat;
    bool failFast;
    // A failure ends one gtest process here: it breaks into the debugger, or throws to another framework.
    bool endsAtFailure;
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

// The time limit on one case: ctest's, or the seconds that KIV_TEST_TIMEOUT gives. Nothing when that is no
// number of seconds.
std::optional<double> TimeLimitSeconds()
{
    const char* text = std::getenv("KIV_TEST_TIMEOUT");
    if (text == nullptr) {
        return kDefaultTimeLimitSeconds;
    }
    char* end = nullptr;
    const double seconds = std::strtod(text, &end);
    if (*text == '\0' || *end != '\0' || !std::isfinite(seconds) || seconds <= 0) {
        return std::nullopt;
    }
    return seconds;
}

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
        .endsAtFailure = GTEST_FLAG_GET(break_on_failure) || GTEST_FLAG_GET(throw_on_failure),
        .brief = GTEST_FLAG_GET(brief),
        .printTime = GTEST_FLAG_GET(print_time),
        .colored = ShouldUseColor(),
        .timeLimitSeconds = TimeLimitSeconds().value(),
        .report = ReportTargetOf(GTEST_FLAG_GET(output), program),
    };
}

// What is kept of the case that runs: the report that its process writes, and its temporary folder, so that
// nothing of a case that had to be ended stays behind. Removed when the run ends.
class WorkFolder {
public:
    WorkFolder()
    {
        std::string name = fs::temp_directory_path() / "kiv-cases-XXXXXX";
        if (mkdtemp(name.data()) == nullptr) {
            Fail("cannot make a folder for the cases' reports");
        }
        m_path = name;
    }
    ~WorkFolder() { Remove(); }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    fs::path Report() const { return m_path / "case.xml"; }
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

// The signals that stop the run: each of SIGINT, SIGTERM, SIGHUP and SIGQUIT that the program was not started
// to ignore.
sigset_t StopSignals()
{
    sigset_t stops;
    sigemptyset(&stops);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        struct sigaction action {};
        if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler != SIG_IGN) {
            sigaddset(&stops, signal);
        }
    }
    return stops;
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

Ending WaitFor(pid_t pid, Clock::time_point deadline, const sigset_t& awaited)
{
    for (;;) {
        int status = 0;
        const pid_t ended = waitpid(pid, &status, WNOHANG);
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
        if (const int signal = sigtimedwait(&awaited, nullptr, &wait); signal > 0 && signal != SIGCHLD) {
            EndGroup(pid);
            return {.stop = signal};
        }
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

class Runner {
public:
    Runner(const Settings& settings, const std::vector<std::string>& arguments)
        : m_settings(settings), m_arguments(arguments), m_stops(StopSignals()), m_awaited(m_stops)
    {
        sigaddset(&m_awaited, SIGCHLD);
        // Signals that stop the run wait until a case's process can be ended with them.
        sigprocmask(SIG_BLOCK, &m_awaited, nullptr);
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
                return 1;
            }
            failed = failed || !passed;
            if (!passed && m_settings.endsAtFailure) {
                break;
            }
        }
        if (siginfo_t info{}; sigtimedwait(&m_stops, &info, &kNoWait) > 0) {
            Stop(info.si_signo);
        }
        return failed ? 1 : 0;
    }

private:
    static constexpr timespec kNoWait{};

    // True when every case passed.
    bool RunIteration(const Selection& selection, int iteration, CaseReport& report)
    {
        const Settings& settings = m_settings;
        if (!settings.brief) {
            if (settings.repeat != 1) {
                std::printf("\nRepeating all tests (iteration %d) . . .\n\n", iteration + 1);
            }
            settings.Print(Color::Green, "[==========] ");
            std::printf("Running %s, each in a process of its own.\n", Tests(selection.cases.size()).c_str());
            std::fflush(stdout);
        }
        const auto start = Clock::now();
        size_t passed = 0;
        std::vector<std::string> failed;
        std::vector<std::string> skipped;
        for (const auto& testCase : selection.cases) {
            const std::string name = testCase.FullName();
            if (settings.failFast && !failed.empty()) {
                if (!settings.brief) {
                    settings.Print(Color::Green, "[  SKIPPED ] ");
                    std::printf("%s%s\n", name.c_str(), settings.Time(0).c_str());
                }
                report.Add(testCase, {}, {CaseEnd::Kind::Skipped, "", {}, 0});
                skipped.push_back(name);
                continue;
            }
            const Outcome outcome = RunAlone(testCase);
            if (outcome.ending.stop != 0) {
                std::fwrite(outcome.output.data(), 1, outcome.output.size(), stdout);
                std::printf("%s was %s.\n", name.c_str(), outcome.how.c_str());
                Stop(outcome.ending.stop);
            }
            if (outcome.Passed()) {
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
            std::fflush(stdout);
            report.Add(testCase, m_folder.Report(),
                       {outcome.Passed() ? CaseEnd::Kind::Passed : CaseEnd::Kind::Failed, outcome.how,
                        outcome.start, outcome.milliseconds});
            if (!failed.empty() && settings.endsAtFailure) {
                break;
            }
        }
        PrintSummary(passed, skipped, failed, MillisecondsSince(start));
        return failed.empty();
    }

    void PrintSummary(size_t passed, const std::vector<std::string>& skipped,
                      const std::vector<std::string>& failed, long long milliseconds) const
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
        std::fflush(stdout);
    }

    Outcome RunAlone(const Case& testCase)
    {
        // Later flags take the place of those that the arguments give: the case runs once, by itself, and
        // writes its report where this program collects it.
        std::vector<std::string> words = m_arguments;
        words.push_back("--gtest_filter=" + testCase.FullName());
        words.push_back("--gtest_repeat=1");
        words.push_back("--gtest_output=" + (m_settings.report ? "xml:" + m_folder.Report().string() : ""));
        std::vector<char*> argv;
        for (auto& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);

        m_folder.Clear();
        const std::string scratch = m_folder.Scratch();
        FILE* log = std::tmpfile();
        if (log == nullptr) {
            Fail("cannot keep a case's output");
        }
        Outcome outcome;
        outcome.start = std::chrono::system_clock::now();
        const auto start = Clock::now();
        const pid_t runner = getpid();
        const pid_t pid = Fork();
        if (pid == 0) {
            // A group of its own, so that the case can be ended with whatever it started, and no life
            // beyond this program's.
            setpgid(0, 0);
            if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != runner) {
                _exit(127);
            }
            const int nothing = open("/dev/null", O_RDONLY);
            dup2(nothing, STDIN_FILENO);
            dup2(fileno(log), STDOUT_FILENO);
            dup2(fileno(log), STDERR_FILENO);
            close(fileno(log));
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
        const auto limit = std::chrono::duration<double>(m_settings.timeLimitSeconds);
        outcome.ending = WaitFor(pid, start + std::chrono::duration_cast<Clock::duration>(limit), m_awaited);
        outcome.milliseconds = MillisecondsSince(start);
        outcome.how = HowItEnded(outcome.ending, m_settings);
        lseek(fileno(log), 0, SEEK_SET);
        outcome.output = ReadAll(fileno(log));
        std::fclose(log);
        return outcome;
    }

    // Ends this program as the stop signal would have, once nothing of its own is left behind.
    [[noreturn]] void Stop(int signal)
    {
        std::fflush(stdout);
        m_folder.Remove();
        std::signal(signal, SIG_DFL);
        g_startingSignals.Restore();
        raise(signal);
        // Where the signal is blocked from the start, it is still a stop.
        std::_Exit(128 + signal);
    }

    const Settings& m_settings;
    const std::vector<std::string>& m_arguments;
    const sigset_t m_stops;
    sigset_t m_awaited;
    WorkFolder m_folder;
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
    if (!selection || selection->cases.empty()) {
        g_startingSignals.Restore();
        return {};
    }
    if (GTEST_FLAG_GET(shuffle)) {
        Refuse(
            "--gtest_shuffle is not supported when each case runs in a process of its own, where no case sees "
            "what another did, so that their order cannot matter.");
    }
    if (!TimeLimitSeconds()) {
        Refuse("KIV_TEST_TIMEOUT must be a number of seconds above 0, not \"" +
               std::string(std::getenv("KIV_TEST_TIMEOUT")) + "\".");
    }
    return *selection;
}

int RunEachInAProcessOfItsOwn(const Selection& selection, const std::vector<std::string>& arguments)
{
    const Settings settings = ReadSettings(arguments.front());
    return Runner(settings, arguments).Run(selection);
}

}  // namespace Testing
