/*
 * Decides for each frame whether its luma histograms are saved as fresh or overwritten with saved
 * ones, and folds them into the colour histograms. All memory between frames lies in the caller's
 * HistogramState, while a StaleRule lives for one call. A nonzero mframeCount means that a gap is
 * being bridged; Save sets it back to 0 and brings both frame numbers together. The bins are
 * spans, so replacing them changes the caller's own arrays, and a later fold sees the replaced
 * values.
 */
#include "base/core/LumaHistograms.h"

#include <algorithm>

#include "Log.h"

namespace ZqCamera {

namespace {

constexpr auto kLogTag = LogTag::kDevice;
constexpr char kOperation[] = "GetAeAwbStatistics";

// Counted from the frame before a gap, the histograms are fresh again this many frames after its length.
constexpr uint32_t kRecoveryFrames = 4;
// The longest gaps that the saved histograms may bridge: a first one, and one that comes before recovery.
constexpr uint32_t kLongestFirstGap = 12;
constexpr uint32_t kLongestFurtherGap = 11;
constexpr uint32_t kLongestQuietGap = 9;

// The mean bin weighted by count, rounded down: three samples in bin 10 and one in bin 20 give 50
// / 4 = 12. The sums are 64 bits wide because the counts together can exceed 32.
int64_t AverageBin(LumaBins bins)
{
    int64_t total = 0;
    int64_t weighted = 0;
    for (size_t bin = 0; bin < bins.size(); ++bin) {
        total += bins[bin];
        weighted += static_cast<int64_t>(bin) * bins[bin];
    }
    return total != 0 ? weighted / total : 0;
}

// The rule for one frame.
class StaleRule {
public:
    // The average is taken before Apply runs, so it describes the bins as they arrived even if
    // they are then overwritten.
    StaleRule(HistogramState& state, uint32_t frameNumber, LumaHistograms current)
        : m_state(state), m_frame(frameNumber), m_current(current), m_averageBin(AverageBin(current.luma))
    {}

    void Apply()
    {
        KIV_LOG_AS(kOperation);
        // Widened so that the sum cannot wrap at the largest frame number. A repeated or lower
        // number also counts as following on.
        const bool followsOn = m_frame <= uint64_t{m_state.mlastStatFrame} + 1;
        if (followsOn || m_frame < m_state.mlastPreviewFrame) {
            Save();
        } else if (m_state.mframeCount == 0) {
            OnFirstGap();
        } else {
            AfterGap();
        }
        KIV_LOGD(
            "FrameNum = %d,avgHist=%d,mlastAvgHist=%d mframeCount = %d mlastPreviewFrame = %d mlastStatFrame=%d",
            m_frame, static_cast<int>(m_averageBin), static_cast<int>(m_state.mlastAvgHist),
            m_state.mframeCount, m_state.mlastPreviewFrame, m_state.mlastStatFrame);
    }

private:
    // The last frame was saved, so it is both the preview frame and the statistics frame.
    void OnFirstGap()
    {
        // With frame 100 saved, frame 106 gives 5 missing frames and gets the saved luma. Frame
        // 113 gives 12 and is still bridged; frame 114 gives 13 and is saved as fresh.
        m_state.mframeCount = MissingFrames();
        if (m_state.mframeCount > kLongestFirstGap) {
            Save();
            LogState();
        } else {
            if (m_state.mframeCount > kLongestQuietGap) {
                LogState();
            }
            Copy(m_state.savedLuma, m_current.luma);
        }
        LogState();
    }

    void AfterGap()
    {
        // After 100 and a gap of 5 this is 109: frames 107 and 108 are replaced, and 109 is saved.
        const uint64_t freshAgain = uint64_t{m_state.mlastStatFrame} + m_state.mframeCount + kRecoveryFrames;
        if (m_frame < freshAgain) {
            Copy(m_state.savedLuma, m_current.luma);
            Copy(m_state.savedShortLuma, m_current.shortLuma);
            m_state.mlastPreviewFrame = m_frame;
        } else if (m_frame == freshAgain) {
            Save();
        } else {
            LogState();
            OnFurtherGap();
        }
        LogState();
    }

    void OnFurtherGap()
    {
        // Reached when the recovery frame itself was skipped. If 110 follows 108 in the example
        // above, one frame is missing, 108 becomes the new base and recovery moves to 108 + 1 + 4
        // = 113. Frame 110 itself is neither saved nor replaced.
        m_state.mframeCount = MissingFrames();
        if (m_state.mframeCount > kLongestFurtherGap) {
            Save();
        } else {
            m_state.mlastStatFrame = m_state.mlastPreviewFrame;
        }
    }

    // Needs a frame number above mlastPreviewFrame, or the subtraction wraps. The tests in Apply
    // and AfterGap see to that.
    uint32_t MissingFrames() const { return m_frame - m_state.mlastPreviewFrame - 1; }

    void Save()
    {
        m_state.mlastAvgHist = m_averageBin;
        m_state.mlastPreviewFrame = m_frame;
        m_state.mlastStatFrame = m_frame;
        m_state.mframeCount = 0;
        Copy(m_current.luma, m_state.savedLuma);
        Copy(m_current.shortLuma, m_state.savedShortLuma);
    }

    static void Copy(LumaBins from, LumaBins to) { std::copy(from.begin(), from.end(), to.begin()); }

    // The default argument is evaluated at the call, so the log shows the caller's line.
    void LogState(int line = __builtin_LINE()) const
    {
        KIV_LOG_AT((Kiv::LogSite{kOperation, line}), ANDROID_LOG_DEBUG,
                   "mframeCount = %d mlastPreviewFrame=%d mlastStatFrame=%d", m_state.mframeCount,
                   m_state.mlastPreviewFrame, m_state.mlastStatFrame);
    }

    HistogramState& m_state;
    const uint32_t m_frame;
    const LumaHistograms m_current;
    const int64_t m_averageBin;
};

void Fold(LumaBins fine, std::span<uint32_t, ColorHistograms::kBinCount> coarse)
{
    constexpr size_t kFineBins = kLumaBinCount / ColorHistograms::kBinCount;
    for (size_t bin = 0; bin < coarse.size(); ++bin) {
        // Starts from what the coarse bin already holds, so the fold adds to the colour counts and
        // does not replace them.
        uint32_t sum = coarse[bin];
        for (size_t i = 0; i < kFineBins; ++i) {
            sum += fine[bin * kFineBins + i];
        }
        coarse[bin] = sum;
    }
}

}  // namespace

void ReplaceStaleHistograms(HistogramState& state, uint32_t frameNumber, LumaHistograms current)
{
    StaleRule(state, frameNumber, current).Apply();
}

void FoldLumaHistograms(LumaHistograms current, ColorHistograms& colors)
{
    Fold(current.luma, colors.green);
    Fold(current.shortLuma, colors.blue);
}

}  // namespace ZqCamera
