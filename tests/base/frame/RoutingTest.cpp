#include <atomic>
#include <map>
#include <thread>
#include <utility>

#include <CameraBufferInterface.h>

#include "base/frame/BufferAllocatorFactory.h"
#include "base/frame/BufferAllocatorProxy.h"
#include "base/frame/FrameCallbackProxy.h"
#include "base/frame/FrameImpl.h"
#include "tests/support/Testing.h"

namespace {

using namespace Testing;
using testing::ElementsAre;
using VmKiv::kLivePhotoOutput;
using VmKiv::kPostProcOutput;
using VmKiv::kPreCaptureOutput;
using FramePtr = std::shared_ptr<ZqCamera::Frame>;

FramePtr NewFrame(uint32_t type = 0, uint64_t streamId = 0)
{
    auto frame = std::make_shared<ZqCamera::FrameImpl>(ZqCamera::CameraBuffers());
    frame->SetStreamType(type);
    frame->SetStreamId(streamId);
    return frame;
}

VmKiv::GetBufferCallBack Giving(const FramePtr& frame)
{
    return [frame] { return frame; };
}

TEST(FrameReturn, GoesToItsStreamOrToTheOnlyOneWhenEitherIdIsTheDefault)
{
    constexpr uint64_t kWideId = 0x100000000;
    const struct {
        std::vector<uint64_t> registered;
        uint32_t frameType;
        uint64_t frameId;
        std::vector<uint64_t> receivers;
        std::vector<std::string> log;
    } cases[] = {
        {{0, 7}, 12, 7, {7}},
        {{0, kWideId}, 12, kWideId, {kWideId}},
        {{0},
         12,
         5,
         {0},
         {"D FrameCallbackProxy: OnFrame: type 12 can't find streamId 0x5, use streamId 0 instead"}},
        {{7},
         12,
         0,
         {7},
         {"D FrameCallbackProxy: OnFrame: type 12 can't find streamId 0, use streamId 0x7 instead"}},
        {{7}, 12, 5, {}},
        {{0, 7}, 12, 5, {}},
        {{5, 7}, 12, 0, {}},
        {{0}, 8, 0, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        const FramePtr frame = NewFrame(test.frameType, test.frameId);
        std::vector<uint64_t> receivers;
        ZqCamera::FrameCallbackProxy proxy;
        for (const uint64_t id : test.registered) {
            const auto receive = [&, id](const FramePtr& received) {
                EXPECT_EQ(received, frame);
                receivers.push_back(id);
            };
            ASSERT_EQ(proxy.RegisterReturnCallBack(kPreCaptureOutput, receive, id), 0);
        }
        ForgetHistory();

        proxy.OnPreviewFrame(frame);
        proxy.OnFrame(frame);
        EXPECT_EQ(receivers, test.receivers);
        EXPECT_EQ(LogLines(), test.log);
    }
}

TEST(FrameReturn, TheFirstRegistrationHoldsUntilItIsRemoved)
{
    const FramePtr frame = NewFrame(8);
    ZqCamera::FrameCallbackProxy proxy;
    int received = 0;
    ForgetHistory();

    EXPECT_EQ(proxy.RegisterReturnCallBack(kPostProcOutput, nullptr, 3), -1);
    EXPECT_EQ(proxy.RegisterReturnCallBack(
                  kPostProcOutput, [&](auto) { ++received; }, 3),
              0);
    EXPECT_EQ(proxy.RegisterReturnCallBack(
                  kPostProcOutput, [](auto) { FAIL(); }, 3),
              -1);
    proxy.UnRegisterReturnCallBack(kPostProcOutput, 0);
    proxy.UnRegisterReturnCallBack(kPreCaptureOutput, 3);
    frame->SetStreamId(3);
    proxy.OnFrame(frame);
    proxy.OnFrame(nullptr);
    proxy.UnRegisterReturnCallBack(kPostProcOutput, 3);
    proxy.OnFrame(frame);

    EXPECT_EQ(received, 1);
    EXPECT_THAT(
        LogLines(),
        ElementsAre(
            "E FrameCallbackProxy: RegisterReturnCallBack: type 8 streamId 0x3 returnCallBack is null",
            "D FrameCallbackProxy: RegisterReturnCallBack: type 8 streamId 0x3 registered",
            "E FrameCallbackProxy: RegisterReturnCallBack: type 8 streamId 0x3 is registered",
            "E FrameCallbackProxy: UnRegisterReturnCallBack: can't find type 8 streamId 0",
            "E FrameCallbackProxy: UnRegisterReturnCallBack: can't find type 12 streamId 0x3",
            "E FrameCallbackProxy: OnFrame: ippFrame is nullptr",
            "D FrameCallbackProxy: UnRegisterReturnCallBack: type 8 streamId 0x3 erased"));
}

// Whoever unregisters goes on to free what the function uses.
TEST(Routing, NoFunctionRunsOnceItIsUnregistered)
{
    ZqCamera::FrameCallbackProxy frameReturn;
    ZqCamera::BufferAllocatorProxy allocation;
    std::atomic<bool> done = false;
    std::thread framework([&, frame = NewFrame(20)] {
        while (!done) {
            frameReturn.OnFrame(frame);
            allocation.GetBuffer(kLivePhotoOutput);
            std::this_thread::yield();
        }
    });

    for (int round = 0; round < 20; ++round) {
        std::atomic<int> running = 0;
        std::atomic<int> calls = 0;
        const auto work = [&](auto...) {
            ++running;
            ++calls;
            std::this_thread::yield();
            --running;
            return nullptr;
        };
        frameReturn.RegisterReturnCallBack(kLivePhotoOutput, work, 0);
        allocation.RegisterGetBufferCb(kLivePhotoOutput, work, 0);
        EXPECT_TRUE(Eventually([&] { return calls > 2; }));
        frameReturn.UnRegisterReturnCallBack(kLivePhotoOutput, 0);
        allocation.UnRegisterGetBufferCb(kLivePhotoOutput, 0);
        EXPECT_EQ(running, 0);
    }
    done = true;
    framework.join();
}

TEST(BufferAllocation, TakesOneFrameFromAFunctionThatHasOneAndStampsIt)
{
    ZqCamera::BufferAllocatorProxy proxy;
    std::map<uint64_t, FramePtr> stock = {{3, NewFrame()}, {4, nullptr}, {5, NewFrame()}};
    const auto lent = stock;
    for (const auto& entry : stock) {
        const uint64_t id = entry.first;
        ASSERT_EQ(proxy.RegisterGetBufferCb(
                      kPostProcOutput, [&, id] { return std::exchange(stock[id], nullptr); }, id),
                  0);
    }

    for (int i = 0; i < 2; ++i) {
        const FramePtr frame = proxy.GetBuffer(kPostProcOutput);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->GetStreamType(), 8U);
        EXPECT_EQ(frame, lent.at(frame->GetStreamId()));
    }
    EXPECT_EQ(proxy.GetBuffer(kPostProcOutput), nullptr);
}

TEST(BufferAllocation, ReportsOnlyATypeThatWasNeverRegistered)
{
    const FramePtr frame = NewFrame();
    ZqCamera::BufferAllocatorProxy proxy;
    ForgetHistory();

    EXPECT_EQ(proxy.RegisterGetBufferCb(kLivePhotoOutput, nullptr, 0), -1);
    EXPECT_EQ(proxy.GetBuffer(kLivePhotoOutput), nullptr);
    EXPECT_EQ(proxy.RegisterGetBufferCb(kLivePhotoOutput, Giving(frame), 0), 0);
    proxy.UnRegisterGetBufferCb(kLivePhotoOutput, 0);
    EXPECT_EQ(proxy.GetBuffer(kLivePhotoOutput), nullptr);

    EXPECT_THAT(LogLines(),
                ElementsAre("E BufferAllocatorProxy: RegisterGetBufferCb: type 20 func is nullptr",
                            "E BufferAllocatorProxy: GetBuffer: type 20 is not registered",
                            "D BufferAllocatorProxy: RegisterGetBufferCb: type 20 streamId 0 registered",
                            "D BufferAllocatorProxy: UnRegisterGetBufferCb: type 20 streamId 0 erased"));
}

TEST(BufferAllocation, AnAllocatorAsksForItsOwnTypeAndOutlivesItsFactory)
{
    const FramePtr jpeg = NewFrame();
    const FramePtr thumbnail = NewFrame();
    auto proxy = std::make_shared<ZqCamera::BufferAllocatorProxy>();
    proxy->RegisterGetBufferCb(kPostProcOutput, Giving(jpeg), 0);
    proxy->RegisterGetBufferCb(kPreCaptureOutput, Giving(thumbnail), 0);

    auto factory = std::make_unique<ZqCamera::BufferAllocatorFactory>(std::move(proxy));
    const auto jpegs = factory->CreateAllocator(kPostProcOutput);
    const auto thumbnails = factory->CreateAllocator(kPreCaptureOutput);
    const auto livePhotos = factory->CreateAllocator(kLivePhotoOutput);
    factory.reset();

    EXPECT_EQ(jpegs->Set(12, 12, 12, 12), 0);
    EXPECT_EQ(jpegs->GetFrame(), jpeg);
    EXPECT_EQ(thumbnails->GetFrame(), thumbnail);
    EXPECT_FALSE(Logged("GetFrame Failed"));
    EXPECT_EQ(livePhotos->GetFrame(), nullptr);
    EXPECT_TRUE(Logged("E KIV BufferAllocator: GetFrame: GetFrame Failed. m_type = 20"));
}

TEST(BufferConversion, TheFrameHoldsTheInnerBufferAndShowsItsCameraBuffer)
{
    struct InnerBuffer : VmKiv::KivInnerBuffer {
        ZqCamera::CameraBufferPtr GetCameraBuffer() override { return buffer; }
        ZqCamera::CameraBufferPtr buffer =
            ZqCamera::CameraBufferInterface::AllocCamBuffer(64, 48, 0, 0, "Inner");
    };
    const auto inner = std::make_shared<InnerBuffer>();

    FramePtr frame = ZqCamera::BufferAllocatorFactory(nullptr).CreateConvertor()->ConvertToFrame(inner);
    EXPECT_THAT(frame->getCameraBuffers(), ElementsAre(inner->buffer));
    EXPECT_EQ(inner.use_count(), 2);
    frame.reset();
    EXPECT_EQ(inner.use_count(), 1);
}

}  // namespace
