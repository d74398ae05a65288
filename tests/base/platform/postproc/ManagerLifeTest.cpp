// Attaching devices, the HAL's callbacks, missing helpers, and the manager's end.
#include <algorithm>
#include <filesystem>
#include <future>
#include <iterator>
#include <set>
#include <thread>

#include <hardware_legacy/power.h>
#include <sched.h>

#include "ProxyAccess.h"
#include "base/platform/CaptureNumCalc.h"
#include "base/platform/proxy/KIVProxy.h"
#include "host/android/power/WakeLocks.h"
#include "host/core/Core.h"
#include "tests/base/platform/postproc/ManagerTest.h"

namespace Testing {
namespace {

using ManagerLife = ManagerTest;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::IsSupersetOf;
using testing::Lt;

// 0 for the calling thread.
std::vector<int> CpusOf(pid_t task)
{
    // The CPUs come out in ascending order, so back() is the highest. If the system refuses the
    // query, the list is empty.
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cpus;
    if (sched_getaffinity(task, sizeof(set), &set) == 0) {
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &set)) {
                cpus.push_back(cpu);
            }
        }
    }
    return cpus;
}

// Replaces the calling thread's whole CPU set and does not add to it. The result is false if the
// system rejects the set, as it does an empty one.
bool KeepThisThreadTo(const std::vector<int>& cpus)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    for (const int cpu : cpus) {
        CPU_SET(cpu, &set);
    }
    return sched_setaffinity(0, sizeof(set), &set) == 0;
}

std::set<pid_t> ThreadsOfThisProcess()
{
    std::set<pid_t> threads;
    // Linux keeps one folder here for each thread of the process, named by its thread id.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        threads.insert(std::stoi(entry.path().filename()));
    }
    return threads;
}

TEST_F(ManagerLife, AttachesADeviceOnceAndNamesTheStepThatFailed)
{
    constexpr int32_t kSecond = 4;
    constexpr int32_t kWithoutProxies = 9;
    OpenSession(kSecond);
    // Agency and bridges are valid ones of the second camera, so each row below fails through the
    // one thing it spoils. The row for the first camera fails because that camera is already
    // attached.
    const std::shared_ptr<Kiv::IEventAgency> agency = EventsOf(kSecond);
    const auto bridges = BridgesOf(kSecond);
    struct Case {
        int32_t camera;
        std::shared_ptr<Kiv::IEventAgency> agency;
        VmKiv::FilterBridges bridges;
        std::string error;
    } cases[] = {
        {kCamera, agency, bridges, "3 postProc is already exit"},
        {kSecond, nullptr, bridges, "4 eventAgency is nullptr"},
        {kSecond, agency, {}, "4 filterbridges is empty"},
        {kSecond, agency, {BridgesOf(kWithoutProxies)[0]}, "4 InitBufferAllocatorCb fail"},
        {kSecond, agency, {BridgesOf(kWithoutProxies)[2]}, "4 postProc init fail"},
        // The first camera's proxies already hold its functions, which this attach must leave them.
        {kSecond,
         agency,
         {BridgesOf(kCamera)[0], BridgesOf(kCamera)[1], BridgesOf(kWithoutProxies)[0]},
         "4 InitBufferAllocatorCb fail"},
    };
    for (auto& test : cases) {
        EXPECT_EQ(manager->InitPostProc(test.camera, test.agency, test.bridges), -1);
        EXPECT_TRUE(Logged("E PostProcMgr: InitPostProc: deviceId " + test.error));
    }
    // None of the failed attempts may leave the second camera half attached, so it cannot be
    // started yet, while the first camera still gets its buffers.
    EXPECT_EQ(manager->Start(kSecond, 0), -1);
    Load(Still());
    EXPECT_NE(GetJpeg(), nullptr);
    EXPECT_NE(GetThumbnail(), nullptr);

    // A null entry among the bridges is passed over and does not fail the attach, unlike an empty
    // list.
    Case lacksABridge{kSecond, agency, {nullptr, bridges[1]}};
    EXPECT_EQ(manager->InitPostProc(kSecond, lacksABridge.agency, lacksABridge.bridges), 0);
    EXPECT_EQ(manager->Start(kSecond, 0), 0);
    manager->Stop(kSecond);
    // Stop does not detach the device. A second attach is refused, and the device can be started
    // again without one.
    EXPECT_EQ(Attach(kSecond), -1);
    EXPECT_EQ(manager->Start(kSecond, 0), 0);
}

TEST_F(ManagerLife, ADeviceThatIsAttachedAtTheSecondTryServesItsForeStreams)
{
    constexpr int32_t kSecond = 4;
    OpenSession(kSecond);
    auto* resource = Kiv::Adapter::Common::KIVProxy::GetInstance().GetAdapterResource();
    // Taking away one factory makes the attach fail part of the way through. Once it is back the
    // same call must succeed, so the failed attempt may not leave behind anything that blocks the
    // next or keeps the fore stream from its allocator.
    resource->DestroyBufferAllocatorFactory(kSecond, "StreamingForeIpp");
    ASSERT_EQ(Attach(kSecond), -1);
    resource->CreateBufferAllocatorFactory(kSecond, "StreamingForeIpp");
    ASSERT_EQ(Attach(kSecond), 0);

    Load(Still().Set<uint32_t>(0xC004001B, 1).SetArray<uint32_t>(0xC0020049, {8, 8}), kSecond);
    EXPECT_NE(Kiv::ProxyAccess::BufferAllocatorProxy("ForePp", kSecond)->GetBuffer(VmKiv::kMainYuv), nullptr);
}

TEST_F(ManagerLife, PassesDataToTheLastValidCallbackUntilItIsUnregistered)
{
    // Keeps what each callback received, in order of arrival. The one comparison at the end thus
    // also proves that the replaced listener and the refused calls left no entry.
    std::vector<std::string> heard;
    const auto listener = [&heard](std::string kind) {
        return [&heard, kind](uint32_t code, std::string text) {
            heard.push_back(kind + ' ' + std::to_string(code) + ' ' + text);
        };
    };
    EXPECT_EQ(manager->RegisterCamDataCb(listener("old")), 0);
    EXPECT_EQ(manager->RegisterCamDataCb(listener("data")), 0);
    EXPECT_EQ(manager->RegisterOmbrelMemCb(listener("memory")), 0);
    // This callback takes its text before its code, the reverse of the others, so the lambda swaps
    // them for the shared listener.
    EXPECT_EQ(
        manager->RegisterWatermarkCb([&](std::string text, uint32_t code) { listener("mark")(code, text); }),
        0);
    // A null function is refused and the callback registered before it stays, which is why the
    // calls below still reach their listeners.
    EXPECT_EQ(manager->RegisterCamDataCb(nullptr), -1);
    EXPECT_EQ(manager->RegisterOmbrelMemCb(nullptr), -1);
    EXPECT_EQ(manager->RegisterWatermarkCb(nullptr), -1);
    EXPECT_EQ(manager->RegisterStatusCb(nullptr), -1);
    EXPECT_TRUE(Logged("PostProcMgr: RegisterStatusCb: invalid input func"));

    EXPECT_EQ(manager->DoReturnPostCamData(7, "a"), 0);
    EXPECT_EQ(manager->DoReturnWatermarkData("b", 8), 0);
    // The accepted range is 1 to 2048, both included. 2049 and 0 are refused before the callback,
    // so a single memory entry is heard.
    EXPECT_TRUE(manager->RecyleMemAsync(2048));
    EXPECT_FALSE(manager->RecyleMemAsync(2049));
    EXPECT_FALSE(manager->RecyleMemAsync(0));

    manager->UnRegisteCamDataCb();
    manager->UnRegisterWatermarkCb();
    manager->UnRegisterOmbrelMemCb();
    EXPECT_EQ(manager->DoReturnPostCamData(7, "a"), -1);
    EXPECT_EQ(manager->DoReturnWatermarkData("b", 8), -1);
    EXPECT_FALSE(manager->RecyleMemAsync(1));
    EXPECT_THAT(heard, ElementsAre("data 7 a", "mark 8 b", "memory 3002 2048"));
}

TEST_F(ManagerLife, CallbacksMayCallBackIntoTheManager)
{
    std::atomic<int> calls{0};
    // Calls back into the manager from within its own callbacks. If the manager held a plain mutex
    // while it calls out, these calls would deadlock and the count awaited below would not be
    // reached.
    const auto reenter = [&](const auto&...) {
        manager->UpdateZorlaJpegNumber(Preview().Build());
        manager->DoReturnPostCamData(0, "");
        manager->TriggerCaptureNumCalcForTBMOversize(false);
        manager->SetJpegDone();
        ++calls;
    };
    manager->RegisterStatusCb([&](uint32_t) { manager->RecyleMemAsync(1); });
    manager->RegisterMultiCompleteCb(reenter);
    manager->RegisterCompleteCb([&](const auto&) {
        // Unregisters the very function that is running, so the manager has to keep that function
        // alive until it returns.
        manager->UnRegisterCompleteCb();
        Load(Still());
        reenter();
    });

    Load(Still());
    Route(GetThumbnail());
    const auto moment = GetJpeg();
    manager->QueueMultiJpegData(moment);
    Publish(Kiv::EventId::kVideoStop);
    const auto aiCapture = Needed(GetJpeg());
    aiCapture->SetFrameCaptureType(3);
    Route(aiCapture);
    EXPECT_TRUE(Eventually([&] { return calls == 3; }));
    manager->Stop(kCamera);
}

TEST_F(ManagerLife, SkipsWhatNeedsACalculatorOrAWorkerThatWasNeverMade)
{
    OpenSession(4);
    PostProcMgr bare;
    const auto request = Still().Reserve<int32_t>(0xC00201FC).Build();
    // Without a waterline the check would return early for that reason. Setting one makes the
    // missing calculator the thing that stops CheckMemoryWaterline below.
    bare.QueryCapability(4, TableBuilder().Set<uint32_t>(Kiv::CapabilityId::kMemoryWaterline, 1).Build());

    EXPECT_EQ(bare.RegisterStatusCb([](uint32_t) {}), -1);
    bare.UnregisterStatusCb();
    bare.TriggerCaptureNumCalc(true, false);
    bare.TriggerCaptureNumCalcForZoom(true);
    bare.TriggerCaptureNumCalcForFeatureChange(true);
    bare.TriggerCaptureNumCalcForTBMOversize(true);
    bare.TriggerCaptureNumCalcForRecovery();
    bare.UpdateMemoryAvailableSize(request);
    bare.UpdateCamTotalMemSize(request);
    bare.CheckMemoryWaterline();
    bare.LoadRequest(4, Preview().Build());
    EXPECT_EQ(bare.Start(4, kJpegSize), -1);
    // Matches the twelve calls from RegisterStatusCb to Start. The reserved entry of the request
    // also stays without a value, as nobody could compute one.
    EXPECT_EQ(CountLogged("m_captureNumCalc  is nullptr"), 12U);
    EXPECT_EQ(Host::TableValue<int32_t>(request, 0xC00201FC), std::nullopt);

    // Without a worker the frame is dropped, and its buffer is free for the next.
    auto bridges = BridgesOf(4);
    ASSERT_EQ(bare.InitFrameCb(bridges), 0);
    bare.PostProcAllocJpeg(false);
    bare.PostProcAllocJpeg(true);
    const auto frame = Needed(bare.DoGetBuffer(0));
    frame->SetStreamType(8);
    Kiv::ProxyAccess::FrameCallbackProxy("PostPp", 4)->OnFrame(frame);
    EXPECT_EQ(CountLogged("m_postProcMsgHandler is nullptr"), 2U);
    // The second get hands out the same camera buffers as the dropped frame, which shows that they
    // went back to the pool.
    EXPECT_EQ(Needed(bare.DoGetBuffer(0))->getCameraBuffers(), frame->getCameraBuffers());
}

TEST_F(ManagerLife, RefusesNullTablesFramesAndEvents)
{
    // A capture is in flight all through, so that the last line can show that no refused call
    // ended or disturbed it.
    Load(Still());
    manager->QueryCapability(kCamera, nullptr);
    manager->LoadRequest(kCamera, nullptr);
    manager->PrepareJpegBufferPool(nullptr);
    manager->UpdateZorlaJpegNumber(nullptr);
    manager->UpdateMaxRAMSize(nullptr);
    manager->UpdateMemoryAvailableSize(nullptr);
    manager->UpdateCamTotalMemSize(nullptr);
    EXPECT_FALSE(manager->IsPostProcessMode(nullptr));
    manager->DoReturnBuffer(nullptr);
    manager->DoReturnPrecaptureBuffer(nullptr);
    manager->SendEvent(nullptr);
    EXPECT_EQ(manager->DoEventFeedBack(kCamera, nullptr), -1);
    // One line for each of the twelve calls from QueryCapability to DoEventFeedBack.
    // QueueMultiJpegData and IsCapture come after the count, so they are not part of it.
    EXPECT_EQ(CountLogged("== nullptr is true"), 12U);
    // An event that gets past the guard is handled and answered 0, known or not, with a device or without.
    // The manager knows the ids on either side of this one.
    constexpr uint32_t kUnknownEvent = 0x3005;
    for (const auto& [device, eventId] : {std::pair{kCamera, Kiv::EventId::kVideoStop},
                                          {kCamera, kUnknownEvent},
                                          {kCamera + 1, Kiv::EventId::kVideoStop}}) {
        EXPECT_EQ(manager->DoEventFeedBack(device, std::make_shared<Host::Core::PlainEvent>(eventId)), 0);
    }
    // The two video stops each log this, even the one for a device that is not attached. The
    // unknown id is logged in decimal: 0x3005 is 12293.
    EXPECT_EQ(CountLogged("DoEventFeedBack: Video Stop, Callback Jpeg To APK"), 2U);
    EXPECT_TRUE(Logged("W PostProcMgr: DoEventFeedBack: unknown eventId 12293"));
    EXPECT_TRUE(Logged("PostProcMgr: DoEventFeedBack: GetPostProc fail deviceId 4"));

    manager->QueueMultiJpegData(nullptr);
    EXPECT_FALSE(manager->IsCapture(nullptr));
    EXPECT_TRUE(Logged("E PostProcMgr: IsCapture: IsCapture, invalid metadata"));
    EXPECT_TRUE(Capturing());
}

TEST_F(ManagerLife, ANewManagerDropsTheWakeLockOfADeadProcess)
{
    // Taken through the platform's own call, under the manager's name, to stand for a lock left by
    // a process that died. Such locks are held by name, so the next manager can find it and
    // release it.
    acquire_wake_lock(PARTIAL_WAKE_LOCK, "PostProcMgr");
    const PostProcMgr fresh;
    EXPECT_FALSE(Host::WakeLocks::IsHeld("PostProcMgr"));
}

// Before any manager is made, and so with no fixture. A new thread starts on the CPUs of the thread that made
// it, so this one first keeps to its last CPU alone.
TEST(ManagerThreads, TheLooperThreadRunsOnTheFirstEightCpusAndTheThreadThatMadeItKeepsItsOwn)
{
    const std::vector<int> all = CpusOf(0);
    if (all.size() < 2) {
        GTEST_SKIP() << "needs a process that may run on two CPUs";
    }
    const std::vector<int> mine = {all.back()};
    ASSERT_TRUE(KeepThisThreadTo(mine));
    std::vector<int> firstEight;
    // Limited to CPUs that this process may use: on a phone with ten CPUs all allowed, that is 0
    // to 7 while this thread keeps to 9.
    std::copy_if(all.begin(), all.end(), std::back_inserter(firstEight), [](int cpu) { return cpu < 8; });

    const auto before = ThreadsOfThisProcess();
    const PostProcMgr fresh;
    // Only threads that were not there before the manager was made are examined. With CPUs 0 to 7,
    // a thread that merely inherits this one's set shows {7}, which does not cover 0 to 7, so
    // exactly one thread, the looper's, may match.
    std::vector<std::vector<int>> started;
    for (const pid_t thread : ThreadsOfThisProcess()) {
        if (!before.contains(thread)) {
            started.push_back(CpusOf(thread));
        }
    }
    // The system may also let it run on some of those CPUs that this process was not started on.
    EXPECT_THAT(started, Contains(AllOf(Each(Lt(8)), IsSupersetOf(firstEight))).Times(1));
    // The wider set must go to the looper thread alone. Setting it on the creating thread, before
    // or after the start, would show here.
    EXPECT_EQ(CpusOf(0), mine);
    // Gives the thread its CPUs back, or the tests that follow in this process would share one.
    KeepThisThreadTo(all);
}

TEST_F(ManagerLife, EndsItsThreadsAndTheWakeLockWithACaptureInFlight)
{
    // A shared reference that outlives the manager. After the reset it shows that the calculator's
    // thread was stopped and that a late trigger is turned away with a log line.
    const auto calculator = manager->GetCaptureNumCalc();
    Load(Still());
    const auto inFlight = GetJpeg();
    const auto thumbnail = GetThumbnail();
    // Takes the wake lock, and leaves the calculator running.
    manager->Stop(kCamera + 1);
    manager->PteProcess(VmKiv::PteMode::kApply, VmKiv::PteStage::kStage2);
    ASSERT_TRUE(Host::WakeLocks::IsHeld("PostProcMgr"));

    manager.reset();
    EXPECT_FALSE(Host::WakeLocks::IsHeld("PostProcMgr"));
    EXPECT_FALSE(Capturing());
    EXPECT_TRUE(Logged("not STORED yet"));
    calculator->TriggerCaptureNumCalcForRecovery();
    EXPECT_TRUE(Logged("TriggerCaptureNumCalcForRecovery: thread is stopped!"));

    // The framework still holds the manager's functions.
    EXPECT_EQ(GetJpeg(), nullptr);
    EXPECT_EQ(GetThumbnail(), nullptr);
    // Buffers handed out before the end may still come back after it. They are accepted without a
    // crash and yield no result.
    Route(inFlight);
    Route(thumbnail);
    Publish(Kiv::EventId::kPostProcComplete);
    EXPECT_THAT(Results(), IsEmpty());
}

TEST_F(ManagerLife, ItsEndWaitsForAFrameworkThreadThatIsInside)
{
    // The first promise tells the test that the callback has been entered, and the second keeps it
    // there. The framework's thread is thus inside the manager for as long as the test wants.
    std::promise<void> entered;
    std::promise<void> leave;
    manager->RegisterCompleteCb([&](const auto&) {
        entered.set_value();
        leave.get_future().wait();
    });
    std::thread framework([] { Route(GetThumbnail()); });
    const auto inside = entered.get_future();
    ASSERT_TRUE(Eventually(Ready(inside)));

    // Destruction runs on a thread of its own because it has to block here. On the test's thread
    // it would wait for a callback that this same thread must let go.
    auto end = std::async(std::launch::async, [this] { manager.reset(); });
    // The end has begun once new calls are turned away.
    EXPECT_TRUE(Eventually([] { return GetThumbnail() == nullptr; }));
    // Refusing new calls comes first and the teardown second. The teardown may not start while a
    // call is still inside, or that call would use members already gone.
    EXPECT_FALSE(Logged("UnInit"));
    leave.set_value();
    EXPECT_TRUE(Eventually(Ready(end)));
    EXPECT_TRUE(Logged("return precapture buffer done."));
    framework.join();
}

TEST_F(ManagerLife, SessionsCapturesAndEventsMayAllOverlap)
{
    constexpr size_t kCaptures = 100;
    std::atomic<bool> done{false};
    manager->RegisterStatusCb([this](uint32_t) { manager->RecyleMemAsync(1); });
    std::thread sessions([&] {
        // The first four rounds also open and attach cameras 10 to 13, so the list of devices
        // grows while captures and events use it. Later rounds just stop and start the first
        // camera.
        for (int32_t camera = 10; !done; ++camera) {
            if (camera < 14) {
                OpenSession(camera);
                EXPECT_EQ(Attach(camera), 0);
            }
            manager->Stop(kCamera);
            manager->Start(kCamera, kJpegSize);
        }
    });
    std::thread events([&] {
        while (!done) {
            for (const uint32_t id : {0x3003, 0x3004, 0x3008, 0x301B}) {
                Publish(id);
            }
            Route(GetThumbnail());
        }
    });

    for (uint32_t i = 1; i <= kCaptures; ++i) {
        Load(Still().Set<uint32_t>(26, i * 4096));
        // A get that waited in a pool which a completion then clears would sit out its whole timeout.
        EXPECT_TRUE(Eventually([&] { return Calls("MCS.FinishCapture").size() == i - 1; }));
        const auto frame = GetJpeg();
        // An EXPECT, since an ASSERT would return with both threads still joinable, and destroying
        // a joinable std::thread ends the process.
        EXPECT_NE(frame, nullptr) << i;
        if (frame != nullptr) {
            Route(frame);
        }
    }
    done = true;
    sessions.join();
    events.join();

    // Equality with the number of captures shows that none was lost and none was returned twice.
    EXPECT_TRUE(Eventually([] { return CountLogged("return jpeg buffer done") == kCaptures; }));
    EXPECT_FALSE(Capturing());
    // The last act of the sessions thread was Start, which leaves the camera open. It has to be
    // closed again before a completion can leave the manager at rest with the lock released.
    manager->Stop(kCamera);
    Publish(Kiv::EventId::kPostProcComplete);
    EXPECT_FALSE(Host::WakeLocks::IsHeld("PostProcMgr"));
}

}  // namespace
}  // namespace Testing
