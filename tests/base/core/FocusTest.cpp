#include "framework/records/Focus.h"

#include <array>
#include <cstring>

#include "tests/support/DeviceTest.h"

namespace Testing {
namespace {

using testing::ElementsAre;

constexpr uint32_t kAfFrameInfo = 0x30000005;
constexpr char kStats[] = "org.quic.camera2.statsconfigs";

struct Module {
    std::array<uint32_t, 2> otp;
    int lastPosition;
};

class FocusTest : public DeviceTest {
protected:
    FocusTest()
    {
        CustomEntryTable& functions = Host::Hal::Functions();
        functions.GetOtp = [](int, void* otp, uint32_t camera) {
            std::memset(otp, 0xEE, 284);
            std::memcpy(otp, &modules.at(camera).otp, 8);
            return false;
        };
        functions.getVCMCode = [](uint32_t camera) { return modules.at(camera).lastPosition; };
        functions.getActuatorAFDefocus = [](uint32_t camera, void* report) {
            const int32_t words[5] = {70 + static_cast<int32_t>(camera), 1, 2, 3, 4};
            std::memcpy(report, words, sizeof(words));
            return -1;
        };
    }

    Bytes BigData()
    {
        Bytes record(150);
        EXPECT_EQ(Device().setAFBigData(frame, reinterpret_cast<bigData_AF_info*>(record.data())), 0);
        return record;
    }

    static inline std::array<Module, 2> modules = {{{{200, 600}, 400}}};
};

TEST_F(FocusTest, VcmCodeLiesBetweenTheCalibratedEnds)
{
    const struct {
        Module module;
        int position;
        int code;
    } cases[] = {
        {{{200, 600}, 400}, 300, 300},          {{{200, 600}, 0}, 300, 299},  // 200 + 99 * 400 / 399
        {{{1024, 600}, 400}, 300, 273},                                       // 165 + 100 * 435 / 400
        {{{1023, 1024}, 400}, 300, 982},                                      // 1023 - 100 * 163 / 400
        {{{0, 1000}, 1}, INT32_MIN, INT32_MAX},
    };
    for (const auto& [module, position, expected] : cases) {
        modules[1] = module;
        int code = 0;
        EXPECT_EQ(Device().getVCMCode(frame.Set(kAfFrameInfo, Bytes(52).Put(48, position)), &code, 1, 1), 0);
        EXPECT_EQ(code, expected);
    }
    ExpectAnswer(OPERATION(getVCMCode(frame, out, 1, 1)), *MakeDeviceWithoutFunctions(), frame,
                 {-1, "m_customEntry.getVCMCode == nullptr"});
}

TEST_F(FocusTest, ActuatorCallsReachTheHostAndIgnoreItsResult)
{
    static std::tuple<uint32_t, int, uint64_t> moved;
    CustomEntryTable& functions = Host::Hal::Functions();
    functions.setVcmCode = [](uint32_t camera, int code, uint64_t request) {
        moved = {camera, code, request};
        return -1;
    };
    functions.ObtainVCMCode = [](uint32_t camera, int* code) {
        *code += 50 + static_cast<int>(camera);
        return -1;
    };
    functions.getActuatorAFStatus = [](uint32_t camera, int& status) {
        status = 60 + static_cast<int>(camera);
        return -1;
    };

    std::array<int, 3> values = {9, 9, 9};
    af_accurate_data_t codes{};
    EXPECT_EQ(Device().setVcmCode(frame, 512, 2), 0);
    EXPECT_EQ(Device().ObtainVCMCode(nullptr, &values[0], 2), 0);
    EXPECT_EQ(Device().getActuatorAFStatus(nullptr, values[1], 2), 0);
    EXPECT_EQ(Device().getActuatorAFDefocus(nullptr, values[2], 2), 0);
    EXPECT_EQ(Device().getAfAccurate(frame, &codes), 0);
    EXPECT_THAT(moved, testing::FieldsAre(2, 512, TestFrame::kRequestId));
    EXPECT_THAT(values, ElementsAre(52, 62, 72));
    EXPECT_THAT(codes, testing::FieldsAre(200, 600));
}

TEST_F(FocusTest, BigDataKeepsWhatAFrameLacksAndZeroesWhatAQueryCannotGive)
{
    EXPECT_EQ(BigData(), Bytes(150));

    frame.Set(kAfFrameInfo, Bytes(52).Put(12, 2.0F).Put(24, 11).Put(48, 300))
        .Set(0x30000001, Bytes(194).Put(192, uint16_t{0x1234}))
        .Set(kStats, "AECFrameControl", Bytes(100).Put(96, 8.5F))
        .Set("org.quic.camera2.oemfdresults", "OEMFDResults", Bytes(1864).Put(16, 3));
    EXPECT_EQ(Device().saveAFBigDataInfo(frame, 0), 0);
    Bytes expected(150);
    expected.Put(0, 11)
        .Put(4, 500.0F)
        .Put(8, 8.5F)
        .Put(12, uint16_t{0x1234})
        .Put(18, 300)
        .Put(22, 70)
        .Put(26, 3);
    EXPECT_EQ(BigData(), expected);

    EXPECT_EQ(Device().saveAFBigDataInfo(TestFrame(), 0), 0);
    EXPECT_EQ(BigData(), expected.Put(8, 0.0F).Put(18, 0).Put(26, 0));

    const Bytes tooClose = Bytes(52).Put(12, 0.000001F).Put(24, 12).Put(48, 400);
    EXPECT_EQ(Device().saveAFBigDataInfo(TestFrame().Set(kAfFrameInfo, tooClose), 0), 0);
    EXPECT_EQ(BigData(), expected.Put(0, 12).Put(18, 200));
}

TEST_F(FocusTest, AnEmptyRegionHasNoFocusPoint)
{
    for (const auto& roi : {std::array{100, 50, 0, 21}, std::array{100, 50, 41, 0}}) {
        ExpectAnswer(OPERATION(GetAFFaceROIForBokeh(frame, out)), Device(),
                     frame.Set("affaceroiforbroke", roi), {-1});
    }
}

TEST_F(FocusTest, TrackingRequestsPointIntoTheMetadataEachOnItsOwn)
{
    frame.Set("tryUserTrackObj", int64_t{1}, kRealtime).Set("sotUserRegions", int64_t{2}, kRealtime);
    int64_t* object = nullptr;
    int64_t* regions = nullptr;
    Device().GetNexilFocusRequestInfo(frame, &object, &regions);
    EXPECT_THAT(object, testing::Pointee(1));
    EXPECT_THAT(regions, testing::Pointee(2));

    Host::Hal::HideTag(Kiv::TagSection::kCapture, "tryUserTrackObj");
    Device().GetNexilFocusRequestInfo(frame.Erase("sotUserRegions", kRealtime), &object, &regions);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(regions, nullptr);
    EXPECT_TRUE(Logged("tryTrackObjTag-metadata: GetNexilFocusRequestInfo() getTagEnum fail!"));
    EXPECT_EQ(CountLogged("sotRegions-metadata"), 0U);
}

TEST_F(FocusTest, GreenGainIsTruncated)
{
    int gain = 0;
    EXPECT_EQ(Device().GetAwbGGain(*frame.Shared(), gain, 1), -1);
    frame.Set(kStats, "AWBFrameControl", std::array{3.0F, 1.9F});
    EXPECT_EQ(Device().GetAwbGGain(*frame.Shared(), gain, 1), 0);
    EXPECT_EQ(gain, 1);

    gain = 7;
    EXPECT_EQ(MakeDeviceWithoutFunctions()->GetAwbGGain(*frame.Shared(), gain, 1), -1);
    EXPECT_TRUE(Logged("W DeviceBase: GetAwbGGain: GetAwbGGain()  getTagEnum is NULL frame !"));
    EXPECT_EQ(gain, 7);
}

}  // namespace
}  // namespace Testing
