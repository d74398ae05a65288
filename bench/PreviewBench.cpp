// All that the adapter does for one preview frame.
#include <numeric>

#include "base/core/Platform3A.h"
#include "bench/Bench.h"
#include "bench/OpenCamera.h"
#include "framework/records/WhiteBalance.h"
#include "host/hal/FrameMaker.h"
#include "host/hal/TagRegistry.h"
#include "host/vendor/services/StatusControl.h"

namespace {

using namespace Host;
using namespace ZqCamera;

// PreviewFrame calls getLVvalue this many times a round, so one timed round holds 20 small reads
// beside one each of the larger calls.
constexpr int kPlainQueries = 20;
// Goes into the metadata as the face count and as the length of the score list, and is the count
// that getFaceInfo must report in the end.
constexpr int kFaces = 3;

// Has every value that the work reads, so that no operation takes a short cut.
std::shared_ptr<Hal::Request> PreviewMetadata()
{
    auto metadata = std::make_shared<Hal::Request>(1);
    const auto set = [&](const Tag& tag, const auto& value) {
        // A tag that has a key is looked up by section and key, and one without goes by its
        // number. The selector keeps apart values that share one tag.
        const uint32_t id = tag.key != nullptr ? Hal::VendorTag(tag.section, tag.key) : tag.bits;
        metadata->Set(id, value, {.selector = tag.selector});
    };

    std::vector<uint32_t> sums(kStatisticsCellCount);
    // Gives 1000, 1001, 1002 and so on, so that no cell is zero and no two neighbours are equal.
    std::iota(sums.begin(), sums.end(), 1000);
    for (const char* key : {"r_stats", "g_stats", "b_stats"}) {
        set({"org.codeaurora.qcamera3.bayer_grid", key}, sums);
    }
    set({"org.codeaurora.qcamera3.hdrbhist", "stats"}, sums);
    // Both rounds write the same tag; the selectors 0 and 3 make two entries of it.
    for (const uint32_t exposure : {0, 3}) {
        set(Tag("org.codeaurora.qcamera3.aecbhist", "stats").Selecting(exposure), sums);
    }

    // One zeroed buffer serves all the records and single values below, whatever their own size.
    std::vector<uint8_t> record(AwbExif::kSize);
    for (const Tag& tag : {AecFrameControl::kTag, AecFrameInfo::kTag, AwbExif::kTag, AfFrameInfo::kTag,
                           AfdFrameInfo::kTag, AfExif::kTag}) {
        set(tag, record);
    }
    for (const char* key : {"AECCoreExif",        "aecLV",           "WaveDepth",         "aecCaptureIntent",
                            "aecAEState",         "aecFlashState",   "aecAEMode",         "aecAELock",
                            "aecFlickerShutter",  "aecFlickerGain",  "BeforeFreq1Filter", "AfterFreq1Filter",
                            "aecSpeed",           "aecFlickerScene", "aecRatio",          "motionSpeedValue",
                            "aecGyroSpeed",       "motionStat",      "aecLightLuxValue",  "aecHAECEnable",
                            "singleLaserDistance"}) {
        set(CaptureTag(key), record);
    }
    // Has to come before the buffer is set under AwbFrameControl::kTag, which is the entry meant
    // to carry the gains 1.9, 1.0 and 1.6.
    Kiv::MutableByteView(record.data(), record.size()).Set(Kiv::Field<AwbGainParams>{0}, {1.9F, 1.0F, 1.6F});
    set(AwbFrameControl::kTag, record);

    set({"org.quic.camera2.oemfdresults", "OEMFDResults"}, OemFaceResult{.faceCount = kFaces});
    set(Kiv::AndroidTag::kFaceScores, std::vector<uint8_t>(kFaces, 90));
    return metadata;
}

void PreviewFrame(benchmark::State& state)
{
    const auto device = Bench::OpenDevice();
    const auto frame = Hal::MakeFrame(PreviewMetadata());
    const auto request = Sim::Camera::FullRequest().Set(Kiv::RequestId::kFullRouting, uint8_t{0}).Build();
    const auto statistics = std::make_unique<_AE_AWB_Statistics>();
    _zqa_algo_faceinfos faces{};
    // The counter may already have moved before this benchmark, so only its growth from here on
    // counts.
    const uint32_t reportsBefore = Status::Last3AHistory().reports;

    int failures = 0;
    int lightValue = 0;
    int frameNumber = 0;
    for (auto _ : state) {
        frame->SetFrameNumber(++frameNumber);
        Sim::KIVProxy::GetInstance().LoadRequest(request, Bench::kCameraId, Bench::kCameraId);
        // Results are ORed: a success adds 0, and a single -1 stays in the sum through every later
        // round.
        failures |= device->GetAeAwbStatistics(frame.get(), statistics.get(), nullptr, 0);
        failures |= device->Save3AHistoryInfo(frame.get(), 0, 0);
        failures |= device->getFaceInfo(frame.get(), &faces);
        for (int i = 0; i < kPlainQueries; ++i) {
            failures |= device->getLVvalue(frame.get(), lightValue);
        }
    }
    // Each test catches work that was skipped: a call that failed, faces that were not read, and a
    // 3A history that was never reported.
    if (failures != 0 || faces.faceCount != kFaces || Status::Last3AHistory().reports == reportsBefore) {
        state.SkipWithError("some of the work was not done");
    }
}
BENCHMARK(PreviewFrame);

const Bench::Ratio kPreviewFrame("PreviewFrame", Bench::kFrameCopy, 0.1);

}  // namespace
