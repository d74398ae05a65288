// The input describes an image and a mesh. The device expands the mesh to a gain map, and applies that.
#include "base/core/DeviceBaseImpl.h"
#include "base/core/raw/GainMap.h"
#include "base/core/raw/SamplePasses.h"
#include "base/core/raw/ShadingMesh.h"
#include "tests/fuzz/Fuzzer.h"

namespace {

namespace Raw = Kiv::Raw;
using Mesh = lsc_md_param_t_normalize;
using Samples = std::vector<uint16_t>;

constexpr size_t kGainMapRowAlignment = 16;
// Keeps a run short, and still allows a few rows as wide as a sensor's.
constexpr size_t kMostSamples = 1 << 16;

// Most of a mesh is gains, which steer nothing. A few of them are repeated, so that mutations hit the cells.
struct Input {
    Raw::ImageLayout layout;
    int32_t pattern;
    int32_t bits;
    uint8_t meshHead[offsetof(Mesh, gain)];
    uint16_t values[13];
};

void Repeat(const Input& input, std::span<uint16_t> samples)
{
    for (size_t i = 0; i < samples.size(); i += std::size(input.values)) {
        std::copy_n(input.values, std::min(std::size(input.values), samples.size() - i), &samples[i]);
    }
}

std::unique_ptr<Mesh> MeshOf(const Input& input)
{
    auto mesh = std::make_unique<Mesh>();
    Kiv::MutableByteView::Of(*mesh).Put(0, Kiv::ByteView::Of(input.meshHead));
    Repeat(input, {&mesh->gain[0][0][0], sizeof(mesh->gain) / sizeof(uint16_t)});
    return mesh;
}

// What a caller has to allocate. A layout without samples gets one, which is no use to a stray access.
size_t GainMapSize(Raw::ImageLayout layout)
{
    const size_t rows =
        (layout.height + kGainMapRowAlignment - 1) / kGainMapRowAlignment * kGainMapRowAlignment;
    return layout.IsValid() && !layout.IsEmpty() ? layout.RowStart(rows) : 1;
}

size_t ImageSize(Raw::ImageLayout layout)
{
    return layout.IsValid() && !layout.IsEmpty() ? layout.RowStart(layout.height - 1) + layout.width : 1;
}

// A sample that the expansion skipped would keep what the buffer held before.
void CheckEverySampleIsWritten(const Mesh& mesh, const Input& input, const Samples& gainMap)
{
    Samples again(gainMap.size(), UINT16_MAX);
    Raw::ExpandMesh(mesh, input.pattern, {again.data(), input.layout}, Raw::InstructionSet::kBaseline);
    for (int32_t y = 0; y < input.layout.height; ++y) {
        const size_t row = input.layout.RowStart(y);
        FUZZ_CHECK(memcmp(&again[row], &gainMap[row], input.layout.width * sizeof(uint16_t)) == 0);
    }
}

}  // namespace

std::vector<std::string> Fuzz::Seeds()
{
    Input input{.pattern = Raw::BayerPattern::kRggb, .bits = 10, .values = {1024, 1500, 2048, 900, 64, 1023}};
    const auto mesh = std::make_unique<Mesh>();
    const auto seed = [&](Raw::ImageLayout layout) {
        input.layout = layout;
        std::memcpy(input.meshHead, mesh.get(), sizeof(input.meshHead));
        return BytesOf(input);
    };
    Raw::ConvertShadingMap({}, 2100, 12, input.pattern, *mesh);
    const std::string wide = seed({2100, 12, 2112});
    Raw::ResampleShadingMap({}, {0, 0, 0, 100, 76, 4080, 3072}, input.pattern, *mesh);
    return {wide, seed({100, 76, 104})};
}

bool Fuzz::Run(Kiv::ByteView bytes)
{
    const auto input = RecordFrom<Input>(bytes);
    const Raw::ImageLayout layout = input.layout;
    if (GainMapSize(layout) > kMostSamples) {
        return false;
    }
    const int info[] = {layout.width, layout.height, layout.pitch, input.pattern, input.bits};
    const auto mesh = MeshOf(input);
    ZqCamera::DeviceBase&& device = ZqCamera::DeviceBaseImpl(nullptr, 0);

    Samples gainMap(GainMapSize(layout));
    const bool expanded = device.InterpLscGain(mesh.get(), gainMap.data(), info, std::size(info), 0) == 1;
    if (expanded) {
        CheckEverySampleIsWritten(*mesh, input, gainMap);
    }

    Samples image(ImageSize(layout));
    Repeat(input, image);
    const bool applied = device.RgbLscProcess(image.data(), gainMap.data(), info, std::size(info), 0) == 1;
    if (expanded && applied) {
        // The pass that a frame's own image takes.
        Raw::ApplyGainMap({image.data(), layout}, gainMap.data(), Raw::MaxSampleOf(input.bits));
        const auto lastRow = image.end() - layout.width;
        FUZZ_CHECK(*std::max_element(lastRow, image.end()) <= Raw::MaxSampleOf(input.bits));
    }
    return expanded && applied;
}
