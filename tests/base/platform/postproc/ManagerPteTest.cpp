/*
 * Drives the manager's PTE commands against a simulated phone and checks the exact ioctls that
 * reach /dev/fmps. Generate moves the manager on through its states, and a command that fails
 * leaves the state as it was, so the next Generate repeats it. The tests compare the flag, the
 * command number and the thread priority of each command. They also cover the property that
 * switches the feature off, and the folders and device node it depends on.
 */
#include <cutils/properties.h>
#include <unistd.h>

#include "SystemAccess.h"
#include "base/platform/postproc/PostProcMgr.h"
#include "host/system/Phone.h"
#include "tests/support/Testing.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using VmKiv::PteMode;
using VmKiv::PteStage;

class ManagerPte : public testing::Test {
protected:
    ManagerPte() { create_directories(Host::Phone::PathOf("/data/vendor/camera")); }

    void Generate() { manager->PteProcess(PteMode::kGenerate, PteStage::kStage2); }

    // Builds the log entry expected for one command. The request holds the length of the text from
    // bit 16 up and the command number in its low byte: 80 characters and number 1 give
    // 0x40507801. The default priority is the one the manager raises its thread to while sending.
    static std::string Command(unsigned number, int flag, int priority = -20)
    {
        const std::string text = std::to_string(flag) + ' ' + std::to_string(getuid()) + ' ' +
                                 std::to_string(getpid()) +
                                 " camera-provider_2 /data/vendor/camera/cameraserver/camera-provider_2";
        return "Fmps.Ioctl(" + std::to_string(0x40007800 | text.size() << 16 | number) + ", " + text +
               ", nice " + std::to_string(priority) + ')';
    }

    // Made before the constructor's body creates the folder, so the folder has to exist by the
    // first Generate, not when the manager is built.
    std::unique_ptr<VmKiv::PostProcMgr> manager = std::make_unique<VmKiv::PostProcMgr>();
};

TEST_F(ManagerPte, TheSecondGenerateStoresAndOnlyThenIsAnythingApplied)
{
    // Nothing is stored yet, so this leaves a trace section but sends no command. After it the
    // first Generate sends 1 with 256, the second sends 1 and then 3 with 514, and the third just
    // 1 with 514. Command 2 follows the store.
    manager->DoPteCmd(PteMode::kApply, PteStage::kStage2);
    EXPECT_THAT(Calls("Trace."), ElementsAre("Trace.Begin(DoPteCmd_1_2)", "Trace.End()"));
    Generate();
    Generate();
    Generate();
    manager->PteProcess(PteMode::kApply, PteStage::kStage0);
    manager.reset();

    EXPECT_THAT(Calls("Fmps."), ElementsAre(Command(1, 256), Command(1, 514), Command(3, 514),
                                            Command(1, 514), Command(2, 514)));
    EXPECT_EQ(status(Host::Phone::PathOf("/data/vendor/camera/cameraserver")).permissions(),
              std::filesystem::perms::owner_all);
}

TEST_F(ManagerPte, AFailedCommandIsSentAgainByTheNextGenerate)
{
    std::vector<std::string> sent;
    Host::Phone::AddDeviceNode("/dev/fmps", [&sent](unsigned long request, void* text) {
        // Keeps the command number and the three digits of the flag. errno is set on every call,
        // but it matters just for the first and the fourth, which return -1.
        sent.push_back(std::to_string(request & 0xFF) + ':' + std::string(static_cast<char*>(text), 3));
        errno = EIO;
        return sent.size() == 1 || sent.size() == 4 ? -1 : 0;
    });
    for (int i = 0; i < 4; ++i) {
        Generate();
    }
    // The failed 1:256 is sent again. When the store, 3:514, fails, the next Generate repeats the
    // pair 1:514 and 3:514, not the store alone.
    EXPECT_THAT(sent, ElementsAre("1:256", "1:256", "1:514", "3:514", "1:514", "3:514"));
    EXPECT_TRUE(Logged("DoPteCmd: write to /dev/fmps failed: errno(5)!"));
    EXPECT_TRUE(Logged("DoPteCmd: PTE store failed: errno(5)!"));
}

TEST_F(ManagerPte, TheCallersThreadGetsItsPriorityBackRaisedOrNot)
{
    Kiv::SystemAccess::SetThreadPriority(-4);
    Generate();
    EXPECT_EQ(Kiv::SystemAccess::ThreadPriority(), -4);

    // With the limit at 0 the thread can no longer be raised to -20. The commands still go out, at
    // the caller's own -4.
    Host::Phone::LimitThreadPriority(0);
    Generate();
    EXPECT_EQ(Kiv::SystemAccess::ThreadPriority(), -4);
    EXPECT_THAT(Calls("Fmps."), ElementsAre(Command(1, 256), Command(1, 514, -4), Command(3, 514, -4)));
}

TEST_F(ManagerPte, TheSwitchThatDisablesItTakesEveryWordThatAndroidReadsAsABoolean)
{
    constexpr char kSwitch[] = "persist.vendor.camera.debug.pte.disable";
    // Passed as the default, so getting it back means that Android did not read the value as a
    // boolean. Such values leave the feature on.
    constexpr int8_t kNeither = -1;
    const struct {
        const char* value;
        int8_t read;
    } cases[] = {
        {"1", 1},  {"y", 1},   {"yes", 1},   {"on", 1},         {"true", 1},     {"0", 0},       {"n", 0},
        {"no", 0}, {"off", 0}, {"false", 0}, {"YES", kNeither}, {"2", kNeither}, {"", kNeither},
    };
    for (const auto& test : cases) {
        property_set(kSwitch, test.value);
        EXPECT_EQ(property_get_bool(kSwitch, kNeither), test.read) << test.value;
        ForgetHistory();
        Generate();
        EXPECT_EQ(Calls("Fmps.").empty(), test.read == 1) << test.value;
    }
}

TEST_F(ManagerPte, SendsNothingForAnotherStageWhenDisabledOrWithoutItsFiles)
{
    manager->PteProcess(PteMode::kGenerate, PteStage::kStage1);
    EXPECT_TRUE(Logged("E PostProcMgr: PteProcess: Unknow Pte mode=0"));
    manager->DoPteCmd(PteMode::kGenerate, PteStage{3});
    manager->DoPteCmd(PteMode::kGenerate, PteStage{-1});
    property_set("persist.vendor.camera.debug.pte.disable", "1");
    Generate();
    // Switched on again, so that from here on the missing files are what stops the commands.
    property_set("persist.vendor.camera.debug.pte.disable", "0");

    remove(Host::Phone::PathOf("/dev/fmps"));
    Generate();
    EXPECT_TRUE(Logged("open /dev/fmps fail errno(2)"));
    // With the whole tree gone the parent folder is missing too, hence errno 2 from mkdir. Once
    // /data is a plain file, the path runs through something that is not a folder, and lstat fails
    // with errno 20.
    remove_all(Host::Phone::PathOf("/data"));
    Generate();
    EXPECT_TRUE(Logged("mkdir failed: 2"));
    Host::Phone::WriteFile("/data", "not a folder");
    Generate();
    EXPECT_TRUE(Logged("lstat failed: 20"));
    EXPECT_THAT(Calls("Fmps."), IsEmpty());
}

}  // namespace
}  // namespace Testing
