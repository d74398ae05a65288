// What the HAL and the status services get for a finished frame, and that no frame keeps a buffer or a count.
#include "host/vendor/services/StatusControl.h"
#include "tests/base/platform/postproc/ManagerTest.h"

namespace Testing {
namespace {

class ManagerResults : public ManagerTest {
protected:
    FramePtr Capture()
    {
        Load(Still());
        auto frame = Needed(GetJpeg());
        frame->SetJpegName("IMG");
        frame->SetFrameNumber(12);
        return frame;
    }

    void ExpectFinished(const FramePtr& frame)
    {
        EXPECT_FALSE(Capturing());
        const auto next = manager->DoGetBuffer(0);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->getCameraBuffers()[0], frame->getCameraBuffers()[0]);
    }

    static std::vector<std::string> StatusCalls()
    {
        auto calls = Calls();
        std::erase_if(calls, [](const std::string& call) { return call.find("(IMG") == std::string::npos; });
        return calls;
    }
};

TEST_F(ManagerResults, AJpegGoesToTheHalInItsPoolBufferAndIsReported)
{
    // Before the first completion time is set, the time reported is 0.
    manager->SetServiceDieTime(77);
    manager->DoReturnBuffer(Capture());
    EXPECT_THAT(Calls("MCS.Report"),
                ElementsAre("MCS.ReportDataPoint(IMG, 1621, 0)", "MCS.ReportDataPoint(IMG, 1622, 77)"));

    ForgetHistory();
    manager->SetPostProcCompletedTime(88);
    const auto frame = Capture();
    Route(frame);
    ASSERT_TRUE(Eventually([] { return Logged("return jpeg buffer done. jpegName = IMG"); }));

    ASSERT_EQ(Results().size(), 2U);
    const auto result = Results()[1];
    EXPECT_EQ(result.buffers, frame->getCameraBuffers());
    EXPECT_THAT(result.values, ElementsAre(0));
    EXPECT_EQ(result.jpegName, "IMG_12");
    EXPECT_EQ(std::tuple(result.status, result.type, result.frameNum, result.captureTime, result.zorlaTime),
              std::tuple(0U, 3, 12, -1, -1));
    EXPECT_THAT(StatusCalls(),
                ElementsAre("MCS.ReportDataPoint(IMG, 1621, 88)", "MCS.ReportDataPoint(IMG, 1622, 77)",
                            "FrameDropMonitor.deActivateDetector(IMG)", "MRS.ReportCapture(IMG)",
                            "MRS.FinishCapture(IMG)", "MCS.FinishCapture(IMG)"));
    EXPECT_FALSE(Capturing());
    EXPECT_TRUE(Logged("enter TriggerCaptureNumCalc"));

    // The end time is reported once, the time of the service's death every time.
    ForgetHistory();
    manager->DoReturnBuffer(Capture());
    EXPECT_EQ(Results()[2].buffers, result.buffers);
    EXPECT_THAT(Calls("MCS.Report"),
                ElementsAre("MCS.ReportDataPoint(IMG, 1621, 0)", "MCS.ReportDataPoint(IMG, 1622, 77)"));

    Host::Status::SetServicesUp(false);
    ForgetHistory();
    manager->DoReturnBuffer(Capture());
    EXPECT_THAT(StatusCalls(), ElementsAre("FrameDropMonitor.deActivateDetector(IMG)"));
}

TEST_F(ManagerResults, AnAiCaptureIsAListOfOneWithAGradeForEachBuffer)
{
    manager->UnRegisterCompleteCb();
    const auto frame = Capture();
    frame->addBuffer(Host::Buffers::Make({16}));
    frame->SetFrameCaptureType(3);
    frame->setGrade(80);
    frame->SetZorlaCaptureTime(555);
    manager->DoReturnBuffer(frame);

    ASSERT_THAT(Lists(), ElementsAre(testing::SizeIs(1)));
    const auto result = Lists()[0][0];
    EXPECT_EQ(result.buffers, frame->getCameraBuffers());
    EXPECT_THAT(result.values, ElementsAre(80, 80));
    EXPECT_EQ(std::tuple(result.jpegName, result.captureTime, result.zorlaTime),
              std::tuple("IMG_12", 555, -1));
    ExpectFinished(frame);
}

TEST_F(ManagerResults, AThumbnailArrivesAtOnceAndLeavesItsCaptureInFlight)
{
    Load(Still());
    const auto frame = Needed(GetThumbnail());
    frame->SetJpegName("IMG");
    frame->SetFrameNumber(5);
    Route(frame);

    ASSERT_EQ(Results().size(), 1U);
    EXPECT_EQ(Results()[0].jpegName, "IMG_5");
    EXPECT_THAT(Results()[0].values, ElementsAre(1));
    EXPECT_TRUE(Capturing());
    EXPECT_THAT(StatusCalls(), IsEmpty());

    manager->DoReturnPrecaptureBuffer(EmptyFrame());
    manager->UnRegisterCompleteCb();
    Route(frame);
    EXPECT_TRUE(Logged("DoReturnPrecaptureBuffer: resultCb is nullptr"));
    EXPECT_EQ(Results().size(), 1U);
}

TEST_F(ManagerResults, AResultThatNobodyTakesStillFinishes)
{
    manager->UnRegisterCompleteCb();
    const auto frame = Capture();
    manager->DoReturnBuffer(frame);
    EXPECT_TRUE(Logged("E PostProcMgr: DoReturnBuffer: not init"));
    EXPECT_THAT(StatusCalls(),
                ElementsAre("MRS.ReportCapture(IMG)", "MRS.FinishCapture(IMG)", "MCS.FinishCapture(IMG)"));
    ExpectFinished(frame);
}

TEST_F(ManagerResults, AConflictingCaptureIsDroppedButFinishes)
{
    const auto frame = Capture();
    Host::Status::SetConflictingCapture(frame->GetCaptureTimestamp());
    manager->DoReturnBuffer(frame);
    EXPECT_THAT(Results(), IsEmpty());
    EXPECT_THAT(StatusCalls(), IsEmpty());
    ExpectFinished(frame);
}

TEST_F(ManagerResults, AFrameWithoutBuffersLowersTheCount)
{
    Load(Still());
    manager->DoReturnBuffer(EmptyFrame());
    EXPECT_TRUE(Logged("DoReturnBuffer: camBufs is empty"));
    EXPECT_THAT(Results(), IsEmpty());
    EXPECT_FALSE(Capturing());
}

}  // namespace
}  // namespace Testing
