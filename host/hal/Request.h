// The HAL's metadata of one request, and the view through which frames reach it.
#pragma once

#include <compare>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "ByteView.h"
#include "framework/MetadataView.h"

namespace Host::Hal {

// The platform function that a read or a write goes through.
enum class Path {
    kCamera,      // a camera's handle: GetMetaData and SetMetaTagValue
    kRealtime,    // the node: GetRealtimeMetaData, SetMetaData, and GetMetaData for a camera without a handle
    kByCameraId,  // GetDynamicMetaByCamId
    kList,        // GetDataList
    kPerStream,   // GetPSMetaData, whose stream is the selector
};

// Where a value lies. A read finds it only if all of this and the tag, with its Kiv::TagBit bits, agree.
struct Place {
    Path path = Path::kCamera;
    uint32_t camera = 0;
    uint32_t selector = 0;
    ChiMetadataType type = ChiMetadataType::kDynamic;

    auto operator<=>(const Place&) const = default;
};

struct Write {
    uint32_t tag;
    Place place;
    uint32_t count;
    std::vector<uint8_t> bytes;  // count elements of ElementSize(tag)

    // Empty unless the bytes are exactly one T.
    template <typename T>
    std::optional<T> As() const
    {
        return bytes.size() == sizeof(T) ? std::optional(Kiv::ByteView(bytes.data(), sizeof(T)).Get<T>(0))
                                         : std::nullopt;
    }
};

// Make one with std::make_shared. Dumps and file reads go to the journal: "Metadata.Dump(camera, file)".
class Request : public std::enable_shared_from_this<Request> {
public:
    explicit Request(uint64_t requestId, uint32_t cameraId = 0, uint32_t cameraCount = 1);

    // Keeps the request alive. Its input-section flag starts as 1, so that tags arrive as they were given.
    std::shared_ptr<ZqCamera::MetadataView> View();
    uint32_t CameraId() const { return m_cameraId; }

    // Each value lies in an allocation of exactly its size, until it is replaced or erased.
    void SetBytes(uint32_t tag, Kiv::ByteView value, Place place = {});
    template <typename T>
    void Set(uint32_t tag, const T& value, Place place = {})
    {
        SetBytes(tag, Kiv::ByteView::Of(value), place);
    }
    template <typename T>
    void Set(uint32_t tag, const std::vector<T>& values, Place place = {})
    {
        SetBytes(tag, {values.data(), values.size() * sizeof(T)}, place);
    }
    void Erase(uint32_t tag, Place place = {});

    // A null view when there is no such value.
    Kiv::MutableByteView Find(uint32_t tag, Place place = {}) const;

    // A write of the adapter: it is recorded, and later reads of the place find it.
    int Store(uint32_t tag, const void* data, uint32_t count, Place place);
    std::vector<Write> Writes() const;

private:
    struct Value {
        std::unique_ptr<uint8_t[]> bytes;
        size_t size;
    };

    const uint32_t m_cameraId;
    ZqCamera::MetadataView m_view;
    mutable std::mutex m_mutex;
    std::map<std::pair<uint32_t, Place>, Value> m_values;
    std::vector<Write> m_writes;
};

// The platform's read through a camera's handle.
int GetFrameMetadata(void* handle, ChiMetadataInfo* request, int cameraId);

}  // namespace Host::Hal
