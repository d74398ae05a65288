// From the close of the camera to the end of its work: the wake lock, the memory check and what is given
// back.
#include "host/android/power/WakeLocks.h"
#include "tests/base/platform/postproc/ManagerTest.h"
#include "tests/support/LooperClock.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using Kiv::EventId::kPostProcComplete;
using LooperClock::Advance;

constexpr char kAcquire[] = "WakeLock.Acquire(PostProcMgr)";
constexpr char kRelease[] = "WakeLock.Release(PostProcMgr)";

class ManagerCompletion : public ManagerTest {
protected:
    // The default of 1500 KB equals the total that MemoryChecks looks for. Usage at the waterline
    // is not above it, so a check logs its figures without the F line that 1499 draws in the last
    // test.
    ManagerCompletion() { SetWaterline(1500); }

    void SetWaterline(uint32_t kb)
    {
        manager->QueryCapability(kCamera,
                                 TableBuilder().Set(Kiv::CapabilityId::kMemoryWaterline, kb).Build());
    }
    static bool Awake() { return Host::WakeLocks::IsHeld("PostProcMgr"); }
    // Counts checks by the exact figures they log, so a test that changes the used memory would
    // find none here even if checks had run.
    static size_t MemoryChecks() { return CountLogged("curUsedTotalSize 1500 curUsedIonSize 1000"); }
    static void* Handle(uintptr_t value) { return reinterpret_cast<void*>(value); }
};

TEST_F(ManagerCompletion, AnIdleCameraReleasesTheLockAtOnceAndChecksMemoryFiveSecondsLater)
{
    const auto stop = LooperClock::Now();
    manager->Stop(kCamera);
    // With nothing in flight the lock is still taken first and then released, both before Stop
    // returns.
    EXPECT_THAT(Calls("WakeLock."), ElementsAre(kAcquire, kRelease));
    EXPECT_TRUE(LooperClock::HoldsFrom(stop + 5s, [] { return MemoryChecks() > 0; }));
    EXPECT_EQ(MemoryChecks(), 1U);
    EXPECT_EQ(Calls("System.PurgeHeap").size(), 1U);
    EXPECT_FALSE(Logged("F PostProcMgr"));

    // Nothing else is left to run, such as the release that Stop first queued for 20 s later. On Android's
    // own looper that would take a minute of real time.
    if (LooperClock::Movable()) {
        ForgetHistory();
        Advance(1min);
        EXPECT_FALSE(Logged("handleMessage"));
    }
}

TEST_F(ManagerCompletion, EachLateResultKeepsThePhoneAwakeForTwentySecondsMore)
{
    // Each step moves the release to 20 s after itself: Stop at 0 s gives 20 s, Stop at 19 s gives
    // 39 s, and the result at 38 s gives 58 s. The lock is therefore held at 58 s less 1 ns and
    // gone at 58 s.
    SKIP_UNLESS_THE_LOOPER_CLOCK_MOVES("moves the looper's clock");
    Load(Still());
    Load(Still());
    manager->Stop(kCamera);
    Advance(19s);
    manager->Stop(kCamera);
    Advance(19s);
    manager->DoReturnBuffer(GetJpeg());
    Advance(20s - 1ns);
    EXPECT_TRUE(Awake());
    Advance(1ns);
    EXPECT_FALSE(Awake());

    // A result after that does not wake the phone again.
    manager->DoReturnBuffer(GetJpeg());
    Publish(kPostProcComplete);
    // One acquire for two calls of Stop: the second prolongs the lock that is held and does not
    // take another.
    EXPECT_THAT(Calls("WakeLock."), ElementsAre(kAcquire, kRelease));
}

TEST_F(ManagerCompletion, TheLastDeviceToCompleteGivesEverythingBack)
{
    OpenSession(4);
    Attach(4);
    Load(Still());
    Load(Still(), 4);
    manager->UnRegisterCompleteCb();
    manager->DoReturnBuffer(GetJpeg());
    GetThumbnail();
    // A second handle under the same name replaces the first, so 0x20 alone is released at the
    // end. The handle with an empty name and the null handle cause no release.
    manager->HoldResourcePool("zsl", Handle(0x10));
    manager->HoldResourcePool("zsl", Handle(0x20));
    manager->HoldResourcePool("", Handle(0x30));
    manager->HoldResourcePool("none", nullptr);
    manager->Stop(kCamera);

    // Device 4 is still at work, so the first camera's completion gives nothing back. The JPEG and
    // the thumbnail buffer are both still live.
    Publish(kPostProcComplete);
    EXPECT_TRUE(Awake());
    EXPECT_EQ(Host::Buffers::LiveCount(), 2U);
    EXPECT_THAT(Calls("ResourcePool."), IsEmpty());

    ForgetHistory();
    const auto completion = LooperClock::Now();
    EventsOf(4)->Publish(kPostProcComplete);
    auto calls = Calls();
    // The comparison below is exact in content and order, so these entries are taken out of it
    // first. In that order the wake lock goes last, after the heap is purged and the pool
    // released.
    std::erase_if(calls, [](const std::string& call) { return call.starts_with("TMOR.AddData"); });
    EXPECT_THAT(calls, ElementsAre("Events.Publish(0x3003)",
                                   "MemoryTracer.StopSession(CameraWork, PostProcComplete)",
                                   "System.PurgeHeap()", "ResourcePool.Release(zsl, 0x20)",
                                   "TMOR.SetCameraStatus(2)", "MotionInfo.Free()", kRelease));
    EXPECT_THAT(Buffers(), IsEmpty());
    EXPECT_TRUE(LooperClock::HoldsFrom(completion + 5s, [] { return MemoryChecks() > 0; }));
    EXPECT_EQ(MemoryChecks(), 1U);
}

TEST_F(ManagerCompletion, AStartedDeviceIsNeverCompleteSoOnlyTimeEndsTheLock)
{
    SKIP_UNLESS_THE_LOOPER_CLOCK_MOVES("moves the looper's clock");
    Load(Still());
    manager->Stop(kCamera);
    // Start makes the device count as open again, so neither the result nor the completion at 19 s
    // touches the lock. It ends 20 s after Stop, at 19 + 1.
    manager->Start(kCamera, kJpegSize);
    Advance(19s);
    // With the camera open again, a result buys no more time.
    manager->DoReturnBuffer(GetJpeg());
    Publish(kPostProcComplete);
    EXPECT_TRUE(Awake());
    Advance(1s);
    EXPECT_FALSE(Awake());
}

TEST_F(ManagerCompletion, WithTheCameraOpenCompletionOnlyEndsTheLock)
{
    manager->HoldResourcePool("zsl", Handle(0x10));
    // A capture that the framework has begun by itself.
    Publish(Kiv::EventId::kAutoCaptureStart);
    manager->Stop(kCamera);
    EXPECT_TRUE(Awake());

    // Drops the check that Stop queued, so that a check seen later could come only from the
    // completion.
    manager->AbandonLastMemoryWaterline();
    Publish(kPostProcComplete);
    const auto completed = LooperClock::Now();
    EXPECT_FALSE(Awake());
    LooperClock::PassBy(completed + 5s);
    EXPECT_EQ(MemoryChecks(), 0U);
    EXPECT_THAT(Calls("ResourcePool."), IsEmpty());
}

TEST_F(ManagerCompletion, ANewSessionCancelsTheCheckAndForgetsTheLastCompletion)
{
    manager->Stop(kCamera);
    const auto stopped = LooperClock::Now();
    manager->Start(kCamera, kJpegSize);
    LooperClock::PassBy(stopped + 5s);
    EXPECT_EQ(MemoryChecks(), 0U);

    // The Stop above found the camera idle and so completed at once. Were that remembered across
    // Start, this Stop would release the lock with a capture still in flight.
    Load(Still());
    manager->Stop(kCamera);
    EXPECT_TRUE(Awake());
}

TEST_F(ManagerCompletion, NothingWaitsForALooperThatHasFailed)
{
    SKIP_UNLESS_THE_LOOPER_CLOCK_MOVES("makes the looper's polls fail");
    // The proxy has a manager too.
    LooperClock::FailPolls();
    ASSERT_TRUE(Eventually([] { return CountLogged("failed to poll. ") == 2; }));

    Load(Still());
    manager->DoReturnBuffer(GetJpeg());
    manager->Stop(kCamera);
    // The timed release cannot come from a looper whose polls fail, so the completion has to
    // release the lock by itself.
    Publish(kPostProcComplete);
    EXPECT_FALSE(Awake());
    EXPECT_TRUE(Logged("camera, closed, and postproc completed"));
}

TEST_F(ManagerCompletion, MemoryAboveTheWaterlineIsReportedAndNoWaterlineMeansNoCheck)
{
    SetWaterline(1499);
    // A table without the waterline entry leaves the earlier 1499 in force, which 1500 KB in use
    // exceeds by one.
    manager->QueryCapability(kCamera, TableBuilder().Build());
    manager->CheckMemoryWaterline();
    EXPECT_THAT(LogLines(), testing::Contains(testing::MatchesRegex(
                                "F PostProcMgr: .* UsedTotalSize:1500 > maxTotalSizeMarkline:1499")));

    // Zero turns the check off altogether: not even the heap purge is called.
    SetWaterline(0);
    ForgetHistory();
    manager->CheckMemoryWaterline();
    EXPECT_THAT(Calls(), IsEmpty());
}

}  // namespace
}  // namespace Testing
