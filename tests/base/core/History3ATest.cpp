// The expected records are put together by byte offset, so that they owe nothing to the library's layouts.
#include <cutils/properties.h>

#include "framework/records/Debug3A.h"
#include "host/system/Phone.h"
#include "host/vendor/data_table/TableBuilder.h"
#include "host/vendor/services/StatusControl.h"
#include "tests/support/DeviceTest.h"
#include "tests/support/Records.h"

namespace {

using namespace Testing;
using Host::Status::Last3AHistory;
using Kiv::ByteView;

constexpr char kStatsConfigs[] = "org.quic.camera2.statsconfigs";
constexpr uint32_t kAecInfo = 0x30000001;
constexpr uint32_t kAfInfo = 0x30000005;
constexpr uint32_t kAfdInfo = 0x30000006;

constexpr size_t kDebugRecordSize = 106441;
// The five rings lie end to end with 30 slots each: 342 bytes per slot here, then 16, 50, 40 and
// 176. The last one ends at 13464 + 30 * 176 = 18744, where the AWB block starts.
constexpr size_t kAecRing = 24;
constexpr size_t kAwbRing = 10284;
constexpr size_t kAfRing = 10764;
constexpr size_t kAwbExifRing = 12264;
constexpr size_t kAfExifRing = 13464;

// These cover the edges of both label places: null, empty, exactly 14 characters, and too long for
// 14 or for 64. They are static because the control block holds only their addresses.
constexpr const char* kLabels[10] = {
    "Sky",
    nullptr,
    "fourteen chars",
    "more than fourteen chars",
    "",
    "5",
    "6",
    "7",
    "8",
    "a label that is longer than the sixty-four bytes of its place in the debug block",
};

// A byte buffer for building expected records and for receiving real ones. Offsets count from the
// start of the record, and fields may lie unaligned.
struct Record : Bytes {
    using Bytes::Bytes;

    // The words at these offsets of the source, one after the other.
    Record& Words(size_t at, const Bytes& source, std::initializer_list<size_t> offsets)
    {
        for (const size_t offset : offsets) {
            Copy(at, source, offset, 4);
            at += 4;
        }
        return *this;
    }
    Record& Copy(size_t at, const Bytes& source, size_t from, size_t length)
    {
        PutBytes(at, ByteView(source.data(), source.size()).Sub(from, length));
        return *this;
    }
    Record& Text(size_t at, const char* text, size_t limit = 64)
    {
        // A null label writes nothing, so its place keeps the bytes it had. No terminator is
        // added: a text of `limit` characters or more fills its place completely.
        if (text != nullptr) {
            PutBytes(at, {text, strnlen(text, limit)});
        }
        return *this;
    }

    template <typename T>
    T& As()
    {
        // Lets the library write into this buffer through its own type, so the buffer must be at
        // least as large as `T`.
        return *reinterpret_cast<T*>(data());
    }
    template <typename T>
    T Get(size_t offset) const
    {
        return ByteView(data(), size()).Get<T>(offset);
    }
};

constexpr uint8_t kAfMark = 0xA5;
// The values are 100 + k and 200 + k, so a value found in a record tells both its array and its
// index.
constexpr int32_t kArrayA[9] = {100, 101, 102, 103, 104, 105, 106, 107, 108};
constexpr int32_t kArrayB[9] = {200, 201, 202, 203, 204, 205, 206, 207, 208};
constexpr float kArrayC[1] = {0.75F};

class History3A : public DeviceTest {
protected:
    History3A()
    {
        // The values are chosen to show truncation: 33'333'333'333 becomes 33333333 or 33333
        // depending on the record, 8'999'999 becomes 8, and 250.9 becomes 250.
        aecControl.Put(0, uint64_t{33'333'333'333}).Put(0x40, uint64_t{8'999'999}).Put(0x60, 250.9F);
        // The low byte is 2, which is what byte 20 of the history record must hold. The value is
        // also not 1, so the frame does not count as settled.
        aecInfo.Put(8, 0x102);
        // The count at 0x108 is 2, which leaves the third entry empty in records that follow it.
        // 0x100 at 0x78 is a flag whose low byte is zero: it must be tested against zero, not cut
        // to a byte.
        awbControl.Put(0x108, 2).Put(0x44, 0).Put(0x78, 0x100);
        for (size_t k = 0; k < 10; ++k) {
            // Ten pairs of 16 bytes start at 0x110: a word first, then the label's address at +8.
            awbControl.Put(0x118 + 16 * k, reinterpret_cast<uintptr_t>(kLabels[k]));
        }
        // Seven words from 264 to 288 become one-byte flags. These two are the second, which must
        // give 0, and the seventh, which must give 1 although its low byte is zero.
        awbExif.Put(268, 0).Put(288, 0x100);
        afInfo.Put(0x34, 0x100);
        haec.Put(0, 91.7F);
    }

    void SetAfd(uint32_t columns, uint32_t rows)
    {
        // Only the addresses go into the 40-byte block, at 16, 24 and 32, so the arrays have to
        // outlive the frame's use of them.
        const std::array<const void*, 3> arrays{kArrayA, kArrayB, kArrayC};
        frame.Set(kAfdInfo, Bytes(40).Put(8, columns).Put(12, rows).Put(16, arrays));
    }

    // Publishes the large blocks that the records are mainly cut from. Tests that change a block
    // afterwards have to set it on the frame again.
    void PublishSources()
    {
        frame.Set(kStatsConfigs, "AECFrameControl", aecControl).Set(kAecInfo, aecInfo);
        frame.Set(kStatsConfigs, "AWBFrameControl", awbControl).Set("awbAndCAExifInfo", awbExif);
        frame.Set(kAfInfo, afInfo).Set("VeltoAfExifInfo", afExif);
        SetAfd(3, 3);
    }

    // Publishes the single values, plus a sensor name that is reached through the capability table
    // and a file. Each value is different, so swapped fields show up.
    void PublishAnswers()
    {
        frame.Set("AECCoreExif", haec).Set("aecLV", 85).Set("aecLightLuxValue", 320.5F);
        frame.Set("org.quic.camera2.oemfdresults", "OEMFDResults", Bytes(20).Put(16, 3));
        frame.Set("WaveDepth", 1.5F).Set("BeforeFreq1Filter", 2.5F).Set("AfterFreq1Filter", 3.5F);
        frame.Set("aecSpeed", 4.5F).Set("aecRatio", 5.5F).Set("motionSpeedValue", 6.5F);
        frame.Set("aecGyroSpeed", 7.5F).Set("motionStat", int8_t{9}).Set("aecFlickerScene", int8_t{-2});
        frame.Set("aecCaptureIntent", uint8_t{11})
            .Set("aecAEState", uint8_t{12})
            .Set("aecFlashState", uint8_t{13});
        frame.Set("aecAEMode", uint8_t{14}).Set("aecAELock", uint8_t{15});
        frame.Set("aecFlickerShutter", 10000).Set("aecFlickerGain", 256);
        frame.Set("singleLaserDistance", std::array{1, 350, 0});
        frame->SetSensorModeIndex(6);
        // Needs more than 32 bits, so a cut frame number would be noticed.
        frame->SetChiFrameNumber(0x1'0000'0007);

        Host::Phone::WriteFile("/sys/name2", "a_long_sensor_name\n");
        // The 48-byte record holds a valid word, the camera id 2 and the path from offset 8.
        GiveCapabilities(
            Host::TableBuilder().SetBytes(0xC0070003, Record(48).Text(8, "/sys/name2").Put(0, 1).Put(4, 2)));
    }

    Record DebugRecord()
    {
        Record record(kDebugRecordSize);
        EXPECT_EQ(Device().save3ADebugInfo(frame, &record.As<debug_3A_info>()), 0);
        return record;
    }

    // A record before any frame was saved: zeros except for the heading, with the product name at
    // 0 and a second text at 10.
    static Record EmptyDebugRecord() { return Record(kDebugRecordSize).Text(0, "TEM").Text(10, "20231208"); }

    // Covers the fields that the debug ring and the phase detection record share. The word at +4
    // is left to the caller, because the first divides it by 1,000 and the second by 1,000,000.
    void ExpectAecPart(Record& record, size_t at)
    {
        record.Words(at + 12, aecControl, {8}).Words(at + 20, aecControl, {0x90, 0xd8}).Put(at, 250);
        record.Words(at + 28, aecInfo, {0xc4}).Words(at + 47, aecInfo, {0x80, 0xb8, 0xbc});
        record[at + 46] = 1;
    }

    // Fills 48 bytes. The last three words are the first elements of the three AFD arrays; the
    // flag at +35 comes from 0x34, where 0x100 must give 1.
    void ExpectAfPart(Record& record, size_t at)
    {
        record[at] = record[at + 35] = 1;
        record.Copy(at + 1, afInfo, 4, 2).Words(at + 3, afInfo, {8, 12, 0x14, 0x20, 0x24, 0x28, 0x2c, 0x30});
        record.Put(at + 36, 100).Put(at + 40, 200).Put(at + 44, 0.75F);
    }

    // Fills 176 bytes for a grid of nine cells: the first pair at +72, then all nine pairs
    // interleaved from +104, ending at 104 + 9 * 8 = 176.
    void ExpectAfExif(Record& record, size_t at)
    {
        record.Words(at, afExif, {0x8c, 0x90, 0x94, 0x98, 0x9c, 0x10, 0x14, 0x18, 0x1c, 0x20, 0x24, 0x28});
        record.Words(at + 48, afExif, {0xa4, 0xa0, 0xa8, 0xac, 0xb0, 0xb4})
            .Put(at + 72, std::array{100, 200});
        record.Words(at + 80, afExif, {4, 0xb8, 0xbc, 0xc0, 0xc4, 0xc8});
        for (int i = 0; i < 9; ++i) {
            record.Put(at + 104 + 8 * i, std::array{100 + i, 200 + i});
        }
    }

    // Fills 40 bytes in columns of three. With a count of 2 the third places at +8, +20 and +32
    // stay zero; the count itself is at +36.
    void ExpectTwoAwbEntries(Record& record, size_t at)
    {
        record.Words(at, awbControl, {0xe4, 0xec}).Words(at + 12, awbControl, {0xe8, 0xf0});
        record.Words(at + 24, awbControl, {0xfc, 0x100}).Put(at + 36, 2);
    }

    Bytes aecControl = DistinctWords(0xf0, 1);
    Bytes aecInfo = DistinctWords(0xc8, 2);
    Bytes awbControl = DistinctWords(0x1b0, 3);
    Bytes awbExif = DistinctWords(512, 4);
    Bytes afInfo = DistinctWords(0x38, 5);
    Bytes afExif = DistinctWords(0xcc, 6);
    Bytes haec = DistinctWords(260, 7);
};

TEST_F(History3A, SendsTheWholeRecordToTheStatusServiceWithoutAllocating)
{
    PublishSources();
    PublishAnswers();
    ASSERT_EQ(Device().Save3AHistoryInfo(frame, kAfMark, -77), 0);

    // The record has no gaps for alignment. Its last part is five labels of 19 bytes each from
    // 486, which gives 486 + 5 * 19 = 581.
    Record expected(581);
    expected.Words(8, aecControl, {8, 0x90}).Words(16, aecInfo, {0xc4}).Put(0, 250).Put(4, 33333);
    // Gain comes before shutter here, while a debug ring slot has them the other way round; the
    // three filter values are also reversed between the two records.
    expected.Put(20, uint8_t{2}).Put(21, uint8_t{3}).Put(22, std::array{85, 256, 10000});
    expected.Words(34, haec, {4,   8,   12,  16,  20,  28,  36,  44,  48,  56,  60,  72,  76,
                              80,  84,  96,  100, 104, 108, 116, 124, 168, 184, 188, 192, 196,
                              200, 204, 212, 216, 220, 224, 228, 240, 244, 252, 148, 164});
    expected.Copy(186, awbControl, 0, 16).Copy(202, afInfo, 4, 2).Copy(204, afInfo, 0x20, 20);
    expected.Put(224, kAfMark).Put(225, std::array{100, 200});
    ExpectAfExif(expected, 233);
    expected.Put(409, std::array{-77, 6}).Put(417, std::array{1.5F, 2.5F, 3.5F});
    // The name is cut to 14 characters, so the byte at 443 stays zero as a terminator. 350 is the
    // middle value of the laser triple.
    expected.Text(429, "a_long_sensor_").Put(444, uint16_t{350});
    ExpectTwoAwbEntries(expected, 446);
    for (size_t k = 0; k < 5; ++k) {
        // Only five of the ten labels fit. Each has 14 characters and a zero byte, followed by its
        // word at +15.
        expected.Text(486 + 19 * k, kLabels[k], 14).Words(501 + 19 * k, awbControl, {0x110 + 16 * k});
    }

    const auto report = Last3AHistory();
    EXPECT_TRUE(SameBytes(report.record, expected));
    EXPECT_EQ(report.frameNumber, 0x1'0000'0007U);
    EXPECT_EQ(report.recordType, 14U);
    EXPECT_EQ(report.channel, 14U);

    // Measured on the second call, since the first one may still allocate, for instance while it
    // reads the sensor name.
    EXPECT_EQ(CountAllocations([&] { Device().Save3AHistoryInfo(frame, kAfMark, -77); }), 0U);
    EXPECT_EQ(Last3AHistory().reports, 2U);
    EXPECT_TRUE(SameBytes(Last3AHistory().record, expected));
}

TEST_F(History3A, TheDebugRecordHoldsEachFrameInItsRingsAndTheAwbBlock)
{
    // With the services down nothing is reported, but the rings must be filled all the same.
    Host::Status::SetServicesUp(false);
    // The frame is still empty, so slot 0 receives only the mark 1. The full frame then goes to
    // slot 1, which proves the slot stride of every ring.
    ASSERT_EQ(Device().Save3AHistoryInfo(frame, 1, 0), 0);
    PublishSources();
    PublishAnswers();
    ASSERT_EQ(Device().Save3AHistoryInfo(frame, kAfMark, 0), 0);

    Record expected = EmptyDebugRecord();
    // The word at 20 is the next slot to write: 2 after slots 0 and 1.
    expected.Put(20, 2).Put(kAfRing + 48, uint16_t{1});

    const size_t aec = kAecRing + 342;
    ExpectAecPart(expected, aec);
    expected.Words(aec + 16, aecControl, {0x48}).Words(aec + 42, aecControl, {0xec});
    // 33'333'333'333 / 1,000 and 8'999'999 / 1,000,000, both truncated.
    expected.Put(aec + 4, std::array{33333333, 8}).Put(aec + 34, std::array{85, 3});
    expected.Put(aec + 59, std::array{3.5F, 2.5F, 1.5F, 4.5F, 6.5F})
        .Put(aec + 83, 5.5F)
        .Put(aec + 87, int8_t{-2});
    expected.Put(aec + 89, std::array<uint8_t, 5>{11, 12, 13, 14, 15});
    expected.Put(aec + 94, 320.5F).Put(aec + 98, std::array{10000, 256});
    expected.Words(aec + 106, haec, {4}).Copy(aec + 110, haec, 12, 36);
    expected.Copy(aec + 146, haec, 52, 120).Copy(aec + 266, haec, 184, 72);

    expected.Copy(kAwbRing + 16, awbControl, 0, 16);
    ExpectAfPart(expected, kAfRing + 50);
    expected.Put(kAfRing + 50 + 48, uint16_t{kAfMark});
    expected.Words(kAwbExifRing + 40, awbExif, {0, 12, 16, 0x20, 0x24, 0x28, 0x40, 0x44, 0x48, 0x4c});
    ExpectAfExif(expected, kAfExifRing + 176);

    // The AWB block is filled from the frame given to the debug call and is not a ring. Its parts
    // follow each other from 18744 up to the labels, which end at 19315 + 640 = 19955.
    expected.Copy(18744, awbExif, 0, 264).Copy(19015, awbExif, 292, 220);
    expected.Put(19008, std::array<uint8_t, 7>{1, 0, 1, 1, 1, 1, 1});
    ExpectTwoAwbEntries(expected, 19235);
    // All ten labels are kept here, each in 64 bytes. The last one is longer and fills its place
    // without a terminator.
    for (size_t k = 0; k < 10; ++k) {
        expected.Words(19275 + 4 * k, awbControl, {272 + 16 * k}).Text(19315 + 64 * k, kLabels[k]);
    }
    EXPECT_TRUE(SameBytes(DebugRecord(), expected));
    EXPECT_EQ(Last3AHistory().reports, 0U);
}

TEST_F(History3A, TheRingsWrapAndKeepWhatAnAbsentSourceWouldHaveWritten)
{
    PublishSources();
    PublishAnswers();
    // With this switch on, two fields change their source: +34 takes 91 from the 91.7 in the
    // `haec` block instead of the 85 of aecLV, and +42 takes a word of `haec` instead of one of
    // `aecControl`.
    frame.Set("aecHAECEnable", uint8_t{1});
    Device().Save3AHistoryInfo(frame, 0, 0);
    Record record = DebugRecord();
    EXPECT_EQ(record.Get<int32_t>(kAecRing + 34), 91);
    EXPECT_EQ(record.Get<uint32_t>(kAecRing + 42), ByteView(haec.data(), haec.size()).Get<uint32_t>(48));

    TestFrame bare;
    bare.Set("aecLV", 60);
    // One full save and 30 bare ones make 31. The last one wraps to slot 0, so the next slot is 31
    // % 30 = 1 and slot 0 carries mark 30.
    for (uint8_t mark = 1; mark <= 30; ++mark) {
        Device().Save3AHistoryInfo(bare, mark, 5);
    }
    record = DebugRecord();
    EXPECT_EQ(record.Get<uint32_t>(20), 1U);
    EXPECT_EQ(record.Get<uint16_t>(kAfRing + 48), 30);
    EXPECT_EQ(record.Get<int32_t>(kAecRing + 34), 60);
    // 250 and the 100 below are left from the full frame: a slot is not cleared before reuse, and
    // an absent source leaves its fields as they were. The 60 above was published again and is
    // therefore new.
    EXPECT_EQ(record.Get<int32_t>(kAecRing), 250);
    EXPECT_EQ(record.Get<int32_t>(kAfExifRing + 72), 100);

    // Unlike a ring slot, the history record starts from zeros for each frame, so nothing of the
    // full frame remains. The sensor name does not depend on the frame's tags and stays.
    Record expected(581);
    expected.Text(429, "a_long_sensor_").Put(22, 60).Put(224, uint8_t{30}).Put(409, 5);
    uint32_t modeIndex = 0;
    bare->GetSensorModeIndex(&modeIndex);
    EXPECT_TRUE(SameBytes(Last3AHistory().record, expected.Put(413, modeIndex)));
    // One line per source for each of the 30 bare frames, and none for the full one.
    for (const char* source : {"AECFrameControl", "AECFrameInformation", "AWBFrameControl",
                               "AFFrameInformation", "AFDFrameInfo"}) {
        EXPECT_EQ(
            CountLogged(std::string("D DeviceBase: Save3AHistoryInfo: GetMetaData ") + source + " nullptr"),
            30U);
    }
}

TEST_F(History3A, SkipsAFrameOnlyWhileExposureAndFocusAreBothSettled)
{
    // A frame is skipped only if both words are exactly 1; a 2 counts as not settled.
    for (const auto& [aec, af, recorded] :
         {std::tuple{1, 1, false}, {1, 0, true}, {0, 1, true}, {2, 1, true}}) {
        frame.Set(kAecInfo, aecInfo.Put(8, aec)).Set(kAfInfo, afInfo.Put(0, af));
        const uint32_t before = Last3AHistory().reports;
        EXPECT_EQ(Device().Save3AHistoryInfo(frame, 0, 0), 0);
        EXPECT_EQ(Last3AHistory().reports != before, recorded);

        debug_3A_infoPD pd{};
        int value = 9;
        bool first = true;
        EXPECT_EQ(Device().save3AHistoryInfoPD(frame, 0, pd, value, first), 0);
        // The phase detection call follows the same rule: 9 arrives in the first slot only for a
        // recorded frame.
        EXPECT_EQ(pd.values[0] == 9, recorded);
    }
    // Three of the four frames were recorded, and the phase detection calls did not move the ring.
    EXPECT_EQ(DebugRecord().Get<uint32_t>(20), 3U);
}

TEST_F(History3A, OnlyAnAfdGridOfOneOrNineCellsHasASingleValue)
{
    // Nine cells give their first pair to the single-value places too. The last product is 9 in 32 bits.
    for (const auto& [columns, rows, singleA, singleB, gridA] : {std::tuple{1U, 1U, 100, 200, 0},
                                                                 {2U, 2U, 0, 0, 0},
                                                                 {9U, 1U, 100, 200, 100},
                                                                 {0x80000003U, 0x80000003U, 0, 0, 0}}) {
        SetAfd(columns, rows);
        Device().Save3AHistoryInfo(frame, 0, 0);
        const auto bytes = Last3AHistory().record;
        const ByteView record(bytes.data(), bytes.size());
        // The pair at 225 is copied whatever the grid's size. The single values are at 233 + 72 =
        // 305 and 309, the nine pairs from 233 + 104 = 337.
        EXPECT_EQ(record.Get<int32_t>(225), 100);
        EXPECT_EQ(record.Get<int32_t>(305), singleA);
        EXPECT_EQ(record.Get<int32_t>(309), singleB);
        // The last grid must give 0: a product cut to 32 bits would take it for nine cells and
        // read an array far smaller than it claims.
        EXPECT_EQ(record.Get<int32_t>(337), gridA);
    }

    // The size says nine cells but the three addresses are zero, so the addresses must be checked
    // before any element is read.
    frame.Set(kAfdInfo, Bytes(40).Put(8, std::array{3, 3}));  // no arrays
    EXPECT_EQ(Device().Save3AHistoryInfo(frame, 0, 0), 0);
    EXPECT_EQ(Last3AHistory().record[225], 0);
}

TEST_F(History3A, FillsOneSlotOfThePhaseDetectionRecord)
{
    PublishSources();
    // `first` selects the slot. The layout is two values of 4 bytes, two AEC parts of 342 from 8,
    // two AWB parts of 243 from 692 and two AF parts of 50 from 1178, which ends at 1278.
    for (const size_t slot : {0, 1}) {
        Record record(1278);
        // The filling reveals writes to the other slot, and to bytes that the call has to leave
        // alone.
        std::fill(record.begin(), record.end(), 0xEE);
        Record expected = record;
        int value = 42;
        bool first = slot == 0;
        ASSERT_EQ(Device().save3AHistoryInfoPD(frame, 0, record.As<debug_3A_infoPD>(), value, first), 0);

        ExpectAecPart(expected, 8 + 342 * slot);
        expected.Put(4 * slot, 42).Put(8 + 342 * slot + 4, 33333);
        const size_t awb = 692 + 243 * slot;
        // All three entries are copied here whatever the count, unlike in `ExpectTwoAwbEntries`.
        expected.Words(awb, awbControl,
                       {0, 4, 8, 12, 0xe0, 0x108, 0x100, 0xe4, 0xec, 0xf4, 0xe8, 0xf0, 0xf8});
        for (size_t k = 0; k < 10; ++k) {
            expected.Words(awb + 52 + 4 * k, awbControl, {0x110 + 16 * k});
        }
        // The flags are the words at 0x10, 0x44 and 0x78, reduced to 0 or 1. Each of them stands
        // just before one of the 36-byte runs copied next.
        expected.Put(awb + 96, std::array<uint8_t, 3>{1, 0, 1});
        expected.Copy(awb + 99, awbControl, 0x14, 36).Copy(awb + 135, awbControl, 0x48, 36);
        expected.Copy(awb + 171, awbControl, 0x7c, 36);
        expected.Words(awb + 207, awbControl, {0x38, 0x3c, 0x40, 0x6c, 0x70, 0x74, 0xa0, 0xa4, 0xa8});
        ExpectAfPart(expected, 1178 + 50 * slot);
        EXPECT_TRUE(SameBytes(record, expected));
    }
}

TEST_F(History3A, TheAwbBlockCutsTheEntryCountAndKeepsNoTailOfAnEarlierLabel)
{
    PublishSources();
    // Fills the block with the long labels first, so that there is something to be left over.
    Device().getAWBDebugInfo(frame);
    // Entry 2 changes from "fourteen chars" to "short". If only the new characters were written,
    // the old tail would still follow them.
    awbControl.Put(0x108, 1000).Put(0x118 + 32, reinterpret_cast<uintptr_t>("short"));
    frame.Set(kStatsConfigs, "AWBFrameControl", awbControl).Erase("awbAndCAExifInfo");

    const Record record = DebugRecord();
    // The claimed 1000 entries are cut to the three that the block has room for.
    EXPECT_EQ(record.Get<uint32_t>(19271), 3U);
    EXPECT_EQ(ByteView(&record[19315 + 128], 64).Text(), "short");
    EXPECT_TRUE(
        Logged("W DeviceBase: getAWBDebugInfo: getAWBDebugInfo() aiawbAndCAExifInfo ptr is nullptr!"));
}

TEST_F(History3A, WhileARawImageIsReplayedTheDebugRecordHasOnlyItsHeading)
{
    Host::Phone::WriteFile("/proc/device-tree/product_name_camera/product-name", "LONG-PRODUCT-NAME");
    property_set("vendor.camera.dump.RawImgRead", "true");
    PublishSources();
    // The name is cut to nine characters, which keeps a zero byte before the text at 10.
    EXPECT_TRUE(SameBytes(DebugRecord(), EmptyDebugRecord().Text(0, "LONG-PROD")));
}

TEST_F(History3A, CopiesTheCustomisedBlocksOnlyWhenAllAreSwitchedOn)
{
    // Static, so that the lambda can read it without a capture and the test can change the answer
    // after the devices are made.
    static int awbSize = 60000;
    auto& functions = Host::Hal::Functions();
    functions.GetCustomAecDebugSize = [] { return 32000; };
    functions.GetCustomAwbDebugSize = [] { return awbSize; };
    // Made before the AF function is set. A device keeps the functions it found when it was made,
    // so this one never has all three sizes.
    const auto lacksAfSize = MakeDevice();
    functions.GetCustomAfDebugSize = [] { return 6000; };
    const auto complete = MakeDevice();

    // The AF data starts after the other two blocks, at 32000 + 60000 = 92000. The length reaches
    // just past the last byte copied; the final 1 makes it 97468, a whole number of words.
    const Bytes data = DistinctWords(92000 + 1031 + 4436 + 1, 8);
    const auto publish = [&](uint64_t filled, const void* address) {
        frame.Set("org.quic.camera.debugdata", "DebugDataAll",
                  std::array{filled, reinterpret_cast<uintptr_t>(address)});
    };
    Record record(kDebugRecordSize);
    // Tells whether anything was written by comparing with a zero record. The buffer is never
    // cleared, so the copy that succeeds has to come last.
    const auto copies = [&](ZqCamera::DeviceBase& asked) {
        EXPECT_EQ(asked.GetCustom3ADebugInfo(frame, &record.As<debug_3A_info>()), 0);
        return record != Record(kDebugRecordSize);
    };

    EXPECT_FALSE(copies(*complete));
    publish(0, data.data());
    EXPECT_FALSE(copies(*complete));
    publish(1, nullptr);
    EXPECT_FALSE(copies(*complete));
    // No tag at all, a zero first word and a null address are all reported alike.
    EXPECT_EQ(CountLogged("GetCustom3ADebugInfo() pDebugDataAll is nullptr"), 3U);

    publish(1, data.data());
    EXPECT_FALSE(copies(*lacksAfSize));
    awbSize = -2;
    // The same device copies again once the size is back at 60000, so the sizes are asked for anew
    // and not remembered.
    EXPECT_FALSE(copies(*complete));
    EXPECT_EQ(CountLogged("customized switch off return"), 2U);
    awbSize = 60000;
    property_set("vendor.camera.dump.RawImgRead", "1");
    EXPECT_FALSE(copies(*complete));

    property_set("vendor.camera.dump.RawImgRead", "0");
    EXPECT_TRUE(copies(*complete));
    Record expected(kDebugRecordSize);
    // The targets join up: AF from 19955 to 24391, AEC to 52563 and AWB to 106441, the end of the
    // record.
    expected.Copy(24391, data, 2569, 28172)
        .Copy(52563, data, 32000 + 4954, 53878)
        .Copy(19955, data, 92000 + 1031, 4436);
    EXPECT_TRUE(SameBytes(record, expected));
}

TEST_F(History3A, OnlyANullFrameIsAFailure)
{
    debug_3A_infoPD pd{};
    int value = 0;
    bool first = true;
    EXPECT_EQ(Device().Save3AHistoryInfo(nullptr, 0, 0), -1);
    EXPECT_EQ(Device().save3AHistoryInfoPD(nullptr, 0, pd, value, first), -1);
    EXPECT_EQ(Device().getAWBDebugInfo(nullptr), -1);
    // Both arguments are null here and below; the frame is checked first, which the message count
    // confirms.
    EXPECT_EQ(Device().GetCustom3ADebugInfo(nullptr, nullptr), -1);
    EXPECT_EQ(Device().save3ADebugInfo(nullptr, nullptr), -1);
    EXPECT_EQ(CountLogged("frame == nullptr is true, return -1!"), 5U);

    // A missing target is only logged, and the call still returns 0.
    EXPECT_EQ(Device().save3ADebugInfo(frame, nullptr), 0);
    EXPECT_TRUE(Logged("memcpy_s error in deviceBase: fun:save3ADebugInfo"));

    // Without a resolver the numbered tags are still recorded.
    PublishSources();
    // Has to be cleared before `MakeDevice`. Without it the tags known by name cannot be found, so
    // the 250 from AECFrameControl is missing, while the AFD block has a number and still gives
    // 100.
    Host::Hal::Functions().GetTagEnum = nullptr;
    EXPECT_EQ(MakeDevice()->Save3AHistoryInfo(frame, 0, 0), 0);
    EXPECT_EQ(Last3AHistory().record[0], 0);
    EXPECT_EQ(Last3AHistory().record[225], 100);
}

}  // namespace
