#include "base/core/PreviewWindow.h"
#include "framework/records/Cameras.h"
#include "tests/support/DeviceTest.h"
#include "tests/support/Records.h"

namespace {

using namespace Testing;
using ZqCamera::PreviewGeometry;
using ZqCamera::PreviewWindow;

const TagId kOemFaces("org.quic.camera2.oemfdresults", "OEMFDResults");
constexpr uint32_t kRectangles = 0x110006;
constexpr uint32_t kScores = 0x110007;
constexpr size_t kSetSize = 9324;

// Face i has the id 1 + i, the rectangle (100 + i, 50, 20, 30), and 100 n + i in each other word n.
Bytes OemResult(int count)
{
    Bytes result = Bytes(1864).Put(0, 0x1234).Put(16, count);
    for (int i = 0; i < 10; ++i) {
        result.Put(420 + 40 * i,
                   std::array{1 + i, 100 + i, 100 + i, 50, 20, 30, 600 + i, 700 + i, 800 + i, 900 + i});
    }
    return result;
}

void PutOemFace(Bytes& set, size_t slot, int i)
{
    set.Put(4 + 60 * slot,
            std::array{1 + i, 100 + i, 50, 120 + i, 50, 100 + i, 80, 120 + i, 80, 700 + i, 100 + i});
}

void PutOemDetail(Bytes& set, size_t slot, int i)
{
    set.Put(604 + 872 * slot, std::array{1 + i, 700 + i, 600 + i, 800 + i});
}

template <typename Record>
Record* As(Bytes& bytes)
{
    return reinterpret_cast<Record*>(bytes.data());
}

class Faces : public DeviceTest {
protected:
    _zqa_algo_faceinfos* Set() { return As<_zqa_algo_faceinfos>(set); }

    Bytes set = DistinctWords(kSetSize, 1);
};

TEST_F(Faces, TheLastResultStandsInForAMissingOneButItsScoresDoNot)
{
    EXPECT_EQ(Device().getFaceInfo(frame, Set()), 0);
    EXPECT_TRUE(SameBytes(set, Bytes(kSetSize)));

    frame.Set(kOemFaces, OemResult(0x302)).Set(kScores, std::array<uint8_t, 2>{200, 90});
    Bytes bare = Bytes(kSetSize).Put(0, 2);
    for (const int i : {0, 1}) {
        PutOemFace(bare, i, i);
        PutOemDetail(bare, i, i);
    }
    EXPECT_EQ(Device().getFaceInfo(frame, Set()), 0);
    EXPECT_TRUE(SameBytes(set, Bytes(bare).Put(52, std::array{0x34, 200}).Put(112, std::array{0x34, 90})));

    const TestFrame later;
    later->SetFrameNumber(8);
    EXPECT_EQ(Device().getFaceInfo(later, Set()), 0);
    EXPECT_TRUE(SameBytes(set, bare));
    EXPECT_TRUE(Logged("D DeviceBase: getFaceInfo: pFaceROIInfo == nullptr,frameNum = 8, result = 0"));

    frame.Set(kOemFaces, OemResult(12)).Erase(kScores);
    EXPECT_EQ(Device().getFaceInfo(frame, Set()), 0);
    EXPECT_EQ(Set()->faceCount, 10);
    EXPECT_EQ(Set()->details[9].id, 10);
}

TEST_F(Faces, FaceParamsStopAtTheCallersMaximum)
{
    for (const auto& [reported, maximum, written] :
         {std::tuple{3, 2, 2}, {3, 0, 0}, {3, -1, 0}, {12, 256, 10}, {0x100, 5, 0}}) {
        frame.Set(kOemFaces, OemResult(reported));
        Bytes expected = Bytes(kSetSize).Put(0, written);
        for (int i = 0; i < written; ++i) {
            PutOemFace(expected, i, i);
        }
        EXPECT_EQ(Device().getFaceParam(frame, Set(), maximum), 0);
        EXPECT_TRUE(SameBytes(set, expected)) << reported << " faces, at most " << maximum;
    }
    EXPECT_EQ(CountLogged("D DeviceBase: getFaceParam: there is no face"), 1U);
}

TEST_F(Faces, TheMakersRectanglesLeaveTheRestOfTheSetAlone)
{
    Bytes source = Bytes(568).Put(0, std::array{11, 7777});
    Bytes expected = Bytes(set).Put(0, 10);
    std::vector<uint8_t> scores;
    for (int i = 0; i < 10; ++i) {
        source.Put(8 + 56 * i, std::array{i, 10 + i, 20 + i, 30, 40 + i, 50, 60 + i, 70 + i, 80 + i, 90});
        scores.push_back(200 + i);
        expected.Put(4 + 60 * i, std::array{i, 20 + i, 30, 40 + i, 30, 20 + i, 50, 40 + i, 50, 70 + i});
        expected.Put(52 + 60 * i, std::array{7777, 200 + i});
        expected.Put(604 + 872 * i, std::array{i, 70 + i, 80 + i, 60 + i, 10 + i});
    }
    frame.Set("veltoFaceRects", source).Set(kScores, scores);
    EXPECT_EQ(Device().GetVmFaceInfo(frame, Set()), 0);
    EXPECT_TRUE(SameBytes(set, expected));

    frame.Set("veltoFaceRects", -1);
    EXPECT_EQ(Device().GetVmFaceInfo(frame, Set()), 0);
    EXPECT_TRUE(SameBytes(set, Bytes(kSetSize)));
    EXPECT_TRUE(Logged("W DeviceBase: GetVmFaceInfo: GetVmFaceInfo, DeviceBase there is no face"));
}

TEST_F(Faces, OnlyFacesThatThePreviewShowsAreVisible)
{
    // The sensor image of camera 1 is half its array, and its window starts at 500, which is 250 in the
    // image.
    GiveCapabilities(Host::TableBuilder().SetBytes<CameraRecord>(
        0xC0070002, {{.valid = 1, .logicalId = 0, .activeArray = {3000, 2000}},
                     {.valid = 1, .logicalId = 1, .activeArray = {4000, 3000}}}));
    frame.AddBuffer({400, 300, Host::Buffers::kRawFormat});
    frame.Set("org.quic.camera.ifecropinfo", "AppliedCrop", Bytes(48).Put(32, std::array{0, 0, 2000, 1500}));
    Bytes result = OemResult(3).Put(420 + 40 + 8, 236);
    frame.Set(kOemFaces, result, {.camera = 3})
        .Set(kScores, std::array<uint8_t, 3>{70, 80, 90}, {.camera = 3});
    const Bytes before = set;
    const auto visible = [&](uint8_t camera, float fovRatio) {
        set = before;
        EXPECT_EQ(Device().GetVisibleFaceInfoInPreviewFOV(frame, Set(), camera, fovRatio), 0);
        return Set()->faceCount;
    };

    EXPECT_EQ(visible(1, 1.0F), 3);
    EXPECT_TRUE(Logged(
        "W DeviceBase: GetUserCropRegionInfo: GetUserCropRegionInfo() get com.qti.cropregions.crop_regions fail"));

    frame.Set("com.qti.cropregions", "crop_regions", std::array{0, 0, 4000, 2250});
    EXPECT_EQ(visible(2, 1.0F), 3);
    EXPECT_EQ(visible(1, 0.5F), 3);
    EXPECT_EQ(visible(1, 1.0F), 1);
    Bytes expected =
        Bytes(before).Put(0, 1).Put(4, std::array{2, 236, 50, 256, 50, 236, 80, 256, 80, 701, 101});
    PutOemDetail(expected, 0, 1);
    EXPECT_TRUE(SameBytes(set, expected.Put(52, std::array{0x34, 80})));

    frame.Set(kOemFaces, OemResult(0), {.camera = 3});
    EXPECT_EQ(visible(1, 1.0F), 0);
    EXPECT_TRUE(SameBytes(set, Bytes(kSetSize)));
}

TEST(PreviewWindow, AFaceMustShowMoreThanTenPixelsEachWay)
{
    constexpr SizeItem kArray{4000, 3000};
    const PreviewGeometry wide{kArray, kArray, {0, 0, 4000, 3000}, {4000, 3000}, {0, 0, 4000, 2250}, kArray};
    PreviewGeometry tall = wide;  // the window is (1000, 1126, 1000, 750)
    tall.userCrop = {1000, 1000, 1000, 1003};
    PreviewGeometry smallMain = tall;
    smallMain.mainActiveArray.width = 999;
    PreviewGeometry binned = wide;
    binned.sensor = {1000, 1000};
    binned.placement = {100, 200, 2000, 500};

    const struct {
        const PreviewGeometry& geometry;
        float fovRatio;
        ZqRectangle shown;
        ZqRectangle dropped;
    } cases[] = {
        // The window is (500, 0, 3000, 2250).
        {wide, 1.0F, {411, 0, 100, 11}, {410, 0, 100, 11}},
        {wide, 0.0F, {3489, 0, 100, 100}, {3490, 0, 100, 100}},
        {wide, 1.0F, {600, 2239, 11, 100}, {600, 2240, 11, 100}},
        // Widened past the array, whose edges then cut the face.
        {wide, 0.5F, {3989, 2989, 100, 100}, {3990, 2989, 100, 100}},
        {wide, 1e-30F, {-89, 0, 100, 100}, {-90, 0, 100, 100}},
        {wide, 1.0F, {600, 0, INT32_MAX, INT32_MAX}, {INT32_MAX, 0, INT32_MAX, 100}},
        {tall, 1.0F, {1500, 1037, 100, 100}, {1500, 1036, 100, 100}},
        // 1000 / 0.75 is 1333, and half of -333 rounds down, so the window starts at 833.
        {tall, 0.75F, {744, 1500, 100, 100}, {743, 1500, 100, 100}},
        {smallMain, 0.75F, {911, 1500, 100, 100}, {910, 1500, 100, 100}},
        {binned, 1.0F, {196, 0, 10, 22}, {195, 0, 10, 22}},
        {binned, 1.0F, {300, 4079, 10, 100}, {300, 4080, 10, 100}},
    };
    for (const auto& [geometry, fovRatio, shown, dropped] : cases) {
        const auto window = PreviewWindow::Of(geometry, fovRatio);
        ASSERT_TRUE(window);
        EXPECT_TRUE(window->Shows(shown)) << shown.left << ", " << shown.top;
        EXPECT_FALSE(window->Shows(dropped)) << dropped.left << ", " << dropped.top;
    }

    tall.frame.height = 0;
    EXPECT_FALSE(PreviewWindow::Of(tall, 1.0F));
}

TEST_F(Faces, PortraitSlotsTakeSixteenBytesOfEachFace)
{
    const Bytes source = DistinctWords(176, 2).Put(160, std::array{12, 5, 6, 14});
    const Bytes rectangles = DistinctWords(32, 3);
    frame.Set("veltoFacePortrait", source).Set(kRectangles, rectangles).Set(kOemFaces, Bytes(20).Put(16, 4));
    Bytes info = DistinctWords(204, 4);
    Bytes expected = Bytes(info).Put(200, 10);
    for (size_t i = 0; i < 10; ++i) {
        expected.PutBytes(20 * i, {&source[16 * i], 16});
    }

    uint32_t first = 0;
    uint32_t second = 0;
    EXPECT_EQ(Device().GetFacePortraitInfo(frame, As<fDResultForPortraitInfo>(info), &first, nullptr), 0);
    EXPECT_TRUE(SameBytes(info, expected));
    EXPECT_EQ(first, 0U);
    EXPECT_EQ(Device().GetFacePortraitInfo(frame, As<fDResultForPortraitInfo>(info), &first, &second), 0);
    EXPECT_EQ(std::pair(first, second), std::pair(5U, 6U));

    EXPECT_EQ(Device().GetFaceRectInfo(frame, As<fDResultForPortraitInfo>(info.Put(200, 2))), 0);
    expected.PutBytes(0, {&rectangles[0], 16}).PutBytes(20, {&rectangles[16], 16}).Put(200, 2);
    EXPECT_TRUE(SameBytes(info, expected));

    int count = 0;
    EXPECT_EQ(Device().GetOriginalFaceCount(frame, count), 0);
    EXPECT_EQ(count, 14);
    EXPECT_EQ(Device().getFaceCount(frame, count), 0);
    EXPECT_EQ(count, 4);
}

TEST_F(Faces, AnglesAreWrittenForAsManyFacesAsThereAre)
{
    for (const auto& [reported, written] : {std::pair{2, 2}, {11, 10}, {-3, 0}}) {
        const Bytes eulerSource = DistinctWords(124, 2).Put(120, reported);
        const Bytes rollSource = DistinctWords(44, 3).Put(40, reported);
        frame.Set("veltoFaceEulerAngles", eulerSource).Set("veltoFaceRolls", rollSource);

        Bytes euler(124);
        Bytes rolls(44);
        EXPECT_EQ(Device().GetFaceEulerAngles(frame, As<eulerAnglesInfoResult>(euler)), 0);
        EXPECT_EQ(Device().GetFaceFaceRolls(frame, As<faceRollsInfoResult>(rolls)), 0);
        const size_t faces = written;
        EXPECT_TRUE(
            SameBytes(euler, Bytes(124).PutBytes(0, {eulerSource.data(), 12 * faces}).Put(120, written)));
        EXPECT_TRUE(SameBytes(rolls, Bytes(44).PutBytes(0, {rollSource.data(), 4 * faces}).Put(40, written)));
    }
}

TEST_F(Faces, TheMaskResultIsPublishedWhole)
{
    Bytes mask = DistinctWords(1025, 2);
    EXPECT_EQ(Device().SetVmFaceMaskResult(nullptr, *As<FaceMaskIppResult>(mask)), -1);
    EXPECT_EQ(Device().SetVmFaceMaskResult(frame, *As<FaceMaskIppResult>(mask)), 0);
    EXPECT_TRUE(SameBytes(frame.LastWrite(0x50000030, kRealtime).value().bytes, mask));
}

TEST_F(Faces, EachQuerySaysWhatItLacks)
{
    constexpr Response kNoFrame{-1, "()  frame is NULL frame !"};
    constexpr Response kNoResolver{-1, "()  getTagEnum is NULL frame !"};
    constexpr Response kNeither{-1, "()  frame or getTagEnum is NULL frame !"};
    constexpr Response kNoRectangles{-1, "GetFaceRectInfo() faceRect  is NULL!"};
    Sweep(OPERATION(getFaceCount(frame, out)),
          {{-1, "frame == nullptr"}, kNoResolver, {-1, "pFaceROIInfo == nullptr is true"}});
    Sweep(OPERATION(getFaceInfo(frame, out)), {kNoFrame, kNoResolver, {0, "pFaceROIInfo == nullptr,", true}});
    Sweep(OPERATION(getFaceParam(frame, out, 1)),
          {{-1, kNoFrame.logged, true},
           {-1, kNoResolver.logged, true},
           {-1, "D DeviceBase: getFaceParam: pFaceROIInfo == nullptr", true}});
    Sweep(OPERATION(GetVmFaceInfo(frame, out)), {kNoFrame, kNoResolver});
    Sweep(OPERATION(GetVisibleFaceInfoInPreviewFOV(frame, out, 0, 1.0F)), {kNeither, kNeither});
    Sweep(OPERATION(GetOriginalFaceCount(frame, out)),
          {kNoFrame,
           kNoResolver,
           {-1, "E DeviceBase: GetOriginalFaceCount: pPortraitInfo is nullptr, return."}});
    Sweep(OPERATION(GetFacePortraitInfo(frame, out, out, out)), {kNoFrame, kNoResolver});
    Sweep(OPERATION(GetFaceRectInfo(frame, out)),
          {{-1, "()  frame  is NULL frame !"}, kNoRectangles, kNoRectangles});
    Sweep(OPERATION(GetFaceEulerAngles(frame, out)),
          {{}, kNoResolver, {-1, "get euler angle failed. return."}});
    Sweep(OPERATION(GetFaceFaceRolls(frame, out)), {{}, kNoResolver, {-1, "get faceroll failed. return."}});

    ForgetHistory();
    EXPECT_THAT((std::array{
                    Device().getFaceInfo(frame, nullptr),
                    Device().getFaceParam(frame, nullptr, 1),
                    Device().GetVmFaceInfo(frame, nullptr),
                    Device().GetVisibleFaceInfoInPreviewFOV(frame, nullptr, 0, 1.0F),
                    Device().GetFacePortraitInfo(frame, nullptr, nullptr, nullptr),
                    Device().GetFaceRectInfo(frame, nullptr),
                    Device().GetFaceEulerAngles(frame, nullptr),
                    Device().GetFaceFaceRolls(frame, nullptr),
                }),
                testing::Each(-1));
    EXPECT_EQ(CountLogged("== nullptr is true, return -1!"), 8U);
}

}  // namespace
