/*
 * Runs three raw correction passes over six fixed samples and checks the resulting pixels, return
 * codes and log lines. The fixture's frame supplies black levels and gain, and each test adds a
 * buffer for the image size and, where needed, bit widths. A pass corrects either a copy of the
 * samples handed to it or, when given a null pointer, the frame's own buffer.
 */
#include <array>

#include "tests/base/core/RawFrame.h"
#include "tests/support/DeviceTest.h"

namespace {

using namespace Kiv;
using namespace Testing;
using testing::ElementsAre;

using Samples = std::vector<uint16_t>;
using Pass = int (DeviceBase::*)(ZqCamera::Frame*, void*);

constexpr Pass kPasses[] = {&DeviceBase::BlcProcess, &DeviceBase::DgainProcess,
                            &DeviceBase::DgainForOvrinlite};
// Together the values cover a sample below the black level of 64, one equal to it, and one beyond
// the 10-bit and 12-bit maxima of 1023 and 4095.
const Samples kImage = {40, 64, 100, 600, 1000, 5000};

class RawCorrection : public DeviceTest {
protected:
    RawCorrection()
    {
        frame.Set(AndroidTag::kDynamicBlackLevel, std::array{64.0F, 64.0F, 64.0F, 64.0F});
        frame.Set("com.qti.sensorbps", "gain", 2.0F);
    }

    // The image after the pass has run on a copy of it.
    Samples After(Pass pass, int result = 0)
    {
        // The pass gets a bare pointer, so the frame's width times height must not exceed these
        // six samples.
        Samples image = kImage;
        EXPECT_EQ((Device().*pass)(frame, image.data()), result);
        return image;
    }
};

TEST_F(RawCorrection, UsesTheFramesLevelsGainAndBitWidths)
{
    // The stride plays no part, and neither does the size of a buffer that is not the one to correct.
    AddRawBuffer(frame, 3, 2, 64, {9});
    EXPECT_THAT(After(&DeviceBase::BlcProcess), ElementsAre(0, 0, 36, 536, 936, 1023));
    EXPECT_THAT(After(&DeviceBase::DgainProcess), ElementsAre(80, 128, 200, 1023, 1023, 1023));
    // Gain is applied before the black level is taken off: 40 * 2 - 64 = 16, where the opposite
    // order would give 0.
    EXPECT_THAT(After(&DeviceBase::DgainForOvrinlite), ElementsAre(16, 64, 136, 1023, 1023, 1023));

    // The black level is in sensor bits and is scaled to the unpacked width: 64 << (12 - 10) =
    // 256, so 600 becomes 344.
    frame.Set("unpackRaw16Bpp", 12).Set("RdiRawBpp", 10);
    EXPECT_THAT(After(&DeviceBase::BlcProcess), ElementsAre(0, 0, 0, 344, 744, 4095));
    EXPECT_THAT(After(&DeviceBase::DgainProcess), ElementsAre(80, 128, 200, 1200, 2000, 4095));
    EXPECT_THAT(After(&DeviceBase::DgainForOvrinlite), ElementsAre(0, 0, 0, 944, 1744, 4095));
    EXPECT_TRUE(
        Logged("maxDst 4095 rawWidth 3 rawHeight 2 rawStride 2 rawBitwidth 12, sensorRawBitWidth 10 bl 256"));
    EXPECT_THAT(RawSamplesOf(frame), ElementsAre(9));
}

TEST_F(RawCorrection, WithoutMetadataOnlyClampsTheFramesOwnBufferAndAllocatesNothing)
{
    for (const Pass pass : kPasses) {
        TestFrame bare;
        AddRawBuffer(bare, 3, 2, 3, kImage);
        EXPECT_EQ((Device().*pass)(bare, nullptr), 0);
        // With no metadata the black level acts as 0 and the gain as 1, so only 5000 changes, to
        // the 10-bit maximum.
        EXPECT_THAT(RawSamplesOf(bare), ElementsAre(40, 64, 100, 600, 1000, 1023));
    }
    EXPECT_EQ(CountLogged("get dgain error, use default value dgain=1.0"), 2U);

    AddRawBuffer(frame.Set("unpackRaw16Bpp", 12).Set("RdiRawBpp", 10), 3, 2, 3, kImage);
    for (const Pass pass : kPasses) {
        EXPECT_EQ(CountAllocations([&] { (Device().*pass)(frame, nullptr); }), 0U);
    }
}

TEST_F(RawCorrection, LeavesTheImageAloneUnderImpossibleBitWidths)
{
    AddRawBuffer(frame, 3, 2, 3, kImage);
    for (const int bits : {0, 17, -1, 32}) {
        frame.Set("unpackRaw16Bpp", bits);
        for (const Pass pass : kPasses) {
            EXPECT_EQ(After(pass, -1), kImage) << bits;
        }
    }
    frame.Set("unpackRaw16Bpp", 16);
    for (const int sensorBits : {0, 17, INT32_MIN}) {
        frame.Set("RdiRawBpp", sensorBits);
        EXPECT_EQ(After(&DeviceBase::BlcProcess, -1), kImage) << sensorBits;
    }
    // A sensor width above the unpacked width would need a negative shift of the black level, so
    // both passes that subtract it refuse.
    frame.Set("unpackRaw16Bpp", 10).Set("RdiRawBpp", 12);
    EXPECT_EQ(After(&DeviceBase::BlcProcess, -1), kImage);
    EXPECT_EQ(After(&DeviceBase::DgainForOvrinlite, -1), kImage);
    EXPECT_NE(After(&DeviceBase::DgainProcess), kImage) << "it scales no black level";
}

TEST_F(RawCorrection, FailsWithoutAFrameASizeOrABufferThatHoldsTheImage)
{
    TestFrame unmapped;
    unmapped.AddBuffer({.width = 2, .height = 2, .format = Host::Buffers::kRawFormat, .mapped = false});
    TestFrame tooSmall;
    // A 7 by 1 image needs seven samples, but the buffer holds six.
    AddRawBuffer(tooSmall, 7, 1, 7, kImage);

    for (const Pass pass : kPasses) {
        // Clears the log so that a message from the previous pass cannot satisfy these checks.
        ForgetHistory();
        EXPECT_EQ((Device().*pass)(nullptr, nullptr), -1);
        EXPECT_TRUE(Logged("  frame is nullptr."));
        EXPECT_EQ(After(pass, -1), kImage);
        EXPECT_TRUE(Logged(": get Frame Size Info failed"));
        EXPECT_EQ((Device().*pass)(unmapped, nullptr), -1);
        EXPECT_TRUE(Logged(" getBuffer is nullptr."));
        EXPECT_EQ((Device().*pass)(tooSmall, nullptr), -1);
        // Handing over the frame's own buffer explicitly does not bypass the size check.
        EXPECT_EQ((Device().*pass)(tooSmall, tooSmall->getBuffer(0)), -1);
        EXPECT_EQ(RawSamplesOf(tooSmall), kImage);
    }
}

}  // namespace
