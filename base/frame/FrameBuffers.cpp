// The list of a frame's image buffers, and the two callbacks through which their owner gets them back.
#include <optional>

#include "Log.h"
#include "base/frame/FrameArguments.h"
#include "base/frame/FrameImpl.h"

namespace ZqCamera {

namespace {

constexpr auto kLogTag = LogTag::kFrame;

std::optional<int> FrameworkFormatOf(uint32_t bufferFormat)
{
    struct Mapping {
        uint32_t bufferFormat;
        int frameworkFormat;
    };
    static constexpr Mapping kMappings[] = {{266, 12}, {269, 0},  {270, 1},  {274, 5},  {275, 13}, {276, 6},
                                            {277, 11}, {280, 14}, {281, 15}, {282, 16}, {1022, 11}};
    for (const Mapping& mapping : kMappings) {
        if (mapping.bufferFormat == bufferFormat) {
            return mapping.frameworkFormat;
        }
    }
    return std::nullopt;
}

ICameraBuffer* BufferAt(const CameraBuffers& buffers, int index)
{
    return HasIndex(buffers, index) ? buffers[index].get() : nullptr;
}

// A bad index is reported as a failure of getBuffer, a null entry as one of the caller.
const ICameraBuffer* BufferToDescribe(const CameraBuffers& buffers, int index,
                                      Kiv::LogSite site = Kiv::LogSite::Caller())
{
    const ICameraBuffer* buffer = BufferAt(buffers, index);
    if (buffer == nullptr) {
        KIV_LOG_AT(site, ANDROID_LOG_ERROR, "%s %s failed", site.function,
                   HasIndex(buffers, index) ? site.function : "getBuffer");
    }
    return buffer;
}

ICameraBuffer* BufferToShare(const CameraBuffers& buffers, int index,
                             Kiv::LogSite site = Kiv::LogSite::Caller())
{
    ICameraBuffer* buffer = BufferAt(buffers, index);
    if (buffer == nullptr) {
        KIV_LOG_AT(site, ANDROID_LOG_ERROR, "invalid index=%d, bufCount=%zu or buffer is null", index,
                   buffers.size());
    }
    return buffer;
}

bool BelongsToPool(const Frame& frame, int index)
{
    const CameraBuffers buffers = frame.getCameraBuffers();
    const ICameraBuffer* buffer = BufferAt(buffers, index);
    return buffer != nullptr && buffer->GetReturnFlag() == ICameraBuffer::kReturnToPool;
}

}  // namespace

int FrameImpl::getBufferCount()
{
    return static_cast<int>(m_buffers.size());
}

CameraBuffers FrameImpl::getCameraBuffers() const
{
    return m_buffers;
}

void* FrameImpl::getBuffer(int index)
{
    const ICameraBuffer* buffer = BufferToDescribe(m_buffers, index);
    return buffer != nullptr ? buffer->GetAddress() : nullptr;
}

int FrameImpl::getFrameSizeInfo(uint32_t* width, uint32_t* height, uint32_t* size, int index)
{
    if (!HasIndex(m_buffers, index)) {
        KIV_LOGE("%s getBuffer failed %d, %zu", KIV_FUNC, index, m_buffers.size());
        return -1;
    }
    const ICameraBuffer* buffer = BufferToDescribe(m_buffers, index);
    if (buffer == nullptr) {
        return -1;
    }
    WriteIfGiven(width, buffer->GetWidth());
    WriteIfGiven(height, buffer->GetHeight());
    WriteIfGiven(size, buffer->GetSize());
    return 0;
}

void FrameImpl::getActualSize(uint32_t* width, uint32_t* height)
{
    const ICameraBuffer* buffer = BufferAt(m_buffers, 0);
    if (buffer == nullptr) {
        KIV_LOGE("%s getActualSize failed", KIV_FUNC);
        return;
    }
    WriteIfGiven(width, buffer->GetWidth());
    WriteIfGiven(height, buffer->GetHeight());
}

int FrameImpl::getFormat(int* format, int index)
{
    const ICameraBuffer* buffer = BufferToDescribe(m_buffers, index);
    if (buffer == nullptr) {
        return -1;
    }
    // A format that the framework has no code for leaves the caller's default in place.
    if (const auto known = FrameworkFormatOf(buffer->GetFormat())) {
        WriteIfGiven(format, *known);
    }
    return 0;
}

int FrameImpl::getStride(int index)
{
    const ICameraBuffer* buffer = BufferToDescribe(m_buffers, index);
    return buffer != nullptr ? static_cast<int>(buffer->GetStride()) : -1;
}

int FrameImpl::getSliceHeight(int index)
{
    const ICameraBuffer* buffer = BufferToDescribe(m_buffers, index);
    return buffer != nullptr ? static_cast<int>(buffer->GetSliceHeight()) : -1;
}

int FrameImpl::getShareFd(int index)
{
    // Callers know failure as 0, not as -1.
    const ICameraBuffer* buffer = BufferToShare(m_buffers, index);
    return buffer != nullptr ? buffer->GetShareFd() : 0;
}

ICameraBuffer* FrameImpl::getGraphicBuffer(int index)
{
    return BufferToShare(m_buffers, index);
}

void FrameImpl::addBuffer(CameraBufferPtr buffer)
{
    m_buffers.push_back(std::move(buffer));
}

int FrameImpl::InsertBuffer(uint32_t index, CameraBufferPtr buffer)
{
    if (index > m_buffers.size()) {
        KIV_LOGE("insertBuffer: invalid index %u!", index);
        return -1;
    }
    m_buffers.insert(m_buffers.begin() + index, std::move(buffer));
    return 0;
}

void FrameImpl::SetDeleteCallback(std::function<void(Frame&)> callback)
{
    m_deleteCallback = std::move(callback);
}

void FrameImpl::ReturnBuffers()
{
    if (m_deleteCallback) {
        m_deleteCallback(*this);
    }
}

void FrameImpl::SetDeleteBuffer(std::function<void(Frame&, int)> callback)
{
    m_deleteBufferCallback = std::move(callback);
}

void FrameImpl::deleteBuffer(FramePtr frame, int index)
{
    if (!HasIndex(m_buffers, index)) {
        return;
    }
    if (frame != nullptr && BelongsToPool(*frame, index) && m_deleteBufferCallback) {
        m_deleteBufferCallback(*frame, index);
    }
    m_buffers.erase(m_buffers.begin() + index);
}

}  // namespace ZqCamera
