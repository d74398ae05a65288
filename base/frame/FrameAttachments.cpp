// The buffers that travel beside a frame's image: those of a fixed role, and the named custom buffers.
#include <utility>

#include <CameraBufferInterface.h>
#include <securec.h>

#include "Log.h"
#include "base/frame/FrameArguments.h"
#include "base/frame/FrameImpl.h"

namespace ZqCamera {

namespace {

constexpr auto kLogTag = LogTag::kFrame;
constexpr uint64_t kAttachmentUsage = 0x1000000000;

using Kiv::LogSite;

bool Refused(bool badParameters, LogSite site = LogSite::Caller())
{
    if (badParameters) {
        KIV_LOG_AT(site, ANDROID_LOG_ERROR, "%s() paras error!", site.function);
    }
    return badParameters;
}

void Attach(CameraBufferPtr& role, CameraBufferPtr buffer, LogSite site = LogSite::Caller())
{
    if (!Refused(buffer == nullptr, site)) {
        role = std::move(buffer);
    }
}

CameraBufferPtr AllocateBytes(int length, const char* name)
{
    return CameraBufferInterface::AllocCamBuffer(length, 1, kBlobFormat, kAttachmentUsage, name);
}

void* AddressOf(const CameraBufferPtr& buffer)
{
    return buffer != nullptr ? buffer->GetAddress() : nullptr;
}

// The length that was asked of AllocateBytes. The buffer's size may have been rounded up.
int LengthOf(const CameraBufferPtr& buffer)
{
    return buffer != nullptr ? static_cast<int>(buffer->GetWidth()) : 0;
}

bool Fill(const ICameraBuffer& buffer, const void* data, int length, LogSite site = LogSite::Caller())
{
    if (memcpy_s(buffer.GetAddress(), buffer.GetSize(), data, length) != EOK) {
        KIV_LOG_AT(site, ANDROID_LOG_ERROR, "%s() memcpy_s error!", site.function);
        return false;
    }
    return true;
}

}  // namespace

void FrameImpl::attachDepthBuffer(void* data, int length)
{
    if (Refused(data == nullptr || length < 1)) {
        return;
    }
    // The data may lie in the earlier buffer, so that stays until the copy is made.
    const CameraBufferPtr earlier = std::exchange(m_depthBuffer, AllocateBytes(length, "DepthBuffer"));
    if (AddressOf(m_depthBuffer) == nullptr) {
        KIV_LOGE("%s() alloc depthBuffer failed", KIV_FUNC);
    } else if (!Fill(*m_depthBuffer, data, length)) {
        m_depthBuffer.reset();
    }
}

void FrameImpl::detachDepthBuffer()
{
    m_depthBuffer.reset();
}

void FrameImpl::getDepthBuffer(void** address, int* size)
{
    if (Refused(address == nullptr || size == nullptr)) {
        return;
    }
    *address = AddressOf(m_depthBuffer);
    *size = LengthOf(m_depthBuffer);
}

void FrameImpl::attachRGBDBuffer(CameraBufferPtr first, CameraBufferPtr second, int size)
{
    if (Refused(first == nullptr || size < 1 || second == nullptr)) {
        return;
    }
    m_firstRgbdBuffer = std::move(first);
    m_secondRgbdBuffer = std::move(second);
}

void FrameImpl::detachRGBDBuffer()
{
    m_firstRgbdBuffer.reset();
    m_secondRgbdBuffer.reset();
}

void FrameImpl::getRGBDBuffer(void** first, void** second, int* size)
{
    if (Refused(first == nullptr || second == nullptr || size == nullptr)) {
        return;
    }
    *first = AddressOf(m_firstRgbdBuffer);
    *second = AddressOf(m_secondRgbdBuffer);
    *size = m_secondRgbdBuffer != nullptr ? static_cast<int>(m_secondRgbdBuffer->GetSize()) : 0;
}

void FrameImpl::AttachLumBuffer(CameraBufferPtr buffer, int jpegSize)
{
    if (Refused(buffer == nullptr)) {
        return;
    }
    m_lumaBuffer = std::move(buffer);
    m_lumaJpegSize = jpegSize;
}

void FrameImpl::DetachLumBuffer()
{
    m_lumaBuffer.reset();
}

void FrameImpl::GetLumBuffer(void** address, int* jpegSize)
{
    if (Refused(address == nullptr || jpegSize == nullptr)) {
        return;
    }
    *address = AddressOf(m_lumaBuffer);
    *jpegSize = m_lumaBuffer != nullptr ? m_lumaJpegSize : 0;
}

CameraBufferPtr FrameImpl::GetLumPtr()
{
    return m_lumaBuffer;
}

int FrameImpl::GetAttachLumaJpegSize()
{
    return m_lumaJpegSize;
}

void FrameImpl::AttachRefYuvBuffer(CameraBufferPtr buffer)
{
    Attach(m_refYuvBuffer, std::move(buffer));
}

CameraBufferPtr FrameImpl::GetRefYuvBuffer()
{
    return m_refYuvBuffer;
}

void FrameImpl::AttachRefRawBuffer(CameraBufferPtr buffer)
{
    Attach(m_refRawBuffer, std::move(buffer));
}

CameraBufferPtr FrameImpl::GetRefRawBuffer()
{
    return m_refRawBuffer;
}

void FrameImpl::AttachRefBodyMaskBuffer(CameraBufferPtr buffer)
{
    Attach(m_refBodyMaskBuffer, std::move(buffer));
}

CameraBufferPtr FrameImpl::GetRefBodyMaskBuffer()
{
    return m_refBodyMaskBuffer;
}

void FrameImpl::attachCustomBuffer(void* data, int length, const char* name)
{
    if (Refused(data == nullptr || length < 1 || name == nullptr)) {
        return;
    }
    CameraBufferPtr buffer = AllocateBytes(length, name);
    if (AddressOf(buffer) == nullptr) {
        KIV_LOGE("%s() alloc customBuffer %s failed", KIV_FUNC, name);
    } else if (Fill(*buffer, data, length)) {
        const Kiv::MutexLock lock(m_customBufferMutex);
        m_customBuffers[name] = std::move(buffer);
    }
}

void FrameImpl::insertCustomBuffer(CustomBuffers buffers)
{
    const Kiv::MutexLock lock(m_customBufferMutex);
    m_customBuffers.merge(buffers);
}

void FrameImpl::detachCustomBuffer()
{
    const Kiv::MutexLock lock(m_customBufferMutex);
    m_customBuffers.clear();
}

CustomBuffers FrameImpl::GetCustomBuffer()
{
    const Kiv::MutexLock lock(m_customBufferMutex);
    return m_customBuffers;
}

size_t FrameImpl::GetCustomBufferSize()
{
    const Kiv::MutexLock lock(m_customBufferMutex);
    return m_customBuffers.size();
}

std::vector<std::string> FrameImpl::GetCustomBufferNames()
{
    const Kiv::MutexLock lock(m_customBufferMutex);
    std::vector<std::string> names;
    names.reserve(m_customBuffers.size());
    for (const auto& [name, buffer] : m_customBuffers) {
        names.push_back(name);
    }
    return names;
}

void FrameImpl::GetCustomBufferByName(const char* name, void** address, int& size)
{
    const Kiv::MutexLock lock(m_customBufferMutex);
    const auto found = name != nullptr ? m_customBuffers.find(name) : m_customBuffers.end();
    // insertCustomBuffer takes null buffers too.
    if (found == m_customBuffers.end() || found->second == nullptr) {
        KIV_LOGE("%s not found error!", Printable(name));
        return;
    }
    WriteIfGiven(address, AddressOf(found->second));
    size = LengthOf(found->second);
}

}  // namespace ZqCamera
