#include "base/core/raw/SamplePasses.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <numeric>

#include "Convert.h"

namespace Kiv::Raw {
namespace {

// Two neighbouring samples in one word. A mask and a shift widen them within their vector lane, which costs
// less than the shuffles that widen a vector of single samples and narrow it again.
struct Pair {
    uint32_t word;

    static Pair At(const uint16_t* samples)
    {
        Pair pair{};
        std::memcpy(&pair.word, samples, sizeof(pair.word));
        return pair;
    }

    static void Store(uint16_t* samples, uint32_t low, uint32_t high)
    {
        const uint32_t word = low | high << 16;
        std::memcpy(samples, &word, sizeof(word));
    }

    int32_t Low() const { return static_cast<int32_t>(word & 0xFFFF); }
    int32_t High() const { return static_cast<int32_t>(word >> 16); }
};

// Replaces each sample by rule(sample, the value at its place in each of the maps).
template <typename Rule, typename... Maps>
void Rewrite(std::span<uint16_t> samples, Rule rule, const Maps*... maps)
{
    const size_t pairs = samples.size() / 2;
    for (size_t x = 0; x < pairs * 2; x += 2) {
        const Pair pair = Pair::At(&samples[x]);
        Pair::Store(&samples[x], rule(pair.Low(), Pair::At(maps + x).Low()...),
                    rule(pair.High(), Pair::At(maps + x).High()...));
    }
    if (samples.size() % 2 != 0) {
        samples.back() = static_cast<uint16_t>(rule(samples.back(), maps[pairs * 2]...));
    }
}

// Stays in 16 bits, so that a vector holds twice as many samples.
void SubtractFromEach(std::span<uint16_t> samples, uint16_t black, uint16_t maxValue)
{
    for (uint16_t& sample : samples) {
        sample = std::min<uint16_t>(std::max(sample, black) - black, maxValue);
    }
}

// Floats that are not negative are ordered as their bits are, and negative ones have negative bits. So these
// two limit any float but NaN with one integer instruction each, where a float comparison takes more.
float AtLeastZero(float value)
{
    return std::bit_cast<float>(std::max(std::bit_cast<int32_t>(value), 0));
}

// With the limit applied first, the plain conversion is defined, and unlike Truncate<> it vectorises.
int32_t TruncateUpTo(float value, float maxValue)
{
    const int32_t bits = std::min(std::bit_cast<int32_t>(value), std::bit_cast<int32_t>(maxValue));
    return static_cast<int32_t>(std::bit_cast<float>(bits));
}

int32_t Shaded(int32_t sample, int32_t gain, float maxValue)
{
    return TruncateUpTo(static_cast<float>(gain) * (1.0F / kUnitGain) * static_cast<float>(sample), maxValue);
}

template <typename Rule>
void RewriteByMap(ImageView<uint16_t> image, const uint16_t* gainMap, InstructionSet instructions, Rule rule)
{
    if (image.layout.IsEmpty()) {
        return;
    }
    RunWith(instructions, [=] {
        for (int32_t y = 0; y < image.layout.height; ++y) {
            Rewrite(image.Row(y), rule, gainMap + image.layout.RowStart(y));
        }
    });
}

}  // namespace

uint16_t EffectiveBlackLevel(const BlackLevels& levels, int sensorBits, int bits)
{
    const int32_t mean = std::accumulate(levels.begin(), levels.end(), 0) / static_cast<int>(levels.size());
    const auto scaled = static_cast<int16_t>(mean * (1 << (bits - sensorBits)));
    return static_cast<uint16_t>(std::clamp<int32_t>(scaled, 0, MaxSampleOf(bits)));
}

void SubtractBlackLevel(std::span<uint16_t> samples, uint16_t black, uint16_t maxValue,
                        InstructionSet instructions)
{
    RunWith(instructions, [=] { SubtractFromEach(samples, black, maxValue); });
}

void ApplyGain(std::span<uint16_t> samples, float gain, uint16_t maxValue, InstructionSet instructions)
{
    // Changes no result, and spares the loop negative products and NaN.
    gain = gain > 0.0F ? std::min<float>(gain, maxValue) : 0.0F;
    const auto rule = [=](int32_t sample) {
        return TruncateUpTo(gain * static_cast<float>(sample), maxValue);
    };
    RunWith(instructions, [=] { Rewrite(samples, rule); });
}

void ApplyGainAroundBlack(std::span<uint16_t> samples, float gain, uint16_t black, uint16_t maxValue,
                          InstructionSet instructions)
{
    const auto gained = [=](int32_t sample) {
        return std::fma(gain, static_cast<float>(sample - black), static_cast<float>(black));
    };
    if (!std::isfinite(gain)) {
        // Only such a gain can give NaN.
        Rewrite(samples,
                [=](int32_t sample) { return std::min(Truncate<uint16_t>(gained(sample)), maxValue); });
        return;
    }
    const auto rule = [=](int32_t sample) { return TruncateUpTo(AtLeastZero(gained(sample)), maxValue); };
    RunWith(instructions, [=] { Rewrite(samples, rule); });
}

void ApplyGainMap(ImageView<uint16_t> image, const uint16_t* gainMap, uint16_t maxValue,
                  InstructionSet instructions)
{
    RewriteByMap(image, gainMap, instructions,
                 [=](int32_t sample, int32_t gain) { return Shaded(sample, gain, maxValue); });
}

void ApplyGainMapAboveBlack(ImageView<uint16_t> image, const uint16_t* gainMap, uint16_t black,
                            uint16_t maxValue, InstructionSet instructions)
{
    RewriteByMap(image, gainMap, instructions, [=](int32_t sample, int32_t gain) {
        return Shaded(std::clamp<int32_t>(sample - black, 0, maxValue), gain, maxValue);
    });
}

}  // namespace Kiv::Raw
