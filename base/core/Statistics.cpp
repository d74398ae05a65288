// The platform's statistics of a frame, for the framework's exposure and white-balance algorithms.
#include <cmath>
#include <optional>
#include <utility>

#include <securec.h>

#include "base/core/DeviceBaseImpl.h"
#include "base/core/LumaHistograms.h"
#include "base/core/raw/GridStatistics.h"

namespace ZqCamera {

namespace {

using namespace Kiv::Raw;
using Kiv::ByteView;
using Kiv::Field;

// Turns a frame's metadata into exposure and white-balance statistics: luma per grid cell,
// histograms, counts of saturated cells, and plain copies of some entries. Each method opens a
// query on the frame, finds entries by tag, then copies bytes out or passes them to a helper that
// computes the result. GetAeAwbStatistics and GetAECMatrix also need the white-balance gains, so
// FiniteGains can stop either of them. GetAeAwbStatistics builds on getYChanelHist for its luma
// histograms and keeps m_histograms between calls.
constexpr auto kLogTag = LogTag::kDevice;

// The Tag stores the key pointer and not a copy of the text, so pass string literals.
constexpr Tag BayerExposureTag(const char* key)
{
    return Tag("org.codeaurora.qcamera3.bayer_exposure", key).ViaFrame();
}

constexpr Tag kColorHistogramsTag{"org.codeaurora.qcamera3.hdrbhist", "stats"};

constexpr Tag kLumaHistogramTag{"org.codeaurora.qcamera3.aecbhist", "stats"};
constexpr size_t kLumaBinsOffset = 8;
constexpr uint32_t kShortExposure = 3;

namespace ExposureStatistics {
constexpr Tag kTag{"org.codeaurora.qcamera3.aecbe", "stats"};
constexpr Field<uint32_t> kFlags{0};
// A mask and not a bit number: 1U << 1 is 2, so flags of 2 or 3 pass the test in GetAECMatrix,
// while 0 or 1 make it return -1.
constexpr uint32_t kHasElements = 1U << 1;
constexpr size_t kElementsOffset = 8;
}  // namespace ExposureStatistics

// One row for each field of debug_3A_AIAE_Output that getAIAEOutput fills: the metadata key, then
// where in the record the bytes go and how many, then the complaint for a missing value. The size
// must match the width of the field, since the copy goes by offset and not by type.
struct AiExposureValue {
    const char* key;
    size_t offset;
    size_t size;
    Complaint absent;
};

constexpr AiExposureValue kAiExposureValues[] = {
    {"aecAIAELabel", offsetof(debug_3A_AIAE_Output, label), 1, "AIAELabel == nullptr"},
    {"aecAIAEConf", offsetof(debug_3A_AIAE_Output, confidence), 4, "AIAEConf == nullptr"},
    {"aecAIAEDeltaEV", offsetof(debug_3A_AIAE_Output, deltaEv), 4, "AIAEDeltaEV == nullptr"},
    {"aecAIAE20label", offsetof(debug_3A_AIAE_Output, label20), 1, "AIAE20Label == nullptr"},
    {"aecPredictTargetLuma", offsetof(debug_3A_AIAE_Output, predictedTargetLuma), 4,
     "PredictTargetLuma == nullptr"},
    {"aecRealTargetLuma", offsetof(debug_3A_AIAE_Output, realTargetLuma), 4, "RealTargetLuma == nullptr"},
};

// Empty for a colour that the frame lacks.
Kiv::PackedArray<uint32_t> GridSums(FrameQuery& query, const char* key)
{
    return {query.Find({"org.codeaurora.qcamera3.bayer_grid", key}), kStatisticsCellCount};
}

// Rejects NaN as well as both infinities, so one bad channel cannot spread through the sums
// computed from the gains. The first bad channel in the order red, green, blue is the one logged.
// The site defaults to the caller's, which puts the warning under the method that asked for the
// gains.
std::optional<AwbGainParams> FiniteGains(DeviceBase& device, zq::ZqaIppFrame* frame,
                                         Kiv::LogSite site = Kiv::LogSite::Caller())
{
    AwbGainParams gains{};
    if (device.getAwbGain(frame, &gains, 1) != 0) {
        KIV_LOG_AT(site, ANDROID_LOG_WARN, "get awb gain error");
        return std::nullopt;
    }
    for (const auto& [name, gain] :
         {std::pair{"rGain", gains.red}, {"gGain", gains.green}, {"bGain", gains.blue}}) {
        if (!std::isfinite(gain)) {
            KIV_LOG_AT(site, ANDROID_LOG_WARN, "%s is infinite error", name);
            return std::nullopt;
        }
    }
    return gains;
}

}  // namespace

// A non-null lumaHist is an input holding kLumaBinCount bins: it is used as it stands, and index
// then has no effect. With null, the histogram that index selects is read from the frame instead.
int DeviceBaseImpl::GetAeAwbStatistics(zq::ZqaIppFrame* frame, _AE_AWB_Statistics* stats, uint32_t* lumaHist,
                                       uint32_t index)
{
    auto query = Query(frame).Needs(stats, "data == nullptr");
    if (!query) {
        return -1;
    }

    const BayerGrid grid{GridSums(query, "r_stats"), GridSums(query, "g_stats"), GridSums(query, "b_stats")};
    if (!query) {
        return -1;
    }
    const auto gains = FiniteGains(*this, frame);
    if (!gains) {
        return -1;
    }
    // The first write to stats. The checks that return -1 all come before it, so a failed call
    // leaves the caller's record as it was.
    ComputeLumaGrid(grid, *gains, stats->cells);
    stats->gridWidth = kStatisticsGridWidth;
    stats->gridHeight = kStatisticsGridHeight;

    // Nothing fails from here on: an absent histogram counts as empty.
    stats->histograms = {};
    query.CopyOut(kColorHistogramsTag, stats->histograms);
    // Both arrays must start at zero, because the results of the getYChanelHist calls below are
    // ignored and bins that were not copied are still used.
    LumaHistogram ownLuma{};
    LumaHistogram shortLuma{};
    if (lumaHist == nullptr) {
        lumaHist = ownLuma.data();
        getYChanelHist(frame, lumaHist, sizeof(ownLuma), index);
    }
    getYChanelHist(frame, shortLuma.data(), sizeof(shortLuma), kShortExposure);

    const LumaHistograms current{LumaBins(lumaHist, kLumaBinCount), shortLuma};
    ReplaceStaleHistograms(m_histograms, frame->getFrameNum(0), current);
    FoldLumaHistograms(current, stats->histograms);
    return 0;
}

// The three counts are assigned only on success. If the statistics are absent or cells is 0, the
// call still succeeds with the counts of a default SaturatedCells, but the gains are needed even
// then.
int DeviceBaseImpl::GetAECMatrix(zq::ZqaIppFrame* frame, uint32_t& redCount, uint32_t& greenCount,
                                 uint32_t& blueCount, uint32_t cells)
{
    using namespace ExposureStatistics;
    auto query = Query(frame);
    const size_t elementsSize = cells * kExposureCellSize;
    const ByteView statistics = query.View(kTag, kElementsOffset + elementsSize);
    if (!query) {
        return -1;
    }
    const auto gains = FiniteGains(*this, frame);
    if (!gains) {
        return -1;
    }

    SaturatedCells saturated;
    if (statistics && cells != 0) {
        if ((statistics.Get(kFlags) & kHasElements) == 0) {
            KIV_LOG_GUARD("beAECMatrix == nullptr", "-1");
            return -1;
        }
        saturated = CountSaturatedCells(statistics.Sub(kElementsOffset, elementsSize), *gains);
    }
    redCount = saturated.red;
    greenCount = saturated.green;
    blueCount = saturated.blue;
    return 0;
}

// The length is in bytes, not in elements: 16 values need a length of 64.
int DeviceBaseImpl::getLumMatrix(zq::ZqaIppFrame* frame, uint32_t* lumMatrix, uint32_t length)
{
    auto query = Query(frame).Needs(lumMatrix, "lumMatrix == nullptr");
    if (const void* value = query.Find(BayerExposureTag("g_stats"))) {
        KIV_LOG_IF_FAILED(memcpy_s(lumMatrix, length, value, length));
    }
    return query.GuardResult();
}

int DeviceBaseImpl::getHistMatrix(zq::ZqaIppFrame* frame, uint32_t* histMatrix, uint32_t length)
{
    auto query = Query(frame).Needs(histMatrix, "histMatrix == nullptr");
    if (const void* value = query.Find(kColorHistogramsTag)) {
        KIV_LOG_IF_FAILED(memcpy_s(histMatrix, length, value, length));
    }
    return query.GuardResult();
}

// Also counts length in bytes and skips the 8 bytes ahead of the bins: a length of 1024 asks for a
// view of 1032 bytes and copies those from 8 to 1031. The return value is that of the guards, not
// the outcome of the copy.
int DeviceBaseImpl::getYChanelHist(zq::ZqaIppFrame* frame, uint32_t* histogram, uint32_t length,
                                   uint32_t index)
{
    auto query = Query(frame).Needs(histogram, "histogram == nullptr");
    const ByteView value = query.View(kLumaHistogramTag.Selecting(index), kLumaBinsOffset + length);
    Kiv::MutableByteView(histogram, length).Put(0, value.Sub(kLumaBinsOffset, length));
    return query.GuardResult();
}

int DeviceBaseImpl::SetYuvHistData(zq::ZqaIppFrame* frame, uint32_t* data, uint32_t length)
{
    return Query(frame, kCustomEntryGuards)
        .Needs(data, "data == nullptr")
        .Publish(CaptureTag("yuvhistgram"), data, length);
}

int DeviceBaseImpl::GetBitDepth(zq::ZqaIppFrame* frame, uint32_t& depth)
{
    return Query(frame).CopyOut(BayerExposureTag("bitDepth"), depth,
                                Says("%s() bitDepth is NULL!").AsError());
}

// Fields are filled in table order and the first failure ends the loop, so after -1 the record may
// hold new values in its earlier rows and old ones in the rest.
int DeviceBaseImpl::getAIAEOutput(zq::ZqaIppFrame* frame, debug_3A_AIAE_Output* out)
{
    auto query = Query(frame, kNullResolverGuards).Needs(out, "out == nullptr");
    const Kiv::MutableByteView record(out, sizeof(*out));
    for (const auto& [key, offset, size, absent] : kAiExposureValues) {
        if (!record.Put(offset, query.View(CaptureTag(key), size, absent))) {
            return -1;
        }
    }
    return 0;
}

}  // namespace ZqCamera
