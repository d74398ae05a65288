/*
 * Drives the proxy through session, bridge, capability-table and live-photo calls, and checks what
 * it returns, what it logs and which calls arrive at the simulated core. The tests share the
 * ProxyTest fixture, whose proxy passes work on to fake servers, sessions and bridges that record
 * their calls by name. ForgetHistory marks the point from which an exact list of calls is
 * expected, so its place among the steps matters. Faults are injected ahead of the step that has
 * to meet them.
 */
#include "base/frame/FrameImpl.h"
#include "host/system/Phone.h"
#include "tests/base/platform/proxy/ProxyTest.h"

namespace {

using namespace Testing;
using Host::TableBuilder;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

using Sessions = ProxyTest;

// Follows one camera from open to close. The session's own calls are compared as an exact
// sequence, while calls to the other services are only required to be present, since their order
// among the rest is not part of the rule.
TEST_F(Sessions, ASessionsLifeReachesTheCoreInOrder)
{
    // The file must exist before the first camera is added, because the first capability query
    // starts the server and hands it the product name.
    Host::Phone::WriteFile(kProductNameFile, "ARA");
    AddCamera(2, 0);
    EXPECT_EQ(Calls("Session2").back(), "Session2.QueryCapability()");
    // Without this the QueryCapability entry from AddCamera would head the exact list below and
    // fail it.
    ForgetHistory();

    proxy.OpenSession(2);
    proxy.InitSession(2);
    proxy.InitPostProc(2);
    EXPECT_EQ(proxy.GetPostProcMgr()->Start(2, 4096), 0);
    proxy.UninitSession(2);
    proxy.CloseSession(2);

    EXPECT_THAT(Calls("Session"),
                ElementsAre("Session2.Init()", "Session2.SetCalibrationData()", "Session2.FinishSetup()",
                            "Session2.OnPostProcAttached()", "Session2.Uninit()"));
    EXPECT_THAT(Calls(),
                IsSupersetOf({"TMOR.CdspLeakDetctStart()", "BootPerfMonitor.setSensorPosition(0, KIVProxy)",
                              "CamCipher.DeInit()", "TMOR.CdspLeakDetctStop()"}));
    EXPECT_THAT(Calls("TMOR.SetCameraStatus"),
                IsSupersetOf({"TMOR.SetCameraStatus(0)", "TMOR.SetCameraStatus(1)"}));
    // One call is expected, and its number must be sixteen digits followed by three zeros:
    // 1700000000123456000 fits, 1700000000123456789 does not.
    EXPECT_THAT(Calls("TMOR.SetEndCostTime"), ElementsAre(testing::MatchesRegex(".*\\([0-9]{16}000\\)")));
    EXPECT_NE(Session(2).calibration, nullptr);
    // The same product name has to be readable under both ids.
    EXPECT_EQ(Session(2).database->Find<std::string>(0x8403), "ARA");
    EXPECT_EQ(Session(2).database->Find<std::string>(0x8404), "ARA");
}

TEST_F(Sessions, TheSensorPositionFollowsTheLensFacing)
{
    // Indexed by lens facing: 0 gives position 1, 1 gives 0, and 2 stays 2. Facing 3 is outside
    // the known values and must leave the entry unset, which is different from storing a zero.
    const std::optional<int32_t> positions[] = {1, 0, 2, std::nullopt};
    for (uint8_t facing = 0; facing < 4; ++facing) {
        // The facing doubles as the camera id, so each pass reads a database of its own and cannot
        // see a position left by the pass before.
        AddCamera(facing, facing);
        proxy.InitSession(facing);
        EXPECT_EQ(Session(facing).database->Find<int32_t>(0x8416), positions[facing]);
    }
}

TEST_F(Sessions, CapabilityTablesMeetEachOtherOnce)
{
    // Builds the expected entry from the tables' addresses, so the check is on the identity of the
    // tables and not on their contents.
    const auto addCap = [](const auto& to, int camera, const auto& table) {
        return (std::ostringstream() << "DataTable.AddCap(" << to.get() << ", " << camera << ", "
                                     << table.get() << ")")
            .str();
    };
    const auto first = AddCamera(0);
    const auto second = AddCamera(2);
    // A repeated query for a known camera must add no further pairs.
    AddCamera(2);

    // Camera 0 first meets itself. When camera 2 arrives, the old table receives the new one, then
    // the new table receives the old one and itself. That makes 1 + 3 = 4 entries, each ordered
    // pair of the two cameras once.
    EXPECT_THAT(Calls("DataTable"), ElementsAre(addCap(first, 0, first), addCap(first, 2, second),
                                                addCap(second, 0, first), addCap(second, 2, second)));
    EXPECT_EQ(proxy.GetCurrentDtMgr(0), first);

    // Camera 2 is the current one, which one lookup spells -1 and another 0.
    EXPECT_EQ(proxy.GetCurrentDtMgr(-1), second);
    EXPECT_EQ(proxy.GetDatabaseProxy(-1), Session(2).database);
    // For the event agency 0 means camera 0 itself, whereas GetSession(0) below answers with the
    // current camera, 2. Callers cannot carry one convention over to the other.
    EXPECT_EQ(proxy.GetEventAgency(0), Session(0).events);
    EXPECT_EQ(proxy.GetSession(0).get(), &Session(2));
}

TEST_F(Sessions, AQueryWithoutATableStillStartsTheProxyAndTheSession)
{
    Host::Phone::WriteFile(kProductNameFile, "ARA");
    Kiv::DataTablePtr none;
    // A null table is logged and not stored, but the server is still started and the camera still
    // gets a fully set up session.
    proxy.QueryCapability(none, 3);

    EXPECT_THAT(Calls("Server"), ElementsAre("Server.SetProductName(ARA)", "Server.Start()"));
    EXPECT_THAT(Calls("Session3"),
                ElementsAre("Session3.Init()", "Session3.SetCalibrationData()", "Session3.FinishSetup()"));
    EXPECT_TRUE(Logged("W KIVMid: QueryCapability: capability == nullptr is true!"));
    EXPECT_THAT(Calls("DataTable"), IsEmpty());
    // The session exists while the table lookup stays null, so one cannot be taken as proof of the
    // other.
    EXPECT_EQ(proxy.GetCurrentDtMgr(3), nullptr);
    EXPECT_EQ(proxy.GetSession(3).get(), &Session(3));

    // The table that comes later is taken as the camera's first.
    const auto table = AddCamera(3);
    EXPECT_EQ(proxy.GetCurrentDtMgr(3), table);
}

TEST_F(Sessions, WithoutAServerEveryStepSaysSoAndGoesOn)
{
    // Set before AddCamera, because the query it makes is what would otherwise obtain the server.
    Host::Core::InjectedFaults().noServer = true;
    const auto capability = AddCamera(1);
    proxy.InitPostProc(1);
    proxy.LoadRequest(TableBuilder().Set(0xC0000038, uint8_t{1}).Set(0x3011, uint8_t{2}).Build(), 1, 1);
    proxy.UninitSession(1);

    // The table is kept even though no server took it, and -1 still resolves to camera 1.
    EXPECT_EQ(proxy.GetCurrentDtMgr(-1), capability);
    EXPECT_EQ(proxy.GetBridge("PostPp", 1), nullptr);
    EXPECT_EQ(proxy.GetSceneParams(1, 0), nullptr);
    // Each operation reports under its own name. InitSession is not called here directly; its line
    // comes from within another step.
    for (const char* operation :
         {"QueryCapability", "InitSession", "InitPostProc", "LoadRequest", "UninitSession", "GetBridge"}) {
        EXPECT_TRUE(Logged(std::string("E KIVMid: ") + operation + ": Server is nullptr"));
    }
    EXPECT_TRUE(Logged("GetSceneParams: m_server is NUll"));
    // The camera status does not depend on the server: it still goes to 0 and then to 1, once
    // each.
    EXPECT_THAT(Calls("TMOR.SetCameraStatus"),
                ElementsAre("TMOR.SetCameraStatus(0)", "TMOR.SetCameraStatus(1)"));
}

TEST_F(Sessions, MissingSessionsAndBridgesAreNamed)
{
    // Only the ForePp bridge is withheld. The failure is logged with bridge and camera, and the
    // manager still accepts a start for camera 0.
    Host::Core::InjectedFaults().missingBridges = {"ForePp"};
    AddCamera(0);
    proxy.InitPostProc(0);
    EXPECT_TRUE(Logged("E KIVMid: GetBridge: GetFilterBridge failed, name=ForePp, deviceId=0"));
    EXPECT_EQ(proxy.GetPostProcMgr()->Start(0, 4096), 0);

    Host::Core::InjectedFaults().noSessions = true;
    proxy.InitSession(5);
    proxy.InitPostProc(5);
    // The lookup with -1 logs deviceId=5, so camera 5 became the current one although no session
    // could be made for it.
    EXPECT_EQ(proxy.GetBridge("PostPp", -1), nullptr);
    EXPECT_EQ(CountLogged("CreateKIVSession failed!"), 2U);
    EXPECT_TRUE(Logged("algoSession is nullptr, name=PostPp, deviceId=5"));
}

TEST_F(Sessions, ThePostBridgeStopsOnlyIfItWasStarted)
{
    AddCamera(0);
    proxy.StartBridge(nullptr, 0, true, true);
    // Both flags are true, yet an empty table starts ForePp alone. PostPp also needs the tag that
    // the second half of the test sets.
    proxy.StartBridge(TableBuilder().Build(), 0, true, true);
    proxy.StopBridge(0);
    EXPECT_THAT(Calls("Bridge"), ElementsAre("Bridge0.Start(ForePp, 0)", "Bridge0.Stop(ForePp, 0)"));
    EXPECT_TRUE(Logged("W KIVMid: StartBridge: metaData == nullptr is true!"));
    ForgetHistory();

    proxy.StartBridge(TableBuilder().Set(0xC0030003, uint8_t{1}).Build(), 0, false, true);
    proxy.StopBridge(0);
    // The first stop ends PostPp and then ForePp; the second finds PostPp already stopped and
    // sends ForePp's stop only. ForePp is sent a stop each time, even though this half did not
    // start it.
    proxy.StopBridge(0);
    EXPECT_THAT(Calls("Bridge"), ElementsAre("Bridge0.Start(PostPp, 0)", "Bridge0.Stop(PostPp, 0)",
                                             "Bridge0.Stop(ForePp, 0)", "Bridge0.Stop(ForePp, 0)"));
}

TEST_F(Sessions, ForwardersReachTheNamedCameraOnly)
{
    AddCamera(1);
    auto table = TableBuilder().Set(0xC0000038, uint8_t{1}).Build();
    // Camera 7 was not added, so its pass must leave the session calls empty. Camera 1 has to come
    // second, because the exact list after the loop reads the history of the last pass.
    for (const int32_t camera : {7, 1}) {
        const bool exists = camera == 1;
        // Makes this camera the current one, which the calls without a camera argument depend on.
        // Its own calls are then dropped from the history.
        proxy.LoadRequest(table, camera, camera);
        ForgetHistory();
        float ratio = 3;
        int32_t status[2] = {};

        proxy.InitMultiCamera(table, camera);
        proxy.LoadMultiCameraRequest(table, camera);
        proxy.SetFlushFlag(5, camera);
        proxy.UpdateResult(table, camera);
        proxy.UpdateSmoothRatio(ratio, camera);
        proxy.UpdateSwitchStatus(status, 2, camera);
        proxy.SendCaptureProcessCommand(camera_capture_process_command{4}, "IMG");
        proxy.CaptureRequestIntfInit(99, camera);
        proxy.ExcuteCommand(table, 33, camera);
        EXPECT_EQ(proxy.IsSupportMultiCamScene(), exists);
        EXPECT_EQ(proxy.IsTouchSwitchMode(table, camera), exists);
        EXPECT_EQ(proxy.IsCaptureEscape(camera), exists);
        // On the pass for camera 1 the argument is 0, which this query resolves to the current
        // camera; there is no session 0 that could answer.
        EXPECT_EQ(proxy.IsAecGainReachHighResQuadra(exists ? 0 : camera), exists);
        EXPECT_EQ(proxy.GetSceneParams(camera, 6) != nullptr, exists);
        // UpdateSmoothRatio leaves no entry in the list below, so the changed ratio is the
        // evidence that it arrived: 3 becomes 1.5 for camera 1 and stays 3 for camera 7.
        EXPECT_EQ(ratio, exists ? 1.5F : 3);
        EXPECT_EQ(Calls("Session").empty(), !exists);
    }
    // IsSupportMultiCamScene is asked of the session once, ahead of LoadMultiCameraRequest. The
    // direct call in the loop adds no second entry.
    EXPECT_THAT(Calls("Session"),
                ElementsAre("Session1.InitMultiCamera()", "Session1.IsSupportMultiCamScene()",
                            "Session1.LoadMultiCameraRequest()", "Session1.SetFlushFlag(5)",
                            "Session1.UpdateResult()", "Session1.UpdateSwitchStatus(2)",
                            "Session1.SendCaptureProcessCommand(4, IMG)",
                            "Session1.CaptureRequestIntfInit(99, 1)", "Session1.ExecuteCommand(33)",
                            "Session1.IsTouchSwitchMode()", "Session1.IsCaptureEscape()",
                            "Session1.IsAecGainReachHighResQuadra()", "Session1.GetSceneParams(6)"));

    ForgetHistory();
    // Command 33 went to the session above, while 32 and 100 are carried out by the server through
    // two different calls.
    proxy.ExcuteCommand(table, 32, 1);
    proxy.ExcuteCommand(table, 100, 1);
    // The short prefix covers both Server and Session entries, so the exact list also shows that
    // the session received neither command.
    EXPECT_THAT(Calls("Se"),
                ElementsAre("Server.ExecuteTableCommand(32, 1)", "Server.ExecuteCameraCommand(1)"));
}

TEST_F(Sessions, LivePhotoFramesComeFromTheHostAndGoBackToIt)
{
    constexpr VmKiv::KIVStreamType kType{20};
    AddCamera(0);
    const auto bridge = proxy.GetBridge("LivePhotoOffline", 0);
    VmKiv::IAdapterResource* resource = proxy.GetAdapterResource();
    // Allocator and frame return are created before any callback is registered, so they have to
    // find the callbacks when they are used.
    const auto allocator =
        resource->CreateBufferAllocatorFactory(0, "LivePhotoOffline")->CreateAllocator(kType);
    const auto frameReturn = resource->CreateFrameCallback(0, "LivePhotoOffline");
    const auto frame = std::make_shared<ZqCamera::FrameImpl>(ZqCamera::CameraBuffers{});
    int returned = 0;
    const auto get = [&] { return frame; };
    const auto put = [&](const auto&) { ++returned; };

    // Four refusals: no bridge, a bridge of another name, a stream type other than 20, and a third
    // argument of 1, for which no allocator exists. None of them may disturb the registration that
    // follows.
    EXPECT_FALSE(proxy.InitLivePhotoFrameCB(nullptr, put));
    EXPECT_FALSE(proxy.InitLivePhotoFrameCB(proxy.GetBridge("PostPp", 0), put));
    EXPECT_FALSE(proxy.InitLivePhotoGetOutputBufferCB(bridge, VmKiv::KIVStreamType{19}, 0, get));
    EXPECT_FALSE(proxy.InitLivePhotoGetOutputBufferCB(bridge, kType, 1, get));
    EXPECT_TRUE(Logged("E KIVMid: InitLivePhotoFrameCB: filterId PostPp"));
    EXPECT_TRUE(Logged("filterId LivePhotoOffline type=[19]"));
    EXPECT_TRUE(Logged("InitLivePhotoGetOutputBufferCB: bufferAllocatorProxy is null"));

    EXPECT_TRUE(proxy.InitLivePhotoFrameCB(bridge, put));
    EXPECT_TRUE(proxy.InitLivePhotoGetOutputBufferCB(bridge, kType, 0, get));
    // One full round trip: GetFrame obtains the frame through get, and OnFrame gives it back
    // through put, which raises the count to 1.
    frameReturn->OnFrame(allocator->GetFrame());
    EXPECT_EQ(returned, 1);

    EXPECT_TRUE(proxy.UnInitLivePhotoFrameCB(bridge));
    proxy.UninitLivePhotoGetOutputBufferCB(bridge, kType, 0);
    EXPECT_EQ(allocator->GetFrame(), nullptr);
    // The frame is passed directly, as the allocator now yields null. The count staying at 1 shows
    // that put is no longer called, although the frame return object itself remains usable.
    frameReturn->OnFrame(frame);
    EXPECT_EQ(returned, 1);
}

}  // namespace
