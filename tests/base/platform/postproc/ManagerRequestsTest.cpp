// Which requests count as captures, which are loaded, and what the calculator hears of them.
#include <CamHalCmdUtils.h>
#include <cutils/properties.h>

#include "base/platform/CaptureNumCalc.h"
#include "base/platform/proxy/KIVProxy.h"
#include "host/core/Core.h"
#include "tests/base/platform/postproc/ManagerTest.h"

namespace Testing {
namespace {

using ManagerRequests = ManagerTest;

TEST_F(ManagerRequests, ACaptureHasItsIntentOrATriggerAndTheIntentHoldsUntilStop)
{
    const auto isCapture = [this](const TableBuilder& request) {
        return manager->IsCapture(request.Build());
    };
    for (const uint8_t intent : {0, 1, 2, 3, 4, 5}) {
        EXPECT_EQ(isCapture(TableBuilder().Set(0x3011, intent)), intent == 2 || intent == 4) << +intent;
    }
    for (const uint32_t trigger : {0xC002014D, 0xC0020080, 0xC0020184}) {
        EXPECT_TRUE(isCapture(Preview().Set<uint8_t>(trigger, 1)));
        EXPECT_FALSE(isCapture({}));
    }
    EXPECT_TRUE(isCapture(Still()));
    EXPECT_TRUE(isCapture({}));
    manager->Stop(kCamera);
    EXPECT_FALSE(isCapture({}));

    EXPECT_TRUE(manager->IsPostProcessMode(TableBuilder().Set<uint8_t>(0xC0030003, 1).Build()));
    EXPECT_FALSE(manager->IsPostProcessMode(TableBuilder().Set<uint8_t>(0xC0030003, 2).Build()));
}

TEST_F(ManagerRequests, APreCaptureLoadsEarlyAndItsCaptureLoadsOnlyWhatIsMissing)
{
    enum : unsigned { kCapture = 1, kWanted = 2, kCancelled = 4, kUnsupported = 8 };
    struct Step {
        unsigned flags;
        std::vector<uint32_t> frameCounts;
        int buffers;  // that this request allocates: its frames, and one more for a pre-capture
    };
    const std::pair<const char*, std::vector<Step>> cases[] = {
        {"unsupported", {{kUnsupported | kWanted, {3}, 0}, {kUnsupported | kWanted | kCapture, {3}, 3}}},
        {"no pre-capture", {{0, {3}, 0}, {kCapture, {3}, 3}}},
        {"taken over", {{kWanted, {3}, 4}, {0, {3}, 0}, {kCapture, {3}, 0}, {kCapture, {3}, 3}}},
        {"other count", {{kWanted, {3}, 4}, {kCapture, {5}, 5}}},
        {"still wanted", {{kWanted, {3}, 4}, {kWanted | kCapture, {5}, 0}, {kCapture, {5}, 5}}},
        {"one frame", {{kWanted, {1}, 0}, {kWanted | kCapture, {1}, 1}}},
        {"cancelled", {{kWanted, {3}, 4}, {kWanted | kCancelled, {3}, 0}, {kCapture, {3}, 3}}},
        {"two counts are none", {{kWanted, {1, 1}, 2}, {kCapture, {2, 1}, 0}}},
    };

    std::atomic<int> allocated{0};
    Host::Buffers::SetAllocationHook([&allocated](auto& buffer) {
        allocated += buffer.name == "StreamType: 5";
        return true;
    });
    for (const auto& [name, steps] : cases) {
        for (const Step& step : steps) {
            CamHalCmdUtils::getInstance().SetNeedPreviewCaptureState(step.flags & kWanted);
            CamHalCmdUtils::getInstance().SetClickDownState(step.flags & kCancelled ? 2 : 0);
            Load((step.flags & kCapture ? Still() : Preview())
                     .Set<uint8_t>(0xC0030003, 1)
                     .Set<uint8_t>(0x3024, step.flags & kUnsupported ? 1 : 0)
                     .Set<uint32_t>(0xC004001B, 1)
                     .SetArray(0xC0020048, step.frameCounts)
                     .SetArray<uint32_t>(0xC0020049, {8, 8, 8, 8}));
            EXPECT_EQ(allocated.exchange(0), step.buffers) << name << ", step " << &step - steps.data();
        }
    }
    manager.reset();
}

TEST_F(ManagerRequests, TheHostCanForceEveryRequestToLoad)
{
    Load(Preview());
    EXPECT_FALSE(Logged("PrepareJpegBufferPool"));
    Kiv::Adapter::Common::KIVProxy::GetInstance().forceLoadFlag = 1;
    Load(Preview());
    EXPECT_TRUE(Logged("PrepareJpegBufferPool"));
    EXPECT_FALSE(Capturing());
}

TEST_F(ManagerRequests, TheCameraCapturesFromTheFirstRequestToTheLastResult)
{
    manager->SetJpegDone();
    Load(Still());
    Load(Still());
    manager->SetJpegDone();
    EXPECT_TRUE(Capturing());
    manager->SetJpegDone();
    manager->SetJpegDone();
    EXPECT_THAT(Calls("CameraBuffer."),
                ElementsAre("CameraBuffer.SetCameraKivCapture(1)", "CameraBuffer.SetCameraKivCapture(0)"));
}

TEST_F(ManagerRequests, ACaptureOfADeviceWithoutPostProcessingDoesNotStayInFlight)
{
    OpenSession(4);
    Load(Still(), 4);
    EXPECT_FALSE(Capturing());
    EXPECT_TRUE(Logged("E PostProcMgr: LoadRequest: GetPostProc fail deviceId 4"));

    // Nor one that would have taken over a pre-capture, which is not loaded and so misses no device.
    ForgetHistory();
    CamHalCmdUtils::getInstance().SetNeedPreviewCaptureState(true);
    Load(Still().Set<uint8_t>(0xC0030003, 1).SetArray<uint32_t>(0xC0020048, {3}), 4);
    EXPECT_FALSE(Capturing());
    EXPECT_FALSE(Logged("GetPostProc fail"));
}

TEST_F(ManagerRequests, ACameraThatFailedToAttachReturnsNoJpegToEndAnotherCamerasCapture)
{
    constexpr int32_t kFailed = 4;
    OpenSession(kFailed);
    EventsOf(kFailed)->RefuseClients(true);
    ASSERT_EQ(Attach(kFailed), -1);

    std::mutex mutex;
    std::vector<std::string> deliveries;
    manager->RegisterCompleteCb([&](const PostProcResult& result) {
        const std::lock_guard lock(mutex);
        deliveries.push_back(result.jpegName + (Capturing() ? " while capturing" : ""));
    });
    Load(Still());
    Load(Still(), kFailed);
    auto& failed = Host::Core::FindSession(kFailed)->pipeline;
    failed.DevelopCapture(EmptyFrame());
    failed.Drain();

    const auto jpeg = Needed(GetJpeg());
    jpeg->SetJpegName("IMG");
    jpeg->SetFrameNumber(1);
    Route(jpeg);
    const auto delivered = [&] {
        const std::lock_guard lock(mutex);
        return !deliveries.empty() && deliveries.back().starts_with("IMG_1");
    };
    ASSERT_TRUE(Eventually(delivered));
    EXPECT_TRUE(Eventually([] { return !Capturing(); }));
    const std::lock_guard lock(mutex);
    EXPECT_THAT(deliveries, ElementsAre("IMG_1 while capturing"));
    EXPECT_THAT(Calls("CameraBuffer.SetCameraKivCapture"),
                ElementsAre("CameraBuffer.SetCameraKivCapture(1)", "CameraBuffer.SetCameraKivCapture(0)"));
}

// A still of camera 3 is in flight beside one of a camera that was counted down as it was loaded, because the
// camera was not yet attached. The framework develops that one all the same once the camera is.
class ManagerCountDown : public ManagerTest {
protected:
    static constexpr int32_t kLate = 4;

    ManagerCountDown() { OpenSession(kLate); }

    static void DevelopLateCapture()
    {
        auto& late = Host::Core::FindSession(kLate)->pipeline;
        const auto source = EmptyFrame();
        source->SetJpegName("LATE");
        late.DevelopCapture(source);
        late.Drain();
        ASSERT_TRUE(Eventually([] { return Logged("return jpeg buffer done. jpegName = LATE"); }));
    }

    void ExpectOnlyTheFirstCamerasJpegToEndTheCapture()
    {
        ASSERT_TRUE(Capturing());
        DevelopLateCapture();
        EXPECT_TRUE(Capturing());

        const auto jpeg = GetJpeg();
        ASSERT_NE(jpeg, nullptr);
        jpeg->SetJpegName("IMG");
        Route(jpeg);
        ASSERT_TRUE(Eventually([] { return Logged("return jpeg buffer done. jpegName = IMG"); }));
        EXPECT_FALSE(Capturing());
        EXPECT_THAT(
            Calls("CameraBuffer.SetCameraKivCapture"),
            ElementsAre("CameraBuffer.SetCameraKivCapture(1)", "CameraBuffer.SetCameraKivCapture(0)"));
        EXPECT_EQ(Results().size(), 2U);
    }
};

TEST_F(ManagerCountDown, ARepeatedAttachLeavesACaptureCountedDownOnce)
{
    EventsOf(kLate)->RefuseClients(true);
    ASSERT_EQ(Attach(kLate), -1);
    Load(Still());
    Load(Still(), kLate);
    EventsOf(kLate)->RefuseClients(false);
    ASSERT_EQ(Attach(kLate), 0);
    ExpectOnlyTheFirstCamerasJpegToEndTheCapture();
}

TEST_F(ManagerCountDown, ACaptureLoadedWhileItsCameraIsBeingAttachedIsCountedDownOnce)
{
    // Its functions are registered by then, and its device is still to come.
    class LoadingAgency final : public Kiv::IEventAgency {
    public:
        LoadingAgency(std::shared_ptr<Kiv::IEventAgency> agency, std::function<void()> load)
            : m_agency(std::move(agency)), m_load(std::move(load))
        {}

        std::shared_ptr<Kiv::IEventClient> CreateEventClient(const std::string& name) override
        {
            if (const auto load = std::exchange(m_load, nullptr)) {
                load();
            }
            return m_agency->CreateEventClient(name);
        }

    private:
        const std::shared_ptr<Kiv::IEventAgency> m_agency;
        std::function<void()> m_load;
    };

    Load(Still());
    std::shared_ptr<Kiv::IEventAgency> agency =
        std::make_shared<LoadingAgency>(EventsOf(kLate), [this] { Load(Still(), kLate); });
    auto bridges = BridgesOf(kLate);
    ASSERT_EQ(manager->InitPostProc(kLate, agency, bridges), 0);
    EXPECT_TRUE(Logged("E PostProcMgr: LoadRequest: GetPostProc fail deviceId 4"));
    ExpectOnlyTheFirstCamerasJpegToEndTheCapture();
}

TEST_F(ManagerCountDown, TheSharedCountReachingZeroClearsWhatEachDeviceHasCountedIn)
{
    ASSERT_EQ(Attach(kLate), 0);
    Load(Still());
    const auto jpeg = Needed(GetJpeg());
    manager->SetJpegDone();
    Load(Still(), kLate);

    jpeg->SetJpegName("IMG");
    Route(jpeg);
    ASSERT_TRUE(Eventually([] { return Logged("return jpeg buffer done. jpegName = IMG"); }));
    EXPECT_TRUE(Capturing());
    DevelopLateCapture();
    EXPECT_FALSE(Capturing());
}

TEST_F(ManagerCountDown, AJpegCountsDownUnderTheDeviceWhoseFunctionItsBridgesKeep)
{
    // Device 7 is attached with camera 4's bridges. Device 8 comes over the same routing proxies, which keep
    // device 7's functions.
    for (const int32_t device : {7, 8}) {
        std::shared_ptr<Kiv::IEventAgency> agency = EventsOf(kLate);
        auto bridges = BridgesOf(kLate);
        ASSERT_EQ(manager->InitPostProc(device, agency, bridges), 0);
        Load(Still(), device);
        ASSERT_TRUE(Capturing()) << device;

        const std::string name = "IMG" + std::to_string(device);
        const auto jpeg = Needed(GetJpeg(kLate));
        jpeg->SetJpegName(name);
        Route(jpeg, kLate);
        ASSERT_TRUE(Eventually([&] { return Logged("return jpeg buffer done. jpegName = " + name); }));
        EXPECT_FALSE(Capturing()) << device;
    }
    EXPECT_EQ(Results().size(), 2U);
}

TEST_F(ManagerCountDown, AJpegThroughFunctionsThatNoAttachRegisteredCountsDownAsADirectReturnDoes)
{
    auto bridges = BridgesOf(kLate);
    ASSERT_EQ(manager->InitFrameCb(bridges), 0);
    Load(Still());
    ASSERT_TRUE(Capturing());

    const auto jpeg = Needed(GetJpeg());
    jpeg->SetJpegName("IMG");
    Route(jpeg, kLate);
    ASSERT_TRUE(Eventually([] { return Logged("return jpeg buffer done. jpegName = IMG"); }));
    EXPECT_FALSE(Capturing());
}

TEST_F(ManagerRequests, TheCalculatorGetsTheSessionsSizeInKb)
{
    const auto calculator = manager->GetCaptureNumCalc();
    const std::pair<int32_t, int> sizes[] = {{104857600, 235520}, {104857601, 102400}, {-1, 0}};
    for (const auto& [bytes, kb] : sizes) {
        Host::Core::FindSession(kCamera)->postProcMemorySize = bytes;
        manager->TriggerCaptureNumCalc(true, false);
        EXPECT_EQ(calculator->GetPpSize(), kb);
    }
    manager->TriggerCaptureNumCalc(false, false);
    EXPECT_FALSE(calculator->GetCanCapture());

    manager->Stop(kCamera);
    EXPECT_EQ(calculator->GetPpSize(), -1);
}

TEST_F(ManagerRequests, PreviewsAndTriggersReachTheStatusCallback)
{
    // (2936012 usable - 1500 used) / 65536 for each capture is 44, and a burst may have 100.
    constexpr uint32_t kRoom = 100 << 16 | 44;
    std::atomic<uint32_t> status{1};
    const auto becomes = [&status](uint32_t value) { return Eventually([&] { return status == value; }); };
    ASSERT_EQ(manager->RegisterStatusCb([&status](uint32_t value) { status = value; }), 0);

    Load(Preview());
    EXPECT_TRUE(becomes(kRoom));
    manager->TriggerCaptureNumCalcForZoom(true);
    EXPECT_TRUE(becomes(0));
    manager->TriggerCaptureNumCalcForRecovery();
    EXPECT_TRUE(becomes(kRoom));
    manager->TriggerCaptureNumCalcForFeatureChange(true);
    EXPECT_TRUE(becomes(0));

    // No flag outlives the session.
    manager->TriggerCaptureNumCalcForZoom(true);
    manager->TriggerCaptureNumCalcForTBMOversize(true);
    manager->Stop(kCamera);
    manager->Start(kCamera, kJpegSize);
    Load(Preview());
    EXPECT_TRUE(becomes(kRoom));

    manager->UnregisterStatusCb();
    ForgetHistory();
    property_set("vendor.camera.open.mapGrallocLog", "1");
    Load(Still());
    EXPECT_TRUE(Eventually([] { return Logged("callback not initial."); }));
}

}  // namespace
}  // namespace Testing
