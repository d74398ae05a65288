// Cases for the tests of the runner, built twice: under the tests' own main, which runs each case in a
// process of its own, and under gtest's, which runs them all in one. Each case notes its name and process in
// the file that SAMPLE_JOURNAL names.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>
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

// Every case also checks that it may be stopped as the program that runs it was started: with no signal held
// back.
class Noted : public testing::Test {
protected:
    void SetUp() override
    {
        const auto& test = *testing::UnitTest::GetInstance()->current_test_info();
        Note(std::string(test.test_suite_name()) + "." + test.name());
        sigset_t blocked;
        sigprocmask(SIG_SETMASK, nullptr, &blocked);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGCHLD}) {
            EXPECT_FALSE(sigismember(&blocked, signal)) << strsignal(signal) << " is blocked";
        }
    }
};

using Sample = Noted;
using Later = Noted;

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

// Waits for good, and so does the process that it starts.
TEST_F(Sample, Hangs)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Note("Sample.Hangs.child");
        for (;;) {
            pause();
        }
    }
    for (;;) {
        pause();
    }
}

TEST_F(Later, First) {}
TEST_F(Later, Second) {}

}  // namespace
