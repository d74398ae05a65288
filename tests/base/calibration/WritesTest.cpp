/*
 * Runs the same checks over three calibration records, HDC, AFC and OIS, that are written one part
 * at a time into a simulated partition. A Writer row pairs the device call that writes a part with
 * a plain function that makes the same change to a byte buffer, so a test compares what is stored
 * with what it built itself. Judges set through Host::Faults see the text of a call before it is
 * answered and can fail it, alter the partition or yield the thread. The journal of calls then
 * shows whether a write was attempted. The TEST_F cases at the end cover what is particular to one
 * record.
 */
#include <array>
#include <cstring>
#include <thread>

#include "framework/records/Calibration.h"
#include "host/system/Journal.h"
#include "tests/base/calibration/CalibrationTest.h"

namespace Testing {
namespace {

using testing::IsEmpty;

// A write of one part of a record. What it writes tells the part.
struct Writer {
    const char* name;
    int id;
    // Text found in the calls on this record, such as "(329" for HDC. FailCall counts by it.
    const char* callsHold;
    size_t recordSize;
    int parts;
    // How many matching calls a successful write of part 1 makes once the record is loaded.
    // ReportsEveryFailedCallAndLosesNothingByIt proves the number exact.
    int callsPerWrite;
    // What a refused or unconfirmed write returns. OIS answers 1 where the others answer -1.
    int failure;
    const char* readError;
    int (*write)(DeviceBase& device, int part);
    // Makes the change that a successful write must make, without the device, and leaves the other
    // bytes alone.
    void (*apply)(Bytes& record, int part);
};

Bytes ModuleId()
{
    // Four bytes longer than the 40 that a slot keeps, so copying the whole id would spill into
    // the calibration.
    return DistinctWords(44, 0xE0);
}

Bytes HdcCalibration(int slot)
{
    // Length and content both depend on the slot. Slot 4 gets 9996 bytes, so the last 4 bytes of
    // its space must keep what they held.
    return DistinctWords(10000 - slot, 0xC0 + slot);
}

int WriteHdc(DeviceBase& device, int slot)
{
    Bytes calibration = HdcCalibration(slot);
    return device.WriteHdcOemInfo(calibration.data(), calibration.size(), 10, slot);
}

void ApplyHdc(Bytes& record, int slot)
{
    const Bytes calibration = HdcCalibration(slot);
    // A slot takes 10040 bytes: 40 of module id, then up to 10000 of calibration. Slot 2 has its
    // id at 20080 and its calibration at 20120.
    record.PutBytes(slot * 10040, {ModuleId().data(), 40});
    record.PutBytes(slot * 10040 + 40, {calibration.data(), calibration.size()});
}

// Passes no more entries than it must.
int WriteAfc(DeviceBase& device, int index)
{
    // For index 2 this passes three entries, 36 bytes. The first two hold -1 and must not reach
    // the record, since ApplyAfc changes entry 2 alone.
    std::vector<AfcData2Oem> entries(index + 1, {-1, -1, -1});
    entries[index] = {100 + index, 1, 0.5F};
    return device.writeAFCCalibResult2OEMInfo(entries.data(), entries.size() * 12, index);
}

void ApplyAfc(Bytes& record, int index)
{
    record.Put(12 * index, 100 + index).Put(12 * index + 4, 1).Put(12 * index + 8, 0.5F);
}

int WriteOis(DeviceBase& device, int half)
{
    // Mode 2 selects the first half and mode 8 the second. The half is also part of the data, so
    // swapped halves would show.
    return device.WriteOisCalibResult2OEMInfo({{-1, 2, half}, {8000, 8100}}, half == 0 ? 2 : 8);
}

void ApplyOis(Bytes& record, int half)
{
    // A half is five ints, 20 bytes, so the second one starts at byte 20.
    record.Put(20 * half, std::array{-1, 2, half, 8000, 8100});
}

// In these rows the record size is parts times part size: 5 x 10040 = 50200, 5 x 12 = 60 and 2 x
// 20 = 40.
constexpr Writer kHdcWriter{
    "Hdc", kHdc, "(329", 50200, 5, 7, -1, "HDCLog read hdc raw data error! ret =-1", WriteHdc, ApplyHdc};
constexpr Writer kAfcWriter{
    "Afc", kAfc, "(203", 60, 5, 3, -1, "read afc oeminfo error, nothing written", WriteAfc, ApplyAfc};
constexpr Writer kOisWriter{
    "Ois", kOis, "(204", 40, 2, 3, 1, "OIS Result read from oem failed, nothing written", WriteOis, ApplyOis};

class Writes : public CalibrationTest {
protected:
    // An HDC write asks GetOtp for the module id, so the fixture supplies one before a device is
    // made. The fake notes its arguments in the journal for tests to check.
    Writes()
    {
        Host::Hal::Functions().GetOtp = [](int type, void* destination, uint32_t module) {
            Host::Journal::Note("GetOtp(%d, %u)", type, module);
            std::memcpy(destination, ModuleId().data(), 44);
            return true;
        };
    }

    static Bytes Store(int id, size_t size)
    {
        Partition().Set(id, DistinctWords(size, 1));
        return DistinctWords(size, 1);
    }

    // Takes the record by value, so the caller's copy stays as it was and can serve as the state
    // before the write.
    static Bytes With(Bytes record, const Writer& writer, int part)
    {
        writer.apply(record, part);
        return record;
    }

    static testing::AssertionResult Stored(int id, const Bytes& expected)
    {
        return SameBytes(Partition().Get(id), expected);
    }

    // Fails the record's call with this number, counted from now on.
    void FailCall(const Writer& writer, int number)
    {
        failedCall.clear();
        m_callCount = 0;
        Host::Faults::SetJudge([this, &writer, number](const std::string& call) {
            // The order of the two conditions matters: calls on other records leave the count
            // alone. With number 2, the third matching call fails and later ones pass again,
            // because the count has moved on.
            if (call.find(writer.callsHold) == std::string::npos || m_callCount++ != number) {
                return 0;
            }
            failedCall = call;
            return kFault;
        });
    }

    // Stays empty until the chosen call comes, which tells a round where nothing failed from one
    // where something did.
    std::string failedCall;

private:
    int m_callCount = 0;
};

class EachWrite : public Writes, public testing::WithParamInterface<const Writer*> {
protected:
    int Write(int part) { return writer.write(Device(), part); }

    const Writer& writer = *GetParam();
};

TEST_P(EachWrite, ChangesItsOwnPartAndNothingElse)
{
    Bytes expected = Store(writer.id, writer.recordSize);
    for (int part = 0; part < writer.parts; ++part) {
        EXPECT_EQ(Write(part), 0);
        // The expectation grows with the loop, so a later write that damages an earlier part is
        // caught as well.
        writer.apply(expected, part);
        EXPECT_TRUE(Stored(writer.id, expected));
    }
}

TEST_P(EachWrite, StartsFromZerosWhereNothingIsStored)
{
    // Writing the last part first means the space before it must be filled. For AFC that is 48
    // zero bytes and then entry 4.
    EXPECT_EQ(Write(writer.parts - 1), 0);
    EXPECT_TRUE(Stored(writer.id, With(Bytes(writer.recordSize), writer, writer.parts - 1)));
}

TEST_P(EachWrite, KeepsAShortRecordAsFarAsItGoes)
{
    Bytes expected = Store(writer.id, 7);
    // Seven bytes end in the middle of a word. They must survive, and resize supplies the zeros
    // expected after them.
    expected.resize(writer.recordSize);
    EXPECT_EQ(Write(writer.parts - 1), 0);
    EXPECT_TRUE(Stored(writer.id, With(expected, writer, writer.parts - 1)));
}

TEST_P(EachWrite, TakesALongRecord)
{
    // For AFC this makes 128 bytes, all of which must be kept. The other two records are cut back
    // to their fixed size.
    Bytes expected = Store(writer.id, writer.recordSize + 68);
    // Only the AFC record has no fixed size.
    if (writer.id != kAfc) {
        expected.resize(writer.recordSize);
    }
    EXPECT_EQ(Write(1), 0);
    EXPECT_TRUE(Stored(writer.id, With(expected, writer, 1)));
}

TEST_P(EachWrite, ReportsEveryFailedCallAndLosesNothingByIt)
{
    const Bytes before = Store(writer.id, writer.recordSize);
    // The bound is inclusive: in the last round the number lies past the final call, so nothing
    // fails and the write must succeed.
    for (int number = 0; number <= writer.callsPerWrite; ++number) {
        {
            // Undoes the last round, in the kept copy too.
            auto& oem = Loader();
            // The loader's data is shared, so it is reloaded under its mutex. The block ends
            // before the write, which therefore runs without this lock held.
            const Kiv::MutexLock lock(oem.mMutex);
            Partition().Set(writer.id, before);
            oem.loadHdcData(), oem.loadAFCData(), oem.loadOISData();
        }

        // Clears the journal so that the search for "OemInfo.write" below sees this round alone.
        // FailCall comes after the reload, whose calls would otherwise be counted.
        ForgetHistory();
        FailCall(writer, number);
        const int result = Write(1);
        SCOPED_TRACE(failedCall);
        ASSERT_EQ(failedCall.empty(), number == writer.callsPerWrite);
        const bool writeFailed = failedCall.starts_with("OemInfo.write");
        // AFC hands on the error of a failed write call itself. In the other cases the row's own
        // failure value is expected.
        const int failure = writeFailed && writer.id == kAfc ? kFault : writer.failure;
        EXPECT_EQ(result, failedCall.empty() ? 0 : failure);
        // When a write call went through and a later call failed, the result is a failure although
        // the new part is in the partition. The expected bytes have to include it.
        const bool written = !writeFailed && !Calls("OemInfo.write").empty();
        const Bytes after = written ? With(before, writer, 1) : before;
        EXPECT_TRUE(Stored(writer.id, after));

        // Nor does the next write suffer from it.
        FailNothing();
        // Writes another part, so a stale kept copy would show up as a lost or revived part 1.
        EXPECT_EQ(Write(0), 0);
        EXPECT_TRUE(Stored(writer.id, With(after, writer, 0)));
    }
}

TEST_P(EachWrite, WritesNothingWhileTheInfoCallsFail)
{
    // The other cameras' parts are stored, but no info call has answered since start-up.
    const Bytes before = Store(writer.id, writer.recordSize);
    FailCalls("OemInfo.info");
    for (int part = 0; part < writer.parts; ++part) {
        EXPECT_EQ(Write(part), writer.failure) << part;
    }
    // One read error per attempt shows that each write tried to load the record again.
    EXPECT_EQ(CountLogged(writer.readError), static_cast<size_t>(writer.parts));
    EXPECT_THAT(Calls("OemInfo.write"), IsEmpty());
    EXPECT_TRUE(Stored(writer.id, before));
}

TEST_P(EachWrite, ReloadsAfterAFailedInfoCallAtStartUp)
{
    const Bytes before = Store(writer.id, writer.recordSize);
    // Nothing has been loaded yet, so call 0 belongs to the load at start-up, and the write has to
    // recover by itself.
    FailCall(writer, 0);
    EXPECT_EQ(Write(1), 0);
    EXPECT_THAT(failedCall, testing::StartsWith("OemInfo.info"));
    EXPECT_TRUE(Stored(writer.id, With(before, writer, 1)));
}

TEST_P(EachWrite, WritesNothingForAsLongAsAStoredRecordCannotBeRead)
{
    const Bytes before = Store(writer.id, writer.recordSize);
    FailCalls("OemInfo.read");
    Loader();
    // Once a read has failed, a failing info call must not make the record pass for absent.
    // Otherwise a write would start from zeros and wipe the stored parts.
    for (const char* call : {"OemInfo.read", "OemInfo.info", "OemInfo.info"}) {
        FailCalls(call);
        Device().dumpCalibDataFromOEMInfo();
        EXPECT_EQ(Write(1), writer.failure) << call;
    }
    EXPECT_THAT(Calls("OemInfo.write"), IsEmpty());

    FailNothing();
    EXPECT_EQ(Write(1), 0);
    EXPECT_TRUE(Stored(writer.id, With(before, writer, 1)));
}

TEST_P(EachWrite, RemembersAFirstWriteThatItCouldNotReadBack)
{
    // Info calls fail from the first write on. The load finds an empty partition, the write goes
    // out, and reading it back fails.
    Host::Faults::SetJudge([](const std::string& call) {
        return call.starts_with("OemInfo.info") && !Calls("OemInfo.write").empty() ? kFault : 0;
    });
    EXPECT_EQ(Write(1), writer.failure);
    EXPECT_EQ(Write(0), writer.failure);
    // The second write must not go out: built on an empty record, it would erase part 1, which is
    // already stored.
    EXPECT_EQ(Calls("OemInfo.write").size(), 1U);
}

TEST_P(EachWrite, FailsWhenARecordOfAnotherSizeComesBack)
{
    Store(writer.id, writer.recordSize);
    Host::Faults::SetJudge([this](const std::string& call) {
        // Adds a byte just before the size is asked for after the write. For AFC, 60 bytes are
        // written and 61 come back.
        if (call.starts_with("OemInfo.info") && !Calls("OemInfo.write").empty()) {
            auto record = Partition().Get(writer.id);
            record.push_back(0);
            Partition().Set(writer.id, record);
        }
        return 0;
    });
    EXPECT_EQ(Write(0), writer.failure);
    EXPECT_TRUE(Logged(", oeminfo load error, ret=0, writeSize = " + std::to_string(writer.recordSize) +
                       ", readSize=" + std::to_string(writer.recordSize + 1)));
}

TEST_P(EachWrite, DoesNotMergeARetryIntoACopyThatCameBackShort)
{
    const Bytes written = With(Store(writer.id, writer.recordSize), writer, 1);
    Host::Faults::SetJudge([this](const std::string& call) {
        if (call.starts_with("OemInfo.info") && !Calls("OemInfo.write").empty()) {
            // Leaves 12 bytes where the whole record was written. Merging the retry into that copy
            // would turn the remainder into zeros.
            Partition().Set(writer.id, DistinctWords(12, 1));
        }
        return 0;
    });
    EXPECT_EQ(Write(1), writer.failure);

    // The rest was there all along.
    FailNothing();
    Partition().Set(writer.id, written);
    EXPECT_EQ(Write(1), 0);
    EXPECT_TRUE(Stored(writer.id, written));
}

// An empty partition after a failed read is not believed at first, so one write is refused without
// touching the partition. The next one accepts that the record is gone.
TEST_P(EachWrite, DoubtsOnceThatARecordWhichItCouldNotReadIsGone)
{
    Store(writer.id, writer.recordSize);
    FailCalls("OemInfo.read");
    Loader();
    FailNothing();
    Partition().Set(writer.id, {});
    EXPECT_EQ(Write(1), writer.failure);
    EXPECT_THAT(Calls("OemInfo.write"), IsEmpty());
    EXPECT_EQ(Write(1), 0);
}

TEST_P(EachWrite, FromManyThreadsLosesNoPartAndLeavesNoDescriptor)
{
    const auto openFiles = [] {
        // The iterator holds a descriptor of its own while counting. It is in both counts, so it
        // cancels out.
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
    };
    Bytes expected = Store(writer.id, writer.recordSize);
    Partition().Set(kLaser, Bytes(424));
    Loader();
    const auto filesBefore = openFiles();
    // Gives the others a chance to come between a write's reload and the write itself.
    Host::Faults::SetJudge([](const std::string&) {
        std::this_thread::yield();
        return 0;
    });

    std::vector<std::thread> threads;
    for (int part = 0; part < writer.parts; ++part) {
        writer.apply(expected, part);
        // The device is made here on the main thread, one for each part, so the threads share the
        // loader and not a device.
        threads.emplace_back([this, part, device = MakeDevice(part)] {
            for (int round = 0; round < 10; ++round) {
                EXPECT_EQ(writer.write(*device, part), 0);
                device->dumpCalibDataFromOEMInfo();
                // Only the HDC run has an HDC image stored, so the dump is expected to fail in the
                // other two.
                EXPECT_EQ(device->DumpHdcOemInfo(), writer.id == kHdc ? 0 : -1);
                const auto stored = Partition().Get(writer.id);
                const Bytes now = Bytes(stored.size()).PutBytes(0, {stored.data(), stored.size()});
                // Other threads may be changing their parts meanwhile, so the whole record cannot
                // be compared. Applying this thread's part again must change nothing, which proves
                // it is still there.
                EXPECT_TRUE(SameBytes(now, With(now, writer, part)));
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // Parts do not overlap, so the final bytes are the same in whatever order the threads wrote.
    EXPECT_TRUE(Stored(writer.id, expected));
    EXPECT_EQ(openFiles(), filesBefore);
}

INSTANTIATE_TEST_SUITE_P(Writes, EachWrite, testing::Values(&kHdcWriter, &kAfcWriter, &kOisWriter),
                         [](const auto& test) { return test.param->name; });

TEST_F(Writes, BadArgumentsAreRefusedBeforeAnythingIsReadOrWritten)
{
    for (const Operation& operation : {
             // The cases sit just outside the limits: HDC sizes 1 to 10000 and slots 0 to 4, AFC
             // sizes 1 to 60 and indexes 0 to 4. The last one passes 47 bytes for index 3, which
             // needs 4 x 12 = 48.
             OPERATION(WriteHdcOemInfo(nullptr, 1, 2, 0)),
             OPERATION(WriteHdcOemInfo(out, 0, 2, 0)),
             OPERATION(WriteHdcOemInfo(out, 10001, 2, 0)),
             OPERATION(WriteHdcOemInfo(out, 1, 2, 5)),
             OPERATION(writeAFCCalibResult2OEMInfo(nullptr, 60, 0)),
             OPERATION(writeAFCCalibResult2OEMInfo(out, 0, 0)),
             OPERATION(writeAFCCalibResult2OEMInfo(out, 61, 0)),
             OPERATION(writeAFCCalibResult2OEMInfo(out, 60, -1)),
             OPERATION(writeAFCCalibResult2OEMInfo(out, 60, 5)),
             OPERATION(writeAFCCalibResult2OEMInfo(out, 47, 3)),
         }) {
        ExpectAnswer(operation, Device(), frame, {-1, " invalid"});
        EXPECT_THAT(Calls(), IsEmpty()) << operation.text;
    }
}

TEST_F(Writes, AnHdcSlotIsWrittenOnlyWithItsModuleId)
{
    GiveCapabilities(Host::TableBuilder().SetArray<uint8_t>(0xC0010001, {2, 0, 10, 3}));
    EXPECT_EQ(WriteHdc(Device(), 0), 0);
    EXPECT_THAT(Calls("GetOtp"), testing::ElementsAre("GetOtp(2, 3)"));
    const Bytes id = ModuleId();
    // The dump holds the first 40 of the 44 bytes that GetOtp delivered, the same part that goes
    // into the slot.
    EXPECT_EQ(Dumped("hdc_moduleId_mode_10"), std::string(id.begin(), id.begin() + 40));

    // Drops the calls of the successful write, so the last check covers the three failures below.
    // They must end before the partition is even read.
    ForgetHistory();
    MakeUnwritable("hdc_moduleId_mode_10");
    EXPECT_EQ(WriteHdc(Device(), 1), -1);
    EXPECT_TRUE(Logged("HDCLog fail to write module id to : data/vendor/camera/hdc_moduleId_mode_10"));
    EXPECT_EQ(WriteHdc(*MakeDeviceWithoutFunctions(), 1), -1);
    EXPECT_TRUE(Logged("HDCLog m_customEntry.GetOtp nullptr"));
    Host::Hal::Functions().GetOtp = [](int, void*, uint32_t) { return false; };
    EXPECT_EQ(WriteHdc(*MakeDevice(), 1), -1);
    EXPECT_TRUE(Logged("HDCLog GetOtp moduleId error"));
    EXPECT_THAT(Calls("OemInfo"), IsEmpty());
}

TEST_F(Writes, AnHdcImageThatHasVanishedFailsOneWrite)
{
    Store(kHdc, 50200);
    Loader();
    // The image disappears after it was loaded. The first write notices and stops instead of
    // storing its old copy or a blank one.
    Partition().Set(kHdc, {});
    EXPECT_EQ(WriteHdc(Device(), 2), -1);
    EXPECT_THAT(Calls("OemInfo.write"), IsEmpty());

    // The partition has said twice that it was erased.
    EXPECT_EQ(WriteHdc(Device(), 2), 0);
    EXPECT_TRUE(Stored(kHdc, With(Bytes(50200), kHdcWriter, 2)));
}

TEST_F(Writes, AnHdcImageThatReadsBackChangedIsAFailure)
{
    Host::Faults::SetJudge([](const std::string& call) {
        if (call.starts_with("OemInfo.read(329")) {
            auto image = Partition().Get(kHdc);
            // Slot 0 was written over zeros, so the image's last byte, which belongs to slot 4, is
            // 0. Setting it to 1 before the read makes the comparison fail.
            image.back() = 1;
            Partition().Set(kHdc, image);
        }
        return 0;
    });
    EXPECT_EQ(WriteHdc(Device(), 0), -1);
    EXPECT_TRUE(Logged("HDCLog oem buffer compare fail!"));
}

TEST_F(Writes, AnImplausibleAfcEntryIsWrittenButReported)
{
    // A zero in any one of the three fields makes the entry implausible. It is stored all the
    // same, and the -1 comes from reading it back.
    for (AfcData2Oem entry : {AfcData2Oem{0, 1, 1}, {1, 0, 1}, {1, 1, 0}}) {
        EXPECT_EQ(Device().writeAFCCalibResult2OEMInfo(&entry, 12, 0), -1);
        EXPECT_TRUE(Stored(kAfc, Bytes(12).Put(0, entry)));
    }
    EXPECT_EQ(CountLogged("readAFCData 2 failed, ret:0"), 3U);
}

TEST_F(Writes, TheOisModeChoosesTheHalf)
{
    const Bytes before = Bytes(40).Put(0, std::array{1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    Partition().Set(kOis, before);
    const OISNvData data{{-1, 2, 1}, {8000, 8100}};
    // Mode 4 selects neither half: the call succeeds, yet nothing is stored or logged as stored.
    EXPECT_EQ(Device().WriteOisCalibResult2OEMInfo(data, 4), 0);
    EXPECT_TRUE(Stored(kOis, before));
    EXPECT_FALSE(Logged(" store "));

    // Mode 16 selects the second half, as mode 8 does. The old values logged are the ints 6 to 10,
    // which start at byte 20.
    EXPECT_EQ(Device().WriteOisCalibResult2OEMInfo(data, 16), 0);
    EXPECT_TRUE(Stored(kOis, With(before, kOisWriter, 1)));
    EXPECT_TRUE(Logged("Before store COT: GyroGain from Oem: gyro offset[6,7,8], gyro gain[9,10]"));
    EXPECT_TRUE(Logged("After store COT: GyroGain from Oem: gyro offset[-1,2,1], gyro gain[8000,8100]"));
}

}  // namespace
}  // namespace Testing
