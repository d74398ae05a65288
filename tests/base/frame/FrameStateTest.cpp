#include <future>

#include "tests/support/TestFrame.h"
#include "tests/support/Testing.h"

namespace {

using namespace Testing;

TEST(FrameState, OnlyAValidIdleFrameIsHeldAndOnlyAHeldOneReleased)
{
    TestFrame frame;
    EXPECT_FALSE(frame->ReleaseFrame());
    EXPECT_TRUE(frame->HoldFrame());
    EXPECT_TRUE(frame->ValidateFrame());
    EXPECT_FALSE(frame->HoldFrame());
    EXPECT_TRUE(Logged("D KivFrame: HoldFrame: FRAME_CTRL: HoldFrame: not a proper frame to hold, "
                       "validFlag(1), busyFlag(1)"));
    EXPECT_TRUE(frame->ReleaseFrame());

    ForgetHistory();
    EXPECT_TRUE(frame->InvalidateFrame());
    EXPECT_TRUE(frame->InvalidateFrame());
    EXPECT_THAT(LogLines(), testing::IsEmpty());
    EXPECT_FALSE(frame->HoldFrame());
    EXPECT_FALSE(frame->ReleaseFrame());
    EXPECT_TRUE(frame->ValidateFrame());
    EXPECT_TRUE(frame->HoldFrame());
}

TEST(FrameState, AnotherThreadsReleaseEndsEveryInvalidation)
{
    TestFrame frame;
    frame->HoldFrame();
    auto first = std::async(std::launch::async, [&] { return frame->InvalidateFrame(); });
    auto second = std::async(std::launch::async, [&] { return frame->InvalidateFrame(); });
    ASSERT_TRUE(Eventually([] { return CountLogged("busy frame wait for idle, retry count 0") == 2; }));

    EXPECT_TRUE(frame->ReleaseFrame());
    EXPECT_TRUE(first.get());
    EXPECT_TRUE(second.get());
    EXPECT_EQ(CountLogged("busy frame wait for idle done"), 2U);
    EXPECT_FALSE(frame->HoldFrame());
}

TEST(FrameState, AFrameThatStaysBusyStaysValidAfterTenWaits)
{
    TestFrame frame;
    frame->HoldFrame();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(frame->InvalidateFrame());
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(4500));
    EXPECT_EQ(CountLogged("busy frame wait for idle, retry count"), 10U);
    EXPECT_TRUE(Logged("timeout, invalidate frame failed, validFlag(1), busyFlag(1)"));
    EXPECT_TRUE(frame->ReleaseFrame());
}

TEST(FrameState, DestroyingAHeldFrameDoesNotWait)
{
    EXPECT_TRUE(TestFrame()->HoldFrame());
    EXPECT_FALSE(Logged("wait for idle"));
}

}  // namespace
