// The kept list of Zorla moments, and the copy of a JPEG into it.
#include <numeric>

#include "base/platform/postproc/ZorlaIdleEvent.h"
#include "host/vendor/services/StatusControl.h"
#include "tests/base/platform/postproc/ManagerTest.h"

namespace Testing {
namespace {

std::span<uint8_t> BytesOf(const ZqCamera::CameraBufferPtr& buffer)
{
    return {static_cast<uint8_t*>(buffer->GetAddress()), buffer->GetSize()};
}

class ManagerZorla : public ManagerTest {
protected:
    // The picture of a moment is its time, in the first byte.
    static FramePtr Moment(uint8_t time, int64_t deleteTime = 0)
    {
        auto frame = Needed(GetJpeg());
        frame->SetSnapshotType("ZorlaMoment");
        frame->SetZorlaMomentTime(time);
        frame->SetZorlaMomentDeleteTime(deleteTime);
        BytesOf(frame->getCameraBuffers()[0])[0] = time;
        return frame;
    }

    // The times of the moments that the HAL gets when the recording stops.
    std::vector<int64_t> StopRecording()
    {
        const size_t before = Lists().size();
        Publish(Kiv::EventId::kVideoStop);
        std::vector<int64_t> times;
        if (const auto lists = Lists(); lists.size() > before) {
            for (const auto& moment : lists.back()) {
                EXPECT_EQ(BytesOf(moment.buffers.at(0))[0], moment.zorlaTime);
                times.push_back(moment.zorlaTime);
            }
        }
        return times;
    }

    static std::vector<int64_t> IdleTimes()
    {
        std::vector<int64_t> times;
        for (const auto& event : EventsOf(kCamera)->TakeSentEvents()) {
            EXPECT_EQ(event->GetEventId(), 0x300BU);
            times.push_back(static_cast<VmKiv::CommonEventZorlaCaptureInfoSetIdle&>(*event).zorlaTime);
        }
        return times;
    }

    static size_t PutBacks() { return CountLogged("[JpegBufferPool] m_bufferIdle size 1"); }
};

TEST_F(ManagerZorla, AMomentIsCopiedAsideAndIsNoCapture)
{
    Load(Still());
    const auto frame = Moment(9);
    frame->SetJpegName("VID");
    frame->SetFrameNumber(4);
    frame->setGrade(61);
    frame->SetZorlaCaptureTime(900);
    manager->DoReturnBuffer(frame);
    EXPECT_THAT(Buffers(), ElementsAre("JpegBufferPool 8192", "ZorlaMoment 8192"));
    EXPECT_TRUE(Capturing());
    EXPECT_THAT(Results(), IsEmpty());

    ASSERT_THAT(StopRecording(), ElementsAre(9));
    const auto moment = Lists()[0][0];
    EXPECT_THAT(moment.values, ElementsAre(61));
    EXPECT_EQ(std::tuple(moment.jpegName, moment.status, moment.type, moment.captureTime),
              std::tuple("VID_4", 0U, 3, 900));
    Publish(Kiv::EventId::kVideoStop);
    EXPECT_EQ(Lists().size(), 1U);
}

TEST_F(ManagerZorla, ASixthMomentOnlyReplacesTheOneThatItNames)
{
    for (uint8_t time = 1; time <= 5; ++time) {
        manager->DoReturnBuffer(Moment(time, /*deleteTime=*/1));
    }
    manager->DoReturnBuffer(Moment(6, /*deleteTime=*/2));
    manager->DoReturnBuffer(Moment(7, /*deleteTime=*/2));

    EXPECT_EQ(Host::Buffers::LiveCount(), 1U + 5);
    EXPECT_THAT(StopRecording(), ElementsAre(1, 3, 4, 5, 6));
    EXPECT_THAT(IdleTimes(), ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(PutBacks(), 7U);
    EXPECT_THAT(Calls("Events.CreateClient"), ElementsAre("Events.CreateClient(PostProcMgrZorlaMoment)"));
}

TEST_F(ManagerZorla, AMomentThatIsNotKeptStillFreesItsBufferAndGoesIdle)
{
    Load(Still());
    auto frame = Moment(1);
    Host::Buffers::FailAllocationsAfter(0);
    manager->DoReturnBuffer(frame);

    Host::Buffers::SetAllocationHook([](auto& buffer) { return buffer.mapped = false, true; });
    manager->DoReturnBuffer(Moment(2));
    Host::Buffers::SetAllocationHook(nullptr);

    frame = EmptyFrame();
    frame->SetZorlaMomentTime(3);
    manager->QueueMultiJpegData(frame);

    frame = Moment(4);
    Host::Status::SetConflictingCapture(frame->GetCaptureTimestamp());
    manager->DoReturnBuffer(frame);

    EXPECT_THAT(StopRecording(), IsEmpty());
    EXPECT_THAT(IdleTimes(), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(PutBacks(), 3U);
    EXPECT_TRUE(Capturing());
}

TEST_F(ManagerZorla, AnIdleEventThatCannotBeSentIsLogged)
{
    EventsOf(kCamera)->RefuseClients(true);
    manager->SetZorlaCaptureInfoToIdle(1);
    EXPECT_TRUE(Logged("SendEvent: CreateEventClient failed"));
    EventsOf(kCamera)->RefuseClients(false);
    EventsOf(kCamera)->SetSendResult(-5);
    manager->SetZorlaCaptureInfoToIdle(2);
    EXPECT_TRUE(Logged("SendEvent failed, ret = -5"));
    PostProcMgr().SetZorlaCaptureInfoToIdle(3);
    EXPECT_TRUE(Logged("event Agency nullptr"));
}

TEST_F(ManagerZorla, TheListIsDiscardedWhenTheStateTurnsFromOffToOn)
{
    // Each request reports the list before it applies its state, and a moment comes before each.
    const std::pair<uint8_t, uint32_t> steps[] = {{1, 1}, {4, 1}, {1, 2}, {0, 3}, {4, 4}, {1, 5}, {1, 1}};
    for (const auto& [state, reported] : steps) {
        manager->DoReturnBuffer(Moment(1));
        const auto request = TableBuilder()
                                 .Set(0xC004000F, state)
                                 .Set<uint8_t>(0xC0040010, 1)
                                 .Reserve<uint32_t>(0xC004001A)
                                 .Build();
        manager->UpdateZorlaJpegNumber(request);
        EXPECT_EQ(Host::TableValue<uint32_t>(request, 0xC004001A), reported);
    }
    const auto silent = TableBuilder().Reserve<uint32_t>(0xC004001A).Build();
    manager->UpdateZorlaJpegNumber(silent);
    EXPECT_EQ(Host::TableValue<uint32_t>(silent, 0xC004001A), std::nullopt);
}

TEST_F(ManagerZorla, ACopyKeepsTheTrailerAtTheEndOrTouchesNothing)
{
    const struct {
        uint32_t source, jpegSize, destination;
        bool copied;
    } cases[] = {{64, 56, 64, true}, {32, 24, 64, true}, {64, 24, 32, true}, {64, 25, 32, false},
                 {8, 0, 8, true},    {7, 0, 64, false},  {64, 0, 7, false},  {64, 0xFFFFFFFF, 32, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        const auto source = Host::Buffers::Make({test.source});
        const auto destination = Host::Buffers::Make({test.destination});
        const auto from = BytesOf(source);
        std::iota(from.begin(), from.end(), 1);
        std::memcpy(from.last(4).data(), &test.jpegSize, 4);

        std::vector<uint8_t> expected(test.destination);
        if (test.copied) {
            std::copy_n(from.begin(), test.jpegSize, expected.begin());
            std::copy_n(from.last(8).begin(), 8, expected.end() - 8);
        }
        EXPECT_EQ(manager->DoCopyJpegDataToDstBuffer(source, destination), test.copied);
        EXPECT_THAT(expected,
                    testing::ElementsAreArray(BytesOf(destination).begin(), BytesOf(destination).end()));
    }
    EXPECT_FALSE(manager->DoCopyJpegDataToDstBuffer(nullptr, Host::Buffers::Make({8})));
}

}  // namespace
}  // namespace Testing
