/*
 * Checks the calls that exchange stabiliser calibration with sysfs nodes, NV items and memory.
 * Nodes are plain files which the tests write first and read back afterwards, and the camera mode
 * passed to a call picks the main or the tele folder. NV access is observed through the recorded
 * host calls and made to fail through a judge. Many failure cases also check what the caller's
 * output holds afterwards.
 */
#include <array>

#include "host/system/Faults.h"
#include "host/system/Phone.h"
#include "host/vendor/nv/NvControl.h"
#include "tests/support/DeviceTest.h"
#include "tests/support/Records.h"

namespace Testing {
namespace {

using Host::Phone::ReadFile;
using Host::Phone::WriteFile;
using testing::ElementsAre;

const std::string kMain = "/sys/devices/platform/soc/ois-main/ois/";
const std::string kTele = "/sys/devices/platform/soc/ois-tele/ois/";

using Ois = DeviceTest;

TEST_F(Ois, OnlyTheTeleModesReadTheTeleNodes)
{
    WriteFile(kMain + "ois_vendor", "3\n");
    WriteFile(kTele + "ois_vendor", "4\n");
    WriteFile(kMain + "gyro_gain", "8000 4000000000\n");
    WriteFile(kTele + "gyro_gain", "7000 7100\n");
    // Modes 2 and 4 read the main nodes, 8 and 16 the tele ones. 4000000000 exceeds a signed
    // 32-bit integer, so the gain must be parsed as unsigned.
    for (const auto& [mode, isTele] : {std::pair{2, false}, {4, false}, {8, true}, {16, true}}) {
        std::array<uint32_t, 3> values{};
        EXPECT_EQ(Device().GetOisICVendorType(values[0], mode), 0);
        EXPECT_EQ(Device().GetOtpOisGain(values[1], values[2], mode), 0);
        EXPECT_THAT(values, isTele ? ElementsAre(4U, 7000U, 7100U) : ElementsAre(3U, 8000U, 4000000000U));
    }
}

TEST_F(Ois, AGainThatCannotBeReadWholeIsNotHandedOut)
{
    const Operation gain = OPERATION(GetOtpOisGain(out, out, 2));
    ExpectAnswer(gain, Device(), frame,
                 {1, "VmOisRead open: /sys/devices/platform/soc/ois-main/ois/gyro_gain err"});

    // One number where two are expected is a failure, and the 100 that was parsed must not reach
    // the caller.
    WriteFile(kMain + "gyro_gain", "100");
    ExpectAnswer(gain, Device(), frame,
                 {1, "W DeviceBase: GetOtpOisGain: GetOtpOisGain invalid input value 100"});

    // A directory can be opened for reading but not read, which reaches the error path behind a
    // successful open.
    std::filesystem::create_directories(Host::Phone::PathOf(kTele + "gyro_gain"));
    ExpectAnswer(OPERATION(GetOtpOisGain(out, out, 8)), Device(), frame, {1, "VmOisRead read: "});
}

TEST_F(Ois, ANodeIsParsedUpToItsByte128)
{
    // After 126 blanks only the bytes 127 and 128 are still taken, the digits 1 and 2, so the
    // result is 12 and not 1234.
    WriteFile(kMain + "ois_vendor", std::string(126, ' ') + "1234");
    uint32_t vendor = 0;
    EXPECT_EQ(Device().GetOisICVendorType(vendor, 2), 0);
    EXPECT_EQ(vendor, 12U);
}

TEST_F(Ois, CalibrationResultsGoToTheirOwnWords)
{
    WriteFile(kTele + "mag_check", "1 2 3 4");
    WriteFile(kTele + "gyro_offset", "-5 6 -7 8");
    WriteFile(kMain + "gyro_offset", "9 10");
    // Put() changes expected in place, so each comparison below also demands that the words of the
    // earlier reads are still there.
    Bytes expected = DistinctWords(64, 1);
    Bytes data = expected;
    const auto read = [&](int type, uint8_t mode) {
        return Device().GetOisResult4Calib(type, *reinterpret_cast<OISCalibData*>(data.data()), mode);
    };

    // Type 3 is no known result: the call succeeds without touching the data.
    EXPECT_EQ(read(3, 8), 0);
    EXPECT_TRUE(SameBytes(data, expected));
    EXPECT_EQ(read(1, 8), 0);
    EXPECT_TRUE(SameBytes(data, expected.Put(4, std::array{1, 2, 3, 4})));
    EXPECT_EQ(read(2, 8), 0);
    // The first three gyro offsets go to bytes 32 to 43, but the fourth goes to byte 20, right
    // behind the four magnetometer words.
    EXPECT_TRUE(SameBytes(data, expected.Put(32, std::array{-5, 6, -7}).Put(20, 8)));
    // The main node has two numbers only. The call reports 1, yet the two it found have been
    // stored.
    EXPECT_EQ(read(2, 2), 1);
    EXPECT_TRUE(SameBytes(data, expected.Put(32, std::array{9, 10})));
}

TEST_F(Ois, TheSettersWriteTheirNodesAndCreateNone)
{
    // No node exists yet, so both calls must fail and log it. Creating the files here would hide
    // the failures.
    Device().SetGyroGainToDrv(1, 2, 8);
    Device().SetCalibOisMode(1, 8);
    EXPECT_TRUE(Logged("write calibgyrogain multiCameraMode 8 to " + kTele + "gyro_gain fail"));
    EXPECT_TRUE(Logged("VmOisWriteStr open: " + kTele + "ois_fac_mode err; ffffffff"));
    EXPECT_TRUE(Logged("write calibmode fail"));

    // Empties all six nodes, runs the three setters and joins the contents, main folder first.
    // Each node ends in a bar, so an empty field shows a node that was not written.
    const auto written = [this](uint8_t mode) {
        const char* const nodes[] = {"gyro_gain", "ois_fac_mode", "calib_ctrl_flag"};
        for (const char* node : nodes) {
            WriteFile(kMain + node, "");
            WriteFile(kTele + node, "");
        }
        Device().SetGyroGainToDrv(4000000000, 8100, mode);
        Device().SetCalibOisMode(-3, mode);
        Device().SetOisCalibMode(7, mode);
        std::string texts;
        for (const std::string& folder : {kMain, kTele}) {
            for (const char* node : nodes) {
                texts += ReadFile(folder + node).value() + "|";
            }
        }
        return texts;
    };
    EXPECT_EQ(written(2), "4000000000 8100|-3|7||||");
    EXPECT_EQ(written(16), "|||4000000000 8100|-3|7|");
    // This has to stand before the call with mode 4, which logs that very line.
    EXPECT_FALSE(Logged("write oisstatus fail"));
    // Mode 4 has no path for calib_ctrl_flag, so the third main field stays empty while the other
    // two are written.
    EXPECT_EQ(written(4), "4000000000 8100|-3|||||");
    EXPECT_TRUE(Logged("VmOisWriteStr: parameters path null"));
    EXPECT_TRUE(Logged("write oisstatus fail"));
}

TEST_F(Ois, EachCameraHasItsOwnNvItem)
{
    // Mode 4 answers 0 but reaches no NV item: the call list below has entries for modes 2 and 16
    // alone. Each write is followed by a read of the same item.
    EXPECT_EQ(Device().WriteOisCalibResult({{9, 9, 9}, {9, 9}}, 4), 0);
    EXPECT_EQ(Device().WriteOisCalibResult({{-1, 2, 3}, {8000, 8100}}, 2), 0);
    EXPECT_EQ(Device().WriteOisCalibResult({{4, 5, -6}, {7000, 7100}}, 16), 0);
    EXPECT_THAT(Calls("Nv"), ElementsAre("Nv.write(358, OISOT1)", "Nv.read(358, OISOT1)",
                                         "Nv.write(359, OISOT2)", "Nv.read(359, OISOT2)"));
    // The item is five 32-bit integers, three offsets and two gains, although the log prints the
    // gains as floating point.
    EXPECT_TRUE(SameBytes(Host::Nv::Items().Get(358), Bytes(20).Put(0, std::array{-1, 2, 3, 8000, 8100})));

    EXPECT_EQ(Device().ReadAndPrintOisNvData(), 0);
    EXPECT_TRUE(Logged(": OT main OIS Calib Data:GyroGain from Nv: gyro offset[-1,2,3], gyro "
                       "gain[8000.000000,8100.000000]"));
    EXPECT_TRUE(Logged(": COT tele OIS Calib Data:GyroGain from Nv: gyro offset[4,5,-6], gyro "
                       "gain[7000.000000,7100.000000]"));
}

TEST_F(Ois, EveryFailedNvCallIsReported)
{
    const Bytes main = DistinctWords(20, 1);
    // Printing reads item 358 before 359, so 358 must exist for the failure of 359 to be reached.
    Host::Nv::Items().Set(358, main);
    const Operation write = OPERATION(WriteOisCalibResult({}, 8));
    const Operation print = OPERATION(ReadAndPrintOisNvData());
    const struct {
        std::string failing;
        const Operation& operation;
        Response answer;
    } cases[] = {
        {"Nv.write(359", write, {1, "OisCalibIpp: OIS OT2 Result write to NV failed"}},
        {"Nv.read(359", write, {1, "OisCalibIpp: OIS OT2 Result read from NV failed!"}},
        {"Nv.read(358", print, {-1, " OT main OIS Calib Data read from NV failed!"}},
        {"Nv.read(359", print, {-1, " COT tele OIS Calib Data read from NV failed!"}},
    };
    for (const auto& test : cases) {
        // The judge fails calls that begin with the given text, and holds its own copy of that
        // text. Each round replaces the judge of the round before.
        Host::Faults::SetJudge(
            [failing = test.failing](const auto& call) { return call.starts_with(failing); });
        ExpectAnswer(test.operation, Device(), frame, test.answer);
        EXPECT_TRUE(SameBytes(Host::Nv::Items().Get(358), main));
    }
}

TEST_F(Ois, TheFirstWordOfTheAccelerometerNamesTheGyro)
{
    ExpectAnswer(OPERATION(getGyroType(out)), Device(), frame, {-1, "error: No such file or directory"});

    constexpr uint32_t kUnchanged = 99;
    // Leading white space is skipped and only the first word counts, so the known name after
    // \"other\" is ignored. The 5000 letters show that a name is found anywhere in the word and in
    // long text. A file that names nothing leaves the output at 99, and the call still answers 0.
    const std::pair<std::string, uint32_t> cases[] = {
        {" \n velto,st-lsm6ds3tr", 1},
        {"acc_s001_002", 1},
        {"velto,st-lsm6dso", 2},
        {"velto,bosch-bmi160", 3},
        {"acc_s002_002", 3},
        {"velto,invensense-icm20690", 4},
        {"acc_s003_001", 4},
        {"velto,st-lsm6dsm", 5},
        {std::string(5000, 'x') + "acc_s001_001", 5},
        {"velto,bosch-bmi260", 6},
        {"acc_s002_001", 6},
        {"velto,other\n", 7},
        {"other velto,st-lsm6ds3", kUnchanged},
        {"", kUnchanged},
    };
    for (const auto& [text, expected] : cases) {
        WriteFile("/sys/devices/platform/velto_sensor/acc_info", text);
        uint32_t type = kUnchanged;
        EXPECT_EQ(Device().getGyroType(&type), 0);
        EXPECT_EQ(type, expected) << text;
    }
    EXPECT_EQ(CountLogged("new gyro type"), 1U);
    EXPECT_EQ(Device().getGyroType(nullptr), -1);
}

TEST_F(Ois, OnlyTwoMembersOfTheDataPackTravel)
{
    const auto pack = [](Bytes& bytes) -> OISDataPack& {
        return *reinterpret_cast<OISDataPack*>(bytes.data());
    };
    // Only bytes 1 to 8 and 17 to 24 are exchanged. The two buffers start with different words, so
    // a copy of any other byte would show.
    Bytes given = DistinctWords(32, 1);
    Bytes expected = DistinctWords(32, 2);
    Bytes taken = expected;
    EXPECT_EQ(Device().GetOisDataMember(pack(taken)), 0);
    // Before anything has been set both members read as zero.
    EXPECT_TRUE(SameBytes(taken, expected.Put(1, uint64_t{0}).Put(17, uint64_t{0})));

    EXPECT_EQ(Device().SetOisDataMember(pack(given)), 0);
    EXPECT_EQ(Device().GetOisDataMember(pack(taken)), 0);
    EXPECT_TRUE(SameBytes(taken, expected.PutBytes(1, {&given[1], 8}).PutBytes(17, {&given[17], 8})));
}

}  // namespace
}  // namespace Testing
