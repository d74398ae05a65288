/*
 * Paints a scene as a raw Bayer image, has the device correct it, and packs the result as a JPEG.
 * ExposeScene darkens the light towards the corners, divides it by the digital gain and adds the
 * black level, and its metadata carries the values that undo this. CorrectRaw goes back through
 * those steps, and EncodeJpeg turns the samples into display values. All of them count on one
 * frame size, kWidth by kHeight with no gap between rows.
 */
#include "host/sim/demo/Picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include "framework/DeviceBase.h"
#include "host/hal/TagRegistry.h"
#include "host/vendor/camera_buffer/CameraBufferControl.h"

namespace Host::Sim {

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 960;
constexpr int kBits = 10;
constexpr float kWhite = (1 << kBits) - 1;
constexpr float kBlackLevel = 64;
constexpr float kDigitalGain = 1.25F;

// Eight bytes. The padding is a named member, so that it is written as zero and not left
// undefined.
struct JpegTrailer {
    uint16_t blobId = 0x00FF;
    uint16_t padding = 0;
    uint32_t size;
};

using Color = std::array<float, 3>;

// Colour bars and a ball before an even grey wall. Both coordinates run from 0 to 1.
Color Scene(float x, float y, int moment)
{
    constexpr Color kWall{0.5F, 0.5F, 0.5F};
    constexpr Color kBall{0.85F, 0.25F, 0.03F};
    constexpr Color kBars[] = {{0.9F, 0.9F, 0.9F}, {0.8F, 0.8F, 0}, {0, 0.7F, 0.8F}, {0, 0.6F, 0},
                               {0.7F, 0, 0.7F},    {0.8F, 0, 0},    {0, 0, 0.8F},    {0, 0, 0}};

    // Moment 0 puts the ball at a quarter of the width, and moment 4 at three quarters.
    const float ballX = 0.25F + 0.125F * static_cast<float>(moment);
    // Measured in pixels, because the coordinates run from 0 to 1 on both sides of an oblong image
    // and would make the ball an ellipse.
    if (std::hypot((x - ballX) * kWidth, (y - 0.72F) * kHeight) < 80) {
        return kBall;
    }
    if (x >= 0.18F && x < 0.82F && y >= 0.2F && y < 0.55F) {
        // Eight bars of 0.08 fill the 0.64 between the edges: x = 0.45 gives 0.27 / 0.08 = 3.4, so
        // bar 3. The minimum keeps a quotient that rounds up to 8 at the right edge inside the
        // array.
        return kBars[std::min(static_cast<size_t>((x - 0.18F) / 0.08F), std::size(kBars) - 1)];
    }
    return kWall;
}

// The share of the light that the lens lets through.
float LensTransmission(float x, float y)
{
    const float squaredRadius = (x - 0.5F) * (x - 0.5F) + (y - 0.5F) * (y - 0.5F);
    // 1 in the centre. In a corner the squared radius is 0.5, which leaves 1 / (2 * 2) = 0.25.
    return 1 / ((1 + 2 * squaredRadius) * (1 + 2 * squaredRadius));
}

std::vector<float> LensShadingMap()
{
    constexpr int kColumnCells = 16;
    constexpr int kRowCells = 12;
    constexpr int kChannels = 4;

    std::vector<float> gains;
    // The points lie on the borders of the cells, both edges included, hence 17 * 13 points with 4
    // equal gains each, 884 values. The gain is 1 in the centre and 4 in the corners.
    for (int row = 0; row <= kRowCells; ++row) {
        for (int column = 0; column <= kColumnCells; ++column) {
            const float gain = 1 / LensTransmission(static_cast<float>(column) / kColumnCells,
                                                    static_cast<float>(row) / kRowCells);
            gains.insert(gains.end(), kChannels, gain);
        }
    }
    return gains;
}

uint8_t Display(float sample)
{
    // Expects a sample from 0 to kWhite, as a larger one would not fit the byte. The grey wall at
    // half of white becomes 255 * 0.73 = 186.
    return static_cast<uint8_t>(std::lround(255 * std::pow(sample / kWhite, 1 / 2.2F)));
}

}  // namespace

void ExposeScene(ZqCamera::Frame& frame, Hal::Request& metadata, int moment)
{
    const auto buffer = Buffers::Make({.width = kWidth,
                                       .height = kHeight,
                                       .format = Buffers::kRawFormat,
                                       .name = "sensor",
                                       .stride = kWidth,
                                       .size = kWidth * kHeight * sizeof(uint16_t)});
    auto* sample = static_cast<uint16_t*>(buffer->GetAddress());
    for (int row = 0; row < kHeight; ++row) {
        for (int column = 0; column < kWidth; ++column) {
            // The corner at 0, 0 shows the wall: 0.5 * 0.25 / 1.25 = 0.1 of white, so 64 + 102.3
            // is stored as 166. The brightest bar stays below 64 + 0.9 / 1.25 * 1023 = 801, well
            // within 10 bits.
            const float x = static_cast<float>(column) / kWidth;
            const float y = static_cast<float>(row) / kHeight;
            // Red and green on even rows, green and blue on odd ones.
            const float light =
                Scene(x, y, moment)[row % 2 + column % 2] * LensTransmission(x, y) / kDigitalGain;
            *sample++ = static_cast<uint16_t>(std::lround(kBlackLevel + light * kWhite));
        }
    }
    frame.addBuffer(buffer);

    metadata.Set(Hal::CaptureTag("SensorColorFilterArr"), int32_t{0});
    metadata.Set(Hal::CaptureTag("unpackRaw16Bpp"), kBits);
    metadata.Set(Hal::CaptureTag("RdiRawBpp"), kBits);
    metadata.Set(Hal::VendorTag("com.qti.sensorbps", "gain"), kDigitalGain);
    metadata.Set(Kiv::AndroidTag::kDynamicBlackLevel, std::vector<float>(4, kBlackLevel));
    metadata.Set(Kiv::AndroidTag::kLensShadingMap, LensShadingMap());
    metadata.Set(Kiv::AndroidTag::kLensShadingMapMode, uint8_t{1});
}

bool CorrectRaw(const Core::Workbench& bench)
{
    ZqCamera::DeviceBase& device = bench.device;
    ZqCamera::Frame* raw = &bench.source;
    std::vector<uint8_t> mesh(device.getLSCSize());
    // One gain for each pixel, interpolated from the coarse mesh.
    std::vector<uint16_t> gainMap(kWidth * kHeight);

    // The two lens-shading passes answer 1 for success.
    return device.BlcProcess(raw, nullptr) == 0 &&
           device.getLSCParam(raw, mesh.data(), device.getLSCSize(), 0) == 0 &&
           device.InterpLscGain(raw, mesh.data(), gainMap.data(), 0) == 1 &&
           device.RgbLscProcess(raw, gainMap.data(), 0) == 1 && device.DgainProcess(raw, nullptr) == 0;
}

std::vector<uint8_t> EncodeJpeg(ZqCamera::Frame& raw)
{
    jpeg_error_mgr errors{};
    jpeg_compress_struct encoder{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    // Given a null buffer, libjpeg allocates one itself and enlarges it as needed.
    jpeg_mem_dest(&encoder, &bytes, &size);

    // One pixel from each Bayer cell.
    encoder.image_width = kWidth / 2;
    encoder.image_height = kHeight / 2;
    encoder.input_components = 3;
    encoder.in_color_space = JCS_RGB;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, 92, TRUE);
    jpeg_start_compress(&encoder, TRUE);

    std::vector<uint8_t> line;
    // Steps over two rows and two columns at a time, and so yields 640 by 480 pixels. Each takes
    // its red and blue as they are, and the mean of its two greens.
    for (size_t row = 0; row < kHeight; row += 2) {
        const uint16_t* even = static_cast<const uint16_t*>(raw.getBuffer(0)) + row * kWidth;
        const uint16_t* odd = even + kWidth;
        line.clear();
        for (int x = 0; x < kWidth; x += 2) {
            line.insert(line.end(), {Display(even[x]), Display(static_cast<float>(even[x + 1] + odd[x]) / 2),
                                     Display(odd[x + 1])});
        }
        JSAMPROW start = line.data();
        jpeg_write_scanlines(&encoder, &start, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);

    // Copied only now, since libjpeg sets the pointer and the size when it finishes. The buffer
    // comes from malloc, so it goes back with free.
    std::vector<uint8_t> jpeg(bytes, bytes + size);
    free(bytes);
    return jpeg;
}

bool StoreJpeg(std::span<const uint8_t> jpeg, ZqCamera::ICameraBuffer& buffer)
{
    const Kiv::MutableByteView bytes(buffer.GetAddress(), buffer.GetSize());
    const Kiv::Field<JpegTrailer> trailer{bytes.size() - sizeof(JpegTrailer)};
    // The JPEG is confined to the space before the trailer: in a buffer of 1048576 bytes it may
    // fill 1048568. If it is refused, no new trailer is written.
    return bytes.Sub(0, trailer.offset).Put(0, {jpeg.data(), jpeg.size()}) &&
           bytes.Set(trailer, {.size = static_cast<uint32_t>(jpeg.size())});
}

Kiv::ByteView StoredJpeg(const ZqCamera::ICameraBuffer& buffer)
{
    const Kiv::ByteView bytes(buffer.GetAddress(), buffer.GetSize());
    // A view into the buffer, not a copy, so it is good only while the buffer lives and keeps its
    // content.
    return bytes.Sub(0, bytes.Get<JpegTrailer>(bytes.size() - sizeof(JpegTrailer)).size);
}

}  // namespace Host::Sim
