// A test program run directly, as a newcomer runs one, next to one gtest process running the same cases.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <thread>
#include <utility>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <tinyxml2.h>
#include <unistd.h>

#include "host/system/Phone.h"
#include "tests/support/Testing.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// The status is waitpid's raw word, to be read with WIFEXITED, WTERMSIG and the like. The output
// is what the output file holds: the errors, and the standard output too unless m_output sent that
// elsewhere.
struct Ended {
    int status = 0;
    std::string output;
};

// One entry of the journal that the started programs write, a name and the process that noted it.
// Comparing the pids shows which cases shared a process.
struct Note {
    std::string what;
    pid_t pid;
};

// Start launches a program, Finish waits for it and collects its output, and Journal reads what
// its cases noted. They meet in the files of m_folder. A test sets m_output, m_ignored and
// m_blocked before it calls Start, which reads them once. Each Start empties the output file,
// while the journal grows from run to run until a test removes it.
class EachCase : public testing::Test {
protected:
    // The folder is the phone's, which goes also when a stop ends this case in a process of its own.
    void SetUp() override
    {
        // mkdtemp writes the final name over the X's in this string, so m_folder can be taken from
        // it only after the call.
        std::string name = Host::Phone::PathOf("kiv-each-case-XXXXXX");
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        m_folder = name;
        // Made before any program runs, so that a test can ask afterwards whether the folder is
        // still empty.
        fs::create_directory(Temporary());
    }

    void TearDown() override
    {
        // Whatever a case left running, where the runner failed to end it.
        for (const auto& note : Journal()) {
            kill(note.pid, SIGKILL);
        }
        // With an error code remove_all reports a failure there instead of throwing out of
        // TearDown.
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    // The temporary folder of the programs started, which goes with the fixture's, whatever ends them.
    fs::path Temporary() const { return m_folder / "tmp"; }

    // Starts the program, with gtest's default signal handling whatever this process's is, in a process group
    // of its own. The settings take the place of the variables that it would otherwise get.
    pid_t Start(const char* program, std::vector<std::string> arguments,
                const std::vector<std::string>& settings = {})
    {
        // By convention a program finds its own name as its first argument, and gtest reads flags
        // from the second on.
        arguments.insert(arguments.begin(), program);
        std::vector<std::string> environment = settings;
        // Adds a variable unless a setting has the same name. The "=" is part of the comparison,
        // so a setting "TMPDIR=/x" holds back "TMPDIR=/y" but not "TMPDIR2=/y".
        const auto add = [&environment, &settings](const std::string& variable) {
            const std::string name = variable.substr(0, variable.find('=') + 1);
            if (std::none_of(settings.begin(), settings.end(),
                             [&name](const std::string& setting) { return setting.starts_with(name); })) {
                environment.push_back(variable);
            }
        };
        // The numbers are joined with commas: SIGTERM and SIGPIPE, on Linux 15 and 13, give
        // "15,13".
        std::string blocked;
        for (const int signal : m_blocked) {
            blocked += (blocked.empty() ? "" : ",") + std::to_string(signal);
        }
        add("SAMPLE_JOURNAL=" + (m_folder / "journal").string());
        add("SAMPLE_BLOCKED=" + blocked);
        add("TMPDIR=" + Temporary().string());
        for (char** variable = environ; *variable != nullptr; ++variable) {
            // This process is a gtest program too. Its own filter, shard or time limit would
            // change what the started program does, so they are not handed on. The names set above
            // are left out as well, or they would be there twice.
            if (const std::string_view text = *variable;
                !text.starts_with("GTEST_") && !text.starts_with("KIV_TEST_TIMEOUT=") &&
                !text.starts_with("TMPDIR=") && !text.starts_with("SAMPLE_")) {
                add(*variable);
            }
        }
        // Whatever the child needs is built before the fork. Another thread may hold the
        // allocator's lock at that moment, and in the child nobody would ever release it, so the
        // child should not allocate.
        const std::vector<int> ignored = m_ignored;
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : m_blocked) {
            sigaddset(&held, signal);
        }
        // These arrays point into the strings of the two vectors, which must not change or go
        // before execve.
        auto argv = Pointers(arguments);
        auto envp = Pointers(environment);
        const std::string output = (m_folder / "output").string();
        const int given = m_output;
        // Read before the fork, so that the child has something to compare its parent with.
        const pid_t parent = getpid();
        const pid_t pid = fork();
        if (pid == 0) {
            // A group of its own, and no life beyond this case's, whatever ends it.
            setpgid(0, 0);
            // The death signal counts only from this call on. Had the parent ended just before,
            // none would come, but the child would then have another parent, which the second
            // check notices.
            if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) {
                _exit(127);
            }
            const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            // The copies that dup2 makes stay open across execve, while the file's first
            // descriptor closes there. Standard output and errors share one file position, so
            // neither overwrites the other.
            dup2(given >= 0 ? given : file, STDOUT_FILENO);
            dup2(file, STDERR_FILENO);
            struct sigaction standard {};
            // execve puts handled signals back to their default but leaves ignored ones ignored,
            // so one that this process ignores would stay so in the program. This must come before
            // the loop that ignores the signals a test asks for.
            standard.sa_handler = SIG_DFL;
            for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGCHLD, SIGPIPE}) {
                sigaction(signal, &standard, nullptr);
            }
            for (const int signal : ignored) {
                std::signal(signal, SIG_IGN);
            }
            // A case that ends by a signal leaves no core behind.
            const rlimit noCore{};
            setrlimit(RLIMIT_CORE, &noCore);
            // The mask survives execve, which is how the program starts with signals held back.
            // Setting it whole also drops whatever this process had blocked.
            sigprocmask(SIG_SETMASK, &held, nullptr);
            execve(program, argv.data(), envp.data());
            _exit(127);
        }
        EXPECT_GT(pid, 0);
        // Parent and child both set the group, so it exists for kill(-pid) whichever of them runs
        // first. Once the child has called execve this call fails, but by then the child has done
        // it itself.
        setpgid(pid, pid);
        return pid;
    }

    // Waits for the program to end. One that outlives the limit, by default as long as a test waits for
    // anything, is ended, and fails the case.
    Ended Finish(pid_t pid, std::optional<std::chrono::milliseconds> limit = std::nullopt)
    {
        Ended run;
        bool ended = false;
        // Eventually gives up at its own deadline or at this one, whichever comes first. The hour
        // merely stands in where the caller names no limit.
        const auto deadline = std::chrono::steady_clock::now() + limit.value_or(std::chrono::hours(1));
        Testing::Eventually([&] {
            // With WNOHANG waitpid gives 0 while the program runs. Once it gives the pid the
            // process is reaped and cannot be waited for again, so the loop must stop right there.
            ended = waitpid(pid, &run.status, WNOHANG) == pid;
            // Passing the limit also makes the condition true, so Eventually's result does not
            // tell whether the program ended. The flag does.
            return ended || std::chrono::steady_clock::now() > deadline;
        });
        if (!ended) {
            // The negative pid reaches the program's whole group. The wait after it does not poll,
            // since SIGKILL cannot be held off, and it leaves no zombie.
            kill(-pid, SIGKILL);
            waitpid(pid, &run.status, 0);
            ADD_FAILURE() << "the run did not end";
        }
        // Read after the end, so that the program's last lines are there.
        run.output = OutputSoFar();
        return run;
    }

    // Runs the sample program to its end. For a test that must act while the program runs, Start
    // and Finish are called apart.
    Ended Sample(const std::vector<std::string>& arguments, const std::vector<std::string>& settings = {})
    {
        return Finish(Start(KIV_EACH_CASE_SAMPLE, arguments, settings));
    }

    // Sends the signal once Sample.Hangs and the process that it starts have noted themselves.
    Ended SignalledWhileItHangs(const std::string& filter, int signal)
    {
        // Two notes are awaited because a signal sent sooner could arrive before the case has
        // started its child. It goes to the program alone and not to its group, so whatever else
        // ends was ended by the program or by the system on its account.
        const pid_t program = Start(KIV_EACH_CASE_SAMPLE, {"--gtest_filter=" + filter});
        EXPECT_TRUE(WaitForNotes(2));
        kill(program, signal);
        return Finish(program);
    }

    // The same cases in one gtest process, with a journal of their own.
    std::pair<Ended, std::vector<Note>> Reference(const std::vector<std::string>& arguments)
    {
        // The journal is set aside and written back afterwards, so that Ran and Journal still
        // speak of the earlier run. The output file is not put back: it now holds the reference's
        // output, and a test uses the one that Sample returned. m_output, m_ignored and m_blocked
        // apply to the reference as well.
        const auto kept = Journal();
        fs::remove(m_folder / "journal");
        const Ended run = Finish(Start(KIV_EACH_CASE_REFERENCE, arguments, m_settingsOfTheReference));
        auto notes = Journal();
        fs::remove(m_folder / "journal");
        std::ofstream restored(m_folder / "journal");
        for (const auto& note : kept) {
            restored << note.what << ' ' << note.pid << '\n';
        }
        return {run, notes};
    }

    std::vector<Note> Journal() const
    {
        std::vector<Note> notes;
        std::ifstream file(m_folder / "journal");
        // Reading ends at the first entry that lacks its number, so a note just being written is
        // not counted yet. A journal that does not exist gives an empty list.
        for (Note note; file >> note.what >> note.pid;) {
            notes.push_back(note);
        }
        return notes;
    }

    // The names in the order in which they were noted, with repeats kept, so comparing two such
    // lists compares order and number too.
    std::vector<std::string> Ran() const
    {
        std::vector<std::string> names;
        for (const auto& note : Journal()) {
            names.push_back(note.what);
        }
        return names;
    }

    // The kernel writes "123 (name) S ...". The name may itself hold spaces and brackets, so the
    // last ")" is looked for, and the state stands two characters after it. For a process that is
    // gone the file does not open, the text stays empty and the answer is false.
    static bool Alive(pid_t pid)
    {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), {});
        const size_t close = text.rfind(')');
        // A zombie has ended; only its parent has not yet heard.
        return close != std::string::npos && close + 2 < text.size() && text[close + 2] != 'Z';
    }

    // Waits, because a killed process takes a moment to go. A name that is not in the journal is
    // passed over, so a test whose filter never starts Sample.Hangs may still list it.
    void ExpectEnded(const std::vector<std::string>& whose) const
    {
        for (const auto& note : Journal()) {
            if (std::find(whose.begin(), whose.end(), note.what) != whose.end()) {
                EXPECT_TRUE(Testing::Eventually([&] { return !Alive(note.pid); }))
                    << note.what << " still runs";
            }
        }
    }

    // Asks for at least this many notes. The result must be checked, since after a timeout the
    // test would otherwise go on as if the case were running.
    bool WaitForNotes(size_t count) const
    {
        return Testing::Eventually([&] { return Journal().size() >= count; });
    }

    // May be called while the program still writes, and then gives what has reached the file by
    // that time. What sits in the program's own buffer is not in it.
    std::string OutputSoFar() const
    {
        std::ifstream file(m_folder / "output");
        return {std::istreambuf_iterator<char>(file), {}};
    }

    fs::path m_folder;
    // Where the programs started write their standard output, when not to the output file with their errors.
    int m_output = -1;
    // Signals that the programs started ignore, and those that they are started with held back.
    std::vector<int> m_ignored;
    // Applied as the signal mask just before execve, and also told to the program in
    // SAMPLE_BLOCKED.
    std::vector<int> m_blocked;
    // These go to the reference program alone. A test that gives Sample settings sets the same
    // ones here when the two runs are to be compared.
    std::vector<std::string> m_settingsOfTheReference;

private:
    // execve wants writable char pointers and a null at the end of each array, hence the reference
    // that is not const. The pointers last as long as the words stay unchanged.
    static std::vector<char*> Pointers(std::vector<std::string>& words)
    {
        std::vector<char*> pointers;
        for (auto& word : words) {
            pointers.push_back(word.data());
        }
        pointers.push_back(nullptr);
        return pointers;
    }
};

// ctest takes gtest's tag of a skipped case anywhere in a case's output for that case's own skip, and so
// would pass over a failure that quotes it. A failure shows the tag with round brackets instead.
std::string Quoted(std::string text)
{
    // The replacement is as long as the tag but does not match it, so searching again from the
    // same place finds the next tag and the loop ends.
    const std::string_view tag = "[  SKIPPED ]";
    for (size_t at = 0; (at = text.find(tag, at)) != std::string::npos;) {
        text.replace(at, tag.size(), "(  SKIPPED )");
    }
    return text;
}

// Used in place of HasSubstr where the text may hold gtest's skip tag, because a failed matcher
// would print the output as it is.
testing::AssertionResult Holds(const std::string& output, const std::string& part)
{
    if (output.find(part) != std::string::npos) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "no \"" << Quoted(part) << "\" in:\n" << Quoted(output);
}

// A program ended by a signal gives -1, which no exit status equals, so a comparison with 0 or 1
// fails for it as well.
int ExitStatus(const Ended& run)
{
    return WIFEXITED(run.status) ? WEXITSTATUS(run.status) : -1;
}

// A set, so that several notes from one process count once. Three repetitions in one process give
// a size of 1, in three processes a size of 3.
std::set<pid_t> Processes(const std::vector<Note>& notes, const std::string& what)
{
    std::set<pid_t> pids;
    for (const auto& note : notes) {
        if (note.what == what) {
            pids.insert(note.pid);
        }
    }
    return pids;
}

// The status is the exit status expected of the whole run, and the failures are the processes in
// which Sample.Fails should have run.
struct Repetition {
    const char* filter;
    const char* repeat;
    int status;
    size_t failures;
};

class EachRepetition : public EachCase, public testing::WithParamInterface<Repetition> {};

TEST_P(EachRepetition, RunsInAProcessOfItsOwnAndCountsInTheVerdict)
{
    const auto [filter, repeat, status, failures] = GetParam();
    const Ended run =
        Sample({std::string("--gtest_filter=") + filter, std::string("--gtest_repeat=") + repeat});

    EXPECT_EQ(ExitStatus(run), status) << run.output;
    const auto notes = Journal();
    // Three repetitions must show three different pids.
    EXPECT_EQ(Processes(notes, "Sample.RunsOnceInItsProcess").size(), 3U) << run.output;
    EXPECT_EQ(Processes(notes, "Sample.Fails").size(), failures);
    EXPECT_THAT(run.output, HasSubstr("Repeating all tests (iteration 3) . . ."));
    size_t failedLines = 0;
    // The exit status is part of the text sought because the list at the end of a run names a
    // failed case without it. That list is thus not counted as further failures. Stepping on by
    // one keeps the same match from being found again.
    for (size_t at = 0;
         (at = run.output.find("[  FAILED  ] Sample.Fails, exit status 1", at)) != std::string::npos; ++at) {
        ++failedLines;
    }
    EXPECT_EQ(failedLines, failures);
}

// In the last row Sample.Fails fails in all three repetitions, so three failures are expected, yet
// the run's exit status is still 1.
INSTANTIATE_TEST_SUITE_P(EachCase, EachRepetition,
                         testing::Values(Repetition{"Sample.RunsOnceInItsProcess", "3", 0, 0},
                                         Repetition{"Sample.RunsOnceInItsProcess:Sample.Passes", "3", 0, 0},
                                         Repetition{"Sample.RunsOnceInItsProcess:Sample.Fails", "3", 1, 3}),
                         [](const auto& info) { return "Filter" + std::to_string(info.index); });

// gtest takes a negative repeat as endless, so this run ends only by the signal. Three notes show
// that it has gone on past the first repetition.
TEST_F(EachCase, ARepeatWithoutEndRunsEachRepetitionInAProcessOfItsOwnUntilStopped)
{
    const pid_t runner =
        Start(KIV_EACH_CASE_SAMPLE, {"--gtest_filter=Sample.RunsOnceInItsProcess", "--gtest_repeat=-1"});
    ASSERT_TRUE(WaitForNotes(3));
    kill(runner, SIGTERM);
    const Ended run = Finish(runner);

    EXPECT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGTERM) << run.output;
    const auto notes = Journal();
    // As many different processes as notes means that no process ran the case twice, however many
    // repetitions fitted in before the stop.
    EXPECT_EQ(Processes(notes, "Sample.RunsOnceInItsProcess").size(), notes.size());
    // The repetition that the stop cuts off must not be reported as a failed one.
    EXPECT_THAT(run.output, Not(HasSubstr("FAILED")));
}

// The parameter is the signal sent to the program.
class EachStop : public EachCase, public testing::WithParamInterface<int> {};

// What a sanitizer says of a fault it finds, such as a signal handler that spoils errno.
const auto kNoSanitizerReport = Not(HasSubstr("Sanitizer"));

TEST_P(EachStop, EndsTheRunningCaseWithWhatItStartedAndTheRun)
{
    // The second case is there to show that the stop ends the whole run and not just the case that
    // hangs. It also makes the program start its cases in processes of their own, as a filter
    // naming one case does not.
    const Ended run = SignalledWhileItHangs("Sample.Hangs:Later.First", GetParam());

    // The program must die by the very signal and not exit with a status, so that a shell or
    // script that started it can tell that it was stopped.
    EXPECT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == GetParam()) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Sample.Hangs was stopped by signal " + std::to_string(GetParam())));
    EXPECT_THAT(run.output, kNoSanitizerReport);
    // The signal went to the program's pid alone, so the case and its child do not end through it
    // directly.
    ExpectEnded({"Sample.Hangs", "Sample.Hangs.child"});
    EXPECT_THAT(Ran(), Not(testing::Contains("Later.First")));
    EXPECT_TRUE(fs::is_empty(Temporary())) << "the stopped program left files behind";
}

// One case named by the filter runs in the program's own process, as under ctest.
TEST_P(EachStop, EndsACaseInTheProgramsOwnProcessWithNothingLeftBehind)
{
    // No other process outlives the case here to clean up after it, so the program must remove its
    // files itself while it is being stopped.
    const Ended run = SignalledWhileItHangs("Sample.Hangs", GetParam());

    EXPECT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == GetParam()) << run.output;
    EXPECT_THAT(run.output, kNoSanitizerReport);
    EXPECT_TRUE(fs::is_empty(Temporary())) << "the stopped program left files behind";
}

// sigabbrev_np gives "INT" for SIGINT, without the prefix. gtest allows letters, digits and
// underscores in these names.
INSTANTIATE_TEST_SUITE_P(EachCase, EachStop, testing::Values(SIGINT, SIGTERM, SIGHUP, SIGQUIT),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

TEST_F(EachCase, NamesEachCaseAsItStarts)
{
    const pid_t runner = Start(KIV_EACH_CASE_SAMPLE, {"--gtest_filter=Sample.Hangs:Later.First"});
    ASSERT_TRUE(WaitForNotes(2));
    // Taken before the signal, while the case still hangs. Output to a file is normally buffered,
    // so the line is there only if the program passed it on before the case ended.
    const std::string output = OutputSoFar();
    kill(runner, SIGTERM);
    Finish(runner);

    EXPECT_THAT(output, testing::EndsWith("[ RUN      ] Sample.Hangs\n"));
}

// A pipe whose reader takes nothing.
struct Pipe {
    // Both ends close on execve, so a started program keeps only the copy that became its standard
    // output. If it also held the reading end, closing that end here would not break the pipe.
    Pipe() { EXPECT_EQ(pipe2(ends, O_CLOEXEC), 0); }
    // Closing the reader may have been done by the test already, which CloseReader allows for.
    ~Pipe()
    {
        CloseReader();
        close(ends[1]);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    // A writer waits until the reader takes something.
    bool Full() const
    {
        // A poll with no waiting time gives 0 when there is no room to write. A pipe whose reader
        // is closed reports an error event instead, and so does not count as full.
        pollfd writer{ends[1], POLLOUT, 0};
        return poll(&writer, 1, 0) == 0;
    }

    void CloseReader()
    {
        // The mark of -1 makes a second call do nothing. Without it the destructor could close a
        // descriptor that has since been given to something else.
        if (ends[0] >= 0) {
            close(ends[0]);
            ends[0] = -1;
        }
    }

    int ends[2] = {-1, -1};
};

TEST_F(EachCase, AStopEndsTheRunWithinASecondWhileItsOutputIsBlocked)
{
    Pipe output;
    // Only standard output goes to the pipe. Errors still reach the output file.
    m_output = output.ends[1];
    const pid_t runner =
        Start(KIV_EACH_CASE_SAMPLE, {"--gtest_filter=Sample.FailsWithMuchOutput:Later.First"});
    // A full pipe shows that the next write must wait, so the signal meets a program whose output
    // is stuck.
    ASSERT_TRUE(Testing::Eventually([&] { return output.Full(); }));
    kill(runner, SIGTERM);
    // The pipe is never read, so a program that first tried to write out the rest would wait
    // without end. The limit of one second turns that into a failure of this case.
    const Ended run = Finish(runner, std::chrono::seconds(1));

    EXPECT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGTERM);
    EXPECT_THAT(Ran(), Not(testing::Contains("Later.First")));
    EXPECT_TRUE(fs::is_empty(Temporary())) << "the stopped program left files behind";
}

// The flag chooses between a reader that has gone before the program starts and one that goes once
// the hanging case and its child have noted themselves.
struct Leaving {
    const char* filter;
    bool whileACaseRuns;
};

class EachReaderLeaving : public EachCase, public testing::WithParamInterface<Leaving> {};

// As | head or quitting less does.
TEST_P(EachReaderLeaving, EndsTheRunByBrokenPipeWithNothingLeftBehind)
{
    Pipe output;
    m_output = output.ends[1];
    // Closed before the start, the pipe is broken at the program's first write.
    if (!GetParam().whileACaseRuns) {
        output.CloseReader();
    }
    const pid_t program = Start(KIV_EACH_CASE_SAMPLE, {std::string("--gtest_filter=") + GetParam().filter});
    if (GetParam().whileACaseRuns) {
        ASSERT_TRUE(WaitForNotes(2));
        // Nothing but a write shows a program that a pipe is broken, unless it watches the pipe.
        // The hanging case writes nothing of use here, so the program must notice the reader's
        // leaving while it waits.
        output.CloseReader();
    }
    const Ended run = Finish(program);

    // The status is printed raw, because the output file holds no standard output in this test.
    EXPECT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGPIPE) << run.status;
    EXPECT_THAT(run.output, kNoSanitizerReport);
    // Rows that do not run Sample.Hangs have no such notes, and for them this passes at once.
    ExpectEnded({"Sample.Hangs", "Sample.Hangs.child"});
    EXPECT_THAT(Ran(), Not(testing::Contains("Later.First")));
    EXPECT_TRUE(fs::is_empty(Temporary())) << "the ended program left files behind";
}

INSTANTIATE_TEST_SUITE_P(EachCase, EachReaderLeaving,
                         testing::Values(Leaving{"Sample.Passes:Later.First", false},
                                         Leaving{"Sample.Hangs:Later.First", true},
                                         // in the program's own process
                                         Leaving{"Sample.Passes", false}),
                         [](const auto& info) { return "Reader" + std::to_string(info.index); });

// A terminal whose other side is gone.
int HungUpTerminal()
{
    // The other side can be opened only after grantpt and unlockpt. O_NOCTTY keeps the terminal
    // from becoming this process's controlling one, which would bring it a hangup signal when the
    // master closes. After that close, writes to the terminal fail with an error and raise no
    // SIGPIPE. The caller closes the descriptor returned.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    EXPECT_GE(master, 0);
    EXPECT_EQ(grantpt(master), 0);
    EXPECT_EQ(unlockpt(master), 0);
    const int terminal = open(ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
    EXPECT_GE(terminal, 0);
    close(master);
    return terminal;
}

// What is ignored and blocked goes into the fixture's members of the same names. The terminal flag
// chooses between a terminal that has hung up and a pipe without a reader.
struct Unheard {
    const char* what;
    bool terminal;
    std::vector<int> ignored;
    std::vector<int> blocked;
    const char* filter;
};

// Where one gtest process would not be ended by its output's reader going, nor is the run.
TEST_F(EachCase, RunsOnWhereTheReaderGoingEndsNoGtestProcess)
{
    const char* both = "Sample.Passes:Later.First";
    for (const auto& [what, terminal, ignored, blocked, filter] :
         {Unheard{"a terminal that hangs up", true, {SIGHUP}, {}, both},
          Unheard{"a broken pipe with SIGPIPE ignored", false, {SIGPIPE}, {}, both},
          Unheard{"a broken pipe with SIGPIPE blocked", false, {}, {SIGPIPE}, both},
          Unheard{"the same in the program's own process", false, {}, {SIGPIPE}, "Later.First"}}) {
        SCOPED_TRACE(what);
        Pipe pipe;
        pipe.CloseReader();
        const int hungUp = terminal ? HungUpTerminal() : -1;
        m_output = terminal ? hungUp : pipe.ends[1];
        m_ignored = ignored;
        m_blocked = blocked;
        // The four rounds share one fixture, so the notes of the round before must go first.
        fs::remove(m_folder / "journal");
        const std::vector<std::string> flags = {std::string("--gtest_filter=") + filter};
        const Ended run = Sample(flags);
        const auto ran = Ran();
        // Looked at before the reference runs, since that program gets the same temporary folder
        // and could leave something in it.
        const bool leftNothing = fs::is_empty(Temporary());
        const auto [reference, referenceNotes] = Reference(flags);

        EXPECT_EQ(ExitStatus(reference), 0);
        EXPECT_EQ(ExitStatus(run), 0) << run.output;
        std::vector<std::string> theirs;
        for (const auto& note : referenceNotes) {
            theirs.push_back(note.what);
        }
        // The reference has the same broken output and the same signal settings, so equal lists
        // show that the run went on exactly as far as one gtest process does.
        EXPECT_EQ(ran, theirs);
        // Two empty lists would be equal as well, so this makes sure that something ran.
        EXPECT_FALSE(ran.empty());
        EXPECT_TRUE(leftNothing) << "the program left files behind";
        if (hungUp >= 0) {
            close(hungUp);
        }
    }
}

// One gtest process leaves such a stop pending and runs on. Here the hung case meets its time limit, and the
// run goes on.
TEST_F(EachCase, AStopThatTheProgramWasStartedWithBlockedIsNoStop)
{
    // The mask survives execve, so the program already has SIGTERM blocked when it starts. The
    // signal sent below then stays pending.
    m_blocked = {SIGTERM};
    // Two seconds leave the case time to write both notes and this test time to send the signal
    // before the limit ends the case.
    const pid_t program =
        Start(KIV_EACH_CASE_SAMPLE, {"--gtest_filter=Sample.Hangs:Later.First"}, {"KIV_TEST_TIMEOUT=2"});
    ASSERT_TRUE(WaitForNotes(2));
    kill(program, SIGTERM);
    const Ended run = Finish(program);

    // A status of 1 comes from the failed case. Had the signal been taken as a stop, the program
    // would have ended by it and the status would read -1.
    EXPECT_EQ(ExitStatus(run), 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("[  FAILED  ] Sample.Hangs, timed out after 2 s"));
    // It passes only where it runs with SIGTERM held back, as the program was started.
    EXPECT_THAT(run.output, HasSubstr("[       OK ] Later.First"));
    ExpectEnded({"Sample.Hangs", "Sample.Hangs.child"});
    EXPECT_TRUE(fs::is_empty(Temporary())) << "the program left files behind";
}

// An empty reason means that the system's words are not compared, just the form of the line.
struct Unusable {
    const char* what;
    const char* folder;  // in the fixture's folder, unless absolute
    const char* reason;  // what the system says, where it is known
};

class EachUnusableTemporaryFolder : public EachCase, public testing::WithParamInterface<Unusable> {};

TEST_P(EachUnusableTemporaryFolder, IsNamedInOneLineThatEndsTheProgramBeforeAnyCaseRuns)
{
    std::ofstream(m_folder / "file") << "no folder";
    // Joining with an absolute path drops what stands before it, so "/proc" stays "/proc" while
    // "file" becomes a path in the fixture's folder.
    const std::string setting = "TMPDIR=" + (m_folder / GetParam().folder).string();
    const std::string photos = (m_folder / "photos").string();
    // The three rows are a run of several cases, one case in the program's own process, and the
    // demo, which takes the folder for its photos as its argument.
    for (const auto& [program, argument] :
         {std::pair{KIV_EACH_CASE_SAMPLE, "--gtest_filter=Sample.Passes:Later.*"},
          std::pair{KIV_EACH_CASE_SAMPLE, "--gtest_filter=Sample.Passes"},
          std::pair{KIV_DEMO, photos.c_str()}}) {
        SCOPED_TRACE(argument);
        const Ended run = Finish(Start(program, {argument}, {setting}));

        EXPECT_EQ(ExitStatus(run), 1);
        if (*GetParam().reason != '\0') {
            // The whole output must be this line: the setting as given, a colon and the reason.
            // Errors and standard output share the file, so a word more on either would fail here.
            EXPECT_EQ(run.output, setting + ": " + GetParam().reason + "\n");
        } else {
            EXPECT_THAT(run.output, testing::StartsWith(setting + ": "));
            EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
        }
        // The sample writes a note for a case that runs, so an empty journal shows that none was
        // begun.
        EXPECT_THAT(Ran(), testing::IsEmpty());
    }
    EXPECT_FALSE(fs::exists(photos)) << "the demo made its folder of photos";
}

INSTANTIATE_TEST_SUITE_P(EachCase, EachUnusableTemporaryFolder,
                         testing::Values(Unusable{"Missing", "no-such", "No such file or directory"},
                                         Unusable{"AFile", "file", "Not a directory"},
                                         // a folder of the system's, in which nothing can be made
                                         Unusable{"Closed", "/proc", ""}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(EachCase, TheDemoRefusesAFolderOfPhotosThatCannotBeMadeInOneLineAndLeavesNothingBehind)
{
    // With an ordinary file in the middle of the path, the system refuses to make the folder with
    // "Not a directory", whatever rights the user has.
    std::ofstream(m_folder / "file") << "no folder";
    const std::string photos = (m_folder / "file" / "photos").string();
    const Ended run = Finish(Start(KIV_DEMO, {photos}));

    EXPECT_EQ(ExitStatus(run), 1);
    EXPECT_EQ(run.output, photos + ": Not a directory\n");
    EXPECT_TRUE(fs::is_empty(Temporary())) << "the demo left the phone's root behind";
}

TEST_F(EachCase, ACaseEndsWithTheProgramWhateverEndsIt)
{
    // SIGKILL cannot be caught, so the program gets no chance to clean up or end anything. That is
    // why this looks at the case's own process and not at its child or at files left behind.
    SignalledWhileItHangs("Sample.Hangs:Later.First", SIGKILL);

    ExpectEnded({"Sample.Hangs"});
}

TEST_F(EachCase, ACaseThatRunsPastTheTimeLimitIsEndedWithWhatItStartedAndTheRunGoesOn)
{
    // The half second holds for each case, and Later.First gets its turn after the first has used
    // up its own.
    const Ended run = Sample({"--gtest_filter=Sample.Hangs:Later.First"}, {"KIV_TEST_TIMEOUT=0.5"});

    EXPECT_EQ(ExitStatus(run), 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("[  FAILED  ] Sample.Hangs, timed out after 0.5 s"));
    // It has begun to show where it stands.
    EXPECT_THAT(run.output, HasSubstr("[  TIMEOUT ] Sample.Hangs has run for"));
    EXPECT_THAT(run.output, HasSubstr("[       OK ] Later.First"));
    // The case that ran out of time must be in the closing list like an ordinary failure, and be
    // the only one there.
    EXPECT_THAT(run.output, HasSubstr("[  FAILED  ] 1 test, listed below:\n[  FAILED  ] Sample.Hangs\n"));
    ExpectEnded({"Sample.Hangs", "Sample.Hangs.child"});
    EXPECT_TRUE(fs::is_empty(Temporary())) << "the ended case left files behind";
}

// As under ctest, which starts each case by itself.
TEST_F(EachCase, ACaseThatRunsOutOfTimeShowsWhereEachOfItsThreadsStandsAndEnds)
{
    // The limit is longer than in the other tests so that the stacks can be shown before the end:
    // they are announced at 2.5 s of the 3 s.
    const Ended run = Sample({"--gtest_filter=Sample.Hangs"}, {"KIV_TEST_TIMEOUT=3"});
    // Without a debugger there are no stacks to compare, so the case is skipped rather than
    // failed.
    if (run.output.find("This build has no debugger") != std::string::npos) {
        GTEST_SKIP() << "gdb is not installed";
    }

    // In the program's own process the time limit itself ends the program, with 124. Where each
    // case has its process, the run ends with 1, as for other failures.
    EXPECT_EQ(ExitStatus(run), 124) << run.output;
    EXPECT_THAT(run.output,
                HasSubstr("\n[  TIMEOUT ] Sample.Hangs has run for 2.5 s of its limit of 3 s. Where "
                          "each of its threads stands:\n"));
    // The case's own thread, waiting for good, and the one that shows it; a sanitizer may add one. The names
    // are as the compiler gives them: "WaitForGood ()" or "(anonymous namespace)::WaitForGood() ()".
    EXPECT_THAT(run.output, HasSubstr("\nThread 2 "));
    EXPECT_THAT(run.output,
                testing::ContainsRegex("WaitForGood(\\(\\))? \\(\\) at [^ ]*/SampleCases\\.cpp:[0-9]+\n"));
    EXPECT_THAT(run.output,
                testing::ContainsRegex("TestBody(\\(\\))? \\(\\) at [^ ]*/SampleCases\\.cpp:[0-9]+\n"));
    EXPECT_THAT(run.output,
                testing::ContainsRegex("ShowEachThreadsStack(\\(\\))? \\(\\) at [^ ]*/CaseTime\\.cpp:"));
    // Nothing may follow this line, which shows that the process ended there and did not go on to
    // gtest's usual summary.
    EXPECT_THAT(run.output, testing::EndsWith("\n[  TIMEOUT ] Sample.Hangs is ended.\n"));
    ExpectEnded({"Sample.Hangs", "Sample.Hangs.child"});
}

TEST_F(EachCase, FailFastSkipsWhatFollowsTheFirstFailureAsOneGtestProcessDoes)
{
    // Sample.Fails comes first in the run, so failing fast leaves out the two others. With two
    // repetitions it is noted twice and the others never.
    const std::vector<std::string> flags = {"--gtest_filter=Sample.Fails:Sample.Passes:Later.First",
                                            "--gtest_fail_fast", "--gtest_repeat=2"};
    const Ended run = Sample(flags);
    const auto [reference, referenceNotes] = Reference(flags);

    EXPECT_EQ(ExitStatus(run), 1);
    EXPECT_EQ(ExitStatus(reference), 1);
    // Reference puts the journal back, so these are still the notes of the sample's run.
    EXPECT_EQ(Ran(), (std::vector<std::string>{"Sample.Fails", "Sample.Fails"}));
    EXPECT_EQ(referenceNotes.size(), 2U);
    for (const std::string skipped : {"[  SKIPPED ] Sample.Passes (0 ms)\n[  SKIPPED ] Later.First (0 ms)\n",
                                      "[  SKIPPED ] 2 tests, listed below:\n"}) {
        EXPECT_TRUE(Holds(run.output, skipped));
    }
}

class EachEndingFailure : public EachCase, public testing::WithParamInterface<const char*> {};

// One gtest process dies at the first failure there, and so the run ends.
TEST_P(EachEndingFailure, EndsTheRunAsItEndsOneGtestProcess)
{
    // The second repetition is there to show that the run stops altogether: had it gone on,
    // Sample.Fails would be noted twice.
    const std::vector<std::string> flags = {"--gtest_filter=Sample.Fails:Later.First", GetParam(),
                                            "--gtest_repeat=2"};
    const Ended run = Sample(flags);
    const auto [reference, referenceNotes] = Reference(flags);

    // The two end differently. The reference dies by a signal, while the runner outlives its
    // case's process and exits with 1. What must agree is which cases ran.
    EXPECT_EQ(ExitStatus(run), 1) << run.output;
    EXPECT_TRUE(WIFSIGNALED(reference.status));
    EXPECT_EQ(Ran(), std::vector<std::string>{"Sample.Fails"});
    ASSERT_EQ(referenceNotes.size(), 1U);
    EXPECT_EQ(referenceNotes[0].what, "Sample.Fails");
}

// Dropping the first 8 characters, "--gtest_", leaves "throw_on_failure", which gtest accepts as a
// test's name.
INSTANTIATE_TEST_SUITE_P(EachCase, EachEndingFailure, testing::Values("--gtest_throw_on_failure"),
                         [](const auto& info) { return std::string(info.param).substr(8); });

// gtest breaks into the debugger in the process that fails, which one named case keeps as its own.
TEST_F(EachCase, BreakOnFailureStopsOneNamedCaseInTheProgramsOwnProcess)
{
    const Ended run = Sample({"--gtest_filter=Sample.Fails", "--gtest_break_on_failure"});

    // No debugger is attached, so the trap ends the process, and the status names SIGTRAP.
    EXPECT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGTRAP) << run.output;
}

TEST_F(EachCase, EachShardRunsTheCasesThatItRunsInOneGtestProcess)
{
    std::set<std::string> all;
    for (const char* index : {"0", "1"}) {
        SCOPED_TRACE(index);
        const std::vector<std::string> flags = {"--gtest_filter=Sample.Passes:Later.*"};
        // gtest reads the shard from the environment. Start drops such variables when they come
        // from this process but passes them on as settings.
        const std::vector<std::string> shard = {"GTEST_TOTAL_SHARDS=2",
                                                std::string("GTEST_SHARD_INDEX=") + index};
        fs::remove(m_folder / "journal");
        EXPECT_EQ(ExitStatus(Sample(flags, shard)), 0);
        const auto ours = Ran();
        // The notes are in hand by now. The reference must get the same shard, or it would run the
        // three cases whole.
        fs::remove(m_folder / "journal");
        m_settingsOfTheReference = shard;
        const auto [reference, referenceNotes] = Reference(flags);
        std::vector<std::string> theirs;
        for (const auto& note : referenceNotes) {
            theirs.push_back(note.what);
        }
        // Equal to the reference shard by shard, in the same order. The set after the loop then
        // shows that the two shards together leave out none of the three cases.
        EXPECT_EQ(ours, theirs);
        all.insert(ours.begin(), ours.end());
    }
    EXPECT_EQ(all, (std::set<std::string>{"Sample.Passes", "Later.First", "Later.Second"}));
}

TEST_F(EachCase, ACaseHoldsTheDescriptorsThatItHoldsAlone)
{
    // Runs the filter with a fresh journal and returns the note that the case wrote of its open
    // descriptors. Without such a note it returns "none noted", which the check on the start of
    // the text below refuses.
    const auto descriptors = [this](const std::string& filter) {
        fs::remove(m_folder / "journal");
        EXPECT_EQ(ExitStatus(Sample({"--gtest_filter=" + filter})), 0);
        const auto ran = Ran();
        const auto noted = std::find_if(ran.begin(), ran.end(),
                                        [](const auto& what) { return what.starts_with("descriptors:"); });
        return noted != ran.end() ? *noted : "none noted";
    };

    // Named by itself, the case runs in the program's own process, which gives the list to compare
    // with.
    const std::string alone = descriptors("Sample.NotesItsDescriptors");
    EXPECT_THAT(alone, testing::StartsWith("descriptors:0,1,2,"));
    // With a second case the first gets a process of its own. A descriptor that the runner opened
    // for itself and let through would lengthen the list.
    EXPECT_EQ(descriptors("Sample.NotesItsDescriptors:Sample.Passes"), alone);
}

TEST_F(EachCase, ASkippedCaseAndADisabledOneAreCountedAsOneGtestProcessCountsThem)
{
    const std::vector<std::string> flags = {"--gtest_filter=Skipping.*:Sample.Passes"};
    const Ended run = Sample(flags);
    // Skipping.DISABLED_Waits matches the filter, yet gtest leaves it out unless told to run
    // disabled cases, so it must not be noted.
    const auto ran = Ran();
    const auto [reference, referenceNotes] = Reference(flags);

    // The output holds the skip tag even when the run is right, so it goes through Quoted before
    // it can be printed.
    EXPECT_EQ(ExitStatus(run), 0) << Quoted(run.output);
    EXPECT_THAT(run.output, Not(HasSubstr("[       OK ] Skipping.Skips")));
    EXPECT_THAT(ran, Not(testing::Contains("Skipping.DISABLED_Waits")));
    // What gtest prints of the skip, up to its time.
    const std::string from = "[ RUN      ] Skipping.Skips\n";
    // The text ends at the bracket before the time, which differs from run to run.
    const std::string to = "[  SKIPPED ] Skipping.Skips (";
    const size_t start = reference.output.find(from);
    // If the first search finds nothing, the second starts past the end and finds nothing either,
    // so the one check after them covers both.
    const size_t end = reference.output.find(to, start);
    ASSERT_NE(end, std::string::npos);
    for (const std::string& shown :
         {reference.output.substr(start, end + to.size() - start),
          std::string("[ DISABLED ] Skipping.DISABLED_Waits\n"),
          std::string(
              "[  PASSED  ] 1 test.\n[  SKIPPED ] 1 test, listed below:\n[  SKIPPED ] Skipping.Skips\n"),
          std::string("\n  YOU HAVE 1 DISABLED TEST\n\n")}) {
        // The reference is tried first, so that a text which gtest itself no longer prints shows
        // up as that and not as an error of the runner.
        EXPECT_TRUE(Holds(reference.output, shown));
        EXPECT_TRUE(Holds(run.output, shown));
    }
}

TEST_F(EachCase, AProgramStartedWithChildEndsIgnoredStillWaitsForItsCases)
{
    // Where SIGCHLD is ignored, the system discards ended children and waitpid cannot give their
    // status. An ignored signal stays ignored across execve, so the program has to deal with it
    // itself.
    m_ignored = {SIGCHLD};
    const Ended run = Sample({"--gtest_filter=Sample.Passes:Later.First"});

    EXPECT_EQ(ExitStatus(run), 0) << run.output;
    EXPECT_EQ(Ran(), (std::vector<std::string>{"Sample.Passes", "Later.First"}));
}

// What a report says of each case, without the times.
std::map<std::string, std::string> Cases(const fs::path& file)
{
    tinyxml2::XMLDocument report;
    EXPECT_EQ(report.LoadFile(file.c_str()), tinyxml2::XML_SUCCESS) << file;
    std::map<std::string, std::string> cases;
    const auto* root = report.FirstChildElement("testsuites");
    // The map stays empty then, and the callers' at() throws, which gtest reports as a failure.
    if (root == nullptr) {
        return cases;
    }
    cases["tests"] = root->Attribute("tests");
    cases["failures"] = root->Attribute("failures");
    for (auto* suite = root->FirstChildElement("testsuite"); suite; suite = suite->NextSiblingElement()) {
        for (auto* record = suite->FirstChildElement("testcase"); record;
             record = record->NextSiblingElement()) {
            // A case that passed reads like "/a/b.cpp:12 run completed". The message of each
            // failure is added behind that.
            std::string said = std::string(record->Attribute("file")) + ":" + record->Attribute("line") +
                               " " + record->Attribute("status") + " " + record->Attribute("result");
            for (auto* failure = record->FirstChildElement("failure"); failure;
                 failure = failure->NextSiblingElement("failure")) {
                said += std::string(" failure: ") + failure->Attribute("message");
            }
            cases[std::string(suite->Attribute("name")) + "." + record->Attribute("name")] = said;
        }
    }
    return cases;
}

// The lines of a report without the times that they give.
std::vector<std::string> Untimed(const fs::path& file)
{
    // In XML the times are attributes, so they are cut out of the line: `name="A" time="0.1"
    // line="3"` becomes `name="A" line="3"`.
    static const std::regex kTimes(R"( (time|timestamp)="[^"]*")");
    std::ifstream text(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
        // In JSON a time stands on a line of its own, which is dropped whole. The opening quote
        // without a closing one matches "time" and "timestamp" alike.
        if (line.find("\"time") == std::string::npos) {
            lines.push_back(std::regex_replace(line, kTimes, ""));
        }
    }
    return lines;
}

// The two counts are texts that must stand in the report, one for each format.
struct Reported {
    const char* filter;
    int status;
    const char* xmlCounts;
    const char* jsonCounts;
};

class EachReport : public EachCase, public testing::WithParamInterface<Reported> {};

TEST_P(EachReport, HoldsEveryCaseAsOneGtestProcessWritesIt)
{
    const std::vector<std::string> filter = {std::string("--gtest_filter=") + GetParam().filter};
    for (const std::string format : {"xml", "json"}) {
        SCOPED_TRACE(format);
        const fs::path ours = m_folder / ("ours." + format);
        // A folder that does not exist yet. gtest makes the folders on the way to its report.
        const fs::path gtests = m_folder / "gtest" / ("report." + format);
        auto flags = filter;
        flags.push_back("--gtest_output=" + format + ":" + ours.string());
        EXPECT_EQ(ExitStatus(Sample(flags)), GetParam().status);
        // Takes the place of the last flag, so the two runs differ in where the report goes and in
        // nothing else on the command line.
        flags.back() = "--gtest_output=" + format + ":" + gtests.string();
        EXPECT_EQ(ExitStatus(Reference(flags).first), GetParam().status);

        const auto lines = Untimed(ours);
        EXPECT_EQ(lines, Untimed(gtests));
        // Two reports that are both empty or missing would compare equal, so a known text is also
        // looked for.
        EXPECT_THAT(lines, testing::Contains(
                               HasSubstr(format == "xml" ? GetParam().xmlCounts : GetParam().jsonCounts)));
    }
}

// In the first row the filter picks Sample.Passes, Sample.Fails and the two cases of Later: 4
// tests with 1 failure, and so exit status 1.
INSTANTIATE_TEST_SUITE_P(
    EachCase, EachReport,
    testing::Values(Reported{"Sample.Passes:Sample.Fails:Later.*", 1,
                             "<testsuites tests=\"4\" failures=\"1\"", "\"tests\": 4,"},
                    Reported{"Skipping.*:Sample.Passes", 0,
                             "<testsuites tests=\"3\" failures=\"0\" disabled=\"1\"", "\"disabled\": 1,"},
                    Reported{"Odd.*", 1, "<testsuites tests=\"1\" failures=\"1\"", "two \\u00E9"}),
    [](const auto& info) { return "Report" + std::to_string(info.index); });

TEST_F(EachCase, TheReportRecordsACaseWhoseProcessWroteNoneAndGoesWhereGtestPutsIt)
{
    // The path ends with a slash, so gtest takes it for a folder and names the file after the
    // program. The exit status is 1 because Sample.Hangs runs out of time.
    ASSERT_EQ(ExitStatus(Sample({"--gtest_filter=Sample.Hangs:Sample.Passes",
                                 "--gtest_output=xml:" + (m_folder / "reports/").string()},
                                {"KIV_TEST_TIMEOUT=0.5"})),
              1);

    const auto cases = Cases(m_folder / "reports" / "each_case_sample.xml");
    EXPECT_EQ(cases.at("failures"), "1");
    // The process was ended before it could write a report, so the runner has to supply this
    // record, with the timeout as the failure's message.
    EXPECT_THAT(cases.at("Sample.Hangs"), HasSubstr(" run completed failure: timed out after 0.5 s"));
    EXPECT_THAT(cases.at("Sample.Passes"), testing::EndsWith(" run completed"));
}

// The flag goes on the command line and the setting into the environment. An empty one is not
// passed.
struct Refusal {
    const char* flag;
    const char* setting;
    const char* says;
};

class EachRefusal : public EachCase, public testing::WithParamInterface<Refusal> {};

// A port on this machine where a connection is taken, and never answered.
int ListeningPort(int& socketFd)
{
    // The address has port 0, so the system picks a free port, and getsockname then tells which.
    // The system completes connections to a listening socket by itself, so accept is not needed.
    // The descriptor goes back through the parameter, and the caller closes it.
    socketFd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    EXPECT_EQ(bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    EXPECT_EQ(listen(socketFd, 4), 0);
    EXPECT_EQ(getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length), 0);
    return ntohs(address.sin_port);
}

TEST_P(EachRefusal, ComesBeforeAnyCaseRuns)
{
    std::vector<std::string> flags = {"--gtest_filter=Sample.Passes:Later.*"};
    int listening = -1;
    if (const std::string flag = GetParam().flag; flag == "--gtest_stream_result_to") {
        // gtest ends a program whose results have nowhere to go before any of this program's own code runs.
        flags.push_back(flag + "=127.0.0.1:" + std::to_string(ListeningPort(listening)));
    } else if (!flag.empty()) {
        // Added after the filter above. gtest keeps the last value of a flag given twice, so a row
        // that brings its own filter replaces the first one.
        flags.push_back(flag);
    }
    std::vector<std::string> settings;
    if (*GetParam().setting != '\0') {
        settings.emplace_back(GetParam().setting);
    }
    const Ended run = Sample(flags, settings);

    EXPECT_EQ(ExitStatus(run), 1);
    EXPECT_THAT(run.output, HasSubstr(GetParam().says));
    // The message alone would not show that the refusal came in time, while an empty journal does.
    EXPECT_THAT(Ran(), testing::IsEmpty());
    if (listening >= 0) {
        close(listening);
    }
}

// Breaking on failure is refused both as a flag and as a variable, because gtest takes it from
// either.
INSTANTIATE_TEST_SUITE_P(
    EachCase, EachRefusal,
    testing::Values(Refusal{"--gtest_shuffle", "", "--gtest_shuffle is not supported"},
                    Refusal{"--gtest_stream_result_to", "", "--gtest_stream_result_to is not supported"},
                    Refusal{"--gtest_break_on_failure", "", "--gtest_break_on_failure is not supported"},
                    Refusal{"", "GTEST_BREAK_ON_FAILURE=1", "--gtest_break_on_failure is not supported"},
                    Refusal{"", "KIV_TEST_TIMEOUT=soon",
                            "KIV_TEST_TIMEOUT must be a number of seconds above 0"},
                    Refusal{"", "KIV_TEST_TIMEOUT=0", "KIV_TEST_TIMEOUT must be a number of seconds above 0"},
                    // One case runs in the program's own process, and is held to the same limit.
                    Refusal{"--gtest_filter=Sample.Passes", "KIV_TEST_TIMEOUT=0",
                            "KIV_TEST_TIMEOUT must be a number of seconds above 0"}),
    [](const auto& info) { return "Refusal" + std::to_string(info.index); });

TEST_F(EachCase, TheOutputFollowsGtestsOutputFlags)
{
    const std::string filter = "--gtest_filter=Sample.Passes:Sample.Fails";

    // Brief output leaves out what passes, so the failure and the closing count must still be
    // there.
    const Ended brief = Sample({filter, "--gtest_brief=1"});
    EXPECT_THAT(brief.output, Not(HasSubstr("[       OK ]")));
    EXPECT_THAT(brief.output, Not(HasSubstr("[ RUN      ] Sample.Passes")));
    EXPECT_THAT(brief.output, Not(HasSubstr("Running 2 tests")));
    EXPECT_THAT(brief.output, HasSubstr("[  FAILED  ] Sample.Fails, exit status 1"));
    EXPECT_THAT(brief.output, HasSubstr("[  PASSED  ] 1 test.\n"));

    const Ended untimed = Sample({filter, "--gtest_print_time=0"});
    // The newline right after the name shows that no time in brackets follows.
    EXPECT_THAT(untimed.output, HasSubstr("[       OK ] Sample.Passes\n"));
    EXPECT_THAT(untimed.output, HasSubstr("[==========] 2 tests ran.\n"));

    const Ended coloured = Sample({filter, "--gtest_color=yes"});
    // The escape codes are the terminal's green, 32, for what starts or passes and red, 31, for a
    // failure. The colour ends before the case's name.
    EXPECT_THAT(coloured.output, HasSubstr("\033[0;32m[ RUN      ] \033[mSample.Passes\n"));
    EXPECT_THAT(coloured.output, HasSubstr("\033[0;32m[       OK ] \033[mSample.Passes"));
    EXPECT_THAT(coloured.output, HasSubstr("\033[0;31m[  FAILED  ] \033[mSample.Fails"));

    // The three runs above have left their notes, which would hide whether asking for help runs a
    // case.
    fs::remove(m_folder / "journal");
    const Ended help = Sample({filter, "--help"});
    EXPECT_EQ(ExitStatus(help), 0);
    EXPECT_THAT(help.output, HasSubstr("--gtest_list_tests"));
    EXPECT_THAT(Ran(), testing::IsEmpty());
}

}  // namespace
