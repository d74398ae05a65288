/*
 * Drives the capture calculator on a simulated phone and checks the numbers it hands to its status
 * callback. The fixture writes a Pss figure that leaves a chosen amount of memory free, triggers a
 * calculation and takes the oldest report from a queue that the callback fills. In a calculated
 * report the low 16 bits hold free memory divided by the size given to SetPpSize, and the high 16
 * bits hold 100 when a whole capture fits. Reports have to be read in turn, because one left in
 * the queue would be taken for the answer to a later trigger.
 */
#include "base/platform/CaptureNumCalc.h"

#include <deque>
#include <future>

#include "framework/records/Geometry.h"
#include "host/system/Phone.h"
#include "host/vendor/data_table/TableBuilder.h"
#include "tests/support/CaseTime.h"
#include "tests/support/Testing.h"

namespace {

using Host::TableBuilder;
using Testing::Eventually;
using Testing::Logged;
using Testing::Ready;
using VmKiv::CaptureNumCalc;

constexpr uint32_t kSceneMode = 0xC0000001;
// Of the phone's 8 GB, and what its ION driver reports.
constexpr int kUsable = 2936012;
constexpr int kIon = 409600;
// With 1000000 KB free and 250000 KB for each.
constexpr uint32_t kFourCaptures = 0x00640004;
// What the test reads when no report comes: no count of captures that the calculator sends.
constexpr uint32_t kNoReport = 0xFFFFFFFF;

TableBuilder Scene(int32_t mode)
{
    return TableBuilder().Set(kSceneMode, mode);
}

class CaptureCount : public testing::Test {
protected:
    void SetUp() override
    {
        // The callback goes in before Init, because starting reports 1 and the read below waits
        // for exactly that report.
        ASSERT_EQ(calc->RegisterStatusCb([this](uint32_t value) { Record(value); }), 0);
        calc->Init();
        ASSERT_EQ(NextReport(), 1U);

        // Sets the capture size to 274944 KB and allows captures.
        ASSERT_TRUE(Update(TableBuilder()));
        // Has to follow Init, since a size set earlier is dropped. 1000000 / 250000 then gives the
        // 4 in kFourCaptures.
        calc->SetPpSize(250000);
        LeaveFree(1000000);
    }

    // Works back from the free size wanted: used memory is the ION figure plus Pss, so for 1000000
    // the Pss is 2936012 - 409600 - 1000000 = 1526412 kB. A negative size means more is used than
    // the usable part.
    static void LeaveFree(int size)
    {
        Host::Phone::WriteFile("/proc/self/smaps_rollup",
                               "Pss: " + std::to_string(kUsable - kIon - size) + " kB");
    }

    bool Update(const TableBuilder& request, bool isCapture = false)
    {
        return calc->UpdateCaptureMetaData(request.Build(), isCapture);
    }

    void Record(uint32_t value)
    {
        const std::lock_guard lock(m_mutex);
        m_reports.push_back(value);
        m_reported.notify_all();
    }

    // The predicate is checked before the first wait, so a report that came earlier is not missed.
    // At the deadline the case is marked as failed but runs on with kNoReport.
    uint32_t NextReport()
    {
        std::unique_lock lock(m_mutex);
        if (!m_reported.wait_until(lock, Testing::WaitDeadline(), [this] { return !m_reports.empty(); })) {
            ADD_FAILURE() << "no status report came";
            return kNoReport;
        }
        const uint32_t value = m_reports.front();
        m_reports.pop_front();
        return value;
    }

    uint32_t Trigger(uint32_t capturePending = 0)
    {
        calc->TriggerCaptureNumCalc(false, capturePending);
        return NextReport();
    }

    // For when the worker has ended.
    std::deque<uint32_t> UnreadReports() const { return m_reports; }

private:
    std::mutex m_mutex;
    std::condition_variable m_reported;
    std::deque<uint32_t> m_reports;

protected:
    // Declared after the lock and the queue, and so destroyed before them: the callback reaches
    // both through the captured this.
    std::unique_ptr<CaptureNumCalc> calc = std::make_unique<CaptureNumCalc>();
};

TEST_F(CaptureCount, DividesFreeMemoryIntoCapturesAndABurst)
{
    // The low half is free / ppSize, so 2400000 / 235520 gives 10, cut off at 0xFFFF; a size of 0
    // or -1 gives 100 instead. The high half falls from 100 to 0 one KB below the capture size of
    // 274944. With nothing free, both are 0.
    const struct {
        int free;
        int ppSize;
        uint32_t report;
    } cases[] = {
        {2400000, 235520, 0x0064000A},
        {274944, 1000, 0x00640112},
        {274943, 1000, 0x00000112},
        {1, -1, 100},
        {300000, 0, 0x00640064},
        {0, -1, 0},
        {-500000, 1000, 0},
        {2400000, 1, 0x0064FFFF},
        {65536, 1, 0x0000FFFF},
    };
    for (const auto& c : cases) {
        LeaveFree(c.free);
        calc->SetPpSize(c.ppSize);
        EXPECT_EQ(Trigger(), c.report) << c.free << " / " << c.ppSize;
    }
}

TEST_F(CaptureCount, SizesACaptureFromItsRequest)
{
    const auto sizeOf = [this](const TableBuilder& request) {
        calc->UpdateCaptureSize(request.Build());
        return calc->GetCaptureSize();
    };
    // One number is no full width and height, so the size is the same as for an empty request.
    EXPECT_EQ(sizeOf(TableBuilder().SetArray<int32_t>(0xC00800FC, {640})), 274944);
    EXPECT_EQ(sizeOf(TableBuilder().Set<uint8_t>(0xC000003D, 1)), 102912);
    // 2 * 1500000 of YUV, 3 * 2000000 of raw and 2 * 5151 + 50 * 25 + 2 * 321 of JPEG are 9012194 bytes.
    EXPECT_EQ(sizeOf(TableBuilder()
                         .SetArray<int32_t>(0xC00800FC, {1000, 1000})
                         .SetArray<uint32_t>(0xC00800AC, {101, 51})
                         .Set<int32_t>(0x1820, 2)
                         .Set<int32_t>(0x1821, 3)),
              8801);
}

TEST_F(CaptureCount, AsksForARecalculationWhileNothingFitsAndWhenTheSceneChanges)
{
    calc->SetCanCapture(false);
    // A capture request neither asks for a recalculation nor allows captures again, so the trigger
    // still reports 0. The next request is no capture and does both.
    EXPECT_FALSE(Update(Scene(5), true));
    EXPECT_EQ(Trigger(), 0U);
    EXPECT_TRUE(Update(Scene(109)));
    EXPECT_EQ(Trigger(), kFourCaptures);

    calc->SetCanCapture(false);
    // The last report was not 0 and the scene is still 109, so nothing is asked for, yet captures
    // are allowed again.
    EXPECT_FALSE(Update(Scene(109)));
    EXPECT_TRUE(calc->GetCanCapture());
    EXPECT_TRUE(Update(Scene(5)));
    EXPECT_FALSE(Update(Scene(5)));
    EXPECT_FALSE(Update(TableBuilder()));
    EXPECT_FALSE(calc->UpdateCaptureMetaData(nullptr, false));

    // Usable memory is unknown after this until the next request reads it. The size from SetPpSize
    // is gone too, which turns the low half into 100.
    calc->ResetCapturePara();
    EXPECT_EQ(calc->GetMaxUsableRAM(), -1);
    EXPECT_TRUE(Update(Scene(5)));
    EXPECT_EQ(calc->GetMaxUsableRAM(), kUsable);
    EXPECT_EQ(Trigger(), 0x00640064U);
    EXPECT_TRUE(Update(Scene(5)));
}

TEST_F(CaptureCount, A4KRecordingAllowsOneSnapshotWithoutMemory)
{
    const auto video = [](int32_t scene, SizeItem size) { return Scene(scene).Set(0x8409, size); };
    // The order matters, because the mode carries over: the empty second request keeps what the
    // first switched on. A width of 3840 or a height of 2160 is enough alone, while 3839 by 2159
    // is not. One pending capture still leaves the snapshot, two do not.
    const struct {
        TableBuilder request;
        uint32_t pending;
        uint32_t report;
    } cases[] = {
        {video(28, {3840, 100}), 1, 1},
        {TableBuilder(), 0, 1},
        {video(31, {3839, 2159}), 0, 0},
        {video(59, {100, 2160}), 0, 1},
        {video(59, {100, 2160}), 2, 0},
        {video(30, {3840, 2160}), 0, 0},
        {Scene(101).Set<int32_t>(0xC0040006, 1), 0, 1},
    };
    for (const auto& c : cases) {
        LeaveFree(1000000);
        // With enough memory the count comes from the division, even when the case before left the
        // 4K mode on.
        ASSERT_EQ(Trigger(), kFourCaptures);
        Update(c.request);
        LeaveFree(0);
        EXPECT_EQ(Trigger(c.pending), c.report) << "case " << &c - cases;
    }

    // Without a request the record keeps its mode, whichever it is.
    VmKiv::CapturePara para;
    for (const bool recording : {true, false}) {
        para.UpdateVideo4KMode(video(recording ? 28 : 30, {3840, 2160}).Build());
        para.UpdateVideo4KMode(nullptr);
        EXPECT_EQ(para.GetVideo4KMode(), recording);
    }
}

TEST_F(CaptureCount, ReportsNothingFitsDuringAZoomAFeatureChangeOrAnOversize)
{
    calc->TriggerCaptureNumCalcForZoom(true);
    EXPECT_EQ(NextReport(), 0U);
    calc->TriggerCaptureNumCalcForZoom(false);
    EXPECT_EQ(NextReport(), kFourCaptures);

    calc->TriggerCaptureNumCalcForFeatureChange(true);
    EXPECT_EQ(NextReport(), 0U);
    // Sends no report itself, and neither does the oversize call below. A report from either would
    // stay queued and shift the later reads.
    calc->ResetFeatureChangeFlag();
    EXPECT_EQ(Trigger(), kFourCaptures);

    calc->TriggerCaptureNumCalcForTBMOversize(true);
    EXPECT_EQ(Trigger(), 0U);
    calc->TriggerCaptureNumCalcForZoom(true);
    EXPECT_EQ(NextReport(), 0U);
    calc->TriggerCaptureNumCalcForFeatureChange(true);
    EXPECT_EQ(NextReport(), 0U);
    // Zoom, feature change and oversize are all set here; one left over would keep the report at
    // 0.
    calc->TriggerCaptureNumCalcForRecovery();
    EXPECT_EQ(NextReport(), kFourCaptures);
}

TEST_F(CaptureCount, OnlyABurstIgnoresTheForeStage)
{
    calc->TriggerCaptureNumCalc(true, 0);
    EXPECT_EQ(NextReport(), kFourCaptures);
    ASSERT_TRUE(Update(Scene(1)));
    calc->TriggerCaptureNumCalc(true, 0);
    // A report would have been kFourCaptures as well, so the log, not the count, shows that the
    // trigger was dropped.
    EXPECT_TRUE(Logged("burst mode, foreStage don't trigger!"));
    EXPECT_EQ(Trigger(), kFourCaptures);
}

TEST_F(CaptureCount, StopsWithAReportOfZeroAndRestartsAfresh)
{
    // Init on a running calculator reports 1 again but keeps its settings. After UnInit they are
    // lost, as the 100 in the low half further down shows.
    calc->Init();
    EXPECT_EQ(NextReport(), 1U);
    EXPECT_EQ(calc->GetPpSize(), 250000);

    calc->UnInit();
    EXPECT_THAT(UnreadReports(), testing::ElementsAre(0U));
    NextReport();
    calc->TriggerCaptureNumCalcForZoom(true);
    EXPECT_TRUE(Logged("W CaptureNumCalc: TriggerCaptureNumCalcForZoom: thread is stopped!"));

    calc->Init();
    EXPECT_EQ(NextReport(), 1U);
    Update(TableBuilder());
    EXPECT_EQ(Trigger(), 0x00640064U);

    // Destroying a running calculator sends no closing 0, unlike UnInit.
    calc.reset();
    EXPECT_THAT(UnreadReports(), testing::IsEmpty());
}

TEST_F(CaptureCount, TheCallbackMayTriggerAgainAndStopTheCalculator)
{
    calc->RegisterStatusCb([this](uint32_t value) {
        if (value == kFourCaptures) {
            calc->SetPpSize(500000);
            calc->TriggerCaptureNumCalc(false, 0);
        } else if (value != 0) {
            // The old callback would answer the 1 of the next Init by stopping the calculator
            // again.
            calc->RegisterStatusCb([this](uint32_t later) { Record(later); });
            calc->UnInit();
        }
        // Comes after the calls above, so the order of the reads below also shows that the closing
        // 0 is not delivered from inside UnInit here.
        Record(value);
    });
    EXPECT_EQ(Trigger(), kFourCaptures);
    EXPECT_EQ(NextReport(), 0x00640002U);
    EXPECT_EQ(NextReport(), 0U);

    calc->Init();
    EXPECT_EQ(NextReport(), 1U);
}

TEST_F(CaptureCount, TriggersNeverWaitForAReportButUnregisteringDoes)
{
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future();
    bool reportEnded = false;
    calc->RegisterStatusCb([&](uint32_t value) {
        // Recorded before the wait, so that Trigger gets its value while the callback is still
        // held up.
        Record(value);
        released.wait();
        reportEnded = true;
    });
    Trigger();
    // If this waited for the callback, the promise below would never be set and the case would
    // hang.
    calc->TriggerCaptureNumCalcForZoom(true);

    auto unregistered = std::async(std::launch::async, [&] {
        calc->UnregisterStatusCb();
        // A plain bool will do only because unregistering waits for the running callback to end.
        return reportEnded;
    });
    release.set_value();
    ASSERT_TRUE(Eventually(Ready(unregistered)));
    EXPECT_TRUE(unregistered.get());

    calc->UnInit();
    EXPECT_TRUE(Logged("E CaptureNumCalc: Process: Process: callback not initial."));
}

// Works without the fixture, whose SetUp calls Init. The RAM class is the one figure here that is
// answered all the same.
TEST(CaptureCountBeforeInit, AnswersZeroAndChangesNothing)
{
    CaptureNumCalc calc;
    EXPECT_EQ(calc.RegisterStatusCb(nullptr), -1);
    calc.SetPpSize(5);
    calc.TriggerCaptureNumCalc(true, 0);
    calc.UnInit();
    EXPECT_FALSE(calc.UpdateCaptureMetaData(Scene(5).Build(), false));
    EXPECT_EQ(calc.CaptureNumCalculate(), 0U);
    EXPECT_EQ(calc.CountUsedMem(), 0);
    EXPECT_EQ(calc.GetPpSize(), 0);
    EXPECT_TRUE(Logged("E CaptureNumCalc: GetPpSize: CapturePara is nullptr, return 0"));
    EXPECT_EQ(calc.GetMaxRAMSize(), 8388608U);
}

}  // namespace
