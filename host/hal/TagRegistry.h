// The HAL's vendor tags. Every section and key has an id, a hash of both, unless it has been hidden.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/AndroidTags.h"

namespace Host::Hal {

// Has the vendor bit set, and neither of the Kiv::TagBit bits.
constexpr uint32_t VendorTag(std::string_view section, std::string_view key)
{
    constexpr uint32_t kFnvBasis = 2166136261;
    constexpr uint32_t kFnvPrime = 16777619;
    constexpr uint32_t kVendorBit = 0x80000000;

    uint32_t hash = kFnvBasis;
    for (const std::string_view part : {section, std::string_view("/"), key}) {
        for (const char letter : part) {
            hash = (hash ^ static_cast<uint8_t>(letter)) * kFnvPrime;
        }
    }
    return (hash | kVendorBit) & ~(Kiv::TagBit::kInputSection | Kiv::TagBit::kUsecaseSection);
}

constexpr uint32_t CaptureTag(std::string_view key)
{
    return VendorTag(Kiv::TagSection::kCapture, key);
}

// Answers 0, or -1 with the id left alone. Allocates nothing.
int GetTagEnum(const char* section, const char* key, uint32_t* tagId);

// From now on the key does not resolve.
void HideTag(std::string_view section, std::string_view key);

// A write counts in elements of this many bytes.
size_t ElementSize(uint32_t tag);

}  // namespace Host::Hal
