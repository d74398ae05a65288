// The device object itself: construction, fixed results and held values.
#include "tests/support/DeviceTest.h"

namespace Testing {
namespace {

using DeviceLife = DeviceTest;

TEST_F(DeviceLife, TakesTheFunctionTableOnceAndSaysWhenThereIsNone)
{
    frame.Set("logModeEnable", uint8_t{200});
    EXPECT_EQ(Device().getLogModeEnable(frame), 200);
    EXPECT_FALSE(Logged("can not load"));

    // The loader is back in place by the time this one is asked.
    const auto bare = MakeDeviceWithoutFunctions();
    EXPECT_TRUE(Logged("W DeviceBase: DeviceBaseImpl: can not load CustomEntry"));
    EXPECT_EQ(bare->getLogModeEnable(frame), -1);
}

TEST_F(DeviceLife, FixedResultsNeedNothingAndWriteNothing)
{
    const std::pair<Operation, double> cases[] = {
        {OPERATION(getCaptureIso(frame, out)), 0},
        {OPERATION(getFlashStatus(frame, out)), 0},
        {OPERATION(GetIppMetadata(frame)), 0},
        {OPERATION(GetResourcePool() != nullptr), false},
        {OPERATION(getHdcZoomRatio()), 0},
        {OPERATION(getVidStrideAlignSupported()), 1},
        {OPERATION(getRyybMode(0)), 1},
        {OPERATION(GetGTMSize()), 1040},
        {OPERATION(getLSCSize()), 50288},
    };
    for (const auto& [operation, result] : cases) {
        Sweep(operation, {{result}, {result}, {result}});
    }
}

TEST_F(DeviceLife, SomeOperationsOnlyCheckTheFrame)
{
    Sweep(OPERATION(getAwbGain(frame, &out.As<int>(), 3)),
          {{-1, "W DeviceBase: getAwbGain: frame == nullptr is true, return -1!"}, {0}, {0}});
    Sweep(OPERATION(getAeGain(frame, out, 1, 0)),
          {{-1, "W DeviceBase: getAeGain: getAeGain()  frame is NULL frame !"}, {0}, {0}});
    for (const Operation& operation : {
             OPERATION(getAeDynamicRange(frame, out, 0)),
             OPERATION(setVideoMaintainInfo(frame, "", 1)),
             OPERATION(getAEHDRSceneStatus(frame, out)),
             OPERATION(SetAeDynamicRange(frame, 1)),
             OPERATION(SetAeHdrSceneStatus(frame, 1)),
         }) {
        Sweep(operation, {{-1, "()  frame is NULL frame !"}, {0}, {0}});
    }
}

TEST_F(DeviceLife, EachDeviceHoldsItsOwnValues)
{
    Device().SetDMWPicSize({4000, 3000});
    Device().SetDMWForePpPicSize({1920, 1080});
    Device().SetSnapshotRawBpp(14);
    Device().SetLPWaterMarkFrameStatus(true);

    const auto held = [](DeviceBase& device) {
        SizeItem picture{1, 1};
        SizeItem fore{1, 1};
        device.GetDMWPicSize(picture);
        device.GetDMWForePpPicSize(fore);
        return std::tuple(picture.width, picture.height, fore.width, fore.height, device.GetSnapshotRawBpp(),
                          device.GetLPWaterMarkFrameStatus(), device.GetMasterIDInPhysicalCamera());
    };
    EXPECT_THAT(held(Device()), testing::FieldsAre(4000, 3000, 1920, 1080, 14, true, 0));
    EXPECT_THAT(held(*MakeDevice(-1)), testing::FieldsAre(0, 0, 0, 0, 0, false, -1));
}

}  // namespace
}  // namespace Testing
