/*
 * Feeds requests one by one into KIVProxy::LoadRequest and checks what each sets off: bridge
 * starts and stops, memory reclaims, session entries and log lines. Open() has to come first, as
 * it queries camera 0 and starts its post-processing. Load() clears the history before it sends a
 * request, so the calls it returns belong to that request alone. The proxy remembers intent, mode,
 * feature and pre-capture from one request to the next, so the order of the loads within a test
 * matters. CamHalCmdUtils carries the app's wishes, which a request picks up and clears.
 */
#include <CamHalCmdUtils.h>
#include <cutils/properties.h>

#include "host/system/Journal.h"
#include "host/system/Phone.h"
#include "host/vendor/camera_buffer/CameraBufferControl.h"
#include "host/vendor/resource_pool/ResourcePoolControl.h"
#include "tests/base/platform/proxy/ProxyTest.h"

namespace {

using namespace Testing;
using Host::TableBuilder;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr uint32_t kIntent = 0x3011;
constexpr uint32_t kScene = 0xC0000001;
constexpr uint32_t kVideoState = 0xC00000C2;
constexpr uint32_t kFeature = 0xC00201DD;
constexpr uint8_t kOn = 1;

// On the full route, with exposure and focus settled, and no word of the post-processing mode.
TableBuilder SettledPreview()
{
    return TableBuilder()
        .Set(0xC0000039, kOn)
        .Set(kIntent, uint8_t{1})
        .Set(0x3017, uint8_t{2})
        .Set(0x3018, uint8_t{4});
}

// The same in post-processing mode.
TableBuilder Preview()
{
    return SettledPreview().Set(0xC0030003, kOn);
}

TableBuilder Still()
{
    // Setting an entry again replaces it, so the intent 1 of Preview() becomes 2; the tests build
    // their variants in the same way.
    return Preview().Set(kIntent, uint8_t{2});
}

class Requests : public ProxyTest {
protected:
    void Open(uint8_t lensFacing = 1)
    {
        AddCamera(0, lensFacing);
        proxy.InitPostProc(0);
        proxy.GetPostProcMgr()->Start(0, 4096);
        // Turns each reclaim into a journal entry, so that Load() can return it like any other
        // call.
        proxy.GetPostProcMgr()->RegisterOmbrelMemCb(
            [](uint32_t, const std::string& size) { Host::Journal::Note("Reclaim %s", size.c_str()); });
    }

    // The calls with this prefix that one request leads to.
    std::vector<std::string> Load(const TableBuilder& request, const char* prefix = "Bridge")
    {
        ForgetHistory();
        // `last` keeps the table, so that a test can read what the proxy wrote into it.
        proxy.LoadRequest(last = request.Build(), 0, 3);
        return Calls(prefix);
    }

    Kiv::DataTablePtr last;
    CamHalCmdUtils& app = CamHalCmdUtils::getInstance();
};

TEST_F(Requests, TheShortRouteEndsAtTheSessionAndTheCapabilityTable)
{
    Open();
    // Has neither 0xC0000038 nor 0xC0000039, one of which is present in the requests that take the
    // full route.
    const auto still = TableBuilder().Set(kIntent, uint8_t{2}).Set(0xC00201E7, int32_t{3});
    EXPECT_THAT(Load(still, "Session"), ElementsAre("Session0.LoadRequest()"));
    EXPECT_EQ(Calls("DataTable.Clone").size(), 1U);
    EXPECT_THAT(Calls("TMOR"), ElementsAre("TMOR.AddDataInfo(PROCESS_REQUEST, deviceId = 0)"));
    EXPECT_FALSE(Logged("going count"));
    EXPECT_FALSE(proxy.GetMoonMode());
    EXPECT_EQ(proxy.GetPhysicalCameraId(), 3);

    // Takes effect at the next request, without a restart. The same table still leads to one
    // session call and one clone, but now it is counted and turns moon mode on.
    property_set("ro.runmode", "factory");
    EXPECT_THAT(Load(still, "Session"), ElementsAre("Session0.LoadRequest()"));
    EXPECT_EQ(Calls("DataTable.Clone").size(), 1U);
    EXPECT_TRUE(Logged("++going count = 1"));
    EXPECT_TRUE(proxy.GetMoonMode());

    proxy.LoadRequest(nullptr, 0, 0);
    EXPECT_TRUE(Logged("W KIVMid: LoadRequest: dtMgr == nullptr is true!"));
}

TEST_F(Requests, MemoryIsReclaimedAtTheFixedPoints)
{
    Open();
    // The second round expects the same figures, so InitSession() has to restart the counting of
    // previews and stills.
    for (int session = 0; session < 2; ++session) {
        ForgetHistory();
        proxy.InitSession(0);
        EXPECT_THAT(Calls("Reclaim"), ElementsAre("Reclaim 500"));
        for (int frame = 1; frame <= 11; ++frame) {
            // Of the eleven previews just the tenth reclaims, and it does so once.
            EXPECT_EQ(Load(Preview(), "Reclaim 500").size(), frame == 10 ? 1U : 0U) << frame;
        }
        // The first still after the previews reclaims 600 and the one right after it 500. During a
        // recording a still reclaims 650 twice, but with scene 1 nothing.
        EXPECT_THAT(Load(Still(), "Reclaim"), ElementsAre("Reclaim 600"));
        EXPECT_THAT(Load(Still(), "Reclaim"), ElementsAre("Reclaim 500"));
        EXPECT_THAT(Load(Still().Set(kVideoState, kOn), "Reclaim"),
                    ElementsAre("Reclaim 650", "Reclaim 650"));
        EXPECT_THAT(Load(Still().Set(kVideoState, kOn).Set(kScene, 1), "Reclaim"), IsEmpty());
    }
}

TEST_F(Requests, EachStartOfARecordingTellsTheSessionWhetherMemoryIsLow)
{
    Open();
    // `low` is what the session should hold after the step. Going from 0 to 1 is a start, but free
    // memory of -1 writes nothing; staying at 1 is no start. Going from 1 to 2 is one, and 511
    // gives 1. Stopping leaves that value alone, and the next start with 512 gives 0, so the limit
    // lies between 511 and 512.
    const struct {
        uint8_t state;
        int32_t freeMb;
        std::optional<uint8_t> low;
    } steps[] = {{0, 100, {}}, {1, -1, {}}, {1, 100, {}}, {2, 511, 1}, {0, 900, 1}, {2, 512, 0}};
    for (const auto& step : steps) {
        Host::Buffers::SetFreeMemory(step.freeMb);
        Load(Preview().Set(kVideoState, step.state));
        EXPECT_EQ(Session(0).database->Find<uint8_t>(0xC0000138), step.low) << step.freeMb;
    }
}

TEST_F(Requests, WhatCountsAsACapture)
{
    Open();
    // The cases share one session, so their order matters: the third has no intent of its own and
    // counts as a capture because the second left its 4 behind.
    const std::pair<TableBuilder, bool> cases[] = {
        {Preview(), false},
        {Preview().Set(kIntent, uint8_t{4}), true},
        {TableBuilder().Set(0xC0000038, kOn), true},  // the intent holds
        {Preview().Set(0xC002014D, kOn), true},
        {Preview().Set(0xC0020080, kOn), true},
        {Preview().Set(0xC0020184, kOn), true},
        // A scene that can suppress a capture (72, 79) does so only when the request asks; one that cannot
        // (78) never does.
        {Still().Set(kScene, 72), true},
        {Still().Set(kScene, 72).Set(0xC0020211, uint8_t{0}), true},
        {Still().Set(kScene, 72).Set(0xC0020211, kOn), false},
        {Still().Set(kScene, 79).Set(0xC0020211, kOn), false},
        {Still().Set(kScene, 78), true},
        {Still().Set(kScene, 78).Set(0xC0020211, uint8_t{0}), true},
        {Still().Set(kScene, 78).Set(0xC0020211, kOn), true},
        {Still().Set(kScene, 79).Set(0xC0020211, kOn).Set(0xC002007F, kOn), true},
        {Preview().Set(0xC002007F, uint8_t{2}), false},
    };
    for (const auto& entry : cases) {
        // A bridge call is the sign of a capture. Outside a burst each capture starts a bridge
        // again, so captures in a row all show one.
        EXPECT_EQ(!Load(entry.first).empty(), entry.second) << "case " << &entry - cases;
    }
}

TEST_F(Requests, ABurstStartsTheBridgesOnceAndTheNextOrdinaryPreviewStopsThem)
{
    Open();
    for (int burst = 0; burst < 2; ++burst) {
        EXPECT_THAT(Load(Still().Set(kScene, 1)),
                    ElementsAre("Bridge0.Start(PostPp, 0)", "Bridge0.Start(ForePp, 0)"));
        EXPECT_THAT(Load(Still().Set(kScene, 1)), IsEmpty());
        // A preview that still has scene 1 does not end the burst, and neither does the ordinary
        // still after it, which finds the bridges running and starts nothing. The second pass of
        // the loop shows that the stop resets this state.
        EXPECT_THAT(Load(Preview().Set(kScene, 1)), IsEmpty());
        EXPECT_THAT(Load(Still()), IsEmpty());
        EXPECT_THAT(Load(Preview()), ElementsAre("Bridge0.Stop(PostPp, 0)", "Bridge0.Stop(ForePp, 0)"));
        EXPECT_THAT(Load(Preview()), IsEmpty());
    }
}

TEST_F(Requests, LeavingATeleHexFeatureHoldsTheCaptureCountForFiveRequests)
{
    Open();
    // Each step names a feature and the text expected in the log, or null for none. Moving between
    // the two teleHex features is no departure. The first "normal" is one and starts the hold,
    // which covers that request and the next four; the sixth logs the 0. The second departure
    // falls within the hold and neither logs nor extends it.
    const std::pair<const char*, const char*> steps[] = {
        {"teleHexAiraw", nullptr},
        {"teleHexLiteAiraw", nullptr},
        {"normal", "isFeatureChange: 1"},
        {"", nullptr},
        {"teleHexAiraw", nullptr},
        {"normal", nullptr},
        {"normal", nullptr},
        {"normal", "isFeatureChange: 0"},
        {"normal", nullptr},
    };
    for (const auto& [feature, trigger] : steps) {
        Load(Preview().SetText(kFeature, feature));
        EXPECT_EQ(CountLogged(trigger != nullptr ? trigger : "isFeatureChange"), trigger != nullptr ? 1U : 0U)
            << feature;
    }
}

TEST_F(Requests, OneProductGetsMemoryFiguresWithStillsAndEverySixteenthRequest)
{
    // Written before Open(), so that the product name is in place when the proxy starts.
    Host::Phone::WriteFile(kProductNameFile, "PYX5");
    Open();
    const auto hasFigures = [this](TableBuilder request) {
        // Makes room in the request for the three entries. The first has to be there after each
        // load; the other two tell whether the figures were due.
        Load(request.Reserve<uint32_t>(0xC00201FB).Reserve<int32_t>(0xC00201FC).Reserve<int32_t>(0xC00201FD));
        EXPECT_TRUE(Host::TableBytes(last, 0xC00201FB));
        return Host::TableBytes(last, 0xC00201FC) && Host::TableBytes(last, 0xC00201FD);
    };
    for (int request = 1; request <= 32; ++request) {
        EXPECT_EQ(hasFigures(Preview()), request % 16 == 0) << request;
    }
    // This is request 33, not a multiple of 16, so the figures come with the still itself. Scene
    // 28 takes them away again.
    EXPECT_TRUE(hasFigures(Still()));
    EXPECT_FALSE(hasFigures(Still().Set(kScene, 28)));
    EXPECT_TRUE(Logged("pyxida5 unSupport PreCapture"));
}

TEST_F(Requests, WhatRulesOutAPreCapture)
{
    Open();
    const auto supported = [this](const TableBuilder& request, int32_t camera = 0) {
        // Asks directly, without loading the request, so the answers below also show what the
        // question itself leaves behind.
        return proxy.IsPreCaptureSupported(request.Build(), camera);
    };
    const auto modeOff = Preview().Set(0xC0030003, uint8_t{0});
    // The same request is asked about again two lines below with the opposite result, because the
    // preview between them has switched the mode on.
    EXPECT_FALSE(supported(modeOff));
    EXPECT_TRUE(supported(Preview()));
    EXPECT_TRUE(supported(modeOff)) << "once the mode has been seen in this session";

    EXPECT_FALSE(supported(Preview().Set(0xC0000143, 6)));
    EXPECT_TRUE(supported(Preview().Set(0xC0000143, 3)));
    EXPECT_FALSE(supported(Preview().Set(0x3017, uint8_t{4})));
    for (uint8_t veto = 0; veto < 4; ++veto) {
        EXPECT_EQ(supported(Preview().Set(0x3024, veto)), veto == 0 || veto == 3);
    }
    std::vector<int> excluded;
    // Tries the whole range instead of the listed scenes, so that a scene excluded by mistake
    // shows up too.
    for (int scene = 0; scene < 120; ++scene) {
        if (!supported(Preview().Set(kScene, scene))) {
            excluded.push_back(scene);
        }
    }
    EXPECT_THAT(excluded, ElementsAre(1, 2, 7, 8, 28, 31, 32, 42, 47, 53, 59, 65, 72, 73, 79, 80));

    // Camera 1 faces front and is now the current one, which -1 stands for. That is why the veto
    // in its session turns the same question from true to false, while camera 0 with the same
    // entry still passes.
    AddCamera(1, 0);
    EXPECT_TRUE(supported(Preview(), -1));
    Session(0).database->SetByte(0x8430, 1);
    Session(1).database->SetByte(0x8430, 1);
    EXPECT_FALSE(supported(Preview(), -1));
    EXPECT_TRUE(supported(Preview(), 0)) << "the session's veto is for front cameras";
    // Camera 9 has not been queried yet. Once it has, it still fails, because its table has just
    // one of the two capability entries.
    EXPECT_FALSE(supported(Preview(), 9));
    auto halfCapable = TableBuilder().Set(0xC0080096, kOn).Build();
    proxy.QueryCapability(halfCapable, 9);
    EXPECT_FALSE(supported(Preview(), 9));

    // The feature is remembered from the loaded request: the preview asked about next has none of
    // its own and is still refused.
    Load(Preview().SetText(kFeature, "normalmode"));
    EXPECT_FALSE(supported(Preview()));
}

TEST_F(Requests, ABackCameraPreCapturesOnceExposureAndFocusHaveSettled)
{
    Open();
    EXPECT_THAT(Load(Preview()), IsEmpty());
    // The next request takes this wish over and clears the app's state, but the pre-capture itself
    // waits: for 0x3017, then for 0x3018, then for a focused frame in the Zsl queue. It starts at
    // the fourth request without a new wish.
    app.SetPreCaptureState(1);
    EXPECT_THAT(Load(Preview().Set(0x3017, uint8_t{1})), IsEmpty());
    EXPECT_EQ(app.GetPreCaptureState(), 0);
    EXPECT_THAT(Load(Preview().Set(0x3018, uint8_t{1})), IsEmpty());
    Host::ResourcePool::SetFocused(false);
    EXPECT_THAT(Load(Preview(), "Zsl"), ElementsAre("Zsl.Attach(3)", "Zsl.Detach(3)"));
    EXPECT_FALSE(app.GetNeedPreviewCaptureState());

    Host::ResourcePool::SetFocused(true);
    EXPECT_THAT(Load(Preview()), ElementsAre("Bridge0.Start(ForePp, 0)"));
    EXPECT_TRUE(app.GetNeedPreviewCaptureState());
    EXPECT_THAT(Load(Preview()), IsEmpty());
    // The fore bridge has been running since the pre-capture, so the still starts only PostPp.
    EXPECT_THAT(Load(Still()), ElementsAre("Bridge0.Start(PostPp, 0)"));
    EXPECT_FALSE(app.GetNeedPreviewCaptureState());
}

TEST_F(Requests, AFrontCameraPreCapturesAtOnceUnlessTheCaptureHasOneFrame)
{
    Open(0);
    const auto unsettled = Preview().Set(0x3017, uint8_t{1});
    app.SetPreCaptureState(1);
    // The single-frame capture uses up the wish instead of postponing it, so the next request
    // starts nothing and the wish has to be given again.
    EXPECT_THAT(Load(TableBuilder(unsettled).SetArray<uint32_t>(0xC0020048, {1})), IsEmpty());
    EXPECT_THAT(Load(unsettled), IsEmpty());

    app.SetPreCaptureState(1);
    EXPECT_THAT(Load(unsettled), ElementsAre("Bridge0.Start(ForePp, 0)"));
    EXPECT_EQ(proxy.GetLensFacing(), 0);
}

TEST_F(Requests, ACaptureThatArrivesWithTheAppsWishStartsTheForeBridgeOnce)
{
    Open();
    app.SetPreCaptureState(1);
    // Both the capture and the wish ask for the fore bridge; the second attempt ends in the log
    // line below instead of another start.
    EXPECT_THAT(Load(Still()), ElementsAre("Bridge0.Start(PostPp, 0)", "Bridge0.Start(ForePp, 0)"));
    EXPECT_TRUE(Logged("StartForeBridge: capture start bridge already"));
}

TEST_F(Requests, EitherOfTheAppsStatesCancelsAPreCapture)
{
    Open();
    // Setting either state to 2 cancels. The second round can start a pre-capture again only if
    // the first cancel cleaned up completely, both app states included.
    for (const auto cancel : {&CamHalCmdUtils::SetPreCaptureState, &CamHalCmdUtils::SetClickDownState}) {
        app.SetPreCaptureState(1);
        EXPECT_THAT(Load(Preview()), ElementsAre("Bridge0.Start(ForePp, 0)"));
        (app.*cancel)(2);
        EXPECT_THAT(Load(Preview(), "Zsl"),
                    ElementsAre("Zsl.Attach(3)", "Zsl.CancelPreCapture()", "Zsl.Detach(3)"));
        EXPECT_EQ(app.GetPreCaptureState(), 0);
        EXPECT_EQ(app.GetClickDownState(), 0);
    }
}

TEST_F(Requests, AWishDuringASceneWithoutPreCaptureIsNotKeptForLater)
{
    Open();
    app.SetPreCaptureState(1);
    app.SetClickDownState(1);
    // Scene 28 rules out a pre-capture, and the wish is cleared rather than kept, so the ordinary
    // preview after it starts nothing.
    EXPECT_THAT(Load(Preview().Set(kScene, 28)), IsEmpty());
    EXPECT_EQ(app.GetClickDownState(), 0);
    EXPECT_THAT(Load(Preview()), IsEmpty());
}

TEST_F(Requests, ANewSessionInheritsNoIntentModeOrPreCapture)
{
    const auto reopen = [this] {
        proxy.UninitSession(0);
        proxy.InitSession(0);
    };
    // Has neither an intent nor the mode, so whatever it triggers can only come from remembered
    // values.
    const auto bare = TableBuilder().Set(0xC0000038, kOn);
    Open();

    Load(Still());
    reopen();
    EXPECT_THAT(Load(bare), IsEmpty()) << "the still's intent would make this a capture";
    EXPECT_FALSE(proxy.IsPreCaptureSupported(bare.Build(), 0));

    app.SetPreCaptureState(1);
    EXPECT_THAT(Load(Preview()), ElementsAre("Bridge0.Start(ForePp, 0)"));
    reopen();
    // Had the pre-capture survived the new session, the still would find the fore bridge running
    // and start only PostPp.
    EXPECT_THAT(Load(Still()), ElementsAre("Bridge0.Start(PostPp, 0)", "Bridge0.Start(ForePp, 0)"));
}

// The first session of the process starts as each later one does, with the mode off until a request sets it.
TEST_F(Requests, TheFirstSessionStartsWithThePostProcessingModeOff)
{
    Open();
    app.SetPreCaptureState(1);
    app.SetClickDownState(1);
    EXPECT_THAT(Load(SettledPreview()), IsEmpty());
    EXPECT_EQ(app.GetPreCaptureState(), 0);
    EXPECT_EQ(app.GetClickDownState(), 0) << "a request that cannot pre-capture clears the app's states";
    EXPECT_FALSE(app.GetNeedPreviewCaptureState());

    // Switches the mode on but starts nothing, as the earlier wish is gone. With a new wish, the
    // request that failed above succeeds, although it still says nothing of the mode.
    EXPECT_THAT(Load(Preview()), IsEmpty());
    app.SetPreCaptureState(1);
    EXPECT_THAT(Load(SettledPreview()), ElementsAre("Bridge0.Start(ForePp, 0)"))
        << "once the mode has been set";
    EXPECT_TRUE(app.GetNeedPreviewCaptureState());
}

}  // namespace
