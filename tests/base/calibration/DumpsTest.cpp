#include <array>
#include <cfloat>
#include <cmath>
#include <fstream>
#include <numeric>

#include "base/calibration/CameraParas.h"
#include "tests/base/calibration/CalibrationTest.h"

namespace Testing {
namespace {

std::string Expected(const std::string& name)
{
    std::ifstream file(KIV_TESTS_DIR "/base/calibration/expected/" + name);
    EXPECT_TRUE(file) << name;
    return {std::istreambuf_iterator<char>(file), {}};
}

const char* Characters(const Bytes& bytes)
{
    return reinterpret_cast<const char*>(bytes.data());
}

Bytes Resized(const Bytes& bytes, size_t size)
{
    return Bytes(size).PutBytes(0, {bytes.data(), std::min(size, bytes.size())});
}

// Where the two cameras of record 0 start in layouts 1 and 2.
constexpr size_t kLeft = 15;
constexpr size_t kRight = 2477;

// Every byte that is not set is 0xFF, which makes any float read by mistake a NaN.
Bytes Otp(uint8_t layout)
{
    constexpr float kLeftLens[] = {3001.5, 3002.25, 2000.125, 1500.75, 0.125, -0.25, 0.0625, -0.03125, 0.5};
    constexpr float kRightLens[] = {1601.5, 1602.25, 1000.125, 750.75, 0.375, -0.75, 0.1875, -0.09375, 1.5};
    constexpr float kRotationAndShift[] = {0.25, -0.5, 0.75, -12.5, 1.25, 2.5};
    constexpr uint8_t kDistance = 200;

    Bytes otp(10000);
    std::fill(otp.begin(), otp.end(), 0xFF);
    otp.Put(1, uint8_t{1}).Put(3, layout);
    if (layout == 0) {
        return otp.Put(4, kDistance).Put(5, kLeftLens).Put(90, kRightLens).Put(175, kRotationAndShift);
    }
    otp.Put(6, 4000).Put(10, 3000).Put(14, kDistance);
    otp.Put(kLeft, kLeftLens).Put(kRight, kRightLens).Put(4939, kRotationAndShift);
    otp.Put(kLeft + 44, 1).Put(kLeft + 48, std::array{0, 0, 1, 1, 1, 1});
    otp.Put(kRight + 44, 8).Put(kRight + 48, std::array{6526, 99, 6527, 100, 6527, 100});
    if (layout == 1) {
        for (const size_t camera : {kLeft, kRight}) {
            // 4 and 7 knots, and grids of 3 by 5.
            otp.Put(camera + 80, std::array<float, 4>{}).Put(camera + 97, std::array<uint8_t, 4>{1, 2, 3, 4});
            otp.Put(camera + 101, std::array<float, 4>{}).Put(camera + 201, std::array<float, 7>{});
            otp.Put(camera + 301, std::array<float, 15>{}).Put(camera + 1381, std::array<float, 15>{});
        }
    }
    return otp;
}

Bytes SealedAt(Bytes otp, size_t offset)
{
    otp[offset] = std::accumulate(otp.begin(), otp.begin() + offset, 0) % 255 + 1;
    return otp;
}

Bytes Sealed(const Bytes& otp)
{
    return SealedAt(otp, otp[3] == 0 ? 599 : 9917);
}

Bytes WithTwoRecords(Bytes otp)
{
    const size_t first = otp[3] == 0 ? 4 : 14;
    const size_t size = otp[3] == 0 ? 196 : 4950;
    std::copy_n(otp.begin() + first, size, otp.begin() + first + size);
    return otp.Put(1, uint8_t{2}).Put(first + size + 1, 7.0F);
}

Bytes StRecord()
{
    Bytes record = DistinctWords(424, 0x55);
    record.Put(16, -70000)
        .Put(20, std::array<int16_t, 2>{-11, -12})
        .Put(28, std::array<int16_t, 2>{-13, -14});
    record.Put(64, uint8_t{201}).Put(68, -5).Put(72, std::array<uint8_t, 3>{202, 203, 204});
    for (int i = 0; i < 12; ++i) {
        record.Put(76 + 4 * i, i < 11 ? 100001 + i : -100012);
    }
    record.Put(124, uint16_t{40001}).Put(126, std::array<uint8_t, 2>{205, 206});
    record.Put(128, std::array<uint16_t, 3>{40002, 40003, 40004});
    record.Put(372, std::array<int16_t, 6>{-21, 22, -23, 24, -25, 26});
    record.Put(384, std::array{200001, 200002, 200003, 200004, 200005, -200006});
    return record.Put(408, std::array<uint32_t, 4>{0xDEADBEEF, 0x1A, 0, 0x80000001});
}

Bytes AmsRecord()
{
    Bytes record(1296);
    for (int i = 0; i < 36; ++i) {
        record[1168 + i] = 255 - i;
    }
    for (int i = 0; i < 32; ++i) {
        record[224 + i] = 150 - i;
        record[312 + i] = 50 - i;
    }
    return record.Put(1104, 0xC0FFEE01);
}

Bytes OisRecord()
{
    return Bytes(26)
        .PutBytes(0, {"OT-v21", 6})
        .Put(6, std::array{-1, 20, -300})
        .Put(18, std::array{8000U, 4000000001U});
}

class Dumps : public CalibrationTest {
protected:
    // The text of a valid OTP. The result has to agree.
    static std::optional<std::string> HdcText(const Bytes& otp)
    {
        std::filesystem::remove(PathOf("hdcCalibData7.txt"));
        ForgetHistory();
        const int result = CameraParas::ParaseHdcData(static_cast<int>(otp.size()), Characters(otp), 7);
        auto text = Dumped("hdcCalibData7.txt");
        EXPECT_EQ(result, text ? 0 : -3);
        return text;
    }

    // Slots 1 and 3 are blank.
    static void StoreHdcImage()
    {
        Bytes image(50200);
        for (uint8_t layout = 0; layout < 3; ++layout) {
            image.PutBytes(layout * 2 * 10040 + 40, {Sealed(Otp(layout)).data(), 10000});
        }
        Partition().Set(kHdc, image);
    }

    static bool DumpedRaw(const std::string& name, int id)
    {
        const auto record = Partition().Get(id);
        return Dumped(name) == std::string(record.begin(), record.end());
    }
};

TEST_F(Dumps, EveryRecordIsDumpedRawAndAsText)
{
    StoreHdcImage();
    Partition().Set(kOis, Resized(OisRecord(), 40));
    Loader();
    // The laser record is reloaded for the dump, and the OIS record is not.
    Partition().Set(kLaser, StRecord());
    ForgetHistory();
    Device().dumpCalibDataFromOEMInfo();

    EXPECT_TRUE(DumpedRaw("hdcCalibData", kHdc));
    EXPECT_TRUE(DumpedRaw("laserCalibData", kLaser));
    EXPECT_TRUE(DumpedRaw("oisCalibData", kOis));
    EXPECT_EQ(Dumped("hdcCalibData0.txt"), Expected("hdc_layout0.txt"));
    EXPECT_EQ(Dumped("hdcCalibData1.txt"), std::nullopt);
    EXPECT_EQ(Dumped("hdcCalibData2.txt"), Expected("hdc_layout1.txt"));
    EXPECT_EQ(Dumped("hdcCalibData4.txt"), Expected("hdc_layout2.txt"));
    EXPECT_EQ(Dumped("laserCalibData.txt"), Expected("laser_st.txt"));
    EXPECT_EQ(Dumped("oisCalibData.txt"), Expected("ois.txt"));
    EXPECT_THAT(Calls("OemInfo.info(204"), testing::IsEmpty());
    EXPECT_FALSE(Logged("nan value"));
}

TEST_F(Dumps, OneRecordOrFileThatFailsDoesNotStopTheOthers)
{
    Partition().Set(kHdc, Bytes(50199));
    Partition().Set(kLaser, AmsRecord());
    Partition().Set(kOis, OisRecord());
    MakeUnwritable("laserCalibData");
    Device().dumpCalibDataFromOEMInfo();

    EXPECT_EQ(Dumped("hdcCalibData"), std::nullopt);
    EXPECT_TRUE(
        Logged("E DeviceBase: dumpCalibDataFromOEMInfo: dumpCalibDataFromOEMInfo readHdcData failed, ret:0"));
    EXPECT_TRUE(Logged("saveBuffToFile() Can't Open file: data/vendor/camera/laserCalibData"));
    EXPECT_EQ(Dumped("laserCalibData.txt"), Expected("laser_ams.txt"));
    EXPECT_EQ(Dumped("oisCalibData.txt"), Expected("ois.txt"));
}

TEST_F(Dumps, TheHdcDumpSaysWhetherTheImageWasSaved)
{
    EXPECT_EQ(Device().DumpHdcOemInfo(), -1);
    Partition().Set(kHdc, Bytes(50201));
    EXPECT_EQ(Device().DumpHdcOemInfo(), -1);
    EXPECT_EQ(CountLogged("HDCLog read hdc calib data error! ret =0"), 2U);

    StoreHdcImage();
    std::filesystem::create_symlink("/dev/full", PathOf("hdcCalibData"));
    EXPECT_EQ(Device().DumpHdcOemInfo(), -1);
    EXPECT_TRUE(Logged("write buffer failed: size=50200, real=0"));
    EXPECT_EQ(Dumped("hdcCalibData0.txt"), std::nullopt);

    std::filesystem::remove(PathOf("hdcCalibData"));
    EXPECT_EQ(Device().DumpHdcOemInfo(), 0);
    EXPECT_TRUE(DumpedRaw("hdcCalibData", kHdc));
    EXPECT_EQ(Dumped("hdcCalibData4.txt"), Expected("hdc_layout2.txt"));
}

TEST_F(Dumps, TheLengthOfAnOtpDecidesWhichChecksumCounts)
{
    const Bytes shortSum = SealedAt(Otp(2), 4967).Put(9917, uint8_t{0});
    EXPECT_TRUE(HdcText(shortSum));
    EXPECT_TRUE(HdcText(Resized(shortSum, 4968)));
    EXPECT_FALSE(HdcText(Resized(shortSum, 4967)));
    EXPECT_TRUE(Logged("E -: PCP_IsValidOTP: PCP_IsValidOTP: Check otp buffer length failed"));

    const Bytes longSum = Sealed(Otp(2).Put(4967, uint8_t{0}));
    EXPECT_TRUE(HdcText(Resized(longSum, 9918)));
    EXPECT_FALSE(HdcText(Resized(longSum, 9917)));
    EXPECT_TRUE(Logged("Check otp buffer failed"));
    EXPECT_FALSE(HdcText(Bytes(longSum).Put(9916, uint8_t{1})));
    EXPECT_FALSE(Logged("Check otp buffer failed"));
    EXPECT_TRUE(Logged("invalid otp"));

    EXPECT_TRUE(HdcText(Resized(Sealed(Otp(0)), 600)));
    EXPECT_FALSE(HdcText(Resized(Sealed(Otp(0)), 599)));
    EXPECT_FALSE(HdcText(Sealed(Otp(0)).Put(598, uint8_t{1})));

    // Sums of 254 and 255.
    EXPECT_TRUE(HdcText(Bytes(600).Put(0, uint8_t{253}).Put(1, uint8_t{1}).Put(599, uint8_t{255})));
    EXPECT_TRUE(HdcText(Bytes(600).Put(0, uint8_t{254}).Put(1, uint8_t{1}).Put(599, uint8_t{1})));

    EXPECT_EQ(CameraParas::ParaseHdcData(10000, nullptr, 0), -3);
    EXPECT_EQ(CameraParas::ParaseHdcData(-1, Characters(shortSum), 0), -3);
}

TEST_F(Dumps, AHeaderThatPromisesTooMuchIsInvalid)
{
    const auto spline = [](size_t camera, std::array<uint8_t, 4> dimensions) {
        return Otp(1).Put(camera + 97, dimensions);
    };
    const auto blank = [](uint8_t records) { return Bytes(10000).Put(1, records); };
    const struct {
        const char* what;
        Bytes otp;
        bool valid;
    } cases[] = {
        {"no record", blank(0), false},
        {"51 short records", blank(51), true},
        {"52 short records", blank(52), false},
        {"3 long records", WithTwoRecords(Otp(2)).Put(1, uint8_t{3}), false},
        {"layout 3", Otp(3), false},
        {"an empty left spline", spline(kLeft, {1, 1, 0, 1}), false},
        {"an empty right spline", spline(kRight, {1, 0, 1, 1}), false},
        {"full first knots", spline(kLeft, {1, 1, 24, 1}), true},
        {"too many first knots", spline(kLeft, {1, 1, 25, 1}), false},
        {"full second knots", spline(kRight, {1, 12, 1, 2}), true},
        {"too many second knots", spline(kRight, {1, 12, 1, 3}), false},
        {"a full grid", spline(kLeft, {1, 1, 15, 18}), true},
        {"a grid of 272", spline(kLeft, {1, 1, 16, 17}), false},
    };
    for (const auto& [what, otp, valid] : cases) {
        EXPECT_EQ(HdcText(Sealed(otp)).has_value(), valid) << what;
        EXPECT_EQ(CountLogged("invalid headInfo"), valid ? 0U : 1U) << what;
    }
}

TEST_F(Dumps, ANanSpoilsAnOtpOnlyOutsideItsDistortionTables)
{
    for (uint8_t layout = 0; layout < 3; ++layout) {
        Bytes otp = WithTwoRecords(Otp(layout));
        EXPECT_EQ(HdcText(Sealed(otp)), Expected("hdc_layout" + std::to_string(layout) + ".txt"));
        // The last shift of the second record.
        EXPECT_FALSE(HdcText(Sealed(otp.Put(layout == 0 ? 391 : 9909, NAN))));
        EXPECT_TRUE(Logged("intrinsic param has nan value"));
    }
    // The last value of each table.
    for (const size_t offset : {kLeft + 92, kLeft + 113, kRight + 225, kRight + 357, kRight + 1437}) {
        EXPECT_EQ(HdcText(Sealed(Otp(1).Put(offset, NAN))), Expected("hdc_layout1.txt"));
        EXPECT_TRUE(Logged("distortion param has nan value")) << offset;
    }
}

TEST_F(Dumps, ABadSensorIdOrRegionClearsBothSensorLines)
{
    const std::pair<size_t, int> cases[] = {
        {kLeft + 44, 0},     {kRight + 44, 9},        {kLeft + 48, -1}, {kRight + 48, 6527},
        {kRight + 52, 100},  {kRight + 56, 6528},     {kLeft + 56, 0},  {kRight + 60, 101},
        {kRight + 64, 6528}, {kLeft + 68, INT32_MIN},
    };
    for (const auto& [offset, value] : cases) {
        EXPECT_EQ(HdcText(Sealed(Otp(1).Put(offset, value))), Expected("hdc_layout2.txt")) << offset;
    }
}

TEST_F(Dumps, TheLargestFloatsStillGiveAllLines)
{
    Bytes otp = Otp(2).Put(6, INT32_MIN).Put(10, INT32_MIN);
    for (size_t i = 0; i < 9; ++i) {
        otp.Put(kLeft + 4 * i, -FLT_MAX).Put(kRight + 4 * i, -FLT_MAX).Put(4939 + 4 * (i % 6), -FLT_MAX);
    }
    const std::string text = HdcText(Sealed(otp)).value();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 38);
    EXPECT_THAT(text, testing::EndsWith("38. shift[2] = -340282346638528859811704183484516925440.000000\n"));
}

TEST_F(Dumps, TheLengthOfALaserRecordTellsItsKind)
{
    const auto textOf = [](const Bytes& record) {
        std::filesystem::remove(PathOf("laserCalibData.txt"));
        const int result = CameraParas::ParaseLaserData(static_cast<int>(record.size()), Characters(record));
        EXPECT_EQ(result, Dumped("laserCalibData.txt") ? 0 : -1);
        return Dumped("laserCalibData.txt");
    };
    EXPECT_EQ(textOf(Resized(StRecord(), 423)), std::nullopt);
    EXPECT_EQ(textOf(Resized(StRecord(), 1295)), Expected("laser_st.txt"));
    EXPECT_EQ(textOf(Resized(AmsRecord(), 2000)), Expected("laser_ams.txt"));
    EXPECT_EQ(CameraParas::ParaseLaserData(424, nullptr), -1);
}

TEST_F(Dumps, OnlyTheOisParserFailsForAFileThatCannotBeOpened)
{
    EXPECT_EQ(CameraParas::ParaseOisData(25, Characters(Resized(OisRecord(), 25))), -1);
    EXPECT_EQ(CameraParas::ParaseOisData(26, nullptr), -1);
    EXPECT_EQ(Dumped("oisCalibData.txt"), std::nullopt);
    EXPECT_EQ(CameraParas::ParaseOisData(26, Characters(OisRecord())), 0);

    std::filesystem::remove_all(PathOf(""));
    EXPECT_EQ(CameraParas::ParaseOisData(26, Characters(OisRecord())), -1);
    EXPECT_EQ(CameraParas::ParaseLaserData(424, Characters(StRecord())), 0);
    EXPECT_EQ(CameraParas::ParaseHdcData(10000, Characters(Sealed(Otp(0))), 0), 0);
    EXPECT_EQ(CountLogged("write_file open file failed for write error"), 3U);
}

}  // namespace
}  // namespace Testing
