/*
 * Checks the getters that copy colour matrices, gamma and tone curves and white balance gains from
 * frame metadata into a caller's buffer. The records are mostly ramps of consecutive numbers, so a
 * wrong offset, stride or length shows in the words that come out. One table covers the successful
 * copies, two tests cover missing input and null outputs, and the remaining ones cover arithmetic
 * and validity rules. Floats are compared as raw words where a getter copies them unchanged.
 */
#include <array>
#include <numeric>

#include "framework/records/Color.h"
#include "tests/support/DeviceTest.h"

namespace {

using namespace Kiv;
using namespace Testing;
using testing::ElementsAre;

using ColorParameters = DeviceTest;
using Words = std::vector<uint32_t>;

// The record is 257 words: a validity word followed by 256 curve entries.
const TagId kGamma("org.quic.camera.GammaData", "IFEGammaOutput");

// first, first + step, ...
Words Ramp(size_t count, uint32_t first, uint32_t step = 1)
{
    Words words(count);
    for (size_t i = 0; i < count; ++i) {
        // A step of -1 arrives as the largest uint32_t, and storing the sum in 32 bits wraps it
        // into a countdown: 256, 255, 254 and so on.
        words[i] = first + i * step;
    }
    return words;
}

Words WordsOf(Output& out)
{
    // Rounds up to whole words, so 5 written bytes count as 2 words and a stray byte beyond the
    // expected end makes the comparison fail.
    const uint32_t* words = out;
    return {words, words + (out.WrittenBytes() + 3) / 4};
}

TEST_F(ColorParameters, EachRecordGivesItsOwnWords)
{
    // The ramps show where a getter reads. The matrices are words 8 to 16, gamma skips its
    // validity word, the tonemap curve gives the second word of each pair, and GTM starts at word
    // 512. BGTM shifts right by 4 bits: 0x8000000F becomes 0x08000000, and the set top bit would
    // expose a signed shift.
    const struct {
        Operation operation;
        TagId tag;
        Words value;
        Words expected;
        // Where the tag is put in the frame. The tonemap curve alone names a place, camera 2, to
        // match the camera its getter is asked for.
        Place place;
    } cases[] = {
        {OPERATION(getCCMatrix(frame, &out.As<float>(), 3, 1)),
         {"org.quic.camera.cc13info", "CC13Info"},
         Ramp(17, 0),
         Ramp(9, 8)},
        {OPERATION(getIFECCMatrix(frame, out, 3, 1)),
         {"org.quic.camera.cc13info", "IFE_CC13Info"},
         Ramp(17, 0),
         Ramp(9, 8)},
        {OPERATION(getGamma(frame, out, 3, 1)), kGamma, Ramp(257, 256, -1), Ramp(256, 255, -1)},
        {OPERATION(GetIPEGamma(frame, out, 2)),
         AndroidTag::kTonemapCurveRed,
         Ramp(512, 0),
         Ramp(256, 1, 2),
         {Path::kByCameraId, 2}},
        {OPERATION(GetIFEGtmInfo(frame, out, 1)),
         {"org.quic.camera.ifegtminfo", "IFEGTMInfo"},
         Ramp(768, 0),
         Ramp(256, 512)},
        {OPERATION(GetIFEBGtmInfo(frame, out, 1)),
         {"org.quic.camera.ifebgtminfo", "IFEBGTMInfo"},
         Ramp(256, 0x8000000F, 16),
         Ramp(256, 0x08000000)},
        {OPERATION(GetEepromOtpFactor(frame, out, 1)),
         {"org.quic.camera.eepromOtpFactor", "AwbOtp"},
         {5, 6},
         {5, 6}},
        {OPERATION(GetQawbFactor(frame, out, 1)), {"org.quic.camera.qawbFactor", "Qawb"}, {7, 8}, {7, 8}},
    };
    for (const auto& [operation, tag, value, expected, place] : cases) {
        Output out;
        // A new frame and output for each case, so words left by an earlier getter cannot satisfy
        // this one.
        EXPECT_EQ(operation.call(Device(), TestFrame().Set(tag, value, place), out), 0) << operation.text;
        EXPECT_EQ(WordsOf(out), expected) << operation.text;
    }
}

TEST_F(ColorParameters, SurviveANullFrameAnEmptyTableAndEmptyMetadata)
{
    const Response guard{-1, "frame == nullptr is true, return -1!"};
    const Response noResolver{-1, "() GetTagEnum is nullptr!"};
    const Response nullResolver{-1, "()  getTagEnum is NULL frame !"};
    const Response noMatrix{-1, " chirationalCCM is nullptr."};
    const Response noCurve{-1, "GetIPEGamma() IPEGammaPreOutput is nullptr("};

    // The int matrix and getIPECC13 use a standard Android tag, so a device without vendor
    // functions answers like a frame without the matrix. The float matrix has to resolve a vendor
    // tag and fails earlier.
    Sweep(OPERATION(getCCMatrix(frame, &out.As<int>(), 9, 0)), {guard, noMatrix, noMatrix});
    Sweep(OPERATION(getIPECC13(frame, out, 0)), {guard, noMatrix, noMatrix});
    Sweep(OPERATION(getCCMatrix(frame, &out.As<float>(), 9, 0)), {guard, nullResolver, noMatrix});
    Sweep(OPERATION(getIFECCMatrix(frame, out, 9, 0)), {guard, nullResolver, noMatrix});
    Sweep(OPERATION(getGamma(frame, out, 0, 0)),
          {{-1, ") null ptr!"}, noResolver, {-1, "GammaTagInfo is nullptr("}});
    // Missing metadata is no error for this getter, unlike for getGamma above.
    Sweep(OPERATION(GetGamma(frame, out, 0)), {guard, nullResolver, {0}});
    Sweep(OPERATION(GetIPEGamma(frame, out, 0)), {guard, noCurve, noCurve});
    Sweep(OPERATION(GetIFEGtmInfo(frame, out, 0)), {guard, noResolver, {-1, "() gtmInfo is nullptr"}});
    Sweep(OPERATION(GetIFEBGtmInfo(frame, out, 0)), {guard, noResolver, {-1, "() bgtmInfo is nullptr"}});
    Sweep(OPERATION(GetEepromOtpFactor(frame, out, 0)),
          {guard, nullResolver, {-1, "peepromOtpFactor is NULL!"}});
    Sweep(OPERATION(GetQawbFactor(frame, out, 0)), {guard, nullResolver, {-1, "pQawbFactor is NULL!"}});
    Sweep(OPERATION(getISPAwbGain(frame, out, 0)), {guard, noResolver, {-1, "pAWBFrameControl is nullptr!"}});
}

TEST_F(ColorParameters, RefuseANullOutput)
{
    const std::pair<Operation, const char*> cases[] = {
        {OPERATION(getCCMatrix(frame, static_cast<int*>(nullptr), 9, 0)), "ccm == nullptr"},
        {OPERATION(getIPECC13(frame, nullptr, 0)), "ccm == nullptr"},
        {OPERATION(getIFECCMatrix(frame, nullptr, 9, 0)), "ccm == nullptr"},
        {OPERATION(getGamma(frame, nullptr, 0, 0)), "null ptr!"},
        {OPERATION(GetGamma(frame, nullptr, 0)), "gamma == nullptr"},
        {OPERATION(GetIPEGamma(frame, nullptr, 0)), "gamma == nullptr"},
        {OPERATION(GetIFEGtmInfo(frame, nullptr, 0)), " gtmResult == nullptr"},
        {OPERATION(GetIFEBGtmInfo(frame, nullptr, 0)), "bgtmResult == nullptr"},
        {OPERATION(GetQawbFactor(frame, nullptr, 0)), "factor == nullptr"},
        {OPERATION(getISPAwbGain(frame, nullptr, 0)), "gain == nullptr"},
    };
    for (const auto& [operation, guard] : cases) {
        ExpectAnswer(operation, Device(), frame, {-1, guard});
    }
}

TEST_F(ColorParameters, TheTransformIsRoundedAwayFromZeroAndNeedsItsDenominators)
{
    // A result is read without the input section's bit.
    frame.View().inputSectionFlag = 0;
    // Pairs of numerator and denominator. The int matrix holds them times 1024: 1/3 gives 341,
    // 1/2048 is 0.5 and rounds to 1, and 5/-2048 is -2.5 and rounds to -3. INT32_MAX would
    // overflow and is held at INT32_MAX.
    int32_t transform[9][2] = {{1, 2}, {1, 3},         {-1, 3}, {1, 2048}, {5, -2048},
                               {2, 3}, {INT32_MAX, 1}, {0, 1},  {7, 4}};
    frame.Set(AndroidTag::kColorCorrectionTransform, transform);

    // One element more than a matrix has. Asking for 10 must leave the tenth at 0.
    std::array<int, 10> fixed{};
    EXPECT_EQ(Device().getCCMatrix(frame, fixed.data(), 10, 0), 0);
    EXPECT_THAT(fixed, ElementsAre(512, 341, -341, 1, -3, 683, INT32_MAX, 0, 1792, 0));
    std::array<float, 9> exact{};
    EXPECT_EQ(Device().getIPECC13(frame, exact.data(), 0), 0);
    EXPECT_EQ(exact[2], -1.0F / 3.0F);
    EXPECT_EQ(exact[8], 1.75F);

    // A single zero denominator, even in the last pair, makes both getters fail.
    transform[8][1] = 0;
    frame.Set(AndroidTag::kColorCorrectionTransform, transform);
    ExpectAnswer(OPERATION(getCCMatrix(frame, &out.As<int>(), 9, 0)), Device(), frame,
                 {-1, "denominator == 0"});
    ExpectAnswer(OPERATION(getIPECC13(frame, out, 0)), Device(), frame, {-1, "denominator == 0"});
    // With a negative count no element is converted, so the zero denominator is not reached and
    // the answer is 0.
    ExpectAnswer(OPERATION(getCCMatrix(frame, &out.As<int>(), -1, 0)), Device(), frame, {0});
}

TEST_F(ColorParameters, TheGammaRecordEndsAtFullScaleUnlessItSaysOtherwise)
{
    // Word 0 of the record is the validity and word 256 the last entry. In between, word 1 holds
    // 101 and lands in entry 0, and word 255 holds 355 and lands in entry 254.
    const auto entriesOf = [&](uint32_t valid, uint32_t last) {
        Words record = Ramp(257, 100);
        record.front() = valid;
        record.back() = last;
        GammaParam gamma{};
        EXPECT_EQ(Device().GetGamma(TestFrame().Set(kGamma, record, {.camera = 1}), &gamma, 1), 0);
        EXPECT_EQ(gamma.count, 256U);
        return Words{gamma.entries[0], gamma.entries[254], gamma.entries[255], gamma.entries[256]};
    };
    // A last entry of 0 is replaced by 1023, while 1000 is kept. Entry 256 lies past the count of
    // 256 and stays 0.
    EXPECT_THAT(entriesOf(1, 0), ElementsAre(101, 355, 1023, 0));
    EXPECT_THAT(entriesOf(1, 1000), ElementsAre(101, 355, 1000, 0));
    // An invalid record still returns success with a count of 256, but its entries are left at
    // zero.
    EXPECT_THAT(entriesOf(0, 1000), ElementsAre(0, 0, 0, 0));

    // This ramp starts with 0, so the record is invalid, which getGamma reports as an error.
    ExpectAnswer(OPERATION(getGamma(frame, out, 0, 0)), Device(), frame.Set(kGamma, Ramp(257, 0)),
                 {-1, "GammaInValid!"});
}

TEST_F(ColorParameters, IspGainsAreScaledAndVanishUnderATestPattern)
{
    frame.Set("org.quic.camera2.statsconfigs", "AWBFrameControl", std::array{2.0F, 1.0F, 1.5F});
    ExpectAnswer(OPERATION(getISPAwbGain(frame, out, 0)), *MakeDevice(), frame,
                 {-1, "GetSensorTestPatternMode == nullptr"});

    // Static, so the lambda below can use it without a capture.
    static int testPatternMode;
    Host::Hal::Functions().GetSensorTestPatternMode = [](int* mode) { return *mode = testPatternMode; };
    const auto gainsUnder = [&](int mode) {
        testPatternMode = mode;
        // Starts at 7 so that a field the getter leaves alone can be told from one it sets to 0.
        zqa_awb_gain_s gain{7, 7, 7, 7};
        EXPECT_EQ(Device().getISPAwbGain(frame, &gain, 0), 0);
        return std::array{gain.red, gain.green, gain.secondGreen, gain.blue};
    };
    // The gains 2.0, 1.0 and 1.5 are multiplied by 1092. The second green is not written and keeps
    // its 7.
    EXPECT_THAT(gainsUnder(4), ElementsAre(2184, 1092, 7, 1638));
    // Mode 5 clears the three gains, where mode 4 let them through.
    EXPECT_THAT(gainsUnder(5), ElementsAre(0, 0, 7, 0));
}

}  // namespace
