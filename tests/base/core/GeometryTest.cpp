/*
 * Puts raw tag bytes into a frame, calls the device's crop, zoom and sensor size methods, and
 * compares the numbers or bytes that come back. Input is laid out by byte offset, with zoom input
 * going through `SetZoomInput`. Settings on the frame accumulate within a test, so the order of
 * steps matters where one source takes over from another.
 */
#include <array>
#include <numeric>

#include "tests/support/DeviceTest.h"

namespace Testing {
namespace {

using testing::FieldsAre;
using Rect = std::array<int32_t, 4>;

constexpr uint32_t kScalerCrop = 0xD0000;

class GeometryTest : public DeviceTest {
protected:
    void SetZoomInput(const Bytes& input)
    {
        frame.Set("com.qti.chi.multicamerainputmetadata", "InputMetadataOpticalZoom", input);
    }
};

TEST_F(GeometryTest, ScalerCropIsWrittenAsFourWords)
{
    EXPECT_EQ(Device().SetScalerCropRegion(frame, {{1, 2, 3, 4}}, 2), 0);
    EXPECT_EQ(frame.Written<Rect>(kScalerCrop, {.camera = 2}), (Rect{1, 2, 3, 4}));
}

TEST_F(GeometryTest, MissingWindowsFallBackToTheScalerCropOfTheFirstCamera)
{
    frame.Set(kScalerCrop, Rect{1, 2, 3, 4}).Set(kScalerCrop, Rect{5, 6, 7, 8}, {.camera = 1});
    // All three calls ask about index 1, yet the crop of camera 0 must come back; camera 1's {5,
    // 6, 7, 8} is there to expose a wrong pick.
    for (const Operation& operation : {OPERATION(GetFixedFOVCropRegion(frame, out, 1)),
                                       OPERATION(GetUserCropInfoByCameraIndex(frame, out, 1, 1)),
                                       OPERATION(GetIFECropInfoByCameraIndex(frame, out, 1, 1))}) {
        Output out;
        EXPECT_EQ(operation.call(Device(), frame, out), 0) << operation.text;
        EXPECT_EQ(out.As<Rect>(), (Rect{1, 2, 3, 4})) << operation.text;
        ExpectAnswer(operation, *MakeDeviceWithoutFunctions(), frame, {-1});
    }
}

TEST_F(GeometryTest, OnlyEightEntriesAreSearchedForACamera)
{
    // Entries are 456 bytes long with the camera id at +12. Id 3 sits in entry 7, the last one
    // searched; id 4 sits where a ninth entry would be and must not be found.
    SetZoomInput(Bytes(4376).Put(456 * 7 + 12, 3).Put(456 * 8 + 12, 4));
    ExpectAnswer(OPERATION(GetRealTimeUserCropInfo(frame, out, 3)), Device(), frame, {0, nullptr, true});
    ExpectAnswer(OPERATION(GetRealTimeUserCropInfo(frame, out, 4)), Device(), frame, {0});
}

TEST_F(GeometryTest, SatInputGetsFourCamerasAndKeepsItsOtherBytes)
{
    Bytes input(4376);
    // Each 16-bit value differs from the others, so a copy from a wrong offset shows.
    for (size_t offset = 0; offset < input.size(); offset += 2) {
        input.Put(offset, static_cast<uint16_t>(0x100 + offset));
    }
    SetZoomInput(input);
    frame.Set("laserDistance", 455);

    Bytes sat(4165);
    std::iota(sat.begin(), sat.end(), uint8_t{0});
    Bytes expected = sat;
    const auto expectCopy = [&](size_t to, size_t from, size_t size) {
        expected.PutBytes(to, {&input[from], size});
    };
    expectCopy(36, 4, 1);
    expectCopy(4133, 3668, 4);
    expectCopy(4161, 4372, 4);
    // Each row is {to, from, size}, relative to the output and input entry. Output entries are 512
    // bytes from offset 37; eight would end at 4133, but only four are filled.
    constexpr std::array<size_t, 3> kFields[] = {{0, 8, 8},      {68, 16, 96},   {164, 128, 16},
                                                 {180, 112, 16}, {196, 144, 40}, {244, 188, 8},
                                                 {252, 200, 16}};
    for (size_t camera = 0; camera < 4; ++camera) {
        const size_t entry = 37 + 512 * camera;
        for (const auto& [to, from, size] : kFields) {
            expectCopy(entry + to, 456 * camera + from, size);
        }
        expectCopy(entry + 8, 3660, 4);
        // The laser's 455 is divided by ten and truncated to 45.
        expected.Put(entry + 240, 45);
    }

    Device().ConvertInputMetadata(frame, sat.data());
    EXPECT_THAT(sat, testing::ElementsAreArray(expected));
    EXPECT_EQ(CountLogged("D DeviceBase: ConvertInputMetadata: [VM_SAT]"), 17U);
}

TEST_F(GeometryTest, SatFocusDistanceComesFromTheLensWhenTheLaserReadsZero)
{
    constexpr uint32_t kLensFocusDistance = 0x80003;
    SetZoomInput(Bytes(4376));
    const auto distanceCm = [&] {
        Bytes sat(4165);
        // The -1 beforehand proves that the distance is really written.
        Device().ConvertInputMetadata(frame, sat.Put(37 + 240, -1).data());
        return Kiv::ByteView(sat.data(), sat.size()).Get<int32_t>(37 + 240);
    };

    EXPECT_EQ(distanceCm(), 200);
    frame.Set("laserDistance", 0);
    EXPECT_EQ(distanceCm(), 0);
    frame.Set(kLensFocusDistance, 4.0F);
    // The lens value is inverted: 100 / 4.0 gives 25, and zero becomes the largest integer instead
    // of a division by zero.
    EXPECT_EQ(distanceCm(), 25);
    frame.Set(kLensFocusDistance, 0.0F);
    EXPECT_EQ(distanceCm(), INT32_MAX);
}

TEST_F(GeometryTest, SensorSizesComeFromTheCropAndFromTheHost)
{
    Host::Hal::Functions().GetSensorFullSize = [](uint32_t camera, SizeItem& size) {
        size = {8000, camera};
        return 7;
    };
    frame.Set("org.quic.camera.ifecropinfo", "AppliedCrop", Bytes(48).Put(32, Rect{8, 6, 4000, 3000}));

    SizeItem size{};
    EXPECT_TRUE(Device().GetSensorDimension(frame, size));
    // The margins count twice: 4000 + 2 * 8 and 3000 + 2 * 6.
    EXPECT_THAT(size, FieldsAre(4016, 3012));
    EXPECT_EQ(Device().GetCurCameraFullSize(2, size), 7);
    EXPECT_THAT(size, FieldsAre(8000, 2));
}

TEST_F(GeometryTest, InterfaceMapIsTheCentredWindowInSinglePrecision)
{
    ZqRectangle map{};
    EXPECT_TRUE(Device().GetCameraIfMap({4000, 3000}, {1920, 1080}, map));
    // The height is 4000 * 1080 / 1920 = 2250 and the top (3000 - 2250) / 2 = 375. The exact width
    // would be 4000; float rounding and truncation make it 3999.
    EXPECT_THAT(map, FieldsAre(0, 375, 3999, 2250));
    EXPECT_TRUE(Device().GetCameraIfMap({4000, 3000}, {1000, 1000}, map));

    for (const SizeItem empty : {SizeItem{0, 1}, SizeItem{1, 0}}) {
        EXPECT_FALSE(Device().GetCameraIfMap(empty, {1, 1}, map));
        EXPECT_FALSE(Device().GetCameraIfMap({1, 1}, empty, map));
    }
    // Still the square window from before the loop: a refused size leaves the output alone.
    EXPECT_THAT(map, FieldsAre(500, 0, 3000, 3000));
}

}  // namespace
}  // namespace Testing
