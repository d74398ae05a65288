/*
 * Runs whole captures from a simulated camera through the proxy's post-processing manager to the
 * completion callback, and checks names, pictures, order and clean-up. The Capture fixture opens
 * the camera and notes each result in the journal. Results arrive asynchronously, so the tests
 * wait for them there or through a promise. Where timing matters, a test holds the pipeline,
 * blocks an algorithm or moves the looper's clock. Most tests close the camera before they check
 * that buffers, wake lock and capture flag are released.
 */
#include <atomic>
#include <cstdlib>
#include <future>
#include <mutex>

#include "host/android/power/WakeLocks.h"
#include "host/sim/Camera.h"
#include "host/system/Journal.h"
#include "host/vendor/camera_buffer/CameraBufferControl.h"
#include "tests/support/LooperClock.h"
#include "tests/support/Testing.h"

namespace {

using namespace std::chrono_literals;
using namespace Testing;
using Host::Sim::Camera;
using Host::Sim::KIVProxy;
using Host::Sim::Shot;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Its algorithm writes the name where the picture would go.
Shot Named(const std::string& name)
{
    // The name is captured by value because the algorithm runs later, when the caller's string may
    // be gone. strcpy also writes the closing zero that Describe depends on.
    return {.name = name, .develop = [name](const auto& bench) {
                strcpy(static_cast<char*>(bench.output.getBuffer(0)), name.c_str());
            }};
}

std::string Describe(const VmKiv::PostProcResult& result)
{
    // Joins label and content, as in A_1:A, so a picture delivered under another capture's name
    // shows up as a mismatch. The buffer is read as a zero-terminated string.
    return result.jpegName + ":" + static_cast<const char*>(result.buffers.at(0)->GetAddress());
}

bool WakeLockHeld()
{
    return Host::WakeLocks::IsHeld("PostProcMgr");
}

bool NothingInFlight()
{
    const auto calls = Calls("CameraBuffer.SetCameraKivCapture");
    // The last call holds the current state. No call at all also counts as nothing in flight.
    return calls.empty() || calls.back().ends_with("(0)");
}

class Capture : public testing::Test {
protected:
    Capture()
    {
        LooperClock::Hold();
        // Through the journal, which outlives the test.
        manager->RegisterCompleteCb(
            [](const auto& result) { Host::Journal::Note("Result %s", Describe(result).c_str()); });
        camera.Open();
        // Drops what opening the camera recorded, so the tests can compare exact lists from their
        // first shot on.
        ForgetHistory();
    }

    static std::vector<std::string> Results(size_t count)
    {
        // Waits for at least this many results but returns all of them, so a surplus one that has
        // already arrived fails an exact comparison.
        EXPECT_TRUE(Eventually([count] { return Calls("Result").size() >= count; }));
        return Calls("Result");
    }

    static void ExpectEverythingReleased()
    {
        // Each condition is awaited separately, since the releases may still be under way when
        // Close returns.
        EXPECT_TRUE(Eventually(NothingInFlight));
        EXPECT_TRUE(Eventually([] { return !WakeLockHeld(); }));
        EXPECT_TRUE(Eventually([] { return Host::Buffers::LiveCount() == 0; }));
    }

    Camera camera{0};
    // Borrowed from the proxy singleton, which keeps the manager; the fixture must not delete it.
    VmKiv::PostProcMgr* manager = KIVProxy::GetInstance().GetPostProcMgr().get();
};

TEST_F(Capture, AStillReachesTheHalInTheBufferThatWasFilled)
{
    // Atomic because the algorithm writes it while the test runs on. Comparing addresses shows
    // that the delivered buffer is the very one that was filled, not a copy.
    std::atomic<void*> filled = nullptr;
    std::promise<void*> delivered;
    manager->RegisterCompleteCb([&](const auto& result) {
        // The suffix counts requests: the preview took 1, so the still is 2.
        EXPECT_EQ(result.jpegName, "IMG_2");
        EXPECT_EQ(result.status, 0U);
        EXPECT_THAT(result.values, ElementsAre(0));
        delivered.set_value(result.buffers.at(0)->GetAddress());
    });
    camera.Preview();
    camera.Shoot({.name = "IMG", .develop = [&](const auto& bench) { filled = bench.output.getBuffer(0); }});

    auto address = delivered.get_future();
    // Waiting with a limit before get makes a lost result fail the test instead of blocking it for
    // good.
    ASSERT_TRUE(Eventually(Ready(address)));
    EXPECT_EQ(address.get(), filled);
    camera.Close();
    ExpectEverythingReleased();
}

TEST_F(Capture, ABurstComesBackWholeAndInOrder)
{
    for (const char* name : {"A", "B", "C", "D"}) {
        Shot shot = Named(name);
        shot.burst = true;
        camera.Shoot(shot);
    }
    camera.SettledPreview();

    EXPECT_THAT(Results(4), ElementsAre("Result A_1:A", "Result B_2:B", "Result C_3:C", "Result D_4:D"));
    EXPECT_EQ(Calls("Bridge").size(), 4U);
    camera.Close();
    ExpectEverythingReleased();
}

TEST_F(Capture, APreCaptureGivesAThumbnailAndItsStillLoadsNothingAgain)
{
    camera.HalfPress();
    // Nothing follows the colon, because no algorithm wrote a name into the thumbnail.
    EXPECT_THAT(Results(1), ElementsAre("Result thumbnail_2:"));
    camera.Shoot(Named("IMG"));

    EXPECT_EQ(Results(2).back(), "Result IMG_3:IMG");
    // Both starts belong to the pre-capture. A still that loaded again would add entries here and
    // a second stream line below.
    EXPECT_THAT(Calls("Bridge"), ElementsAre("Bridge0.Start(ForePp, 0)", "Bridge0.Start(PostPp, 0)"));
    EXPECT_EQ(CountLogged("StreamType: 5: width 640 height 480"), 1U);
    camera.Close();
    ExpectEverythingReleased();
}

TEST_F(Capture, ACancelledPreCaptureLeavesTheNextStillToStartAfresh)
{
    camera.HalfPress();
    // The thumbnail must have arrived before the history is cleared, or it could be counted as the
    // next still's result.
    Results(1);
    ForgetHistory();
    camera.LetGo();
    EXPECT_THAT(Calls("Zsl"), ElementsAre("Zsl.Attach(0)", "Zsl.CancelPreCapture()", "Zsl.Detach(0)"));

    camera.Shoot(Named("IMG"));
    EXPECT_THAT(Results(1), ElementsAre("Result IMG_4:IMG"));
    // The still starts both bridges itself, PostPp first. After a pre-capture that is kept, the
    // order is the reverse.
    EXPECT_THAT(Calls("Bridge"), ElementsAre("Bridge0.Start(PostPp, 0)", "Bridge0.Start(ForePp, 0)"));
    camera.Close();
    ExpectEverythingReleased();
}

TEST_F(Capture, ThePoolGrowsUnderAWaitingGetAndNoPhotoIsLost)
{
    // The first camera sits on the only JPEG buffer, so the second camera's get has to wait.
    Camera second(1);
    second.Open();
    std::promise<void> holding;
    std::promise<void> letGo;
    // The algorithm reports that it has the buffer and then blocks, which keeps the pool empty
    // until letGo is fulfilled.
    camera.Shoot({.name = "A", .develop = [&](const auto&) {
                      holding.set_value();
                      letGo.get_future().wait();
                  }});
    const auto held = holding.get_future();
    ASSERT_TRUE(Eventually(Ready(held)));

    // The pool is asked for by the first request's task, by the first get, and then by the second.
    const auto poolAskedFor = [](size_t times) {
        return Eventually([times] { return CountLogged("CreateBufferPool: m_jpegBufferSize") == times; });
    };
    EXPECT_TRUE(poolAskedFor(2));
    second.Shoot(Named("B"));
    // The third pool request shows that B has reached its get before C asks for a larger buffer.
    EXPECT_TRUE(poolAskedFor(3));

    std::atomic<uint32_t> largeSize = 0;
    camera.Shoot({.name = "C", .maxJpegSize = 3 << 20, .develop = [&](const auto& bench) {
                      largeSize = bench.output.getCameraBuffers().at(0)->GetSize();
                  }});
    letGo.set_value();

    // Two cameras finish in no fixed order. A and C have algorithms that write no name, so nothing
    // follows their colons.
    EXPECT_THAT(Results(3), UnorderedElementsAre("Result A_1:", "Result B_1:B", "Result C_2:"));
    // C's buffer has the full 3 << 20 = 3145728 bytes it asked for, so it cannot be one of the
    // original smaller size.
    EXPECT_EQ(largeSize, 3U << 20);
    camera.Close();
    second.Close();
    ExpectEverythingReleased();
}

TEST_F(Capture, ASixthZorlaMomentTakesThePlaceOfTheOneItNames)
{
    // Moments are delivered as a group; noting them one by one lets Results count them like single
    // captures.
    manager->RegisterMultiCompleteCb([](const auto& results) {
        for (const auto& result : results) {
            Host::Journal::Note("Result %s", Describe(result).c_str());
        }
    });
    // The sixth names the second, and the seventh names none.
    for (const auto& [time, replaces] : {std::pair{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 2}, {7, 99}}) {
        Shot shot = Named("Z" + std::to_string(time));
        shot.expose = [time = time, replaces = replaces](auto& frame, auto&) {
            frame.SetSnapshotType("ZorlaMoment");
            frame.SetZorlaMomentTime(time);
            frame.SetZorlaMomentDeleteTime(replaces);
        };
        camera.Expose(shot);
    }
    ASSERT_TRUE(Eventually([] { return Calls("Events.Send(PostProcMgrZorlaMoment, 0x300B)").size() == 7; }));
    // All seven are processed by now, yet nothing may be delivered until event 0x3008 is
    // published.
    EXPECT_THAT(Calls("Result"), IsEmpty());

    camera.Session().events->Publish(0x3008);
    // Five places are available. Moment 6 takes the place of 2, while 7 names 99, which matches
    // none, and is dropped. That leaves 1, 3, 4, 5 and 6.
    EXPECT_THAT(Results(5), ElementsAre("Result Z1_1:Z1", "Result Z3_3:Z3", "Result Z4_4:Z4",
                                        "Result Z5_5:Z5", "Result Z6_6:Z6"));
    camera.Close();
    ExpectEverythingReleased();
}

TEST_F(Capture, TheWakeLockCoversWorkThatOutlastsTheCamera)
{
    SKIP_UNLESS_THE_LOOPER_CLOCK_MOVES("moves the looper's clock");
    int pool = 0;
    HoldResourcePool("zsl", &pool);
    auto& pipeline = camera.Session().pipeline;
    std::promise<void> finishSecond;
    // Holding the pipeline keeps both captures unfinished past Close, which is the situation the
    // wake lock has to cover.
    pipeline.Hold(true);
    camera.Shoot(Named("A"));
    camera.Shoot({.name = "B", .develop = [&](const auto&) { finishSecond.get_future().wait(); }});
    camera.Close();
    LooperClock::Advance(19s);
    EXPECT_TRUE(WakeLockHeld());

    // A result buys another 20 s.
    pipeline.Hold(false);
    EXPECT_TRUE(Eventually([] { return Logged("return jpeg buffer done. jpegName = A"); }));
    LooperClock::Advance(19s);
    // 19 + 19 = 38 seconds have passed since the camera closed, so the lock can only be held
    // because A's result renewed it.
    EXPECT_TRUE(WakeLockHeld());
    EXPECT_THAT(Calls("ResourcePool"), IsEmpty());

    // Completion ends it without waiting for the rest.
    finishSecond.set_value();
    pipeline.Drain();
    // One acquire and one release: the renewal extends the lock that is held and does not take a
    // second one.
    EXPECT_THAT(Calls("WakeLock"),
                ElementsAre("WakeLock.Acquire(PostProcMgr)", "WakeLock.Release(PostProcMgr)"));
    EXPECT_EQ(Calls("ResourcePool.Release(zsl").size(), 1U);
    EXPECT_EQ(Results(2).size(), 2U);
    ExpectEverythingReleased();
}

TEST_F(Capture, AStuckCaptureCostsTwentySecondsOfWakeLockAndNoMore)
{
    SKIP_UNLESS_THE_LOOPER_CLOCK_MOVES("moves the looper's clock");
    camera.Session().pipeline.Hold(true);
    camera.Shoot(Named("A"));
    camera.Close();
    // The limit is exact: at 19.999 s the lock is held, and one millisecond later it is gone,
    // although the capture is still stuck.
    LooperClock::Advance(20s - 1ms);
    EXPECT_TRUE(WakeLockHeld());
    LooperClock::Advance(1ms);
    EXPECT_FALSE(WakeLockHeld());
}

// Set by the exit test alone, so the check at exit has no effect on a process that ran other
// tests.
bool g_checkWakeLockAtExit = false;

// Runs last of all, when the proxy is gone.
[[gnu::destructor]] void CheckWakeLockAtExit()
{
    if (g_checkWakeLockAtExit && WakeLockHeld()) {
        // Exit handling is already running, so exit must not be called again. _Exit ends the
        // process at once and turns a lock still held into a failing status.
        _Exit(1);
    }
}

TEST_F(Capture, TheProcessMayExitInMidCapture)
{
    g_checkWakeLockAtExit = true;
    camera.Session().pipeline.Hold(true);
    // A long queue makes it likely that captures are still being worked on when the first result
    // arrives and the process exits.
    for (int i = 0; i < 200; ++i) {
        camera.Shoot(Named("IMG"));
    }
    camera.Close();
    ASSERT_TRUE(WakeLockHeld());
    camera.Session().pipeline.Hold(false);
    Results(1);
    // Runs the static destructors while work is under way. It does not return, so the fixture's
    // own camera is not destroyed first.
    exit(0);
}

}  // namespace
