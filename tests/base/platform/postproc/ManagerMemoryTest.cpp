// The memory monitor, and the figures that the manager hands out.
#include <cutils/properties.h>

#include "MemoryTracer.h"
#include "tests/base/platform/postproc/ManagerTest.h"
#include "tests/support/LooperClock.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using ManagerMemory = ManagerTest;

constexpr uint64_t kMiB = 1 << 20;

TEST_F(ManagerMemory, APeakIsAFallFromMoreThanTwentyMiBAboveTheLastPeak)
{
    // The figures are MiB. The fall from 130 is a peak, being over 20 above the initial 0. The
    // fall from 150 is not, being exactly 20 above 130, while the one from 151 is. The two equal
    // samples of 200 hide the next: a fall counts only straight after a rise.
    const std::pair<uint64_t, bool> samples[] = {{100, false}, {130, false}, {120, true},  {150, false},
                                                 {140, false}, {151, false}, {150, true},  {200, false},
                                                 {200, false}, {190, false}, {210, false}, {220, false}};
    Host::Buffers::SetHalPoolSize(60 * kMiB);
    for (const auto& sample : samples) {
        // The pool's 60 MiB is added to what this source returns, so taking 60 off makes the
        // manager see the sample as listed.
        Host::Buffers::SetTotalMemorySource([total = sample.first] { return (total - 60) * kMiB; });
        // The index in the message is worked out from addresses, which needs the loop to go by
        // reference.
        EXPECT_EQ(manager->IsMemoryPoolSizePeak(), sample.second) << &sample - samples;
    }
}

TEST_F(ManagerMemory, TheMonitorReportsAPeakOnlyWhenTheProcessUsesMoreThanAtAnyBefore)
{
    // Three peaks, measured at 1500, 1500 and 1501 KB.
    Host::Buffers::SetTotalMemorySource([sample = std::make_shared<size_t>(0)] {
        constexpr uint64_t kSamples[] = {30, 0, 60, 0, 90, 0};
        const size_t index = (*sample)++;
        // The falls at indexes 1, 3 and 5 are the peaks. Raising the usage while the sixth sample
        // is taken makes the third peak measure 1000 + 501 KB.
        if (index == 5) {
            SetUsedMemory(1000, 501);
        }
        return index < std::size(kSamples) ? kSamples[index] * kMiB : 0;
    });
    Load(Still());
    const auto peaks = [] { return Calls("CameraBuffer.SetCameraMemoryInfoPeak"); };
    ASSERT_TRUE(Eventually([&] { return peaks().size() == 2; }));
    // The last field numbers the peaks of the burst, reported or not. The second measured 1500
    // again, no more than the first, so the reports carry 1 and 3.
    EXPECT_THAT(peaks(), ElementsAre(testing::EndsWith(", 1500, 1000, 1, 1)"),
                                     testing::EndsWith(", 1501, 1000, 1, 3)")));

    // The next burst starts afresh.
    manager->SetJpegDone();
    // 21 MiB is far below the last peak of 90, and 1501 KB is no more than was reported before.
    // This peak is reported, as number 1, only because both marks and the count were reset with
    // the burst.
    Host::Buffers::SetTotalMemorySource(
        [first = std::make_shared<bool>(true)] { return std::exchange(*first, false) ? 21 * kMiB : 0; });
    Load(Still());
    ASSERT_TRUE(Eventually([&] { return peaks().size() == 3; }));
    EXPECT_THAT(peaks()[2], testing::EndsWith(", 1501, 1000, 1, 1)"));
}

TEST_F(ManagerMemory, EveryBurstIsSampledHoweverSoonItFollowsAndNothingAfterIt)
{
    std::atomic<bool> inBurst{false};
    std::atomic<int> samples{0};
    Host::Buffers::SetTotalMemorySource([&] {
        // Runs at each sample. It fails the test if one is taken after SetJpegDone has returned,
        // so that call must stop the sampling or wait for it.
        EXPECT_TRUE(inBurst);
        return ++samples;
    });
    const auto still = Still().Build();
    for (int burst = 1; burst <= 200; ++burst) {
        inBurst = true;
        samples = 0;
        manager->LoadRequest(kCamera, still);
        // Most bursts are over before their task has begun.
        if (burst % 10 == 0) {
            EXPECT_TRUE(Eventually([&samples] { return samples > 0; }));
        }
        manager->SetJpegDone();
        inBurst = false;
    }
    // The memory source refers to the two locals above, and the fixture's manager would outlive
    // them. Ending it here keeps a late sample from touching dead variables.
    manager.reset();
}

TEST_F(ManagerMemory, EachRiseOfThePropertySavesOneSnapshot)
{
    Load(Preview());
    std::vector<size_t> snapshots;
    // A snapshot is saved when the value is higher than at the previous capture: 0 to 1, 1 to 2
    // and 0 to 1 again. The repeated 1 and the drop to 0 save none, though the drop lowers the
    // mark for the next rise.
    for (const char* value : {"0", "1", "1", "2", "0", "1"}) {
        property_set("vendor.camera.memory.dump.current", value);
        Load(Still());
        snapshots.push_back(Calls("CameraBuffer.SaveMemoryCurrent").size());
    }
    EXPECT_THAT(snapshots, ElementsAre(0, 1, 1, 2, 2, 3));
    EXPECT_EQ(Calls("CameraBuffer.SaveMemoryCurrent").back(),
              "CameraBuffer.SaveMemoryCurrent(2936012, 1500, 1000, 5)");
}

// No capability table gave this manager a waterline, so the check that its stop queues does nothing.
TEST_F(ManagerMemory, WithoutAWaterlineTheCheckNeitherPurgesNorMeasures)
{
    manager->Stop(kCamera);
    LooperClock::PassBy(LooperClock::Now() + 5s);
    manager->CheckMemoryWaterline();
    EXPECT_THAT(Calls("System.PurgeHeap"), IsEmpty());
    EXPECT_FALSE(Logged("maxUseableSize"));

    manager->QueryCapability(kCamera, TableBuilder().Set(Kiv::CapabilityId::kMemoryWaterline, 1500U).Build());
    manager->CheckMemoryWaterline();
    EXPECT_THAT(Calls("System.PurgeHeap"), ElementsAre("System.PurgeHeap()"));
    EXPECT_TRUE(Logged("curUsedTotalSize 1500 curUsedIonSize 1000"));
}

TEST_F(ManagerMemory, WritesTheFiguresIntoTheRequest)
{
    // The entries are reserved without values, so each figure read back below must have been
    // written by its update call.
    const auto request = TableBuilder()
                             .Reserve<uint32_t>(0xC00201FB)
                             .Reserve<int32_t>(0xC00201FC)
                             .Reserve<int32_t>(0xC00201FD)
                             .Build();
    manager->UpdateMaxRAMSize(request);
    manager->UpdateMemoryAvailableSize(request);
    manager->UpdateCamTotalMemSize(request);
    EXPECT_EQ(Host::TableValue<uint32_t>(request, 0xC00201FB), 8388608U);
    EXPECT_EQ(Host::TableValue<int32_t>(request, 0xC00201FC), 3000000);
    EXPECT_EQ(Host::TableValue<int32_t>(request, 0xC00201FD), 1500);
}

TEST(MemTraceSession, MatchesASessionOfTheSameKindAndName)
{
    // Inherits everything but the session id, so that the mismatch comes from the kind alone,
    // under an equal name.
    struct OtherKind : zq::BaseMemTraceSession {
        using BaseMemTraceSession::BaseMemTraceSession;
        uint32_t GetSessionID() const override { return 1; }
    };
    const zq::BaseMemTraceSession session("CameraWork", 0, false);
    // The other two constructor arguments differ here and still do not count in the match.
    EXPECT_TRUE(session.Match(zq::BaseMemTraceSession("CameraWork", 2, true)));
    EXPECT_FALSE(session.Match(zq::BaseMemTraceSession("Other", 0, false)));
    EXPECT_FALSE(session.Match(OtherKind("CameraWork", 0, false)));
    EXPECT_TRUE(Logged("session.GetSessionID() != GetSessionID() is true, return false!"));
}

}  // namespace
}  // namespace Testing
