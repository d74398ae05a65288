// Cases for the tests of the runner, built twice: under the tests' own main, which runs each case in a
// process of its own, and under gtest's, which runs them all in one. Each case notes its name and process in
// the file that SAMPLE_JOURNAL names.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

void Note(const std::string& what)
{
    const char* journal = std::getenv("SAMPLE_JOURNAL");
    if (journal == nullptr) {
        return;
    }
    FILE* file = std::fopen(journal, "a");
    ASSERT_NE(file, nullptr);
    std::fprintf(file, "%s %d\n", what.c_str(), static_cast<int>(getpid()));
    std::fclose(file);
}

// Whether the program was started with the signal held back: SAMPLE_BLOCKED lists those, as "13,15".
bool StartedBlocked(int signal)
{
    const char* listed = std::getenv("SAMPLE_BLOCKED");
    const std::string signals = "," + std::string(listed != nullptr ? listed : "") + ",";
    return signals.find("," + std::to_string(signal) + ",") != std::string::npos;
}

// Every case also checks that it may be stopped as the program that runs it was started: with the same
// signals held back.
class Noted : public testing::Test {
protected:
    void SetUp() override
    {
        const auto& test = *testing::UnitTest::GetInstance()->current_test_info();
        Note(std::string(test.test_suite_name()) + "." + test.name());
        sigset_t blocked;
        sigprocmask(SIG_SETMASK, nullptr, &blocked);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGCHLD, SIGPIPE}) {
            EXPECT_EQ(sigismember(&blocked, signal) == 1, StartedBlocked(signal))
                << strsignal(signal) << (StartedBlocked(signal) ? " is not blocked" : " is blocked");
        }
    }
};

using Sample = Noted;
using Later = Noted;
using Skipping = Noted;
using Odd = Noted;

TEST_F(Sample, Fails)
{
    ADD_FAILURE() << "meant to fail";
}

TEST_F(Sample, Passes) {}

// Fails where a repetition runs in the process of the one before.
TEST_F(Sample, RunsOnceInItsProcess)
{
    static int runs = 0;
    EXPECT_EQ(++runs, 1);
}

void WaitForGood()
{
    for (;;) {
        pause();
    }
}

// Waits for good, and so does the process that it starts, until the case ends.
TEST_F(Sample, Hangs)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        Note("Sample.Hangs.child");
        WaitForGood();
    }
    WaitForGood();
}

// Fails after printing more than a pipe holds.
TEST_F(Sample, FailsWithMuchOutput)
{
    const std::string line(1023, 'x');
    for (int i = 0; i < 256; ++i) {
        std::printf("%s\n", line.c_str());
    }
    ADD_FAILURE() << "meant to fail";
}

// Notes the descriptors that it was started with, as "descriptors:0,1,2".
TEST_F(Sample, NotesItsDescriptors)
{
    DIR* folder = opendir("/proc/self/fd");
    ASSERT_NE(folder, nullptr);
    std::string open = "descriptors:";
    while (const dirent* entry = readdir(folder)) {
        if (entry->d_name[0] != '.' && std::atoi(entry->d_name) != dirfd(folder)) {
            open += std::string(entry->d_name) + ",";
        }
    }
    closedir(folder);
    Note(open);
}

TEST_F(Later, First) {}
TEST_F(Later, Second) {}

TEST_F(Skipping, Skips)
{
    GTEST_SKIP() << "not here";
}

TEST_F(Skipping, DISABLED_Waits) {}

TEST_F(Odd, FailsWithACarriageReturnAndAByteBeyondAscii)
{
    ADD_FAILURE() << "one\rtwo \xE9";
}

}  // namespace
