// The passes over a whole raw frame, called through the device as the framework calls them.
#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "base/core/raw/RawFormat.h"
#include "base/platform/proxy/KIVProxy.h"
#include "bench/Bench.h"
#include "bench/PlainLoops.h"
#include "framework/DeviceBase.h"
#include "framework/records/LensShading.h"
#include "host/Immortal.h"
#include "host/core/EventAgency.h"
#include "host/hal/CustomEntry.h"
#include "host/hal/FrameMaker.h"
#include "host/hal/TagRegistry.h"
#include "host/vendor/camera_buffer/CameraBufferControl.h"

namespace {

// The one bit depth for the whole file: the two metadata tags, the random samples, the info array
// and the limit of the plain loop all take it, and they have to agree.
constexpr int kBits = 10;

// Gains that rise from 1 in the centre to 3 in the corners.
std::vector<float> ShadingMap()
{
    // The grid is 17 columns by 13 rows with the same gain for 4 channels, 884 floats in all. In a
    // corner x * x + y * y is 64 + 36 = 100, and 1 + 100 / 50 gives 3.
    std::vector<float> map;
    for (int y = -6; y <= 6; ++y) {
        for (int x = -8; x <= 8; ++x) {
            map.insert(map.end(), 4, 1.0F + static_cast<float>(x * x + y * y) / 50.0F);
        }
    }
    return map;
}

// A frame with its mesh and gain map. The passes rewrite it again and again, which is fair: none of them
// branches on a sample.
struct Capture {
    // The members with initialisers, such as samples and gainMap, are ready before this body runs.
    // The body then goes in order: entry point, device, frame, samples, mesh, gain map.
    Capture()
    {
        const int32_t width = Bench::TheFrame().width;
        const int32_t height = Bench::TheFrame().height;
        auto& proxy = Kiv::Adapter::Common::KIVProxy::GetInstance();
        // Set before the device and the frame are made, because the loader fills a table for each
        // of them.
        proxy.CustomEntry = Host::Hal::CustomEntry;
        VmKiv::IAdapterResource& resource = *proxy.GetAdapterResource();
        device = resource.CreateDevice(0, "RawBench", std::make_shared<Host::Core::EventAgency>());

        const auto request = std::make_shared<Host::Hal::Request>(1);
        request->Set(Kiv::AndroidTag::kDynamicBlackLevel, std::array{64.0F, 64.0F, 64.0F, 64.0F});
        request->Set(Kiv::AndroidTag::kLensShadingMap, ShadingMap());
        request->Set(Host::Hal::CaptureTag("unpackRaw16Bpp"), kBits);
        request->Set(Host::Hal::CaptureTag("RdiRawBpp"), kBits);
        request->Set(Host::Hal::VendorTag("com.qti.sensorbps", "gain"), 1.25F);
        // The stride equals the width, so rows follow each other without a gap and the plain loops
        // can walk the image as one span.
        frame = Host::Hal::MakeFrame(
            request, {Host::Buffers::Make({.width = static_cast<uint32_t>(width),
                                           .height = static_cast<uint32_t>(height),
                                           .format = Host::Buffers::kRawFormat,
                                           .stride = static_cast<uint32_t>(width),
                                           .size = static_cast<uint32_t>(samples * sizeof(uint16_t))})});
        image = static_cast<uint16_t*>(frame->getBuffer(0));
        // The generator has its default seed, so every run gets the same samples, each from 0 to
        // 1023 for 10 bits.
        std::generate_n(image, samples,
                        [random = std::minstd_rand()]() mutable { return random() % (1 << kBits); });

        // The mesh must be filled first: InterpLscGain turns it into the gain map, which both
        // RgbLscProcess benchmarks then read.
        device->getLSCParam(frame.get(), &mesh, 0, {0, 0, 0, width, height, width, height}, 0);
        device->InterpLscGain(frame.get(), &mesh, gainMap.data(), 0);
    }

    std::shared_ptr<ZqCamera::DeviceBase> device;
    ZqCamera::FramePtr frame;
    size_t samples = Bench::TheFrame().Samples();
    // Width, height, width again, 0 and the bit depth, as the call on a bare buffer takes them.
    // Keep this above gainMap, whose size is computed from the first two entries.
    std::array<int, 5> info = {Bench::TheFrame().width, Bench::TheFrame().height, Bench::TheFrame().width, 0,
                               kBits};
    uint16_t* image;
    lsc_md_param_t_normalize mesh{};
    // The device fills the rows of the map up to a multiple of 16.
    std::vector<uint16_t> gainMap =
        std::vector<uint16_t>(size_t(info[0]) * ((size_t(info[1]) + 15) / 16 * 16));
};

// Fails the benchmark where the pass says it failed.
template <typename Pass>
void Register(const char* name, Pass pass)
{
    benchmark::RegisterBenchmark(name, [=](benchmark::State& state) {
        // Fetched ahead of the timed loop, so that the building of the capture on first use is not
        // measured. All the benchmarks here work on this one capture.
        auto& capture = Host::Immortal<Capture>();
        for (auto _ : state) {
            if (!pass(capture)) {
                state.SkipWithError("the device refused the frame");
                break;
            }
        }
    });
}

// What each pass moves, and the plain loop that moves just that.
constexpr char kFrameRewrite[] = "FrameRewrite";
constexpr char kFrameRewriteByMap[] = "FrameRewriteByMap";
constexpr char kGainMapWrite[] = "GainMapWrite";

// One bound for each of the two references. For BlcProcess, {1.2, 1.3} means 1.2 against the frame
// copy and 1.3 against FrameRewrite.
struct Targets {
    double copy;
    double limit;
};

// `success` differs between passes: 0 for BlcProcess and the two gain passes, 1 for RgbLscProcess
// and InterpLscGain. `pass` is a plain function pointer, so the lambdas given here cannot capture
// anything.
bool Measure(const char* name, const char* limit, Targets targets, int success, int (*pass)(Capture&))
{
    Register(name, [=](Capture& capture) { return pass(capture) == success; });
    Bench::Ratio(name, Bench::kFrameCopy, targets.copy);
    Bench::Ratio(name, limit, targets.limit);
    return true;
}

bool Limit(const char* name, void (*loop)(Capture&))
{
    // A plain loop has no way to fail, so true is always handed back and Register never skips it.
    Register(name, [=](Capture& capture) {
        loop(capture);
        return true;
    });
    return true;
}

// The array exists for its initialisers: they register the benchmarks during static
// initialisation, and the bool results only give them something to initialise.
[[maybe_unused]] const bool kLimits[] = {
    Limit(kFrameRewrite,
          [](Capture& c) {
              Bench::RewriteInPlace({c.image, c.samples}, Kiv::Raw::MaxSampleOf(kBits));
          }),
    Limit(kFrameRewriteByMap,
          [](Capture& c) {
              Bench::RewriteInPlaceByMap({c.image, c.samples}, c.gainMap.data());
          }),
    Limit(kGainMapWrite,
          [](Capture& c) {
              // Covers c.samples entries, which leaves out the rows that gainMap has beyond the
              // frame's height.
              Bench::Write({c.gainMap.data(), c.samples}, Kiv::Raw::kUnitGain);
          }),
};

[[maybe_unused]] const bool kMeasured[] = {
    Measure("BlcProcess", kFrameRewrite, {1.2, 1.3}, 0,
            [](Capture& c) { return c.device->BlcProcess(c.frame.get(), nullptr); }),
    Measure("DgainProcess", kFrameRewrite, {1.5, 2.0}, 0,
            [](Capture& c) { return c.device->DgainProcess(c.frame.get(), nullptr); }),
    Measure("DgainForOvrinlite", kFrameRewrite, {1.75, 2.4}, 0,
            [](Capture& c) { return c.device->DgainForOvrinlite(c.frame.get(), nullptr); }),
    Measure("RgbLscProcessFrame", kFrameRewriteByMap, {2.2, 1.6}, 1,
            [](Capture& c) { return c.device->RgbLscProcess(c.frame.get(), c.gainMap.data(), 0); }),
    Measure("RgbLscProcessBuffer", kFrameRewriteByMap, {2.2, 2.0}, 1,
            [](Capture& c) {
                // Takes the image itself in place of the frame, so size and bit depth come from
                // c.info.
                return c.device->RgbLscProcess(c.image, c.gainMap.data(), c.info.data(), c.info.size(), 0);
            }),
    Measure("InterpLscGain", kGainMapWrite, {2.5, 1.15}, 1,
            [](Capture& c) { return c.device->InterpLscGain(c.frame.get(), &c.mesh, c.gainMap.data(), 0); }),
};

}  // namespace
