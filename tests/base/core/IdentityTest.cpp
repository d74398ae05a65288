/*
 * Checks how camera ids, positions, masks and sensor names are looked up in the capability table.
 * Tests build the table from raw records, give it to the host and then ask the device, also with
 * the table missing or empty. Sensor names take a second step: the table yields a path, and the
 * file there yields the name, which the device then keeps. Later changes to a file therefore
 * matter only for cameras whose name has not been read successfully.
 */
#include <thread>

#include "host/system/Phone.h"
#include "tests/support/DeviceTest.h"

namespace Testing {
namespace {

using Host::TableBuilder;
using Host::Phone::WriteFile;

// valid, index, physical id, logical id, sensor id, -, width, height, -
using CameraWords = std::array<int32_t, 9>;

// Has the byte layout of a table record, 4 + 4 + 40 = 48 bytes, so the member order and sizes must
// stay as they are.
struct NameFile {
    int32_t valid;
    int32_t cameraId;
    std::array<char, 40> path;
};

NameFile FileOf(int32_t cameraId, std::string_view path, bool valid = true)
{
    NameFile file{valid, cameraId, {}};
    // Copies at most 40 characters without a terminator. Shorter paths end in the zeros set above;
    // one of 40 has no zero at all.
    path.copy(file.path.data(), file.path.size());
    return file;
}

class Identity : public DeviceTest {
protected:
    static void GiveNameFiles(const std::vector<NameFile>& files)
    {
        GiveCapabilities(TableBuilder().SetBytes(0xC0070003, files));
    }

    // The whole of a buffer that has exactly this length and starts full of dots.
    std::string NameOf(uint32_t cameraId, int length, int result = 0)
    {
        std::vector<char> name(length, '.');
        EXPECT_EQ(Device().getSensorName(nullptr, name.data(), length, cameraId), result);
        // Built from the whole range, so zero bytes and untouched dots stay visible to the caller.
        return {name.begin(), name.end()};
    }
};

TEST_F(Identity, IdsComeFromTheFirstValidRecordThatMatches)
{
    // The first record matches but is not valid. The second has ids that equal 5 and 7 only in
    // their low byte, so ids must be compared in full. The last repeats earlier ids and must lose
    // to them.
    GiveCapabilities(TableBuilder().SetBytes<CameraWords>(0xC0070002, {
                                                                          {0, 2, 90, 5, 7},
                                                                          {1, 4, 91, 5 + 256, 7 + 256},
                                                                          {1, 2, 92, 6, 7},
                                                                          {1, 8, 93, 5, 9},
                                                                          {1, 2, 94, 5, 7},
                                                                      }));
    zqa_physical_camera_id id{};
    zqa_camera_index index{};
    EXPECT_EQ(Device().getPhysicalCameraId(zqa_camera_index{2}, id), 0);
    EXPECT_EQ(id, 92);
    EXPECT_EQ(Device().TransformLogicalId2PhysicalId(5, id), 0);
    EXPECT_EQ(id, 93);
    EXPECT_EQ(Device().TransformSensorId2PhysicalId(7, id), 0);
    EXPECT_EQ(id, 92);
    EXPECT_EQ(Device().TransformLogicalId2MaskId(5, index), 0);
    EXPECT_EQ(index, 8);
    // An id without a match is no error: the call returns 0.
    ExpectAnswer(OPERATION(TransformLogicalId2MaskId(77, out)), Device(), frame, {0});
}

TEST_F(Identity, LookupsSayWhatIsMissing)
{
    const Operation id = OPERATION(TransformSensorId2PhysicalId(0, out));
    const Operation position = OPERATION(getSensorPosition(frame, out));
    const Operation name = OPERATION(getSensorName(frame, out, 40, 2));
    const Operation mask = OPERATION(mapMultiMask2Idx(1));
    // No table has been given yet. After the empty one below, the same lookups fail at a later
    // step with other messages, and the name lookup even succeeds without a name.
    ExpectAnswer(id, Device(), frame, {-1, "TransformSensorId2PhysicalId: dtmgr == nullptr is true"});
    ExpectAnswer(position, Device(), frame, {-1, "QueryFacing: capDtMgr == nullptr is true"});
    ExpectAnswer(name, Device(), frame, {-1, "dtmgr == nullptr is true"});
    ExpectAnswer(mask, Device(), frame, {255, "capability dtMgr is nullptr."});

    GiveCapabilities({});
    ExpectAnswer(id, Device(), frame, {-1, "TransformSensorId2PhysicalId: ptr == nullptr is true"});
    ExpectAnswer(position, Device(), frame, {-1, "QueryFacing: ret == false is true"});
    ExpectAnswer(name, Device(), frame, {0});
    ExpectAnswer(mask, Device(), frame, {255, "mapMultiMask2Idx() not get cameraId"});
    EXPECT_EQ(Device().getSensorPosition(frame, nullptr), -1);
    EXPECT_EQ(Device().getSensorName(frame, nullptr, 40, 2), -1);
    ExpectAnswer(OPERATION(getSensorName(frame, out, -1, 2)), Device(), frame, {-1});
}

TEST_F(Identity, PositionsCountTheBackCameraFirst)
{
    // Indexed by facing: 0 gives 1, the back camera's 1 gives 0, and 2 stays 2. The unknown 3
    // gives -1 as the position, although the call itself returns 0.
    const int positions[] = {1, 0, 2, -1};
    for (uint8_t facing = 0; facing < 4; ++facing) {
        GiveCapabilities(TableBuilder().Set(28, facing), facing);
        int position = 9;
        EXPECT_EQ(MakeDevice(-1)->getSensorPosition(nullptr, &position), 0);
        EXPECT_EQ(position, positions[facing]);
    }
}

TEST_F(Identity, TheLastCompletePairMapsAMask)
{
    // Read as pairs of mask and index: {1, 0}, {2, 1}, {1, 3}. The later pair wins for mask 1, and
    // the 4 at the end has no partner, so it maps to 255.
    GiveCapabilities(TableBuilder().SetArray<uint8_t>(0xC0010001, {1, 0, 2, 1, 1, 3, 4}));
    EXPECT_EQ(Device().mapMultiMask2Idx(1), 3);
    EXPECT_EQ(Device().mapMultiMask2Idx(2), 1);
    EXPECT_EQ(Device().mapMultiMask2Idx(4), 255);
}

TEST_F(Identity, TheInstanceIdIsTheFrames)
{
    frame->SetInstanceId(12);
    EXPECT_EQ(Device().GetInstanceId(frame), 12);
    EXPECT_EQ(Device().GetInstanceId(nullptr), -1);
}

TEST_F(Identity, ASensorNameIsReadOnceAndThenCopiedWithoutATerminator)
{
    // Cameras 1 and 33 have valid records but get no name, while 2 and 32 do. For camera 2 the
    // invalid first record is passed over, and the valid one after it wins over the last.
    GiveNameFiles({FileOf(2, "/sys/wrong", false), FileOf(1, "/sys/main"), FileOf(33, "/sys/main"),
                   FileOf(32, "/sys/main"), FileOf(2, "/sys/main"), FileOf(2, "/sys/wrong")});
    WriteFile("/sys/wrong", "xyz\n");
    WriteFile("/sys/main", "abc\n");
    EXPECT_EQ(NameOf(1, 5), ".....");
    EXPECT_EQ(NameOf(33, 5), ".....");
    // The first answer comes from the file, with the final newline turned into a zero byte that is
    // copied along.
    EXPECT_EQ(NameOf(2, 5), std::string("abc\0.", 5));
    EXPECT_TRUE(Logged("I DeviceBase: getSensorName: add cameraID(2), sensorName(abc)"));

    WriteFile("/sys/main", "new\n\n");
    // Now the kept name is used: three characters, no zero byte, and nothing of the new file
    // content.
    EXPECT_EQ(NameOf(2, 5), "abc..");
    // A kept name that does not fit is not cut. The buffer stays untouched and the call still
    // returns 0.
    EXPECT_EQ(NameOf(2, 2), "..");
    EXPECT_TRUE(Logged("W DeviceBase: getSensorName: getSensorName("));
    EXPECT_TRUE(Logged("return error"));
    // Names are kept per camera, so 32 reads the file now. Only the last of its two newlines is
    // replaced.
    EXPECT_EQ(NameOf(32, 5), std::string("new\n\0", 5));
}

TEST_F(Identity, AMissingOrEmptyNameFileIsTriedAgain)
{
    GiveNameFiles({FileOf(2, "/sys/main"), FileOf(2, "/sys/second")});
    WriteFile("/sys/second", "xyz");
    // The file of the first matching record is missing. The second record is not tried, and the
    // failure is not remembered.
    EXPECT_EQ(NameOf(2, 4), "....");
    WriteFile("/sys/main", "");
    // An empty file is an error, unlike a missing one, but it is not remembered either.
    EXPECT_EQ(NameOf(2, 4, -1), "....");
    WriteFile("/sys/main", "ab");
    EXPECT_EQ(NameOf(2, 4), "ab..");
    EXPECT_TRUE(Logged("sensorName(ab)"));
}

TEST_F(Identity, AFullPathFieldAndAFullBufferAreNotReadBeyond)
{
    // The path fills all 40 bytes, and the next record follows at once with its valid word.
    // Reading on to a zero byte would add to the path and miss the file.
    const std::string path = "/" + std::string(39, 'p');
    GiveNameFiles({FileOf(2, path), FileOf(3, "/other")});
    WriteFile(path, "abcdefgh\n");
    // On the first read a name too long for the buffer is cut to its length, here four characters.
    EXPECT_EQ(NameOf(2, 4), "abcd");
}

TEST_F(Identity, ThreadsMayAskForANameAtOnce)
{
    GiveNameFiles({FileOf(2, "/sys/main")});
    WriteFile("/sys/main", "abc");
    // Called once before the threads start, so that whatever its first call sets up is done by one
    // thread.
    Device();
    std::vector<std::thread> threads(4);
    for (auto& thread : threads) {
        thread = std::thread([this] { EXPECT_EQ(NameOf(2, 3), "abc"); });
    }
    // The threads use the fixture, so all must end before the test returns.
    for (auto& thread : threads) {
        thread.join();
    }
}

}  // namespace
}  // namespace Testing
