// The input is a frame's size, a crop and the frame's lens-shading map, from which the device makes a mesh.
#include <numeric>

#include "base/core/DeviceBaseImpl.h"
#include "base/core/raw/GainMap.h"
#include "base/core/raw/ShadingMesh.h"
#include "base/platform/proxy/KIVProxy.h"
#include "host/hal/CustomEntry.h"
#include "host/hal/FrameMaker.h"
#include "host/vendor/camera_buffer/CameraBufferControl.h"
#include "tests/fuzz/Fuzzer.h"

namespace {

using Kiv::Raw::ShadingMap;
using Mesh = lsc_md_param_t_normalize;

struct Input {
    uint32_t width;
    uint32_t height;
    RawCropInfo crop;
    ShadingMap map;  // always whole: the platform gives no length with it
};

ZqCamera::FramePtr FrameOf(const Input& input)
{
    Kiv::Adapter::Common::KIVProxy::GetInstance().CustomEntry = Host::Hal::CustomEntry;
    const auto request = std::make_shared<Host::Hal::Request>(1);
    request->Set(Kiv::AndroidTag::kLensShadingMap, input.map);
    request->Set(Kiv::AndroidTag::kLensShadingMapMode, uint8_t{1});
    // No pixel is read, so the buffer can claim any size.
    const auto buffer =
        Host::Buffers::Make({.width = input.width, .height = input.height, .stride = 1, .sliceHeight = 1});
    return Host::Hal::MakeFrame(request, {buffer});
}

// Whole quads may leave out the last three pixels.
bool Covers(const int32_t* cells, int points, int64_t pixels)
{
    const int32_t* end = cells + points - 1;
    const int64_t uncovered = pixels - std::accumulate(cells, end, int64_t{0});
    return *std::min_element(cells, end) > 0 && uncovered >= 0 && uncovered <= 3;
}

// A mesh must cover its image, and a refusal must leave the record alone.
template <typename Fill>
bool MakesMesh(int64_t width, int64_t height, Fill fill)
{
    static const Mesh untouched{};
    const auto mesh = std::make_unique<Mesh>();
    if (fill(mesh.get()) != 0) {
        FUZZ_CHECK(memcmp(mesh.get(), &untouched, sizeof(Mesh)) == 0);
        return false;
    }
    FUZZ_CHECK(Kiv::Raw::DeclaresCells(*mesh));
    FUZZ_CHECK(Covers(mesh->cell_w, mesh->mesh_cols, width) && Covers(mesh->cell_h, mesh->mesh_rows, height));
    return true;
}

}  // namespace

std::vector<std::string> Fuzz::Seeds()
{
    Input input{4080, 3072, {0, 40, 36, 4000, 3000, 4080, 3072}};
    for (int row = 0; row < ShadingMap::kRows; ++row) {
        for (int column = 0; column < ShadingMap::kColumns; ++column) {
            const int fromCentre = abs(row - ShadingMap::kRows / 2) + abs(column - ShadingMap::kColumns / 2);
            std::fill_n(input.map.gain[row][column], ShadingMap::kChannels, 1.0F + 0.125F * fromCentre);
        }
    }
    return {BytesOf(input)};
}

bool Fuzz::Run(Kiv::ByteView bytes)
{
    const auto input = RecordFrom<Input>(bytes);
    const auto frame = FrameOf(input);
    ZqCamera::DeviceBase&& device = ZqCamera::DeviceBaseImpl(nullptr, 0);

    const bool whole = MakesMesh(input.width, input.height,
                                 [&](Mesh* mesh) { return device.getLSCParam(frame.get(), mesh, 0, 0); });
    const bool cropped = MakesMesh(input.crop.width, input.crop.height, [&](Mesh* mesh) {
        return device.getLSCParam(frame.get(), mesh, 0, input.crop, 0);
    });
    return whole && cropped;
}
