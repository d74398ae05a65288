/*
 * Checks the device's queries about log mode, manual focus, sensor limits and session state.
 * Answers come from four places: frame metadata, a system property, the capability table of a
 * camera and the session's database. The tests fill these with values that reveal their source,
 * then take them away and compare the return value and the logged text. An Operation wraps a call
 * so that it can be repeated on different devices and frames.
 */
#include <cutils/properties.h>

#include "host/core/Core.h"
#include "host/vendor/resource_pool/ResourcePoolControl.h"
#include "tests/support/DeviceTest.h"

namespace Testing {
namespace {

using Host::TableBuilder;
using testing::ElementsAre;
using Capabilities = DeviceTest;

TEST_F(Capabilities, LogModeComesFromTheFrameAndItsVersionDefaultsToOne)
{
    // The largest uint8_t value must come back as 255. Read as a signed byte, it would be -1 and
    // look like the error answer.
    frame.Set("logModeEnable", uint8_t{255});
    frame.Set("com.zerdani.device.capabilities", "logVersion", uint8_t{3});
    EXPECT_EQ(Device().getLogModeEnable(frame), 255);
    EXPECT_EQ(Device().getLogModeVersion(frame), 3);

    // The three answers are for a null frame, a device without vendor functions and a frame
    // without the tag, in that order.
    Sweep(OPERATION(getLogModeEnable(frame)), {{-1, "frame == nullptr is true, return -1!"},
                                               {-1, "getLogModeEnable() GetTagEnum is nullptr!"},
                                               {-1, "getLogModeEnable() plogModeEnable is nullptr!"}});
    // A missing version counts as 1, but a null frame is still an error.
    Sweep(OPERATION(getLogModeVersion(frame)), {{-1, "frame == nullptr is true, return -1!"},
                                                {1, "getLogModeVersion() GetTagEnum is nullptr!"},
                                                {1, "getLogModeVersion() plogModeVersion is nullptr!"}});
}

TEST_F(Capabilities, ManualFocusNeedsTheExactWord)
{
    // The property has not been set yet, which must read as false.
    EXPECT_FALSE(Device().GetProperty());
    // Differs from "true" by case, by a trailing space or altogether, so a loose comparison would
    // be caught.
    for (const std::string value : {"true", "True", "true ", "1"}) {
        property_set("vendor.camera.debug.ismanualFocusMode", value.c_str());
        EXPECT_EQ(Device().GetProperty(), value == "true") << value;
    }
}

TEST_F(Capabilities, EachQueryReadsTheTableOfItsOwnChoiceOfCamera)
{
    for (const int32_t camera : {0, 1, 2}) {
        // Values vary with the camera, so an answer tells which table was read: apertures are 1.5,
        // 2.5 and 3.5, gains 6400 to 6402, and extreme capture is set for camera 1 alone.
        GiveCapabilities(TableBuilder()
                             .SetArray<float>(30, {1.5F + static_cast<float>(camera)})
                             .SetArray<int32_t>(92, {100, 6400 + camera})
                             .SetArray<int32_t>(0xC0080076, {camera, 8, 9})
                             .Set<uint8_t>(0xC0080097, camera == 1),
                         camera);
    }
    const auto device = MakeDevice(1);

    // The device's camera.
    EXPECT_EQ(device->IsExtremeCaptureSupported(), 1);
    // The same query finds no support when the device has no valid camera id.
    EXPECT_EQ(MakeDevice(-1)->IsExtremeCaptureSupported(), 0);
    // Camera 0.
    EXPECT_EQ(device->getMaxAGainValue(2), 6400);
    // The current camera.
    float aperture = 0;
    EXPECT_EQ(device->GetApertures(frame, aperture), 0);
    // 3.5 is 1.5 + 2, so camera 2's table answered although the device was made for camera 1.
    EXPECT_EQ(aperture, 3.5F);
    std::vector<int> map(3);
    int count = 0;
    // Both outputs are required. With either pointer null, the other one must stay untouched, as
    // the zeros below confirm.
    device->getQuadSensorResolutionMap(map.data(), nullptr);
    device->getQuadSensorResolutionMap(nullptr, &count);
    EXPECT_THAT(map, ElementsAre(0, 0, 0));
    EXPECT_EQ(count, 0);
    device->getQuadSensorResolutionMap(map.data(), &count);
    EXPECT_THAT(map, ElementsAre(2, 8, 9));
    EXPECT_EQ(count, 3);
}

TEST_F(Capabilities, MissingAndMisshapenTablesWriteNothing)
{
    // Kept as variables because they run twice: first without any capability table, then with a
    // table that has the wrong contents.
    const Operation apertures = OPERATION(GetApertures(frame, out));
    const Operation gain = OPERATION(getMaxAGainValue(0));
    const Operation quadMap = OPERATION(getQuadSensorResolutionMap(out, out));
    const Operation extreme = OPERATION(IsExtremeCaptureSupported());
    ExpectAnswer(apertures, Device(), nullptr, {-1, "GetApertures: frame is nullptr!"});
    ExpectAnswer(apertures, Device(), frame, {-1, "capDtMgr == nullptr is true, return -1!"});
    ExpectAnswer(gain, Device(), frame, {-1, "MapCameraId: capDtMgr == nullptr is true, return -1!"});
    ExpectAnswer(quadMap, Device(), frame, {0, "capability dtMgr is nullptr."});
    ExpectAnswer(extreme, Device(), frame, {0, "capability dtMgr is nullptr."});

    // Two apertures are an error because a single one is expected. The gain range has one element
    // and so no maximum at its second place, which gives 0, as do the two tags left out.
    GiveCapabilities(TableBuilder().SetArray<float>(30, {1.8F, 4.0F}).SetArray<int32_t>(92, {100}));
    ExpectAnswer(apertures, Device(), frame, {-1, "get aperture error,len = 2"});
    ExpectAnswer(gain, Device(), frame, {0});
    ExpectAnswer(quadMap, Device(), frame, {0});
    ExpectAnswer(extreme, Device(), frame, {0});
}

TEST_F(Capabilities, TheSessionsDatabaseAnswersForMacroAndVideoBokeh)
{
    const Operation macro = OPERATION(GetCameraMacroState());
    const Operation bokeh = OPERATION(GetMultiCameraInfoForVideoBokeh(&out.As<uint8_t*>()));
    ExpectAnswer(macro, Device(), frame, {-1, "dbProxy == nullptr is true"});
    ExpectAnswer(bokeh, Device(), frame, {false, "dbProxy is nullptr."});

    // An empty table is enough to open the session, so its database now exists but holds neither
    // value. That is an answer of 0 or false without an error.
    GiveCapabilities({});
    ExpectAnswer(macro, Device(), frame, {0});
    ExpectAnswer(bokeh, Device(), frame, {false});

    const auto database = Host::Core::FindSession(kCameraId)->database;
    database->Put(16956, 2);
    database->Put(0xC000012D, std::vector<uint8_t>{7, 8});
    EXPECT_EQ(Device().GetCameraMacroState(), 2);
    uint8_t* block = nullptr;
    ASSERT_TRUE(Device().GetMultiCameraInfoForVideoBokeh(&block));
    // The block is reached through the pointer the call filled in, and its second byte is the 8
    // stored above.
    EXPECT_EQ(block[1], 8);
    EXPECT_FALSE(Device().GetMultiCameraInfoForVideoBokeh(nullptr));

    // The database is still there, so these failures come from the missing GetTagEnum alone.
    const auto bare = MakeDeviceWithoutFunctions();
    ExpectAnswer(macro, *bare, frame, {-1, "m_customEntry.GetTagEnum == nullptr"});
    ExpectAnswer(bokeh, *bare, frame, {false, "m_customEntry.GetTagEnum == nullptr"});
}

TEST_F(Capabilities, TheLegacyPoolsLibraryIsOpenedOnce)
{
    EXPECT_EQ(Device().GetResourcePoolLegacy(), ::GetResourcePool());
    EXPECT_EQ(Device().GetResourcePoolLegacy(), ::GetResourcePool());
    // Both calls return the pool, but the library is opened by the first one; the second must
    // reuse it.
    EXPECT_EQ(CountLogged("open libhandle"), 1U);
}

}  // namespace
}  // namespace Testing
