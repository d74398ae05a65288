// The JPEG pool and the pre-capture buffer.
#include <future>

#include <CamHalCmdUtils.h>
#include <cutils/properties.h>

#include "tests/base/platform/postproc/ManagerTest.h"

namespace Testing {
namespace {

class ManagerBuffers : public ManagerTest {
protected:
    // Gives 0 for a missing frame, so that a failed get shows up as a wrong size instead of a
    // crash.
    static uint32_t SizeOf(const FramePtr& frame)
    {
        return frame != nullptr ? frame->getCameraBuffers().at(0)->GetSize() : 0;
    }

    void Restart(int32_t maxJpegSize)
    {
        manager->Stop(kCamera);
        manager->Start(kCamera, maxJpegSize);
    }
};

TEST_F(ManagerBuffers, AJpegBufferIsWholePagesOfTheLargestSizeAskedFor)
{
    // Start refuses a size that cannot be rounded up, and keeps what the completion before it left: no size.
    const std::pair<uint32_t, uint32_t> sizes[] = {
        {0, 110100480},         {1, 4096}, {8192, 8192}, {5000000, 5001216}, {0xFFFFF000, 110100480},
        {0xFFFFFFFF, 110100480}};
    // Sizes are rounded up to 4096 bytes: 5000000 needs 1221 pages, which is 5001216. Without a
    // usable size the buffer gets 110100480.
    for (const auto& [asked, size] : sizes) {
        Restart(static_cast<int32_t>(asked));
        EXPECT_EQ(SizeOf(GetJpeg()), size) << asked;
        EXPECT_EQ(manager->CreateBufferPool({}), 0) << asked;
    }
    // Both come from the last two sizes. 0xFFFFF000 is refused as well, although it is already a
    // whole number of pages.
    EXPECT_EQ(CountLogged("E PostProcMgr: Start: jpeg buffer size"), 2U);

    Restart(0);
    // Set after the start and still in time, since the size is settled when the buffer is made. It
    // replaces 110100480 with 100000000, which is not a whole number of pages.
    property_set("vendor.camera.debug.enableSelfBokehJpeg.dump", "true");
    const auto frame = GetJpeg();
    const auto buffer = Host::Buffers::Live().at(0);
    EXPECT_EQ(std::tuple(buffer.name, buffer.width, buffer.height, buffer.format, buffer.usage),
              std::tuple("JpegBufferPool", 100000000U, 1U, 0x101U, 0x1000000004U));
}

TEST_F(ManagerBuffers, ThePoolGrowsForALargerRequestAndNeverShrinks)
{
    // Waits, because the pool is made by an asynchronous task. The list has to match entirely, so
    // the old pool's buffer must be gone too.
    const auto becomes = [](const char* buffer) {
        return Eventually([buffer] { return Buffers() == std::vector<std::string>{buffer}; });
    };
    Publish(Kiv::EventId::kAllocJpeg);
    EXPECT_TRUE(becomes("JpegBufferPool 8192"));

    manager->Start(kCamera, 8192);
    Load(Still().Set<uint32_t>(26, 4096));
    Load(Still().Set<uint32_t>(26, 8192));
    // That one task belongs to the event above; requests for 4096 and 8192 fit the buffer that is
    // there.
    EXPECT_EQ(CountLogged("start async task"), 1U);

    // One byte over two pages takes a third, 12288.
    Load(Still().Set<uint32_t>(26, 8193));
    EXPECT_TRUE(becomes("JpegBufferPool 12288"));
    manager->Start(kCamera, 12289);
    Load(Still());
    EXPECT_TRUE(becomes("JpegBufferPool 16384"));
}

TEST_F(ManagerBuffers, ARequestForAnImpossibleJpegSizeIsRefusedAndTheNextStillGetsItsBuffer)
{
    // The 0 after the impossible size shows that the refused value is not kept for the next
    // request.
    for (const uint32_t asked : {0U, 0xFFFFFFFFU, 0U}) {
        ForgetHistory();
        Load(Still().Set<uint32_t>(26, asked));
        const auto jpeg = GetJpeg();
        EXPECT_EQ(SizeOf(jpeg), kJpegSize) << asked;
        EXPECT_EQ(
            CountLogged("E PostProcMgr: PrepareJpegBufferPool: jpeg buffer size 4294967295 is too large"),
            asked != 0 ? 1U : 0U);
        // The buffer has to go back for the next round to get one. A missing one has already
        // failed the check above.
        if (jpeg != nullptr) {
            manager->DoReturnBuffer(jpeg);
        }
    }
}

TEST_F(ManagerBuffers, AStartWithAnImpossibleJpegSizeIsRefusedAndEveryStillGetsItsBuffer)
{
    // A refused size does not make the start fail. The -1 is read as unsigned, hence 4294967295 in
    // the message.
    EXPECT_EQ(manager->Start(kCamera, -1), 0);
    EXPECT_TRUE(Logged("E PostProcMgr: Start: jpeg buffer size 4294967295 is too large"));
    for (int still = 0; still < 3; ++still) {
        Load(Still());
        const auto jpeg = GetJpeg();
        EXPECT_EQ(SizeOf(jpeg), kJpegSize) << still;
        if (jpeg != nullptr) {
            manager->DoReturnBuffer(jpeg);
        }
    }
}

TEST_F(ManagerBuffers, AStartsJpegSizeIsSeenByItsStatusReportAndOutlastsALateCompletion)
{
    manager->Stop(kCamera);
    std::atomic<int> starts{0};
    std::atomic<bool> getting{false};
    std::atomic<uint32_t> seen{0};
    manager->RegisterStatusCb([&](uint32_t status) {
        if (status != 1) {
            return;
        }
        // Read before the count that lets the case go on, so that the calculator's first report, on its own
        // thread, cannot see the flag that the case sets next.
        if (getting) {
            seen = SizeOf(GetJpeg());
            // Completes while Start is still in its status callback. A completion otherwise clears
            // the size, and the last check shows that the one from this start survives.
            Publish(Kiv::EventId::kPostProcComplete);
        }
        ++starts;
    });
    // A camera that is not attached starts the calculator, and leaves this one stopped and complete.
    EXPECT_EQ(manager->Start(9, 0), -1);
    ASSERT_TRUE(Eventually([&] { return starts == 1; }));

    // The calculator runs already, so it reports at once.
    getting = true;
    manager->Start(kCamera, 20000);
    // Needs no waiting, since this report comes before Start returns. 20000 bytes round up to five
    // pages, 20480.
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(seen, 20480U);
    EXPECT_EQ(SizeOf(GetJpeg()), 20480U);
}

TEST_F(ManagerBuffers, AGetThatWaitsHoldsUpNoResultAndGetsItsBuffer)
{
    Load(Still());
    const auto first = Needed(GetJpeg());
    // The only buffer is out, so this get waits without a limit. If it held a lock that routing
    // needs, the result could not bring that buffer back and both would hang.
    auto second = std::async(std::launch::async, [this] { return manager->DoGetBuffer(-1); });
    Route(first);
    EXPECT_EQ(Needed(second.get())->getCameraBuffers(), first->getCameraBuffers());
}

TEST_F(ManagerBuffers, APoolThatTheWorkerIsLateToMakeIsNotLeftWithAClosedCamera)
{
    std::promise<void> resume;
    // Holds the worker inside the first completion callback until the camera is closed. The future
    // is shared because a stored callback has to be copyable, which a plain future is not.
    manager->RegisterCompleteCb([resumed = resume.get_future().share()](const auto&) { resumed.wait(); });
    Load(Still());
    Route(GetJpeg());
    // Asks for twice the size, so that a new pool is due while the worker is still held up.
    Load(Still().Set<uint32_t>(26, 2 * kJpegSize));
    Route(GetJpeg());
    manager->Stop(kCamera);
    Publish(Kiv::EventId::kPostProcComplete);

    resume.set_value();
    ASSERT_TRUE(Eventually([] { return CountLogged("return jpeg buffer done") == 2; }));
    // The completion cleared the size, so a pool made after it would show up here with the default
    // of 110100480.
    EXPECT_FALSE(Logged("using jpeg buffer size 110100480"));
    EXPECT_TRUE(Eventually([] { return Buffers().empty(); }));
}

TEST_F(ManagerBuffers, ZorlaMomentsGetFiveMoreBuffersOnceAndOnlyWhileADeviceWorks)
{
    // While the device is stopped the event must not make a single buffer.
    manager->Stop(kCamera);
    Publish(Kiv::EventId::kZorlaMomentStart);
    EXPECT_THAT(Buffers(), IsEmpty());

    // Without a pool there is only the standard buffer, until the next start.
    manager->Start(kCamera, kJpegSize);
    Publish(Kiv::EventId::kZorlaMomentStart);
    Publish(Kiv::EventId::kZorlaMomentStart);
    EXPECT_THAT(Buffers(), ElementsAre("JpegBufferPool 8192"));

    manager->Start(kCamera, kJpegSize);
    Publish(Kiv::EventId::kZorlaMomentStart);
    // Six entries are one standard buffer and five extra ones; the second event before the restart
    // added none.
    std::vector<std::string> expected(6, "ZorlaMoment 8192");
    expected[0] = "JpegBufferPool 8192";
    EXPECT_EQ(Buffers(), expected);
}

TEST_F(ManagerBuffers, TheOneThumbnailBufferFollowsTheHalsJpegSize)
{
    const struct {
        // The last row shows 58 bytes that do not depend on the picture. At four bytes a pixel,
        // 0x40000000 pixels would need 2^32 bytes, more than 32 bits hold, and the size comes out
        // as 0.
        uint32_t width, height, bytes;
    } cases[] = {{4000, 3000, 14403642},      {1920, 1080, 9792058}, {8192, 6144, 15167098},
                 {0xFFFFFFFF, 0xFFFFFFFF, 0}, {0x40000000, 1, 0},    {0, 0, 58}};
    for (const auto& test : cases) {
        CamHalCmdUtils::getInstance().SetJpegSize(test.width, test.height);
        const auto frame = GetThumbnail();
        EXPECT_EQ(SizeOf(frame), test.bytes) << test.width;
        // With the size unchanged, the same frame is handed out again.
        EXPECT_EQ(GetThumbnail(), frame);
    }
    ASSERT_EQ(Host::Buffers::LiveCount(), 1U);
    const auto buffer = Host::Buffers::Live()[0];
    EXPECT_EQ(std::tuple(buffer.name, buffer.format, buffer.usage),
              std::tuple("thumbnail::yuv", 257U, 0x1000001001U));

    // A new size forces a new allocation; with the old one the existing buffer would be reused and
    // the failure never met.
    CamHalCmdUtils::getInstance().SetJpegSize(8, 8);
    Host::Buffers::FailAllocationsAfter(0);
    EXPECT_EQ(GetThumbnail(), nullptr);
    Host::Buffers::SetAllocationHook(nullptr);
    // The failed attempt leaves nothing behind, so the next get allocates: 8 * 8 * 4 + 58 = 314
    // bytes.
    EXPECT_EQ(SizeOf(GetThumbnail()), 8U * 8 * 4 + 58);
}

TEST_F(ManagerBuffers, ScaleFactorsStepAtTheirLimits)
{
    // The limits do not all fall on the same side: 307200 still gives 2 and 12979200 still gives
    // 8, but 7990272 already gives 8.
    const std::pair<uint32_t, uint32_t> byPixels[] = {{307200, 2},  {307201, 4},   {7990271, 4},
                                                      {7990272, 8}, {12979200, 8}, {12979201, 16}};
    for (const auto& [pixels, factor] : byPixels) {
        EXPECT_EQ(manager->getQuickThumbnailScalerFactor(pixels, 1, 0, 1), factor) << pixels;
    }
    // The width ratio is 1000 throughout, so the smaller height ratio decides. The added 9 is lost
    // in the division, 79 / 10 = 7, and 7 drops to the power of two below it, 4. Above 16 the
    // factor stops growing, and a ratio of 0 gives 1.
    const std::pair<uint32_t, uint32_t> byRatio[] = {{0, 1}, {1, 1}, {2, 2},  {3, 2},   {4, 4},
                                                     {7, 4}, {8, 8}, {15, 8}, {16, 16}, {99, 16}};
    for (const auto& [ratio, factor] : byRatio) {
        EXPECT_EQ(manager->getQuickThumbnailScalerFactor(10000, ratio * 10 + 9, 10, 10), factor) << ratio;
    }
}

}  // namespace
}  // namespace Testing
