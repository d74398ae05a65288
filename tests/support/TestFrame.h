// A real frame with the HAL's metadata behind it. It converts to the pointer that operations take.
//
//     TestFrame frame;
//     frame.Set("aecLV", 85);                                    // a bare key is in the capture section
//     frame.Set("com.qti.cropregions", "crop_regions", crop);
//     frame.Set(AndroidTag::kSensorSensitivity, 400, {.camera = 1, .selector = 3});
//     frame.Set(TagId("enableDissolve") | TagBit::kInputSection, uint8_t{1}, kRealtime);
//     frame.Set(CamXProperty::kAecFrameInfo, Bytes(200).Put(196, 57.5F));
//     device.SetIso(frame, 800, 0, 0);
//     EXPECT_EQ(frame.Written<int32_t>(AndroidTag::kSensorSensitivity), 800);
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/AndroidTags.h"
#include "framework/Frame.h"
#include "host/hal/CustomEntry.h"
#include "host/hal/Request.h"
#include "host/hal/TagRegistry.h"
#include "host/vendor/camera_buffer/CameraBufferControl.h"

namespace Testing {

using Host::Hal::Path;
using Host::Hal::Place;

inline constexpr Place kRealtime{Path::kRealtime};  // also where SetMetaData writes
inline constexpr Place kDataList{Path::kList};
inline constexpr Place kPerStream{Path::kPerStream};

// Stores the HAL's loader in the proxy, for the devices and frames built from now on.
void InstallCustomEntry();

// A tag by number, by its key in the capture section, or by section and key.
struct TagId {
    TagId(uint32_t number) : id(number) {}
    TagId(const char* key) : id(Host::Hal::CaptureTag(key)) {}
    TagId(std::string_view section, std::string_view key)
        : id(Host::Hal::VendorTag(section, key)), isCapability(section == Kiv::TagSection::kCapabilities)
    {}

    TagId operator|(uint32_t bits) const
    {
        TagId tag = *this;
        tag.id |= bits;
        return tag;
    }

    uint32_t id;
    bool isCapability = false;  // lies under the static metadata type, whatever its place says
};

// A zeroed record of which only some words matter.
struct Bytes : std::vector<uint8_t> {
    explicit Bytes(size_t size) : vector(size) {}

    template <typename T>
    Bytes& Put(size_t offset, const T& value)
    {
        return PutBytes(offset, {&value, sizeof(value)});
    }
    Bytes& PutBytes(size_t offset, Kiv::ByteView value);
};

class TestFrame {
public:
    static constexpr uint64_t kRequestId = 4711;
    static constexpr uint32_t kCameraCount = 4;

    // Installs the loader first.
    explicit TestFrame(const ZqCamera::CameraBuffers& buffers = {});

    operator ZqCamera::Frame*() const { return m_frame.get(); }
    ZqCamera::Frame* operator->() const { return m_frame.get(); }
    const ZqCamera::FramePtr& Shared() const { return m_frame; }
    Host::Hal::Request& Metadata() const { return *m_request; }
    // For taking parts of the view away, or clearing its input-section flag.
    ZqCamera::MetadataView& View() const { return *m_request->View(); }

    // Takes any plain value, array or record, a std::vector of them, or Bytes.
    template <typename T>
    TestFrame& Set(TagId tag, const T& value, Place place = {})
    {
        if constexpr (requires { value.capacity(); }) {
            return SetBytes(tag, {value.data(), value.size() * sizeof(value[0])}, place);
        } else {
            return SetBytes(tag, Kiv::ByteView::Of(value), place);
        }
    }
    template <typename T>
    TestFrame& Set(std::string_view section, std::string_view key, const T& value, Place place = {})
    {
        return Set(TagId(section, key), value, place);
    }
    TestFrame& SetBytes(TagId tag, Kiv::ByteView value, Place place = {});
    TestFrame& Erase(TagId tag, Place place = {});

    // What the metadata holds now, changes made in place included. Empty when it holds less than a T.
    template <typename T>
    std::optional<T> Get(TagId tag, Place place = {}) const
    {
        const Kiv::ByteView value = GetBytes(tag, place);
        return value.Holds(0, sizeof(T)) ? std::optional(value.Get<T>(0)) : std::nullopt;
    }
    Kiv::ByteView GetBytes(TagId tag, Place place = {}) const;

    // All writes in order, the last one to a tag and place, and its value if that is exactly one T.
    std::vector<Host::Hal::Write> Writes() const { return m_request->Writes(); }
    std::optional<Host::Hal::Write> LastWrite(TagId tag, Place place = {}) const;
    template <typename T>
    std::optional<T> Written(TagId tag, Place place = {}) const
    {
        const auto write = LastWrite(tag, place);
        return write ? write->As<T>() : std::nullopt;
    }

    // Appends a zeroed buffer: `frame.AddBuffer({4000, 3000, Host::Buffers::kRawFormat})`.
    ZqCamera::CameraBufferPtr AddBuffer(const Host::Buffers::Description& description);

private:
    std::shared_ptr<Host::Hal::Request> m_request;
    ZqCamera::FramePtr m_frame;
};

}  // namespace Testing
