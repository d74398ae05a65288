/*
 * Checks the buffer pool's lending rules: who gets which buffer, how long a get waits, and when
 * the pool grows or shrinks. Buffers are compared by pointer, and the count of live buffers shows
 * what the pool has really released. A buffer that a case still holds stays alive whatever the
 * pool does, so references are dropped or kept on purpose.
 */
#include <future>

#include "base/platform/postproc/PostProcBufferPool.h"
#include "host/vendor/camera_buffer/CameraBufferControl.h"
#include "tests/support/Testing.h"

namespace {

using Host::Buffers::LiveCount;
using Testing::CountLogged;
using Testing::Logged;
using VmKiv::BufferProperty;
using VmKiv::PostProcBufferPool;

BufferProperty Blobs(uint32_t count, uint32_t size = 64)
{
    return {.width = size, .height = 1, .usage = 0x1000000004, .format = 257, .count = count};
}

TEST(BufferPool, HandsOutTheLongestIdleBufferAndTakesBackOnlyItsOwn)
{
    PostProcBufferPool pool(Blobs(3));
    ASSERT_EQ(pool.Init("Frames"), 0);
    const auto a = pool.GetBuffer(0);
    const auto b = pool.GetBuffer(0);
    pool.PutBuffer(b);
    pool.PutBuffer(a);
    pool.PutBuffer(a);
    pool.PutBuffer(Host::Buffers::Make({.width = 64}));
    pool.PutBuffer(nullptr);
    // The second return of a and the foreign buffer are refused; the null one passes without this
    // message.
    EXPECT_EQ(CountLogged("E PostProcBufferPool: PutBuffer: invalid camBuf"), 2U);

    // The third buffer was never lent, so it has been idle longest. After it come b and a, in the
    // order of their return.
    const auto c = pool.GetBuffer(0);
    EXPECT_THAT(c, testing::Not(testing::AnyOf(nullptr, a, b)));
    EXPECT_EQ(pool.GetBuffer(0), b);
    EXPECT_EQ(pool.GetBuffer(0), a);
    EXPECT_EQ(pool.GetBuffer(0), nullptr);
    EXPECT_TRUE(Logged("[Frames] get buffer fail"));
    EXPECT_FALSE(Logged("get buffer timeout"));
}

TEST(BufferPool, AGetWaitsForAPutBackOrItsTimeout)
{
    using namespace std::chrono;
    PostProcBufferPool pool(Blobs(1));
    pool.Init("Frames");
    const auto only = pool.GetBuffer(0);

    // The timeout is in nanoseconds and -1 waits without limit. INT64_MAX would overflow if it
    // were simply added to the current time.
    for (const int64_t timeout : {int64_t{-1}, int64_t{60'000'000'000}, INT64_MAX}) {
        auto waiter = std::async(std::launch::async, [&] { return pool.GetBuffer(timeout); });
        // A shorter get on the same dry pool fails, and no sooner than it should.
        const auto start = steady_clock::now();
        EXPECT_EQ(pool.GetBuffer(20'000'000), nullptr);
        EXPECT_GE(steady_clock::now() - start, 20ms);

        pool.PutBuffer(only);
        ASSERT_TRUE(Testing::Eventually(Testing::Ready(waiter))) << timeout;
        EXPECT_EQ(waiter.get(), only) << timeout;
    }
    // One for the short get of each round; none of the three long waits may time out.
    EXPECT_EQ(CountLogged("W PostProcBufferPool: GetBuffer: get buffer timeout"), 3U);
}

TEST(BufferPool, TheJpegPoolGrowsWhenDryAndShedsTheExtraBufferLater)
{
    PostProcBufferPool pool(Blobs(1));
    pool.Init("JpegBufferPool");
    const auto first = pool.GetBuffer(0);
    auto second = pool.GetBuffer(1000);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Host::Buffers::Live().back().name, "JpegBufferPool");

    pool.PutBuffer(first);
    // Moved in, so that the case keeps no reference and the buffer can disappear when the pool
    // sheds it.
    pool.PutBuffer(std::move(second));
    EXPECT_EQ(LiveCount(), 2U);
    EXPECT_EQ(pool.GetBuffer(0), first);
    EXPECT_EQ(LiveCount(), 1U);

    Host::Buffers::FailAllocationsAfter(0);
    EXPECT_EQ(pool.GetBuffer(0), nullptr);
}

TEST(BufferPool, APoolOfTwoNeitherShedsNorGrowsWhateverItsName)
{
    PostProcBufferPool pool(Blobs(2));
    pool.Init("JpegBufferPool");
    // With a count of one, this get would have shed the buffer that stays idle.
    const auto first = pool.GetBuffer(0);
    EXPECT_EQ(LiveCount(), 2U);
    const auto second = pool.GetBuffer(0);
    EXPECT_EQ(pool.GetBuffer(0), nullptr);
}

TEST(BufferPool, TakesExtraBuffersOnceUntilItIsEmptied)
{
    PostProcBufferPool pool(Blobs(1));
    pool.Init("JpegBufferPool");
    pool.AddIdleBuffer(Blobs(5, 128), "ZorlaMoment");
    pool.AddIdleBuffer(Blobs(5, 128), "ZorlaMoment");
    ASSERT_EQ(LiveCount(), 6U);
    EXPECT_EQ(Host::Buffers::Live().back().name, "ZorlaMoment");
    EXPECT_EQ(Host::Buffers::Live().back().width, 128U);

    // Each get sheds one buffer, however many are idle.
    const auto out = pool.GetBuffer(0);
    EXPECT_EQ(LiveCount(), 5U);

    // Frees the idle buffers, while the lent one lives on in out. It can still be returned
    // afterwards, and extra buffers are accepted once more.
    pool.UnInit();
    EXPECT_EQ(LiveCount(), 1U);
    pool.PutBuffer(out);
    pool.AddIdleBuffer(Blobs(2), "ZorlaMoment");
    EXPECT_EQ(LiveCount(), 3U);
    EXPECT_EQ(pool.GetBuffer(0), out);
}

TEST(BufferPool, FailedAllocationsLeaveItSmaller)
{
    // Fails just the first of the two allocations. The counter is shared, so copies of the hook go
    // on counting together.
    Host::Buffers::SetAllocationHook([calls = std::make_shared<int>()](auto&) { return ++*calls != 1; });
    PostProcBufferPool pool(Blobs(2));
    EXPECT_EQ(pool.Init("Frames"), 0);
    EXPECT_NE(pool.GetBuffer(0), nullptr);
    EXPECT_EQ(pool.GetBuffer(0), nullptr);
}

}  // namespace
