#pragma once

#include <cstdint>

#include "framework/AndroidTags.h"
#include "framework/MetadataView.h"

namespace ZqCamera {

// Names a value in a frame's metadata and says how it is reached. Unless told otherwise, it is read from the
// input of camera 0: `CaptureTag("enableDissolve").InInputSection().Realtime()`.
class Tag {
    // Ahead of its users, or clang 14 cannot evaluate them at compile time.
    template <typename T>
    constexpr Tag With(T Tag::*member, T value) const
    {
        Tag changed = *this;
        changed.*member = value;
        return changed;
    }

public:
    enum class Lookup : uint8_t { kNone, kFunctionTable, kFrame };
    enum class Route : uint8_t { kInput, kResult, kRealtime, kDataList, kPerStream, kByCameraId };

    // An Android tag or a CamX property.
    constexpr Tag(uint32_t number) : bits(number) {}
    constexpr Tag(const char* vendorSection, const char* vendorKey,
                  ChiMetadataType vendorType = ChiMetadataType::kDynamic)
        : section(vendorSection), key(vendorKey), type(vendorType), lookup(Lookup::kFunctionTable)
    {}

    // Resolved by the frame's GetVendorTagBase in place of the host's GetTagEnum.
    constexpr Tag ViaFrame() const { return With(&Tag::lookup, Lookup::kFrame); }

    constexpr Tag InInputSection() const { return With(&Tag::bits, bits | Kiv::TagBit::kInputSection); }
    constexpr Tag InUsecaseSection() const { return With(&Tag::bits, bits | Kiv::TagBit::kUsecaseSection); }
    constexpr Tag OfCamera(int64_t index) const { return With(&Tag::camera, static_cast<uint32_t>(index)); }
    constexpr Tag Selecting(uint32_t value) const { return With(&Tag::selector, value); }

    constexpr Tag Result() const { return With(&Tag::route, Route::kResult); }
    constexpr Tag Realtime() const { return With(&Tag::route, Route::kRealtime); }
    constexpr Tag DataList() const { return With(&Tag::route, Route::kDataList); }
    constexpr Tag PerStream() const { return With(&Tag::route, Route::kPerStream); }
    constexpr Tag ByCameraId() const { return With(&Tag::route, Route::kByCameraId); }

    const char* section = nullptr;
    const char* key = nullptr;
    uint32_t bits = 0;  // ORed into the resolved id; all of it for a numbered tag
    uint32_t camera = 0;
    uint32_t selector = 0;
    ChiMetadataType type = ChiMetadataType::kDynamic;
    Lookup lookup = Lookup::kNone;
    Route route = Route::kInput;
};

constexpr Tag CaptureTag(const char* key)
{
    return {Kiv::TagSection::kCapture, key};
}

constexpr Tag CapabilityTag(const char* key)
{
    return {Kiv::TagSection::kCapabilities, key, ChiMetadataType::kStatic};
}

constexpr Tag StatsConfigTag(const char* key)
{
    return {"org.quic.camera2.statsconfigs", key};
}

// Read by more than one topic.
inline constexpr Tag kFocusValueTag{"org.quic.camera.focusvalue", "FocusValue"};
inline constexpr Tag kQtimerTag{"org.quic.camera.qtimer", "timestamp"};

}  // namespace ZqCamera
