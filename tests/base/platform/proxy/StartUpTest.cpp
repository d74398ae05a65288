/*
 * Checks how the proxy comes up: how it loads the core and starts the server, how it reports and
 * retries a failure, and how it reads the product name, the log properties and the resource pool.
 * Most tests work on the fixture's proxy, and one drives the server loader alone. The installed
 * library, files, properties and path globals are inputs, so each test sets them before the call
 * that reads them.
 */
#include <thread>

#include <android/log.h>
#include <cutils/properties.h>

#include "base/platform/proxy/LibLoader.h"
#include "base/platform/proxy/LogGate.h"
#include "host/android/cutils/TraceControl.h"
#include "host/android/log/LogControl.h"
#include "host/system/Phone.h"
#include "tests/base/platform/proxy/ProxyTest.h"

namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

using StartUp = ProxyTest;

TEST_F(StartUp, RunsOnceHoweverManyThreadsAsk)
{
    // The explicit length of 11 keeps the zero byte and the seven characters after it. The server
    // must receive just ARA, so the name ends at the first zero.
    Host::Phone::WriteFile(kProductNameFile, std::string("ARA\0ignored", 11));
    EXPECT_EQ(proxy.GetPostProcMgr(), nullptr);

    std::vector<std::thread> threads(4);
    for (auto& thread : threads) {
        thread = std::thread([this] { EXPECT_EQ(proxy.Init(), 0); });
    }
    for (auto& thread : threads) {
        thread.join();
    }

    EXPECT_TRUE(proxy.IsValid());
    EXPECT_NE(proxy.GetPostProcMgr()->GetCaptureNumCalc(), nullptr);
    EXPECT_THAT(Calls("Server"), ElementsAre("Server.SetProductName(ARA)", "Server.Start()"));
    // Each of the four calls to Init reaches TMOR.Init, but the listener and the server are set up
    // once. One thread does the start and the other 4 - 1 = 3 log that it was already done.
    EXPECT_EQ(Calls("TMOR.Init").size(), 4U);
    EXPECT_EQ(Calls("TMOR.SetupCDSPListener").size(), 1U);
    EXPECT_EQ(CountLogged("D KIVMid: Init: KIVProxy has inited"), 3U);
}

TEST_F(StartUp, EachWayOfLackingAServerIsReportedAndRetried)
{
    // Clears the history first, so that each stage is judged on its own attempt. A failed Init
    // must return -1, leave the proxy invalid and provide no manager.
    const auto expectFailure = [this](const char* line) {
        ForgetHistory();
        EXPECT_EQ(proxy.Init(), -1);
        EXPECT_FALSE(proxy.IsValid());
        EXPECT_TRUE(Logged(line));
        EXPECT_TRUE(Logged("E KIVMid: Init: KIVProxy init server fail."));
        EXPECT_EQ(proxy.GetPostProcMgr(), nullptr);
    };

    Host::Phone::InstallCore("");
    expectFailure(
        "E KIV-Common: LoadLib: LibLoader::LoadLib failed to load lib vendor/lib64/libkiv_core.so, dlerror=");

    // This library opens but has no GetKIVServer, so the failure moves from loading the library to
    // looking up the function.
    Host::Phone::InstallCore("libempty.so");
    expectFailure(
        "E KIV-Common: LoadFuns: KIVServerLoader::LoadFuns failed to LoadFun GetKIVServer, dlerror=");

    Host::Phone::InstallCore("libkiv_core.so");
    Host::Core::InjectedFaults().noServer = true;
    // Here loading itself succeeds, hence the success line. Init still fails because the entry
    // function returns no server.
    expectFailure("E KIV-Common: LoadLib: LibLoader::LoadLib success");

    Host::Core::InjectedFaults().noServer = false;
    // The same proxy object recovers once a server is available; earlier failures are not
    // remembered as final.
    EXPECT_EQ(proxy.Init(), 0);
    EXPECT_TRUE(proxy.IsValid());
}

TEST(ServerLoader, KeepsItsServerAndClosesALibraryWithoutTheEntry)
{
    VmKiv::KIVServerLoader loader;
    Host::Phone::InstallCore("libempty.so");
    EXPECT_EQ(loader.LoadLib(), INT32_MIN);
    // The library does export this name, so a null result shows that the loader let go of it after
    // the missing entry.
    EXPECT_EQ(loader.LoadFun("NotTheServer"), nullptr);

    Host::Phone::InstallCore("libkiv_core.so");
    EXPECT_EQ(loader.GetKIVServer(), GetKIVServer());
    // The second request returns the same server without another load, which the single success
    // line confirms.
    EXPECT_EQ(loader.GetKIVServer(), GetKIVServer());
    EXPECT_EQ(CountLogged("LibLoader::LoadLib success"), 1U);
}

TEST_F(StartUp, AnEmptyProductNameFileIsNotReadAgain)
{
    Host::Phone::WriteFile(kProductNameFile, "");
    proxy.Init();
    // The name is settled by the first start. The file's later content is ignored, the fallback
    // TEM stays in use, and the error is logged once.
    Host::Phone::WriteFile(kProductNameFile, "ARA");
    AddCamera(0);

    EXPECT_EQ(Session(0).database->Find<std::string>(0x8403), "TEM");
    EXPECT_EQ(CountLogged("E CameraProductUtils:  Camx: failed to get product name"), 1U);
}

TEST_F(StartUp, TheLogGateFollowsTheUserType)
{
    const std::string password = "only-for-the-tests-0123456789";
    const struct {
        const char* userType;
        const char* enableLog;
        std::string password;
        // The expected outcome. For user types 1 and 6 the password alone decides, whatever
        // enableLog says; in the row with type 0 even the right password opens nothing. One
        // character too few is refused, while extra characters after the full password are
        // accepted.
        bool enabled;
    } cases[] = {
        {"", "", "", true},
        {"0", "0", password, false},
        {"3", "yes", "", true},
        {"1", "1", "", false},
        {"6", "1", password.substr(0, 28), false},
        {"6", "0", password, true},
        {"1", "0", password + "tail", true},
    };
    for (const auto& gate : cases) {
        SCOPED_TRACE(std::string(gate.userType) + " " + gate.enableLog + " " + gate.password);
        property_set("ro.logsystem.usertype", gate.userType);
        property_set("vendor.camerahal.enableLog", gate.enableLog);
        property_set("vendor.camerahal.logenablepwd", gate.password.c_str());
        proxy.SetLogTracingEnabled();
        // An open gate lowers the minimum priority to 1; a closed one raises it to 6, Android's
        // error level. Tracing follows the same decision.
        EXPECT_EQ(Host::Log::MinimumPriority(), gate.enabled ? 1 : 6);
        EXPECT_EQ(Host::Trace::IsEnabled(), gate.enabled);
    }
    EXPECT_FALSE(Logged("only-for"));
}

TEST(LogGate, APasswordOfAnotherLengthOpensNothing)
{
    property_set("ro.logsystem.usertype", "1");
    for (const char* password : {"", "short"}) {
        property_set("vendor.camerahal.logenablepwd", password);
        // Property and argument hold the same text, so the refusal comes from the length and not
        // from a mismatch.
        EXPECT_FALSE(Kiv::Adapter::Common::IsDebugLogAllowed(password));
    }
}

TEST_F(StartUp, TheLogSwitchSetsThePriorityOnlyWithinItsRange)
{
    // Within 0 to 4 the priority is 6 minus the switch: 4 gives 2, 0 gives 6, 2 gives 4. The
    // values 5 and -1 leave the previous priority standing, so the order of the pairs matters.
    for (const auto& [value, priority] : {std::pair{"4", 2}, {"5", 2}, {"0", 6}, {"-1", 6}, {"2", 4}}) {
        property_set("vendor.kiv.camera.log_switch", value);
        proxy.InitSession(0);
        EXPECT_EQ(Host::Log::MinimumPriority(), priority) << value;
    }
}

TEST_F(StartUp, TheResourcePoolIsAskedForAgainUntilItIsThere)
{
    using namespace Kiv::Adapter::Common;
    int handle = 0;

    // The path and the function name are globals, so the test can break the two lookup stages one
    // after the other. Without a pool GetAFStatus answers false.
    g_resourcePoolPath = "libmissing.so";
    EXPECT_FALSE(proxy.GetAFStatus(0));
    EXPECT_TRUE(
        Logged("E KIVMid: GetResourcePoolLegacy: GetResourcePoolLegacy failed to dlopen libmissing.so"));

    g_resourcePoolPath = "libcamera_resource_pool.so";
    g_getResourcePool = "Missing";
    proxy.ReleaseResourcePool("zsl", &handle);
    EXPECT_TRUE(Logged("GetResourcePoolLegacy failed to dlsym Missing"));
    EXPECT_THAT(Calls("ResourcePool"), IsEmpty());

    g_getResourcePool = "GetResourcePool";
    proxy.ReleaseResourcePool("zsl", &handle);
    proxy.ReleaseResourcePool("zsl", &handle);
    EXPECT_EQ(Calls("ResourcePool.Release(zsl").size(), 2U);
    // Four calls needed the pool, but only three open lines appear.
    EXPECT_EQ(CountLogged("open libhandle"), 3U);
}

TEST_F(StartUp, OnlyARealHandleMakesTheManager)
{
    int handle = 0;
    // A null handle under the right name must not count as a pool; only the real pointer below
    // lets the manager be made, here without a call to Init.
    HoldResourcePool("zsl", nullptr);
    EXPECT_EQ(proxy.GetPostProcMgr(), nullptr);
    HoldResourcePool("zsl", &handle);
    EXPECT_NE(proxy.GetPostProcMgr(), nullptr);
}

}  // namespace
