#include "base/calibration/VeltoCalidata.h"
#include "host/core/Core.h"
#include "host/system/Phone.h"
#include "host/vendor/calibration/CalibrationControl.h"
#include "tests/support/DeviceTest.h"

namespace Testing {
namespace {

using Host::Calibration::Blob;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

Blob WideLens()
{
    return {Bytes(280).Put(12, 2000.0F).Put(16, 2500.0F).Put(128, 1000.0F).Put(132, 1500.0F),
            {{1920, 1080}, {4000, 3000}, {3840, 2880}},
            {{4000, 3000}, {4000, 3000}, {4000, 3000}}};
}

Blob TeleLens()
{
    return {Bytes(136).Put(128, 4000.0F).Put(132, 3000.0F), {}, {{800, 300}, {1600, 1200}, {1600, 1200}}};
}

class Calidata : public DeviceTest {
protected:
    zq::DeviceCaliData& Load()
    {
        Host::Calibration::Install(0, WideLens());
        Host::Calibration::Install(2, TeleLens());
        std::string product = "ABC";
        EXPECT_EQ(holder.LoadVeltoCalidata(product), 0);
        return *holder.GetVeltoCalidata();
    }

    VmKiv::VeltoCalidata holder;
    std::vector<float> hFov;
    std::vector<float> vFov;
};

TEST_F(Calidata, ABlobThatFailsToReadLeavesTheOthersLoaded)
{
    EXPECT_EQ(holder.GetVeltoCalidata(), nullptr);
    EXPECT_TRUE(Logged("E VeltoCalidata: GetVeltoCalidata: m_deviceCaliData is nulltpr"));

    const auto& record = Load();
    EXPECT_THAT(Calls("Calibration."),
                ElementsAre("Calibration.LoadVeltoProductName(ABC)", "Calibration.ReadVeltoCalidata(0)",
                            "Calibration.ReadVeltoCalidata(1)", "Calibration.ReadVeltoCalidata(2)"));
    EXPECT_THAT(record.nCaliLen, ElementsAre(280, -1, 136));
    EXPECT_THAT(record.deviceCalibrations, ElementsAre(testing::NotNull(), nullptr, testing::NotNull()));
    EXPECT_TRUE(Logged("E VeltoCalidata: LoadVeltoCalidata: free ReadVeltoCalidata i = 1"));
}

TEST_F(Calidata, FieldsOfViewAreAppendedLensByLens)
{
    const auto* record = &Load();
    EXPECT_EQ(Device().SetVeltoCalidataToPlugin(record), 0);
    EXPECT_EQ(Device().SetVeltoCalidataToPlugin(nullptr), -1);
    EXPECT_EQ(Device().GetVeltoCalidataToDevice(), record);

    hFov = {1.0F};
    Device().GetHFovAndVFovFromCalidata(hFov, vFov);
    // 2 atan(t) x 180 / 3.1416 for t = 2, 1/2, 1/10 and t = 1, 9/40, 1/20. An exact pi would give 126.8699.
    EXPECT_THAT(hFov, Pointwise(FloatNear(4e-5F), {1.0F, 126.86960F, 53.12998F, 11.42116F}));
    EXPECT_THAT(vFov, Pointwise(FloatNear(4e-5F), {89.99979F, 25.36071F, 5.72480F}));
    EXPECT_TRUE(Logged("GetHFovAndVFovFromCalidata print type:1 "));
}

TEST_F(Calidata, AnIncompleteRecordGivesNoFieldOfView)
{
    Device().GetHFovAndVFovFromCalidata(hFov, vFov);
    EXPECT_TRUE(Logged("m_deviceCaliData == nullptr is true!"));

    using Record = zq::DeviceCaliData;
    void (*const damages[])(Record&) = {
        [](Record& record) { record.deviceCalibrations[0] = nullptr; },
        [](Record& record) { record.nCaliLen[0] = 0; },
        [](Record& record) { record.nCaliLen[2] = -1; },
        [](Record& record) { record.firstCaliSize[0].full.width = 0; },
        [](Record& record) { record.secondCaliSize[2].full.height = 0; },
    };
    const Record& whole = Load();
    for (const auto damage : damages) {
        Record record = whole;
        damage(record);
        Device().SetVeltoCalidataToPlugin(&record);
        Device().GetHFovAndVFovFromCalidata(hFov, vFov);
    }
    EXPECT_EQ(hFov.size() + vFov.size(), 0U);
    EXPECT_EQ(CountLogged("calibration data is incomplete"), std::size(damages));
}

TEST_F(Calidata, TheProxyLoadsTheRecordOnceAndHandsItToEverySession)
{
    Host::Phone::WriteFile("/proc/device-tree/product_name_camera/product-name", "XYZ");
    Host::Calibration::Install(2, TeleLens());
    GiveCapabilities({}, 0);
    GiveCapabilities({}, 1);

    EXPECT_THAT(Calls("Calibration.Load"), ElementsAre("Calibration.LoadVeltoProductName(XYZ)"));
    const zq::DeviceCaliData* record = Host::Core::FindSession(0)->calibration;
    ASSERT_NE(record, nullptr);
    EXPECT_THAT(record->nCaliLen, ElementsAre(-1, -1, 136));
    EXPECT_EQ(Host::Core::FindSession(1)->calibration, record);
}

TEST_F(Calidata, OtpRequestsByTypeAreOnlyChecked)
{
    ExpectAnswer(OPERATION(getOtp(zqa_otp_type{39}, out, 4, 0)), Device(), frame, {0});
    ExpectAnswer(OPERATION(getOtp(zqa_otp_type{40}, out, 4, 0)), Device(), frame, {-1, "getOtp: type(40)"});
    ExpectAnswer(OPERATION(getOtp(zqa_otp_type{0}, nullptr, 4, 0)), Device(), frame, {-1, "is error!"});
}

}  // namespace
}  // namespace Testing
