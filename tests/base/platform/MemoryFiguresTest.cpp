/*
 * Checks how the calculator reads memory figures from text files and a device node, and what it
 * falls back to when they are missing or malformed. The cases write those sources on the simulated
 * phone and then call the calculator's readers directly, without triggers or reports. The last
 * cases also call the text parsers behind them, where line boundaries and integer limits are
 * easier to reach. Results are in KB, although the ION driver, the descriptor files and the ION
 * heap file give bytes.
 */
#include <climits>

#include <CameraBufferInterface.h>
#include <cutils/properties.h>

#include "ByteView.h"
#include "base/platform/CaptureNumCalc.h"
#include "base/platform/MemoryFiles.h"
#include "host/system/Phone.h"
#include "tests/support/Testing.h"

namespace {

using namespace VmKiv;
using Host::Phone::WriteFile;
using Testing::Logged;

constexpr char kIonNode[] = "/dev/zqlog_exception";

// Takes a single file or a whole directory such as /proc, and a path that does not exist is no
// error.
void Remove(const char* path)
{
    std::filesystem::remove_all(Host::Phone::PathOf(path));
}

class MemoryFigures : public testing::Test {
protected:
    MemoryFigures() { calc.Init(); }

    CaptureNumCalc calc;
};

TEST_F(MemoryFigures, TotalMemoryPicksTheRamClassAndItsUsablePart)
{
    // The class is the smallest one that holds the total, so 4194304 KB is passed by a single KB
    // at 4194305. Whatever is above 12582912, even a number too long for an integer, lands in the
    // top class. A total that is no number gives class 0 with its own usable size.
    const struct {
        const char* total;
        uint32_t ramClass;
        int usable;
    } cases[] = {
        {"3900000", 4194304, 2097152},   {"4194305", 6291456, 2202009},
        {"6291456", 6291456, 2202009},   {"8388608", 8388608, 2936012},
        {"10485760", 10485760, 3145728}, {"12582912", 12582912, 3670016},
        {"12582913", 16777216, 4718592}, {"99999999999999999999999", 16777216, 4718592},
        {"unknown", 0, 3250585},
    };
    for (const auto& c : cases) {
        WriteFile("/proc/meminfo", std::string("MemTotal:   ") + c.total + " kB\nMemFree: 5 kB\n");
        calc.UpdateMaxUsableRAM();
        EXPECT_EQ(calc.GetMaxRAMSize(), c.ramClass) << c.total;
        EXPECT_EQ(calc.GetMaxUsableRAM(), c.usable) << c.total;
    }
}

TEST_F(MemoryFigures, AvailableMemoryComesFromItsOwnLineNearTheTop)
{
    // The name has to start a line and its number has to stand on that same line. A line that
    // begins after 1023 characters is no longer found.
    const std::pair<std::string, int> cases[] = {
        {"MemTotal: 9 kB\nMemAvailable:   3350124 kB\nCached: 7 kB\n", 3350124},
        {"MemAvailable:\n7 kB\n", 0},
        {"NoMemAvailable: 5 kB\n", 0},
        {std::string(1023, '\n') + "MemAvailable: 5 kB\n", 0},
        {"", 0},
    };
    for (const auto& [text, available] : cases) {
        WriteFile("/proc/meminfo", text);
        EXPECT_EQ(calc.GetMemoryAvailableSize(), available) << text;
    }
}

TEST_F(MemoryFigures, UsedMemoryIsTheIonDriversAnswerPlusPssAndSwap)
{
    WriteFile("/proc/self/smaps_rollup", "Rss: 900 kB\nPss:   100 kB\nPss_Anon: 50 kB\nSwapPss:  20 kB\n");
    Host::Phone::AddDeviceNode(kIonNode, [](unsigned long request, void* argument) {
        const Kiv::MutableByteView query(argument, 16);
        EXPECT_EQ(request, 0xAF0AU);
        EXPECT_EQ(query.Get<uint32_t>(0), 0x5377FEFAU);
        EXPECT_EQ(query.Get<int32_t>(4), getpid());
        EXPECT_EQ(query.Get<uint64_t>(8), 0U);
        // The driver answers in bytes in the same field that was sent as 0. The 1023 extra bytes
        // are cut off, leaving 5242880 KB; Pss 100 and SwapPss 20 make it 5243000, while Rss and
        // Pss_Anon do not count.
        query.Set(Kiv::Field<uint64_t>{8}, (5ULL << 30) + 1023);
        return 0;
    });
    calc.UpdateMaxUsableRAM();

    ZqCamera::CameraMemoryProcessInfo info{};
    calc.GetProcessStatsInfo(info);
    EXPECT_THAT(info, testing::FieldsAre(2936012, 5243000, 5242880));
    EXPECT_THAT(Testing::Calls("TMOR"), testing::ElementsAre(testing::ContainsRegex(
                                            R"(MEMORY.*hal\(0\) \+ ionMemory\(5242880\) \+ heap\(120\))")));

    // The last heap figure stands in for one that cannot be read.
    Remove("/proc/self/smaps_rollup");
    EXPECT_EQ(calc.GetCamTotalMemorySize(), 5243000);

    // The first figure is the largest 64-bit number, so adding 2 would wrap round to 1 if the sum
    // were not held at its limit.
    WriteFile("/proc/self/smaps_rollup", "Pss: 18446744073709551615 kB\nSwapPss: 2 kB\n");
    EXPECT_EQ(calc.CountUsedMem(), INT_MAX);
}

TEST_F(MemoryFigures, OnlyUserTypesFiveAndSixSumTheirDescriptors)
{
    // Clears the directory first, so that just the three files below are summed. Each is cut to
    // whole KB by itself: 1536 and 2047 bytes give 1 + 1 = 2, where their sum would give 3. A
    // second size line and blksize are ignored.
    Remove("/proc/self/fdinfo");
    WriteFile("/proc/self/fdinfo/3", "pos:\t9000\nsize:\t1536\nsize:\t9000\n");
    WriteFile("/proc/self/fdinfo/4", "size: = 2047");
    WriteFile("/proc/self/fdinfo/5", "pos:\t9000\nblksize:\t9000\n");

    const std::pair<const char*, int> cases[] = {
        {"5", 2}, {"6", 2}, {"56", 409600}, {"05", 409600}, {"", 409600}};
    for (const auto& [userType, ion] : cases) {
        property_set("ro.logsystem.usertype", userType);
        EXPECT_EQ(calc.CountUsedIonMem(), ion) << userType;
    }
}

TEST_F(MemoryFigures, UnreadableSourcesGiveTheirFallbacks)
{
    Remove("/proc");
    calc.UpdateMaxUsableRAM();
    EXPECT_EQ(calc.GetMaxUsableRAM(), 3250585);
    EXPECT_EQ(calc.GetMaxRAMSize(), 0U);
    EXPECT_TRUE(Logged("E CaptureNumCalc: GetMaxRAMSize: realpath fail"));
    EXPECT_EQ(calc.GetMemoryAvailableSize(), 0);
    EXPECT_EQ(calc.CountUsedIonMemOversea(), 0);
    EXPECT_EQ(calc.CountGpu(), 39032);
    EXPECT_EQ(calc.CountIonMem(), 0);
    EXPECT_EQ(calc.ParseFilePss(nullptr), 0);

    // Fills in an answer and then fails, to show that the 4096 bytes are not used when the call
    // returns -1.
    Host::Phone::AddDeviceNode(kIonNode, [](unsigned long, void* query) {
        static_cast<uint64_t*>(query)[1] = 4096;
        errno = EIO;
        return -1;
    });
    EXPECT_EQ(calc.CountUsedMem(), 0);
    EXPECT_TRUE(Logged("Get ionMemory fail, ret=-1, errno=5"));
    Remove(kIonNode);
    EXPECT_EQ(calc.CountUsedMem(), 0);
    EXPECT_TRUE(Logged("Can't open zqlog_exception, fd=-1, errno=2"));
}

TEST_F(MemoryFigures, ReadsTheDebugFilesOfTheDrivers)
{
    WriteFile("/sys/kernel/debug/mali0/gpu_memory", "kctx          25 " + std::to_string(getpid()) + "\n");
    WriteFile("/d/ion/heaps/camera_hal_server_dbg", "total:9999!\ncurrent time 12, total: 3072! 55\n");
    // The number before the process id counts pages of 4 KB: 25 * 4 = 100.
    EXPECT_EQ(calc.CountGpu(), 100);
    // The first total is passed over because its line lacks the current time; 3072 / 1024 = 3.
    EXPECT_EQ(calc.CountIonMem(), 3);
    EXPECT_EQ(calc.ParseLinePss("1234: 56 kB"), 56);
    EXPECT_EQ(calc.ParseLinePss(nullptr), 0);
    EXPECT_TRUE(Logged("ParseLinePss: line == nullptr is true, return 0!"));
    EXPECT_EQ(MemoryFiles::Pss("Pss: 3 kB\nSwapPss: 50 kB\nPss: 4 kB"), 7);
}

TEST(MemoryFiles, ShortLinesAndHugeNumbersStayWithinBounds)
{
    using MemoryFiles::GpuMemory;
    // The count before an id at the start of a line would lie in the line above.
    EXPECT_EQ(GpuMemory("         77\n4321 x\n", 4321), std::nullopt);
    // An id without a count does not end the search. 536870911 * 4 is the last product that fits
    // an int; one page more gives no value instead of a negative one.
    EXPECT_EQ(GpuMemory("4321\n 536870911 4321\n", 4321), 2147483644);
    EXPECT_EQ(GpuMemory(" 536870912 4321\n", 4321), std::nullopt);

    // This is one byte short of INT_MAX KB and is rounded down. The next total comes to 2^31 KB
    // and is held at INT_MAX.
    EXPECT_EQ(MemoryFiles::IonHeapTotal("current time total:2199023254527!"), INT_MAX - 1);
    EXPECT_EQ(MemoryFiles::IonHeapTotal("current time total:2199023255552!"), INT_MAX);
    // The number has to stand between the total and the exclamation mark.
    EXPECT_EQ(MemoryFiles::IonHeapTotal("current time 4096 total:! 4096"), 0);
    EXPECT_EQ(MemoryFiles::PssOfLine("12"), 0);
}

}  // namespace
