// Black level and digital gain, applied in place for the algorithms that bypass the platform's pipeline.
#include <optional>
#include <span>

#include "base/core/BufferSize.h"
#include "base/core/DeviceBaseImpl.h"
#include "base/core/raw/SamplePasses.h"

namespace ZqCamera {

namespace {

namespace Raw = Kiv::Raw;

constexpr auto kLogTag = LogTag::kDevice;

// What the image of one frame is corrected within.
struct SampleRange {
    int bits = 0;
    int sensorBits = 0;
    uint16_t black = 0;
    uint16_t maxValue = 0;
};

// The steps that the three operations share. Each logs its failure under the operation's name.
class Correction {
public:
    Correction(DeviceBase& device, zq::ZqaIppFrame* frame, Kiv::LogSite site = Kiv::LogSite::Caller())
        : m_device(device), m_frame(frame), m_site(site)
    {
        KIV_FILE_LOG_AT(site, ANDROID_LOG_DEBUG, "enter %s()", site.function);
        if (frame == nullptr) {
            Fail("frame is nullptr.");
        }
    }

    float Gain() const
    {
        float gain = 1.0F;
        if (m_device.GetDGain(m_frame, &gain) == -1) {
            Fail("%s: get dgain error, use default value dgain=1.0");
        }
        return gain;
    }

    std::optional<SampleRange> Range() const
    {
        SampleRange range;
        m_device.getRawBitWidth(m_frame, &range.bits);
        if (!Raw::IsBitWidth(range.bits)) {
            KIV_FILE_LOG_AT(m_site, ANDROID_LOG_ERROR, "invalid rawBitwidth %d", range.bits);
            return std::nullopt;
        }
        range.maxValue = Raw::MaxSampleOf(range.bits);
        return range;
    }

    std::optional<SampleRange> RangeWithBlackLevel() const
    {
        Raw::BlackLevels levels{};
        m_device.getBlackLevel(m_frame, levels.data(), static_cast<int>(levels.size()), 0);
        auto range = Range();
        if (!range) {
            return std::nullopt;
        }
        m_device.GetSensorRawBitWidth(m_frame, &range->sensorBits);
        KIV_FILE_LOG_AT(m_site, ANDROID_LOG_DEBUG, "blackLevelShort[%d, %d, %d, %d]", levels[0], levels[1],
                        levels[2], levels[3]);
        if (!Raw::IsBitWidth(range->sensorBits) || range->sensorBits > range->bits) {
            KIV_FILE_LOG_AT(m_site, ANDROID_LOG_ERROR, "invalid sensorRawBitWidth %d for rawBitwidth %d",
                            range->sensorBits, range->bits);
            return std::nullopt;
        }
        range->black = Raw::EffectiveBlackLevel(levels, range->sensorBits, range->bits);
        return range;
    }

    BufferSize Size() const
    {
        const auto size = BufferSize::Of(*m_frame, 0);
        if (!size.known) {
            Fail("%s: get Frame Size Info failed");
        }
        return size;
    }

    // The caller's buffer, or else the frame's. Rows are taken to be packed, whatever the frame's stride.
    std::optional<std::span<uint16_t>> Samples(void* buffer, const BufferSize& size) const
    {
        void* const own = m_frame->getBuffer(0);
        buffer = buffer != nullptr ? buffer : own;
        if (buffer == nullptr) {
            Fail("%s getBuffer is nullptr.");
            return std::nullopt;
        }
        // The frame's byte size says nothing of another buffer, which may be its unpacked copy.
        if (!size.known || !size.Packed().FitsIn(buffer == own ? size.bytes : SIZE_MAX)) {
            Fail("%s: the buffer does not hold the frame");
            return std::nullopt;
        }
        return std::span(static_cast<uint16_t*>(buffer), size_t{size.width} * size.height);
    }

private:
    void Fail(const char* text) const { Complaint::Log(Says(text).WithFile().AsError(), m_site); }

    DeviceBase& m_device;
    zq::ZqaIppFrame* m_frame;
    Kiv::LogSite m_site;
};

}  // namespace

int DeviceBaseImpl::BlcProcess(zq::ZqaIppFrame* frame, void* buffer)
{
    const Correction correction(*this, frame);
    const auto range = frame != nullptr ? correction.RangeWithBlackLevel() : std::nullopt;
    if (!range) {
        return -1;
    }
    const BufferSize size = correction.Size();
    KIV_FILE_LOGD(
        "maxDst %d rawWidth %d rawHeight %d rawStride %d rawBitwidth %d, sensorRawBitWidth %d bl %d",
        range->maxValue, size.width, size.height, size.bytes, range->bits, range->sensorBits, range->black);
    const auto samples = correction.Samples(buffer, size);
    if (!samples) {
        return -1;
    }
    Raw::SubtractBlackLevel(*samples, range->black, range->maxValue);
    return 0;
}

int DeviceBaseImpl::DgainProcess(zq::ZqaIppFrame* frame, void* buffer)
{
    const Correction correction(*this, frame);
    if (frame == nullptr) {
        return -1;
    }
    const float gain = correction.Gain();
    const auto range = correction.Range();
    const BufferSize size = correction.Size();
    if (!range || !size.known) {
        return -1;
    }
    KIV_FILE_LOGD("maxDst %d rawWidth %d rawHeight %d rawStride %d rawBitwidth %d,dgain %f", range->maxValue,
                  size.width, size.height, size.bytes, range->bits, gain);
    const auto samples = correction.Samples(buffer, size);
    if (!samples) {
        return -1;
    }
    Raw::ApplyGain(*samples, gain, range->maxValue);
    return 0;
}

int DeviceBaseImpl::DgainForOvrinlite(zq::ZqaIppFrame* frame, void* buffer)
{
    const Correction correction(*this, frame);
    if (frame == nullptr) {
        return -1;
    }
    const float gain = correction.Gain();
    const auto range = correction.RangeWithBlackLevel();
    const BufferSize size = correction.Size();
    if (!range || !size.known) {
        return -1;
    }
    KIV_FILE_LOGD("maxDst %d rawWidth %d rawHeight %d rawStride %d rawBitwidth %d,dgain %f "
                  "sensorRawBitWidth %d bl %d",
                  range->maxValue, size.width, size.height, size.bytes, range->bits, gain, range->sensorBits,
                  range->black);
    const auto samples = correction.Samples(buffer, size);
    if (!samples) {
        return -1;
    }
    Raw::ApplyGainAroundBlack(*samples, gain, range->black, range->maxValue);
    return 0;
}

}  // namespace ZqCamera
