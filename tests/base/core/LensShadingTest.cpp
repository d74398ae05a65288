/*
 * Checks how lens shading gains travel from a frame's map into a mesh, from the mesh into one gain
 * per sample, and from there into the raw image. getLSCParam() does the first step,
 * InterpLscGain() the second and RgbLscProcess() the third, so a full correction needs them in
 * that order. The last two also work on bare buffers described by an int array, and these
 * overloads are tested apart from the frame ones. Much of the file makes sure that refused input
 * leaves the target buffers unchanged.
 */
#include <array>

#include "framework/TableIds.h"
#include "host/hal/FrameMaker.h"
#include "tests/base/core/RawFrame.h"
#include "tests/base/core/raw/RawTesting.h"
#include "tests/support/DeviceTest.h"

namespace {

using namespace Kiv;
using namespace Testing;
using testing::Each;
using testing::ElementsAre;

constexpr RawCropInfo kCrop{0, 0, 0, 4000, 3000, 4080, 3072};

class LensShading : public DeviceTest {
protected:
    // A B G / G R sensor whose four channels have the gains 1, 2, 3 and 4 everywhere.
    void GiveShading(uint32_t camera = 0)
    {
        GiveCapabilities(Host::TableBuilder().Set(CapabilityId::kBayerArrangement, uint8_t{3}));
        frame.Set("SensorColorFilterArr", 0, {.camera = camera});
        frame.Set(AndroidTag::kLensShadingMap, std::vector(17 * 13, std::array{1.0F, 2.0F, 3.0F, 4.0F}),
                  {.camera = camera});
    }

    // One cell, whose planes have the gains 1000 to 1003.
    void MakeFlatMesh()
    {
        // Two by two nodes enclose one cell of 1024 by 1024. The inverse has 15 fraction bits,
        // 32768 / 1024 = 32. The four nodes of a plane are equal, so interpolation cannot change
        // the gain.
        mesh->mesh_cols = mesh->mesh_rows = 2;
        mesh->cell_w[0] = mesh->cell_h[0] = 1024;
        mesh->inv_cell_w[0] = mesh->inv_cell_h[0] = 32;
        for (int i = 0; i < 16; ++i) {
            mesh->gain[i / 4][i / 2 % 2][i % 2] = 1000 + i / 4;
        }
    }

    Samples PlanesAt(int row, int column) const
    {
        const auto& gain = mesh->gain;
        return {gain[0][row][column], gain[1][row][column], gain[2][row][column], gain[3][row][column]};
    }

    std::unique_ptr<Mesh> mesh = UnwrittenMesh();
};

TEST_F(LensShading, MeshesTakeTheMapSizeAndPatternOfTheirCamera)
{
    // Map, mode and pattern exist for camera 1 only, and buffer 0 has another size, so a mixed-up
    // index shows in the result. Gain 1.0 becomes 1024. Sixteen cells share 4001 columns, 250 each
    // and the odd one in the last, hence 251. Twelve cells share 3000 rows, and 32768 / 250 is cut
    // to 131.
    GiveShading(1);
    frame.Set(AndroidTag::kLensShadingMapMode, uint8_t{1}, {.camera = 1});
    AddRawBuffer(frame, 64, 48, 64, {0});
    AddRawBuffer(frame, 4001, 3000, 4001, {0});

    EXPECT_EQ(Device().getLSCParam(frame, mesh.get(), 0, 1), 0);
    EXPECT_THAT(PlanesAt(12, 16), ElementsAre(1024, 2048, 3072, 4096));
    EXPECT_EQ(mesh->cell_w[15], 251);
    EXPECT_EQ(mesh->inv_cell_h[11], 131);
    EXPECT_TRUE(Logged("lscMode == 1"));

    // The crop overload makes a finer mesh, which reaches node (36, 48), and its third plane reads
    // 2048 where the call above gave 3072.
    EXPECT_EQ(Device().getLSCParam(frame, mesh.get(), 0, kCrop, 1), 0);
    EXPECT_THAT(PlanesAt(36, 48), ElementsAre(1024, 2048, 2048, 4096));
    EXPECT_EQ(mesh->cell_w[23], 114);
}

TEST_F(LensShading, MeshesAreLeftAloneWithoutAMapOrASize)
{
    const Response guard{-1, "frame == nullptr is true"};
    // The overloads differ here: without a map the first one warns and answers 0, while the one
    // with a crop fails with -1.
    const Response noMap{0, "W DeviceBase: getLSCParam: lscTable == nullptr"};
    const Response mapGuard{-1, "lscTable == nullptr is true"};
    Sweep(OPERATION(getLSCParam(frame, out, 0, 0)), {guard, noMap, noMap});
    Sweep(OPERATION(getLSCParam(frame, out, 0, kCrop, 0)), {guard, mapGuard, mapGuard});

    GiveShading();
    ExpectAnswer(OPERATION(getLSCParam(frame, nullptr, 0, 0)), Device(), frame, {-1, "lscbuf == nullptr"});
    ExpectAnswer(OPERATION(getLSCParam(frame, nullptr, 0, kCrop, 0)), Device(), frame,
                 {-1, "lscbuf == nullptr"});
    // The map is in place by now, so what is too small is the size: the frame has no raw buffer,
    // and the crop is all zero.
    ExpectAnswer(OPERATION(getLSCParam(frame, out, 0, 0)), Device(), frame, {-1, "too small"});
    ExpectAnswer(OPERATION(getLSCParam(frame, out, 0, RawCropInfo{}, 0)), Device(), frame, {-1, "too small"});
}

TEST_F(LensShading, CorrectsAFrameFromItsOwnMapWithoutAllocating)
{
    constexpr size_t kPitch = 40;
    GiveShading();
    AddRawBuffer(frame.Set("unpackRaw16Bpp", 12), 33, 25, kPitch, Samples(kPitch * 25, 1100));
    // The gain map needs 32 rows for 25 image rows, because InterpLscGain() fills it up to a
    // multiple of 16.
    Samples gains(kPitch * 32);
    // A frame without physical camera ids would log an error, and the record of that line allocates.
    const auto source =
        Host::Hal::MakeFrame(frame.Metadata().shared_from_this(), frame->getCameraBuffers(), {kCameraId});

    EXPECT_EQ(Device().getLSCParam(source.get(), mesh.get(), 0, 0), 0);
    const size_t allocations = CountAllocations([&] {
        EXPECT_EQ(Device().InterpLscGain(source.get(), mesh.get(), gains.data(), 0), 1);
        EXPECT_EQ(Device().RgbLscProcess(source.get(), gains.data(), 0), 1);
    });
    EXPECT_EQ(allocations, 0U);

    // In the top left B cell 1100 * 4 = 4400 is clipped to the 12-bit maximum 4095. The G beside
    // it takes gain 3, the G below gain 2 and R gain 1. Columns 33 to 39 are padding and keep
    // 1100.
    constexpr uint16_t kCell[2][2] = {{4095, 3300}, {2200, 1100}};
    Samples expected(kPitch * 25, 1100);
    for (size_t i = 0; i < expected.size(); ++i) {
        expected[i] = i % kPitch < 33 ? kCell[i / kPitch % 2][i % 2] : 1100;
    }
    EXPECT_EQ(RawSamplesOf(frame), expected);
}

TEST_F(LensShading, GainMapsRepeatTheirLastRowUpToAMultipleOf16)
{
    MakeFlatMesh();
    for (const int height : {100, 112}) {
        // Height 100 is filled up to 112 rows and 112 is a multiple of 16 already, so row 112 must
        // stay unwritten in both rounds. The third column lies beyond the width of 2 and stays
        // unwritten as well.
        Samples gains(3 * 113, kUnwritten);
        const int info[] = {2, height, 3, 1};
        EXPECT_EQ(Device().InterpLscGain(mesh.get(), gains.data(), info, 4, 0), 1);
        for (int y = 0; y < 112; ++y) {
            // Even rows use planes 0 and 1, odd rows 2 and 3. Rows 100 to 111 copy row 99, which
            // is odd, so they all hold 1002 and 1003.
            const int plane = std::min(y, height - 1) % 2 * 2;
            EXPECT_THAT(Samples(&gains[3 * y], &gains[3 * y + 3]),
                        ElementsAre(1000 + plane, 1001 + plane, kUnwritten));
        }
        EXPECT_EQ(gains[3 * 112], kUnwritten);
    }
}

TEST_F(LensShading, ABareBufferLosesItsBlackLevelUnderEveryPatternBut5To8)
{
    // The steps are: subtract 64, clip to 0 and 1023, multiply by gain / 1024, clip again. 600
    // gives 536 * 2 = 1072 and so 1023. 2000 gives 1936, clipped to 1023 before it is halved to
    // 511; without that first clip it would be 968. The sevens are padding.
    const Samples before = {60, 64, 1000, 7, 600, 2000, 65, 7, 100, 100, 100};
    Samples gains = {1024, 1024, 1024, 0, 2048, 512, 1023, 0, 1536, 0, 1024};
    const Samples after = {0, 0, 936, 7, 1023, 511, 0, 7, 54, 0, 36};
    for (int pattern = -1; pattern <= 14; ++pattern) {
        ForgetHistory();
        Samples image = before;
        const int info[] = {3, 3, 4, pattern, 10};
        const bool refused = pattern >= 5 && pattern <= 8;
        EXPECT_EQ(Device().RgbLscProcess(image.data(), gains.data(), info, 5, 0), refused ? -1 : 1);
        EXPECT_EQ(image, refused ? before : after) << pattern;
        // These patterns log an error but are corrected all the same; they are not the ones that
        // are refused.
        const bool unknown = pattern == -1 || pattern == 4 || pattern == 9 || pattern == 14;
        EXPECT_EQ(CountLogged("GetBChannelOffset: Error: unsupported bayer pattern."), unknown ? 1U : 0U)
            << pattern;
    }
}

TEST_F(LensShading, BareBuffersThatMakeNoSenseAreLeftAlone)
{
    MakeFlatMesh();
    Samples target(64, 500);
    Samples gains(64, 2048);
    const auto expand = [&](std::array<int, 4> info, int count = 4) {
        return Device().InterpLscGain(mesh.get(), target.data(), info.data(), count, 0);
    };
    const auto apply = [&](std::array<int, 5> info, int count = 5) {
        return Device().RgbLscProcess(target.data(), gains.data(), info.data(), count, 0);
    };
    // The pitches 1 and 0 are smaller than the width 2. InterpLscGain() reports refusal as 0 and
    // RgbLscProcess() as -1, but an info array that is too short makes both answer 0.
    for (const auto& [width, height, pitch] : {std::tuple{-2, 2, 2}, {2, -2, 2}, {2, 2, 1}, {2, 2, 0}}) {
        EXPECT_EQ(expand({width, height, pitch, 0}), 0);
        EXPECT_EQ(apply({width, height, pitch, 0, 10}), -1);
    }
    EXPECT_EQ(expand({0, 2, 2, 0}), 0);
    EXPECT_EQ(expand({2, 0, 2, 0}), 0);
    EXPECT_EQ(expand({2, 2, 2, 0}, 3), 0);
    EXPECT_EQ(apply({2, 2, 2, 0, 10}, 4), 0);
    // An image without samples has nothing to correct, which is no failure.
    EXPECT_EQ(apply({0, 2, 2, 0, 10}), 1);
    EXPECT_EQ(apply({2, 0, 2, 0, 10}), 1);
    EXPECT_EQ(apply({2, 2, 2, 0, 0}), -1);
    EXPECT_EQ(apply({2, 2, 2, 0, 17}), -1);

    const int info[] = {2, 2, 2, 0, 10};
    EXPECT_EQ(Device().InterpLscGain(nullptr, target.data(), info, 4, 0), 0);
    EXPECT_EQ(Device().InterpLscGain(mesh.get(), nullptr, info, 4, 0), 0);
    EXPECT_EQ(Device().InterpLscGain(mesh.get(), target.data(), nullptr, 4, 0), 0);
    EXPECT_EQ(Device().RgbLscProcess(nullptr, gains.data(), info, 5, 0), -1);
    EXPECT_EQ(Device().RgbLscProcess(target.data(), nullptr, info, 5, 0), -1);
    EXPECT_EQ(Device().RgbLscProcess(target.data(), gains.data(), nullptr, 5, 0), -1);

    mesh->mesh_rows = 0;
    EXPECT_EQ(expand({2, 2, 2, 0}), 0);
    // One check at the end covers all the calls above, since both lambdas and the direct calls
    // write to target.
    EXPECT_THAT(target, Each(500));
}

TEST_F(LensShading, FramesThatMakeNoSenseAreLeftAlone)
{
    MakeFlatMesh();
    Samples gains(256, 2048);
    const auto expectRefused = [&](ZqCamera::Frame* source, int cameraIndex = 0) {
        EXPECT_EQ(Device().InterpLscGain(source, mesh.get(), gains.data(), cameraIndex), 0);
        EXPECT_EQ(Device().RgbLscProcess(source, gains.data(), cameraIndex), -1);
    };
    expectRefused(nullptr);
    expectRefused(frame);
    // Pitch 3 is narrower than the 4 columns, and pitch 5 needs 2 * 5 = 10 samples where the
    // buffer has 8.
    for (const uint32_t pitch : {3, 5}) {
        TestFrame misfit;
        AddRawBuffer(misfit, 4, 2, pitch, Samples(8, 500));
        expectRefused(misfit);
        EXPECT_THAT(RawSamplesOf(misfit), Each(500));
    }

    // The size of buffer 1 does not fit buffer 0, in which the image lies.
    AddRawBuffer(frame, 4, 2, 4, Samples(8, 500));
    AddRawBuffer(frame, 4, 4, 4, Samples(16, 500));
    expectRefused(frame, 1);
    EXPECT_EQ(Device().RgbLscProcess(frame, nullptr, 0), -1);
    EXPECT_EQ(Device().RgbLscProcess(frame.Set("unpackRaw16Bpp", 0), gains.data(), 0), -1);

    GiveShading();
    // The same shading with 12 bits was accepted in the test of the full correction, so here the
    // filter array type is what remains to refuse the frame.
    frame.Set("unpackRaw16Bpp", 10)->SetColorFilterArrayType(1);
    EXPECT_EQ(Device().RgbLscProcess(frame, gains.data(), 0), -1);
    EXPECT_THAT(RawSamplesOf(frame), Each(500));
    EXPECT_THAT(gains, Each(2048));
}

}  // namespace
