#include "framework/records/Exposure.h"

#include <array>
#include <limits>

#include "framework/records/Cameras.h"
#include "host/system/Phone.h"
#include "tests/support/DeviceTest.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using Ratios = std::array<float, 2>;

constexpr uint32_t kSensitivity = 0xE0002;
constexpr uint32_t kExposureTime = 0xE0000;
constexpr uint32_t kAecFrameInfo = 0x30000001;

class ExposureTest : public DeviceTest {
protected:
    // The ten words of the record.
    std::array<int32_t, 10> AeCoff(DeviceBase& device, int result = 0)
    {
        Output out;
        EXPECT_EQ(device.getAeCoff(frame, out), result);
        EXPECT_EQ(out.WrittenBytes(), 40U);
        return out.As<std::array<int32_t, 10>>();
    }
};

TEST_F(ExposureTest, WritesGoToTheCameraAndExposureAskedFor)
{
    constexpr Place kPlace = {.camera = 2, .selector = 3};
    EXPECT_EQ(Device().SetIso(frame, 800, 2, 3), 0);
    EXPECT_EQ(Device().SetActualExposure(frame, 5000000000, 2, 3), 0);
    EXPECT_EQ(frame.Written<int32_t>(kSensitivity, kPlace), 800);
    EXPECT_EQ(frame.Written<int64_t>(kExposureTime, kPlace), 5000000000);
}

TEST_F(ExposureTest, OnlyIsoAndLinearGainAreCorrectedForAListedSensor)
{
    CameraRecord camera{};
    camera.valid = 1;
    camera.logicalId = 5;
    camera.index = zqa_camera_index{2};
    Host::Phone::WriteFile("/sensor", "main_testmda\n");
    GiveCapabilities(Host::TableBuilder()
                         .SetBytes(0xC0070002, std::vector{camera})
                         .SetBytes(0xC0070003, std::vector{SensorNameRecord{1, 2, "/sensor"}}));
    frame.Set(kSensitivity, 100)
        .Set("org.quic.camera2.statsconfigs", "AECFrameControl", Bytes(16).Put(8, 2.0F).Put(12, 3.0F));

    Output out;
    EXPECT_EQ(Device().getIso(frame, out, 1, 0, 0), 0);
    EXPECT_EQ(out.As<int>(), 143);
    EXPECT_EQ(Device().GetExposureLinearGain(frame, 0, out), 0);
    EXPECT_EQ(out.As<float>(), 2.86F);

    EXPECT_EQ(Device().GetWaterMarkIso(frame, out, 1, 0), 0);
    EXPECT_EQ(out.As<int>(), 100);
    EXPECT_EQ(Device().GetIsoValue(frame, out), 0);
    EXPECT_EQ(out.As<int>(), 200);
    EXPECT_EQ(Device().GetExposureSensitivity(frame, 0, out), 0);
    EXPECT_EQ(out.As<float>(), 3.0F);
}

TEST_F(ExposureTest, TotalGainAppliesTheRatioOfItsTypeAndNormalisesThePairInTheFrame)
{
    const struct {
        Ratios ratios;
        uint32_t type;
        int iso;
        Ratios afterwards;
    } cases[] = {
        {{2.0F, 0.5F}, 1, 400, {4.0F, 1.0F}},       {{2.0F, 0.5F}, 3, 100, {4.0F, 1.0F}},
        {{2.0F, 1.0F}, 3, 100, {2.0F, 1.0F}},       {{2.0F, 3.125F}, 3, 312, {2.0F, 3.125F}},
        {{2.0F, 3.0F}, 2, 100, {2.0F, 3.0F}},       {{0.00005F, 1.0F}, 1, 100, {0.00005F, 1.0F}},
        {{2.0F, 0.0001F}, 1, 200, {2.0F, 0.0001F}},
    };
    for (const auto& [ratios, type, expected, afterwards] : cases) {
        SCOPED_TRACE(testing::PrintToString(ratios) + " of type " + std::to_string(type));
        frame.Set(kSensitivity, 100, {.camera = 1, .selector = type}).Set("aecPopulateSensitivity", ratios);
        int iso = 0;
        EXPECT_EQ(Device().GetTotalGain(frame, &iso, 1, 1, type), 0);
        EXPECT_EQ(iso, expected);
        EXPECT_EQ(frame.Get<Ratios>("aecPopulateSensitivity"), afterwards);
    }

    frame.Erase("aecPopulateSensitivity");
    ExpectAnswer(OPERATION(GetTotalGain(frame, out, 1, 1, 1)), Device(), frame,
                 {-1, "pCgRatio == nullptr", true});
}

TEST_F(ExposureTest, LightValueIsEstimatedFromApertureExposureAndLuma)
{
    GiveCapabilities(Host::TableBuilder().SetArray(30, std::vector{2.0F}));
    const struct {
        int iso;
        int64_t exposureUs;
        float luma;
        std::optional<int> lv;
        const char* logged = "";
    } cases[] = {
        {100, 10000, 50.0F, 87},  // 10 log2(20000 / 46) = 87.6
        {100, 10000, 0.0F, 41},   // as a luma of 2: 10 log2(800 / 46) = 41.2
        {100, 1, 400.0F, 200, "E DeviceBase: getAELv: 250"},
        {100, 11500000, 2.0F, -45, "E DeviceBase: getAELv: -60"},
        {0, 10000, 50.0F, std::nullopt, "iso <= 0 is true"},
        {100, 0, 50.0F, std::nullopt, "expoTime <= 0 is true"},
    };
    for (const auto& [iso, exposureUs, luma, expected, logged] : cases) {
        frame.Set(kSensitivity, iso)
            .Set(kExposureTime, exposureUs * 1000)
            .Set(kAecFrameInfo, Bytes(200).Put(196, luma));
        int lv = 999;
        EXPECT_EQ(Device().getAELv(frame, &lv), expected ? 0 : -1);
        EXPECT_EQ(lv, expected.value_or(999));
        EXPECT_TRUE(Logged(logged));
    }
    EXPECT_EQ(CountLogged("E DeviceBase: getAELv"), 2U);

    frame.Set(kExposureTime, int64_t{1000});
    for (const auto& [tag, logged] : {std::pair{kAecFrameInfo, "GetAvgLum(frame, &avgLum) != 0"},
                                      {kExposureTime, "getActualExposure(frame, &expoTime) != 0"},
                                      {kSensitivity, "getIso(frame, &iso) != 0"}}) {
        ExpectAnswer(OPERATION(getAELv(frame, &out.As<int>())), Device(), frame.Erase(tag), {-1, logged});
    }
}

TEST_F(ExposureTest, CoefficientsTakeTheShortestExposureFromTheFrameBeforeTheTable)
{
    GiveCapabilities(Host::TableBuilder().SetArray<int64_t>(94, {13999, 30000000000}));
    GiveCapabilities(Host::TableBuilder().SetArray<int64_t>(94, {13999, 30000000000, 1}), 1);
    const auto withOddTable = MakeDevice(1);

    EXPECT_THAT(AeCoff(Device(), -1), ElementsAre(30000000, 13, 0, 0, 0, 0, 0, 0, 0, 0));
    frame.Set(kExposureTime, int64_t{33333333});
    EXPECT_THAT(AeCoff(*withOddTable, -1), ElementsAre(0, 0, 0, 0, 0, 0, 0, 33333, 0, 0));
    frame.Set(kSensitivity, 400).Set("sensorMinExposureTime", int64_t{25000});
    EXPECT_THAT(AeCoff(Device()), ElementsAre(30000000, 25, 0, 0, 0, 0, 0, 33333, 0, 400));
    EXPECT_THAT(AeCoff(*withOddTable), ElementsAre(0, 25, 0, 0, 0, 0, 0, 33333, 0, 400));
}

TEST_F(ExposureTest, GainAndExposureFillsOnlyTheExposure)
{
    uint32_t gain = 7;
    uint32_t exposureUs = 0;
    EXPECT_EQ(Device().getAeGainExpo(frame.Set(kExposureTime, int64_t{33333333}), &gain, &exposureUs), 0);
    EXPECT_EQ(gain, 7U);
    EXPECT_EQ(exposureUs, 33333U);
}

TEST_F(ExposureTest, EvTypeCountsTheDarkerStopsFromFive)
{
    constexpr uint32_t kStep = 0x10016;
    using Limits = std::numeric_limits<int>;
    frame.Set(kStep, std::array{1U, 3U});
    for (const auto& [ev, expected] : {std::pair{3, 1}, {0, 0}, {-2, 0}, {-3, 5}, {-6, 6}}) {
        int type = -1;
        EXPECT_EQ(Device().getEVType(frame, ev, type), 0);
        EXPECT_EQ(type, expected) << ev;
    }

    int type = -1;
    EXPECT_EQ(Device().getEVType(frame.Set(kStep, std::array{2U, 1U}), Limits::min(), type), 0);
    EXPECT_EQ(type, Limits::max());
    ExpectAnswer(OPERATION(getEVType(frame, 1, out)), Device(), frame.Set(kStep, std::array{1U, 0U}),
                 {-1, "evStep->denominator == 0 is true"});
}

TEST_F(ExposureTest, ConvergenceIsOneAeStateAndTwoAfStates)
{
    for (uint8_t state = 0; state <= 5; ++state) {
        EXPECT_EQ(Device().GetAEConvergeState(TestFrame().Set("aecAEState", state)), state == 2);
        EXPECT_EQ(Device().GetAFConvergeState(TestFrame().Set(0x10020, state)), state == 2 || state == 4);
    }
}

}  // namespace
}  // namespace Testing
