/*
 * Stores a request's metadata values by tag and place, and serves them through a table of plain
 * functions. Those functions get a session pointer or a camera handle; both lead back to the
 * Request, where Find and Store do the work. Writes that pass through Store are also recorded, in
 * order, for Writes to return. One mutex guards the values and the record, but not the bytes
 * behind a view that Find has returned.
 */
#include "host/hal/Request.h"

#include <algorithm>

#include "host/hal/TagRegistry.h"
#include "host/system/Journal.h"

// A camera's handle points to this too.
struct ChiMetadata {
    // A plain pointer, because the request's own view holds this object and a shared one would
    // form a cycle that is never freed.
    Host::Hal::Request* request;
    uint32_t camera;
};

namespace Host::Hal {

namespace {

Request& RequestOf(void* session)
{
    return *static_cast<Request*>(session);
}

int Answer(const Request& request, uint32_t tag, Place place, ChiTagData& answer)
{
    // Hands out a pointer into the request's own storage, without its size. A tag that is not
    // there gives null and -1.
    answer.data = request.Find(tag, place).data();
    return answer.data != nullptr ? 0 : -1;
}

int Answer(const Request& request, ChiMetadataInfo& info, Path path, uint32_t camera = 0)
{
    // Only the first tag in tagList is looked up.
    return Answer(request, *info.tagList, {path, camera, *info.selector, info.type}, *info.tagData);
}

constexpr ChiNodeInterface kNodeInterface = {
    .GetMetadata =
        [](ChiMetadataInfo* info) { return Answer(RequestOf(info->session), *info, Path::kRealtime); },
    .SetMetadata =
        [](ChiMetadataInfo* info) {
            const ChiTagData& value = *info->tagData;
            return RequestOf(info->session)
                .Store(*info->tagList, value.data, value.dataSize, {Path::kRealtime});
        },
    .GetVendorTagBase =
        [](ChiVendorTagBaseInfo* info) { return GetTagEnum(info->section, info->key, &info->tagId); },
    .GetMetadataOfCamera =
        [](ChiMetadataInfo* info, uint32_t camera) {
            return Answer(RequestOf(info->session), *info, Path::kByCameraId, camera);
        },
    .GetPSMetadata =
        [](ChiPSMetadataInfo* info) {
            // The stream id takes the selector's part, so each stream can have its own value for a
            // tag.
            const Place place{.path = Path::kPerStream, .selector = info->streamId};
            return Answer(RequestOf(info->session), *info->tagList, place, *info->tagData);
        },
    .GetDataList = [](ChiMetadataInfo* info) { return Answer(RequestOf(info->session), *info, Path::kList); },
    .GetCameraId =
        [](void* session, uint32_t* cameraId) {
            *cameraId = RequestOf(session).CameraId();
            return 0;
        },
};

int SetTag(std::shared_ptr<ChiMetadata>& metadata, uint32_t tag, const void* data, uint32_t count,
           uint32_t selector)
{
    return metadata->request->Store(tag, data, count, {Path::kCamera, metadata->camera, selector});
}

void DumpFile(std::shared_ptr<ChiMetadata>& metadata, const char* fileName)
{
    Journal::Note("Metadata.Dump(%u, %s)", metadata->camera, fileName);
}

void ReadFile(std::shared_ptr<ChiMetadata>& metadata, const char* fileName)
{
    Journal::Note("Metadata.Read(%u, %s)", metadata->camera, fileName);
}

}  // namespace

int GetFrameMetadata(void* handle, ChiMetadataInfo* request, int)
{
    // The handle is the raw pointer that the constructor put beside the shared one.
    const auto& metadata = *static_cast<const ChiMetadata*>(handle);
    return Answer(*metadata.request, *request, Path::kCamera, metadata.camera);
}

// The view refers back to this object by address, so a request must stay where it was built.
Request::Request(uint64_t requestId, uint32_t cameraId, uint32_t cameraCount)
    : m_cameraId(cameraId), m_view{.requestId = requestId,
                                   .pChiNodeInterface = &kNodeInterface,
                                   .session = this,
                                   .inputSectionFlag = 1,
                                   .SetTag = SetTag,
                                   .Dump = DumpFile,
                                   .Read = ReadFile}
{
    using Camera = ZqCamera::MetadataView::Camera;
    for (uint32_t camera = 0; camera < cameraCount; ++camera) {
        const auto metadata = std::make_shared<ChiMetadata>(ChiMetadata{this, camera});
        m_view.cameras.push_back(std::make_shared<Camera>(Camera{metadata, metadata.get()}));
    }
}

std::shared_ptr<ZqCamera::MetadataView> Request::View()
{
    // Shares ownership of the whole request while pointing at its view, so whoever keeps the view
    // keeps the request. The request must itself be owned by a shared_ptr, or shared_from_this
    // throws.
    return {shared_from_this(), &m_view};
}

void Request::SetBytes(uint32_t tag, Kiv::ByteView value, Place place)
{
    Value copy{std::make_unique<uint8_t[]>(value.size()), value.size()};
    std::copy_n(value.data(), value.size(), copy.bytes.get());
    const std::lock_guard lock(m_mutex);
    // Frees the previous buffer, which ends the pointers that Find gave out for this tag and
    // place.
    m_values[{tag, place}] = std::move(copy);
}

void Request::Erase(uint32_t tag, Place place)
{
    const std::lock_guard lock(m_mutex);
    m_values.erase({tag, place});
}

Kiv::MutableByteView Request::Find(uint32_t tag, Place place) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_values.find({tag, place});
    if (found == m_values.end()) {
        return {};
    }
    return {found->second.bytes.get(), found->second.size};
}

int Request::Store(uint32_t tag, const void* data, uint32_t count, Place place)
{
    // The count is in elements, not bytes: 3 of a 4-byte tag make 12 bytes.
    const Kiv::ByteView value(data, count * ElementSize(tag));
    // Built before the selector is changed, so the record keeps the 4 that the caller passed while
    // the value is stored under 0.
    Write write{tag, place, count, {value.data(), value.data() + value.size()}};
    // The capture timestamp is written with this selector and read back with none.
    constexpr uint32_t kWholeFrame = 4;
    if (place.selector == kWholeFrame) {
        place.selector = 0;
    }
    if (value) {
        Set(tag, write.bytes, place);
    }
    const std::lock_guard lock(m_mutex);
    // A write without a value is recorded too, though it stores nothing and answers -1.
    m_writes.push_back(std::move(write));
    return value ? 0 : -1;
}

std::vector<Write> Request::Writes() const
{
    const std::lock_guard lock(m_mutex);
    return m_writes;
}

}  // namespace Host::Hal
