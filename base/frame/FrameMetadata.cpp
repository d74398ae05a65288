// Reading and writing the platform metadata of a frame's request. A read allocates nothing and takes no lock.
#include <chrono>
#include <ctime>
#include <optional>

#include "ByteView.h"
#include "Log.h"
#include "base/frame/FrameArguments.h"
#include "base/frame/FrameImpl.h"
#include "framework/AndroidTags.h"

namespace ZqCamera {

namespace {

constexpr auto kLogTag = LogTag::kFrame;

// The handle alone says which camera is meant.
constexpr int kCameraOfHandle = -1;

using Kiv::LogSite;

// The records that ask the platform for one tag. They point at each other, so they stay where they are built.
class TagRead {
public:
    TagRead(const MetadataView& view, uint32_t tag, ChiMetadataType type, uint32_t selector)
        : m_tag(tag), m_selector(selector), m_tagData{.requestId = view.requestId}
    {
        m_info = {.size = sizeof(ChiMetadataInfo),
                  .session = view.session,
                  .tagCount = 1,
                  .tagList = &m_tag,
                  .tagData = &m_tagData,
                  .type = type,
                  .selector = &m_selector};
    }
    TagRead(const TagRead&) = delete;
    TagRead& operator=(const TagRead&) = delete;

    ChiMetadataInfo* Request() { return &m_info; }
    void* Value() const { return m_info.tagData->data; }

    // A function that the platform lacks finds nothing.
    template <typename Function, typename... More>
    void* Through(Function function, More... more)
    {
        if (function != nullptr) {
            function(Request(), more...);
        }
        return Value();
    }

private:
    uint32_t m_tag;
    uint32_t m_selector;
    ChiTagData m_tagData;
    ChiMetadataInfo m_info{};
};

// Without a view or an interface, one that has no functions.
const ChiNodeInterface& NodeOf(const std::shared_ptr<MetadataView>& view)
{
    static constexpr ChiNodeInterface kNoNode{};
    return view != nullptr && view->pChiNodeInterface != nullptr ? *view->pChiNodeInterface : kNoNode;
}

const MetadataView::Camera* CameraOf(const std::shared_ptr<MetadataView>& view, uint32_t camera)
{
    return view != nullptr && camera < view->cameras.size() ? view->cameras[camera].get() : nullptr;
}

bool LacksMetadata(bool lacking, LogSite site = LogSite::Caller())
{
    if (lacking) {
        KIV_LOG_AT(site, ANDROID_LOG_ERROR, "%s m_halMeta is null", site.function);
    }
    return lacking;
}

void TransferFile(const std::shared_ptr<MetadataView>& view,
                  MetadataView::FileFunction MetadataView::*transfer, const char* fileName, uint32_t camera,
                  LogSite site = LogSite::Caller())
{
    KIV_LOG_AT(site, ANDROID_LOG_INFO, "chiMetadata filename = %s, index = %d", Printable(fileName),
               static_cast<int>(camera));
    const MetadataView::Camera* entry = CameraOf(view, camera);
    if (entry != nullptr && (*view).*transfer != nullptr) {
        std::shared_ptr<ChiMetadata> metadata = entry->metadata;
        ((*view).*transfer)(metadata, fileName);
    }
}

const void* CaptureTag(Frame& frame, const char* key)
{
    ChiVendorTagBaseInfo tag{.section = Kiv::TagSection::kCapture, .key = key};
    // An unresolved tag keeps the id 0, which names an unrelated value.
    if (frame.GetVendorTagBase(&tag) != 0) {
        return nullptr;
    }
    return frame.GetMetaData(tag.tagId, ChiMetadataType::kDynamic, 0, 0, true);
}

const void* SensorTimestampTag(Frame& frame, int camera)
{
    return frame.GetMetaData(Kiv::AndroidTag::kSensorTimestamp, ChiMetadataType::kDynamic, 0, camera, true);
}

template <typename T>
std::optional<T> Required(const void* value, LogSite site = LogSite::Caller())
{
    if (value == nullptr) {
        KIV_LOG_AT(site, ANDROID_LOG_ERROR, "%s error !", site.function);
        return std::nullopt;
    }
    return Kiv::ByteView(value, sizeof(T)).Get<T>(0);
}

uint64_t NanosecondsOn(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return (std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec)).count();
}

}  // namespace

void* FrameImpl::GetMetaData(uint32_t tag, ChiMetadataType type, uint32_t selector, uint32_t camera,
                             bool input)
{
    if (LacksMetadata(m_halMeta == nullptr)) {
        return nullptr;
    }
    if (input && m_halMeta->inputSectionFlag == 0) {
        tag |= Kiv::TagBit::kInputSection;
    }
    TagRead read(*m_halMeta, tag, type, selector);

    if (camera < m_halMeta->cameras.size()) {
        const MetadataView::Camera* entry = m_halMeta->cameras[camera].get();
        if (entry != nullptr && entry->handle != nullptr && m_customEntry.GetFrameMetadata != nullptr) {
            m_customEntry.GetFrameMetadata(entry->handle, read.Request(), kCameraOfHandle);
        }
        return read.Value();
    }

    const ChiNodeInterface* node = m_halMeta->pChiNodeInterface;
    if (node == nullptr) {
        KIV_LOGE("%s pChiNodeInterface is null %p", KIV_FUNC, static_cast<const void*>(node));
        return nullptr;
    }
    return read.Through(node->GetMetadata);
}

void* FrameImpl::GetRealtimeMetaData(uint32_t tag, ChiMetadataType type, uint32_t selector)
{
    const auto getMetadata = NodeOf(m_halMeta).GetMetadata;
    if (LacksMetadata(getMetadata == nullptr)) {
        return nullptr;
    }
    return TagRead(*m_halMeta, tag, type, selector).Through(getMetadata);
}

void* FrameImpl::GetDynamicMetaByCamId(uint32_t tag, ChiMetadataType type, uint32_t selector, uint32_t camera)
{
    if (LacksMetadata(m_halMeta == nullptr)) {
        return nullptr;
    }
    return TagRead(*m_halMeta, tag, type, selector).Through(NodeOf(m_halMeta).GetMetadataOfCamera, camera);
}

void* FrameImpl::GetDataList(uint32_t tag, ChiMetadataType type, uint32_t selector, uint32_t)
{
    if (LacksMetadata(m_halMeta == nullptr)) {
        return nullptr;
    }
    return TagRead(*m_halMeta, tag, type, selector).Through(NodeOf(m_halMeta).GetDataList);
}

void* FrameImpl::GetPSMetaData(uint32_t tag, uint32_t streamId, uint32_t)
{
    if (LacksMetadata(m_halMeta == nullptr)) {
        return nullptr;
    }
    ChiTagData tagData{.requestId = m_halMeta->requestId};
    ChiPSMetadataInfo request{.size = sizeof(ChiPSMetadataInfo),
                              .session = m_halMeta->session,
                              .streamId = streamId,
                              .tagCount = 1,
                              .tagList = &tag,
                              .tagData = &tagData};
    if (const auto getMetadata = NodeOf(m_halMeta).GetPSMetadata) {
        getMetadata(&request);
    }
    return request.tagData->data;
}

int FrameImpl::SetMetaData(uint32_t tag, void* data, uint32_t count)
{
    const auto setMetadata = NodeOf(m_halMeta).SetMetadata;
    if (setMetadata == nullptr) {
        return -1;
    }
    ChiTagData tagData{
        .size = sizeof(ChiTagData), .requestId = m_halMeta->requestId, .data = data, .dataSize = count};
    ChiMetadataInfo request{.size = sizeof(ChiMetadataInfo),
                            .session = m_halMeta->session,
                            .tagCount = 1,
                            .tagList = &tag,
                            .tagData = &tagData};
    return setMetadata(&request);
}

void FrameImpl::SetMetaTagValue(uint32_t tag, const void* data, uint32_t count, uint32_t selector,
                                uint32_t camera)
{
    KIV_LOGD("%s: tagID = %d, typeId = %d", KIV_FUNC, static_cast<int>(tag), static_cast<int>(selector));
    const MetadataView::Camera* entry = CameraOf(m_halMeta, camera);
    if (entry != nullptr && m_halMeta->SetTag != nullptr) {
        // A copy, because the function could change the pointer, and other frames share the view.
        std::shared_ptr<ChiMetadata> metadata = entry->metadata;
        m_halMeta->SetTag(metadata, tag, data, count, selector);
    }
}

int FrameImpl::GetVendorTagBase(ChiVendorTagBaseInfo* info)
{
    if (LacksMetadata(m_halMeta == nullptr)) {
        return -1;
    }
    KIV_RETURN_IF(info == nullptr, -1);

    if (const ChiNodeInterface* node = m_halMeta->pChiNodeInterface) {
        return node->GetVendorTagBase != nullptr ? node->GetVendorTagBase(info) : -1;
    }
    if (m_halMeta->cameras.empty() || m_customEntry.GetTagEnum == nullptr) {
        return -1;
    }
    uint32_t tagId = 0;
    const int result = m_customEntry.GetTagEnum(info->section, info->key, &tagId);
    info->tagId = tagId;
    return result;
}

uint64_t FrameImpl::GetRequestID()
{
    return m_halMeta != nullptr ? m_halMeta->requestId : 0;
}

uint32_t FrameImpl::GetCameraID()
{
    uint32_t cameraId = 0;
    if (const auto getCameraId = NodeOf(m_halMeta).GetCameraId) {
        getCameraId(m_halMeta->session, &cameraId);
    }
    return cameraId;
}

void FrameImpl::DumpChiMetadata(const char* fileName, uint32_t camera)
{
    TransferFile(m_halMeta, &MetadataView::Dump, fileName, camera);
}

void FrameImpl::ReadChiMetadata(const char* fileName, uint32_t camera)
{
    TransferFile(m_halMeta, &MetadataView::Read, fileName, camera);
}

void* FrameImpl::getMdBufferAddr(int* unwritten, int camera)
{
    const MetadataView::Camera* entry = camera >= 0 ? CameraOf(m_halMeta, camera) : nullptr;
    if (unwritten == nullptr || entry == nullptr || entry->metadata == nullptr) {
        KIV_LOGE("getMdBufferAddr error");
        return nullptr;
    }
    return entry->metadata.get();
}

int64_t FrameImpl::GetTimeIndex(int)
{
    return Required<int64_t>(CaptureTag(*this, "timeIndex")).value_or(0);
}

int FrameImpl::getBufferLogicalId(int* logicalId, int)
{
    if (logicalId == nullptr) {
        return -1;
    }
    const auto index = Required<uint8_t>(CaptureTag(*this, "previewCameraIndex"));
    if (!index) {
        return -1;
    }
    *logicalId = *index;
    return 0;
}

int64_t FrameImpl::getTimestamp(int camera)
{
    return Required<int64_t>(SensorTimestampTag(*this, camera)).value_or(0);
}

int64_t FrameImpl::getRealTimestamp(int camera)
{
    const auto sinceBoot = Required<uint64_t>(SensorTimestampTag(*this, camera));
    if (!sinceBoot) {
        return 0;
    }
    const uint64_t bootClock = NanosecondsOn(CLOCK_BOOTTIME);
    const uint64_t wallClock = NanosecondsOn(CLOCK_REALTIME);
    return static_cast<int64_t>(*sinceBoot + (wallClock - bootClock));
}

}  // namespace ZqCamera
