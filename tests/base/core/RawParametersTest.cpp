/*
 * Checks how the device reads raw image parameters from a frame: bit widths, the Bayer pattern,
 * black and white levels, and digital gain. A test first puts tags, frame fields or capability
 * tables in place, then asks the device and compares the return value as well as the output.
 * Several outputs start from a marker value, so that a write on a failing path or past the end
 * shows. What is set on the shared frame stays in force until it is changed, so the order of the
 * checks within a test matters.
 */
#include <array>
#include <numeric>

#include "framework/TableIds.h"
#include "framework/records/Cameras.h"
#include "host/hal/FrameMaker.h"
#include "host/system/Phone.h"
#include "tests/support/DeviceTest.h"

namespace {

using namespace Kiv;
using namespace Testing;
using testing::ElementsAre;

class RawParameters : public DeviceTest {
protected:
    static void GiveArrangement(uint8_t arrangement, int32_t cameraId)
    {
        GiveCapabilities(Host::TableBuilder().Set(CapabilityId::kBayerArrangement, arrangement), cameraId);
    }

    // Of camera index 1, which is the physical camera `cameraId`. Empty when the query fails.
    std::optional<int> PatternOf(uint32_t cameraId, uint32_t filterArray = 0, int32_t key = 0)
    {
        const auto request = std::make_shared<Host::Hal::Request>(1, 0, 2);
        request->Set(Host::Hal::CaptureTag("SensorColorFilterArr"), key, {.camera = 1});
        // The query asks for index 1, so the 99 at index 0 would show up as a failed lookup if the
        // wrong physical camera were taken.
        const auto source = Host::Hal::MakeFrame(request, {}, {99, cameraId});
        source->SetColorFilterArrayType(filterArray);
        // No expected code is -7, so it tells whether the query wrote anything. The check below
        // ties the two together: 0 goes with a written code and -1 with an untouched one.
        int code = -7;
        const int result = Device().getBayerPattern(source.get(), &code, 1);
        EXPECT_EQ(result, code == -7 ? -1 : 0);
        return result == 0 ? std::optional(code) : std::nullopt;
    }
};

TEST_F(RawParameters, PlainValuesAreCopiedFromTheirTags)
{
    // A tag value of 8 is copied as it stands. The lower bound of ten bits applies to the frame's
    // own depth, which stands in when the tag is absent.
    ExpectCopies(&DeviceBase::getRawBitWidth, "unpackRaw16Bpp", 8);
    ExpectCopies(&DeviceBase::GetSensorRawBitWidth, "RdiRawBpp", 14);
    ExpectCopies(&DeviceBase::GetDGain, {"com.qti.sensorbps", "gain"}, 1.25F);

    frame->SetColorFilterArrayType(2);
    frame->SetSensorModeIndex(7);
    int type = 0;
    int index = 0;
    EXPECT_EQ(Device().GetColorFilterArrayType(frame, &type), 0);
    EXPECT_EQ(Device().GetSensorModeIndex(frame, &index), 0);
    EXPECT_EQ(type, 2);
    EXPECT_EQ(index, 7);
}

TEST_F(RawParameters, SurviveANullFrameAnEmptyTableAndEmptyMetadata)
{
    // The three responses given to Sweep are in the order of the test's name: null frame, table
    // without functions, metadata without tags.
    const Response guard{-1, "frame == nullptr is true, return -1!"};
    const Response noResolver{-1, "() GetTagEnum is nullptr!"};
    const Response noLevels{-1, "getBlackLevel black_level is nullptr."};
    const Response noWhite{-1, "white_Level is nullptr."};
    const Response defaultWidth{-1, "BitWidth() bppValue ptr is nullptr, use default rawWidth", true};
    const Response ofTheFrame{0, nullptr, true};

    Sweep(OPERATION(getBayerPattern(frame, out, 0)), {guard,
                                                      {-1, "m_customEntry.GetTagEnum == nullptr"},
                                                      {-1, "getBayerPattern(), ColorFilterArr is NULL!"}});
    // These two getters read the frame object itself, so they need neither the resolver nor any
    // metadata.
    Sweep(OPERATION(GetColorFilterArrayType(frame, out)), {guard, ofTheFrame, ofTheFrame});
    Sweep(OPERATION(GetSensorModeIndex(frame, out)), {guard, ofTheFrame, ofTheFrame});
    Sweep(OPERATION(getRawBitWidth(frame, out)), {guard, noResolver, defaultWidth});
    Sweep(OPERATION(GetSensorRawBitWidth(frame, out)), {guard, noResolver, defaultWidth});
    // Both overloads answer a missing resolver as they do a missing tag, whereas
    // GetAutoHdrBlackLevel tells the two apart.
    Sweep(OPERATION(getBlackLevel(frame, &out.As<int16_t>(), 4, 0)), {guard, noLevels, noLevels});
    Sweep(OPERATION(getBlackLevel(frame, &out.As<float>(), 4, 0)), {guard, noLevels, noLevels});
    Sweep(OPERATION(GetAutoHdrBlackLevel(frame, &out.As<float>(), 4, 0, 0)),
          {guard, noResolver, {-1, "GetAutoHdrBlackLevel AutoHdrBlackLevel is nullptr."}});
    Sweep(OPERATION(GetAutoHdrBlackLevel(frame, &out.As<int16_t>(), 4, 0, 0)),
          {guard, noResolver, {-1, "ret != 0 is true"}});
    Sweep(OPERATION(GetWhiteLevel(frame, out, 1, 0)), {guard, noWhite, noWhite});
    Sweep(OPERATION(GetDGain(frame, out)),
          {guard, {-1, "GetDGain()  getTagEnum is NULL frame !"}, {-1, "ISPDigitalGain == nullptr is true"}});
    Sweep(OPERATION(GainNeedCorrection(frame)), {{false}, {false, "GetTagEnum is nullptr!"}, {false}});
}

TEST_F(RawParameters, RefuseANullOutput)
{
    // Absent metadata is itself a reason for getBayerPattern to fail, so the tag is set to leave
    // the null output as the reason.
    frame.Set("SensorColorFilterArr", 0);
    // GetAutoHdrBlackLevel also refuses a count of zero, with the message for a null output.
    // getBlackLevel differs: it accepts a count of -1 and copies nothing.
    const std::pair<Operation, const char*> cases[] = {
        {OPERATION(getBayerPattern(frame, nullptr, 0)), "patter == nullptr"},
        {OPERATION(GetColorFilterArrayType(frame, nullptr)), "cfaType == nullptr"},
        {OPERATION(GetSensorModeIndex(frame, nullptr)), "smi == nullptr"},
        {OPERATION(getRawBitWidth(frame, nullptr)), "bitWidth == nullptr"},
        {OPERATION(getBlackLevel(frame, static_cast<float*>(nullptr), 4, 0)), "blacklevel == nullptr"},
        {OPERATION(GetAutoHdrBlackLevel(frame, static_cast<int16_t*>(nullptr), 4, 0, 0)),
         "blacklevel == nullptr"},
        {OPERATION(GetAutoHdrBlackLevel(frame, &out.As<int16_t>(), 0, 0, 0)), "blacklevel == nullptr"},
        {OPERATION(GetWhiteLevel(frame, nullptr, 1, 0)), "whiteLevel == nullptr"},
        {OPERATION(GetDGain(frame, nullptr)), "dgain == nullptr"},
    };
    for (const auto& [operation, guard] : cases) {
        ExpectAnswer(operation, Device(), frame, {-1, guard});
    }
}

TEST_F(RawParameters, ThePatternComesFromThePhysicalCameraOrTheFilterArray)
{
    // Cameras 1 to 5 get arrangements 0 to 4. The last of these has no pattern, so camera 5 serves
    // as a failing case below.
    for (uint8_t arrangement = 0; arrangement <= 4; ++arrangement) {
        GiveArrangement(arrangement, arrangement + 1);
    }
    // Camera 6 has a table that lacks the arrangement, and camera 7 has no table, which gives two
    // further ways to fail.
    GiveCapabilities(Host::TableBuilder().Set(CapabilityId::kLensFacing, uint8_t{1}), 6);

    // The row is the filter array type. Row 0 is indexed by the camera's arrangement, rows 1 and 2
    // by the tag's value, where 4 is out of range and yields 0.
    const int codes[3][5] = {{1, 0, 3, 2}, {7, 8, 5, 6, 0}, {12, 13, 10, 11, 0}};
    // The tag's value runs against the arrangement to show that type 0 ignores it: camera 2 has
    // arrangement 1 and value 2, and the answer is 0, not 3.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(PatternOf(i + 1, 0, 3 - i), codes[0][i]);
    }
    for (int key = 0; key < 5; ++key) {
        EXPECT_EQ(PatternOf(1, 1, key), codes[1][key]);
        EXPECT_EQ(PatternOf(1, 2, key), codes[2][key]);
    }
    // A negative value yields 0, like one that is too large. An unknown type such as 3 falls back
    // on the arrangement: camera 1 answers 1, although value 2 would mean 5 under type 1 and 10
    // under type 2.
    EXPECT_EQ(PatternOf(1, 2, -1), 0);
    EXPECT_EQ(PatternOf(1, 3, 2), 1);

    // Type 1 with value 0 would give 7 from the tag alone. The query still fails, so the camera's
    // arrangement has to be found and valid even where the filter array decides.
    for (const auto& [cameraId, line] :
         {std::pair{5, "unknow bayer pattern"}, {6, "ret == false"}, {7, "dtmgr == nullptr"}}) {
        EXPECT_EQ(PatternOf(cameraId, 1), std::nullopt);
        EXPECT_TRUE(Logged(line));
    }
}

TEST_F(RawParameters, TheBitWidthFallsBackOnTheFrameFromTenBitsOn)
{
    // No tag is set, so the frame's depth is used if it is at least 10. At 9 the call fails but
    // still writes the default of 10, so the output changes in spite of the -1.
    for (const auto& [frameBits, result, expected] : {std::tuple{12, 0, 12}, {10, 0, 10}, {9, -1, 10}}) {
        frame->SetBpp(frameBits);
        int bits = 0;
        EXPECT_EQ(Device().getRawBitWidth(frame, &bits), result);
        EXPECT_EQ(bits, expected);
    }
}

TEST_F(RawParameters, LevelsAreCopiedAsFarAsBothTheCountAndTheValueGo)
{
    // As 16-bit integers, 63.9 and -1.9 lose their fractions towards zero, 65600 wraps to 65600 -
    // 65536 = 64, and 1e20 ends up as -1.
    frame.Set(AndroidTag::kDynamicBlackLevel, std::array{63.9F, -1.9F, 65600.0F, 1e20F}, {.camera = 1});
    frame.Set(AndroidTag::kDynamicWhiteLevel, 4095);

    // The fifth element must keep its 7: a count of 99 is cut to the four values that the tag
    // holds. A negative count succeeds without writing.
    std::array<int16_t, 5> whole{7, 7, 7, 7, 7};
    EXPECT_EQ(Device().getBlackLevel(frame, whole.data(), -1, 1), 0);
    EXPECT_THAT(whole, testing::Each(7));
    EXPECT_EQ(Device().getBlackLevel(frame, whole.data(), 99, 1), 0);
    EXPECT_THAT(whole, ElementsAre(63, -1, 64, -1, 7));

    std::array<float, 3> exact{};
    EXPECT_EQ(Device().getBlackLevel(frame, exact.data(), 2, 1), 0);
    EXPECT_THAT(exact, ElementsAre(63.9F, -1.9F, 0));

    // The tag holds one value, so a count of 2 fills the first element and leaves the second at 0.
    std::array<int, 2> white{};
    EXPECT_EQ(Device().GetWhiteLevel(frame, white.data(), 0, 1), 0);
    EXPECT_THAT(white, ElementsAre(0, 0));
    EXPECT_EQ(Device().GetWhiteLevel(frame, white.data(), 2, 1), 0);
    EXPECT_THAT(white, ElementsAre(4095, 0));
}

TEST_F(RawParameters, AutoHdrLevelsGoByExposureType)
{
    // Level i is i + 0.5, so a result reveals its place in the tag and whether the fraction was
    // dropped.
    std::array<float, 16> levels{};
    std::iota(levels.begin(), levels.end(), 0.5F);
    frame.Set("autoHdrBlackLevel", levels, {.camera = 2});

    // The sixteen levels form groups of four. Type 1 starts at 4 and type 3 at 12, while 0, 2 and
    // 4 use the first group. A count of 5 still writes four values, so the fifth element keeps its
    // start value.
    for (const auto& [type, first] : {std::pair{0, 0}, {1, 4}, {2, 0}, {3, 12}, {4, 0}}) {
        std::array<float, 5> exact{};
        std::array<int16_t, 5> whole{0, 0, 0, 0, -7};
        EXPECT_EQ(Device().GetAutoHdrBlackLevel(frame, exact.data(), 5, 2, type), 0);
        EXPECT_EQ(Device().GetAutoHdrBlackLevel(frame, whole.data(), 5, 2, type), 0);
        EXPECT_THAT(exact, ElementsAre(first + 0.5F, first + 1.5F, first + 2.5F, first + 3.5F, 0));
        EXPECT_THAT(whole, ElementsAre(first, first + 1, first + 2, first + 3, -7));
    }
}

TEST_F(RawParameters, GainNeedsCorrectionOnListedModulesOutsideRemosaic)
{
    // The module is recognised inside a longer name, with or without a line end: the files for 2
    // and 4 are listed modules, the one for 3 is not.
    Host::Phone::WriteFile("/names/2", "main_testmdb_v2\n");
    Host::Phone::WriteFile("/names/3", "wide_testmdc\n");
    Host::Phone::WriteFile("/names/4", "testmda");
    // The mask id leads to the name file and the logical id is what captureCameraIndex selects.
    // Index 1 thus finds mask id 4 and its file /names/4.
    const auto camera = [](int32_t maskId, int32_t logicalId) {
        return CameraRecord{.valid = 1, .index = zqa_camera_index{maskId}, .logicalId = logicalId};
    };
    GiveCapabilities(
        Host::TableBuilder()
            .SetBytes<CameraRecord>(CapabilityId::kCameraRecords, {camera(2, 5), camera(3, 0), camera(4, 1)})
            .SetBytes<SensorNameRecord>(CapabilityId::kSensorNameFiles,
                                        {{1, 2, "/names/2"}, {1, 3, "/names/3"}, {1, 4, "/names/4"}}));

    EXPECT_TRUE(Device().GainNeedCorrection(frame)) << "logical camera 5 is the default";
    EXPECT_FALSE(Device().GainNeedCorrection(frame.Set("captureCameraIndex", 0)));
    // No camera record has logical id 9, so there is no module to look up and the answer is false.
    EXPECT_FALSE(Device().GainNeedCorrection(frame.Set("captureCameraIndex", 9)));
    EXPECT_TRUE(Device().GainNeedCorrection(frame.Set("captureCameraIndex", 1)));
    // Index 1 stays selected from here on, so the changes in the answer come from the remosaic
    // mode and the filter array type alone.
    EXPECT_FALSE(Device().GainNeedCorrection(frame.Set("remosaicMode", 2)));
    EXPECT_TRUE(Device().GainNeedCorrection(frame.Set("remosaicMode", 0)));
    frame->SetColorFilterArrayType(1);
    EXPECT_FALSE(Device().GainNeedCorrection(frame));
}

}  // namespace
