/*
 * Checks the exposure and white balance statistics that the device gathers from a frame's tags: a
 * luma grid, folded histograms, counts of saturated cells, raw copies and the AI exposure output.
 * The fixture supplies valid gains and a record filled with distinct words, and results are read
 * back by byte offset. GetAeAwbStatistics keeps histograms from one call to the next and chooses
 * between saved and new ones by frame number. Tests that call it repeatedly therefore depend on
 * the order of their calls.
 */
#include "framework/records/Statistics.h"

#include <cmath>
#include <numeric>

#include "tests/support/DeviceTest.h"
#include "tests/support/Records.h"

namespace {

using namespace Testing;
using testing::Each;
using testing::ElementsAre;

using Words = std::vector<uint32_t>;

class Statistics : public DeviceTest {
protected:
    // Absent gains make GetAeAwbStatistics and GetAECMatrix fail, so each test starts with neutral
    // ones.
    Statistics() { SetGains(1, 1, 1); }

    void SetGains(float red, float green, float blue)
    {
        frame.Set("org.quic.camera2.statsconfigs", "AWBFrameControl", std::array{red, green, blue});
    }

    void SetLumaHistogram(uint32_t index, Words bins)
    {
        // The readers skip two words ahead of the bins. The filler would spoil the results if it
        // were counted as bins.
        bins.insert(bins.begin(), 2, 0xDEAD);
        frame.Set("org.codeaurora.qcamera3.aecbhist", "stats", bins, {.selector = index});
    }

    // Gives the frame's histograms its number in their first bin. Answers whose luma and short luma were
    // used.
    std::pair<uint32_t, uint32_t> Show(int number)
    {
        // The other bins stay zero and no colour histogram is set, so the first folded bin equals
        // the number of the frame it came from. Selector 0 is the luma that Ask requests by
        // default, and 3 is the short luma.
        Words bins(1024);
        bins[0] = number;
        SetLumaHistogram(0, bins);
        SetLumaHistogram(3, bins);
        frame->SetFrameNumber(number);
        EXPECT_EQ(Ask(), 0);
        return {Word(82048), Word(83072)};
    }

    int Ask(uint32_t* lumaHist = nullptr, uint32_t index = 0)
    {
        return Device().GetAeAwbStatistics(frame, reinterpret_cast<_AE_AWB_Statistics*>(record.data()),
                                           lumaHist, index);
    }
    uint32_t Word(size_t offset) const
    {
        return Kiv::ByteView(record.data(), record.size()).Get<uint32_t>(offset);
    }

    // Distinct words make any stray write visible. The grid takes 3072 cells of 24 bytes from
    // offset 0. Three histograms of 256 words start at 81024, 82048 and 83072, and the grid's
    // size, 64 by 48, fills the last 8 bytes.
    Bytes record = DistinctWords(104584, 1);
};

TEST_F(Statistics, WritesTheLumaGridAndTheFoldedHistogramsWithoutAllocating)
{
    Words red(3072);
    Words green(3072);
    Words blue(3072);
    Bytes expected = record;
    for (uint32_t i = 0; i < 3072; ++i) {
        red[i] = 10000 * i;
        green[i] = 10000 * (3072 - i);
        // The added 5 contributes 5 * 0.1083 = 0.54, a fraction that must be cut off. Cell 0 is
        // 7152 * 3072 = 21970944 and that fraction, which shifted down by 6 is 343296. Just the
        // first word of a cell is expected to change.
        blue[i] = 10000 * (i % 7) + 5;
        // With these gains the weights are 0.4252, 0.7152 and 0.1083, and no sum is a whole number.
        expected.Put(24 * i, (4252 * i + 7152 * (3072 - i) + 1083 * (i % 7)) >> 6);
    }
    SetGains(2, 1, 1.5F);
    frame.Set("org.codeaurora.qcamera3.bayer_grid", "r_stats", red);
    frame.Set("org.codeaurora.qcamera3.bayer_grid", "g_stats", green);
    frame.Set("org.codeaurora.qcamera3.bayer_grid", "b_stats", blue);

    // The 768 words are three channels of 256. The first is stored as it is, the second is added
    // to the folded luma and the third to the folded short luma.
    Words colors(768);
    std::iota(colors.begin(), colors.end(), 0);
    Words luma(1024);
    std::iota(luma.begin(), luma.end(), 0);
    frame.Set("org.codeaurora.qcamera3.hdrbhist", "stats", colors);
    SetLumaHistogram(1, luma);
    SetLumaHistogram(3, Words(1024, 0x40000001));  // four of these wrap to 4
    // Four neighbouring luma bins make one: 4k, 4k + 1, 4k + 2 and 4k + 3 add up to 16k + 6. For k
    // = 1 the second channel adds 257, which gives 279.
    for (uint32_t k = 0; k < 256; ++k) {
        expected.Put(81024 + 4 * k, k)
            .Put(82048 + 4 * k, 256 + k + 16 * k + 6)
            .Put(83072 + 4 * k, 512 + k + 4);
    }
    expected.Put(104576, std::array{64, 48});

    frame->SetFrameNumber(10);
    ASSERT_EQ(Ask(nullptr, 1), 0);
    EXPECT_TRUE(SameBytes(record, expected));
    // The logged average fits the mean bin weighted by its count. With counts equal to the bin
    // numbers 0 to 1023 that is 2047 / 3, or 682.
    EXPECT_TRUE(
        Logged("D DeviceBase: GetAeAwbStatistics: FrameNum = 10,avgHist=682,mlastAvgHist=682 mframeCount = 0 "
               "mlastPreviewFrame = 10 mlastStatFrame=10"));
    // The measured call is the second one, for the same frame number, so work done once at the
    // first call is not counted.
    EXPECT_EQ(CountAllocations([&] { Ask(nullptr, 1); }), 0U);
}

// Missing grids and histograms are no failure: the first and last grid cells and the ends of the
// histogram area are zeroed, and the grid's size is still written.
TEST_F(Statistics, AbsentStatisticsCountAsZero)
{
    ASSERT_EQ(Ask(), 0);
    EXPECT_THAT((std::array{Word(0), Word(24 * 3071), Word(81024), Word(82048), Word(84092)}), Each(0U));
    EXPECT_EQ(Word(104576), 64U);
}

TEST_F(Statistics, SavedHistogramsStandInAfterAGapInTheFrameNumbers)
{
    // A gap makes the device distrust new histograms for a while. After 138, frame 140 has one
    // missing, so its luma comes from 138 while its short luma is still its own. At 141 both come
    // from 138. Recovery would be due at 138 + 1 + 4 = 143, but the next gap comes into play
    // first.
    const struct {
        int frame;
        uint32_t luma;
        uint32_t shortLuma;
    } steps[] = {
        {99, 99, 99},    {100, 100, 100},
        {105, 100, 105},                   // 4 missing: the luma is stale at once,
        {106, 100, 100}, {107, 100, 100},  // then both are,
        {108, 108, 108},                   // until 100 + 4 + 4
        {121, 108, 121},                   // 12 missing are still bridged
        {124, 124, 124}, {138, 138, 138},  // 13 are not
        {140, 138, 140}, {141, 138, 138},
        {153, 153, 153},                   // 11 missing before recovery: passed on but not saved,
        {154, 138, 138}, {156, 156, 156},  // and recovery moves to 141 + 11 + 4
        {158, 156, 158}, {159, 156, 156},
        {172, 172, 172},  // 12 missing before recovery: saved
        {174, 172, 174}, {176, 172, 172},
        {175, 175, 175},  // backwards: saved
        {177, 175, 177}, {3, 3, 3},
    };
    // The steps share one device and its history, so a step cannot be moved or removed without
    // changing what the later ones should give.
    for (const auto& step : steps) {
        EXPECT_EQ(Show(step.frame), std::pair(step.luma, step.shortLuma)) << "frame " << step.frame;
    }
    EXPECT_EQ(CountLogged("GetAeAwbStatistics: mframeCount = 4 mlastPreviewFrame=100 mlastStatFrame=100"),
              1U);
    EXPECT_EQ(CountLogged("GetAeAwbStatistics: mframeCount = 12 mlastPreviewFrame=108 mlastStatFrame=108"),
              2U);
}

TEST_F(Statistics, TheCallersHistogramIsUsedAndIsOverwrittenWhenStale)
{
    // The frame's own bins would fold to 4 and the caller's to 20, which shows whose histogram was
    // used.
    SetLumaHistogram(0, Words(1024, 1));
    Words own(1024, 5);
    frame->SetFrameNumber(10);
    ASSERT_EQ(Ask(own.data()), 0);
    EXPECT_EQ(Word(82048), 20U);

    // Frames 11 and 12 are missing, so the caller's nines count as stale and are replaced by the
    // fives saved from the first call. The buffer is thus both input and output and must hold 1024
    // words.
    own.assign(1024, 9);
    frame->SetFrameNumber(13);
    ASSERT_EQ(Ask(own.data()), 0);
    EXPECT_THAT(own, Each(5U));
}

TEST_F(Statistics, RefusesGainsThatAreAbsentOrNotFinite)
{
    const Bytes before = record;
    // Both methods must refuse the same gains, each under its own name in the log. One variable
    // serves as all three outputs, so a single check shows that none was written.
    const auto isRefused = [&](const std::string& message) {
        uint32_t count = 7;
        EXPECT_EQ(Ask(), -1);
        EXPECT_EQ(Device().GetAECMatrix(frame, count, count, count, 0), -1);
        EXPECT_EQ(count, 7U);
        return Logged("W DeviceBase: GetAeAwbStatistics: " + message) &&
               Logged("W DeviceBase: GetAECMatrix: " + message);
    };
    SetGains(INFINITY, 1, 1);
    EXPECT_TRUE(isRefused("rGain is infinite error"));
    // NaN is refused with the same message as infinity.
    SetGains(1, NAN, 1);
    EXPECT_TRUE(isRefused("gGain is infinite error"));
    SetGains(1, 1, -INFINITY);
    EXPECT_TRUE(isRefused("bGain is infinite error"));
    frame.Erase({"org.quic.camera2.statsconfigs", "AWBFrameControl"});
    EXPECT_TRUE(isRefused("get awb gain error"));
    // No refusal may leave a partly filled record, so the gains have to be checked before anything
    // is written.
    EXPECT_TRUE(SameBytes(record, before));
}

TEST_F(Statistics, WithoutTheResolverNeitherGoesOnToTheGains)
{
    const Bytes before = record;
    const auto bare = MakeDeviceWithoutFunctions();
    ForgetHistory();
    uint32_t count = 7;
    EXPECT_EQ(
        bare->GetAeAwbStatistics(frame, reinterpret_cast<_AE_AWB_Statistics*>(record.data()), nullptr, 0),
        -1);
    EXPECT_EQ(bare->GetAECMatrix(frame, count, count, count, 0), -1);
    EXPECT_EQ(count, 7U);
    // The exact list matters: a further line about the gains would mean that a method had carried
    // on without the resolver.
    EXPECT_THAT(LogLines(),
                ElementsAre("W DeviceBase: GetAeAwbStatistics: GetAeAwbStatistics() GetTagEnum is nullptr!",
                            "W DeviceBase: GetAECMatrix: GetAECMatrix() GetTagEnum is nullptr!"));
    EXPECT_TRUE(SameBytes(record, before));
}

TEST_F(Statistics, CountsSaturatedCellsOnlyInValidExposureStatistics)
{
    // The outputs start at 9, which tells a count of zero from an output that was not written.
    const auto count = [&](uint32_t cells) {
        uint32_t red = 9;
        uint32_t green = 9;
        uint32_t blue = 9;
        const int result = Device().GetAECMatrix(frame, red, green, blue, cells);
        return std::vector<int64_t>{result, red, green, blue};
    };
    EXPECT_THAT(count(2), ElementsAre(0, 0, 0, 0));

    // Both cells have a level of 100 in red, the second also one of 200 in green.
    Bytes statistics(8 + 3 * 112);
    statistics.Put(8, uint64_t{102400}).Put(8 + 40, uint16_t{1});
    statistics.Put(120, std::array<uint64_t, 3>{102400, 0, 204800})
        .Put(120 + 40, std::array<uint16_t, 3>{1, 1, 1});
    // The third cell's levels are those of its four red and two blue pixels together: red 100 in one and 76
    // in three is 82, which its gain makes 246; blue 300 and 210 is 255.
    statistics.Put(232, std::array<uint64_t, 2>{100 * 1024, 300 * 1024})
        .Put(232 + 40, std::array<uint16_t, 2>{1, 1});
    statistics.Put(288, std::array<uint64_t, 2>{3 * 76 * 1024, 210 * 1024})
        .Put(288 + 40, std::array<uint16_t, 2>{3, 1});
    // Red 100 becomes 300 and green 200 becomes 300, so both count as saturated. In the third cell
    // 246 does not count but 255 does. Judged by its first half alone, that cell's red would be
    // 300 and would count.
    SetGains(3, 1.5F, 1);
    frame.Set("org.codeaurora.qcamera3.aecbe", "stats", statistics.Put(0, 2));
    EXPECT_THAT(count(3), ElementsAre(0, 2, 1, 1));
    EXPECT_THAT(count(2), ElementsAre(0, 2, 1, 0));
    EXPECT_THAT(count(1), ElementsAre(0, 1, 0, 0));

    // Here every bit is set except 2, so that one bit decides whether the statistics are valid.
    // Asking for zero cells succeeds even so, while a failing call leaves the outputs alone.
    frame.Set("org.codeaurora.qcamera3.aecbe", "stats", ~2);
    EXPECT_THAT(count(0), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(count(1), ElementsAre(-1, 9, 9, 9));
    EXPECT_TRUE(Logged("GetAECMatrix: beAECMatrix == nullptr is true, return -1!"));
}

TEST_F(Statistics, CopiesRawStatisticsByTheirLengthInBytes)
{
    // A length of 8 bytes covers two words, so the third must keep its 9 throughout.
    Words out(3, 9);
    uint32_t depth = 9;
    // Without their tags the three copying methods report success and leave the buffer as it was,
    // whereas GetBitDepth fails.
    EXPECT_EQ(Device().getLumMatrix(frame, out.data(), 8), 0);
    EXPECT_EQ(Device().getHistMatrix(frame, out.data(), 8), 0);
    EXPECT_EQ(Device().getYChanelHist(frame, out.data(), 8, 0), 0);
    EXPECT_THAT(out, Each(9U));
    EXPECT_EQ(Device().GetBitDepth(frame, depth), -1);
    EXPECT_TRUE(Logged("E DeviceBase: GetBitDepth: GetBitDepth() bitDepth is NULL!"));

    frame.Set("org.codeaurora.qcamera3.bayer_exposure", "g_stats", Words{1, 2});
    frame.Set("org.codeaurora.qcamera3.bayer_exposure", "bitDepth", 14);
    frame.Set("org.codeaurora.qcamera3.hdrbhist", "stats", Words{3, 4});
    SetLumaHistogram(2, {5, 6});
    EXPECT_EQ(Device().getHistMatrix(frame, out.data(), 8), 0);
    EXPECT_THAT(out, ElementsAre(3, 4, 9));
    EXPECT_EQ(Device().getYChanelHist(frame, out.data(), 8, 2), 0);
    EXPECT_THAT(out, ElementsAre(5, 6, 9));
    // The 2 here counts words, unlike the 8 bytes passed to the copying methods.
    EXPECT_EQ(Device().SetYuvHistData(frame, out.data(), 2), 0);
    EXPECT_EQ((frame.Written<std::array<uint32_t, 2>>("yuvhistgram", kRealtime)),
              (std::array<uint32_t, 2>{5, 6}));

    // The frame resolves these two itself.
    Host::Hal::Functions().GetTagEnum = nullptr;
    const auto withoutResolver = MakeDevice();
    EXPECT_EQ(withoutResolver->getLumMatrix(frame, out.data(), 8), 0);
    EXPECT_THAT(out, ElementsAre(1, 2, 9));
    EXPECT_EQ(withoutResolver->GetBitDepth(frame, depth), 0);
    EXPECT_EQ(depth, 14U);
    EXPECT_EQ(withoutResolver->getHistMatrix(frame, out.data(), 8), -1);
}

TEST_F(Statistics, TheAiExposureOutputStopsAtItsFirstAbsentValue)
{
    // The fields are packed without padding: bytes at 0 and 9, floats at 1, 5, 10 and 14, which
    // makes 18 bytes in all.
    Bytes out(18);
    const auto ask = [&] {
        return Device().getAIAEOutput(frame, reinterpret_cast<debug_3A_AIAE_Output*>(out.data()));
    };
    // The confidence, second in the output, is left out on purpose. The label before it is
    // written, but the later values are not, although their tags are present.
    frame.Set("aecAIAELabel", uint8_t{1}).Set("aecAIAEDeltaEV", -0.5F).Set("aecAIAE20label", uint8_t{2});
    frame.Set("aecPredictTargetLuma", 50.25F).Set("aecRealTargetLuma", 48.75F);
    Bytes expected = Bytes(18).Put(0, uint8_t{1});
    EXPECT_EQ(ask(), -1);
    EXPECT_TRUE(SameBytes(out, expected));
    EXPECT_TRUE(Logged("W DeviceBase: getAIAEOutput: AIAEConf == nullptr is true, return -1!"));

    frame.Set("aecAIAEConf", 0.9F);
    EXPECT_EQ(ask(), 0);
    EXPECT_TRUE(SameBytes(
        out, expected.Put(1, 0.9F).Put(5, -0.5F).Put(9, uint8_t{2}).Put(10, 50.25F).Put(14, 48.75F)));

    const Bytes before = out;
    const auto bare = MakeDeviceWithoutFunctions();
    EXPECT_EQ(bare->getAIAEOutput(frame, reinterpret_cast<debug_3A_AIAE_Output*>(out.data())), -1);
    EXPECT_TRUE(Logged("W DeviceBase: getAIAEOutput: getAIAEOutput()  getTagEnum is NULL frame !"));
    EXPECT_TRUE(SameBytes(out, before));
}

TEST_F(Statistics, RefusesNullFramesAndOutputs)
{
    uint32_t word = 0;
    EXPECT_THAT((std::array{
                    Device().GetAeAwbStatistics(nullptr, nullptr, nullptr, 0),
                    Device().GetAeAwbStatistics(frame, nullptr, nullptr, 0),
                    Device().GetAECMatrix(nullptr, word, word, word, 0),
                    Device().getLumMatrix(frame, nullptr, 4),
                    Device().getHistMatrix(frame, nullptr, 4),
                    Device().getYChanelHist(frame, nullptr, 4, 0),
                    Device().SetYuvHistData(frame, nullptr, 4),
                    Device().getAIAEOutput(frame, nullptr),
                }),
                Each(-1));
    // One line per call shows that each refusal came from a null check and not from a missing tag.
    EXPECT_EQ(CountLogged("== nullptr is true, return -1!"), 8U);
}

}  // namespace
