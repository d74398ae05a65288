// The pool of buffers that the framework encodes into.
#include <algorithm>

#include <cutils/properties.h>

#include "base/frame/FrameImpl.h"
#include "base/platform/postproc/PostProcMgr.h"
#include "framework/TableIds.h"

namespace VmKiv {

namespace {

constexpr auto kLogTag = LogTag::kPostProcMgr;

constexpr uint32_t kDefaultJpegSize = 0x6900000;
constexpr uint32_t kPageSize = 4096;
constexpr uint32_t kJpegSizeLimit = 0xFFFFF000;
constexpr char kSelfBokehDumpProperty[] = "vendor.camera.debug.enableSelfBokehJpeg.dump";
constexpr uint32_t kSelfBokehDumpSize = 100000000;
constexpr uint32_t kExtraJpegCount = 5;
constexpr int64_t kGetTimeoutNs = 2'000'000'000;

uint32_t OrDefaultSize(uint32_t size)
{
    return size != 0 ? size : kDefaultJpegSize;
}

PostProcMgr::FramePtr TakeFrame(const std::shared_ptr<PostProcBufferPool>& pool, int64_t timeoutNs)
{
    KIV_LOG_AS("DoGetBuffer");
    if (pool == nullptr) {
        KIV_LOGE("bufferPooll nullptr");
        return nullptr;
    }
    const auto buffer = pool->GetBuffer(timeoutNs);
    if (buffer == nullptr) {
        return nullptr;
    }
    // No delete callback: the buffer comes back with the result.
    return std::make_shared<ZqCamera::FrameImpl>(ZqCamera::CameraBuffers{buffer});
}

}  // namespace

BufferProperty PostProcMgr::JpegProperty(uint32_t size, uint32_t count)
{
    constexpr uint64_t kJpegUsage = 0x1000000004;
    return {.width = size, .height = 1, .usage = kJpegUsage, .format = ZqCamera::kBlobFormat, .count = count};
}

// It cannot be rounded up to whole pages. Kept, it would leave every capture until completion without a pool.
bool PostProcMgr::IsPossibleJpegSize(uint32_t size, Kiv::LogSite site)
{
    if (size >= kJpegSizeLimit) {
        KIV_LOG_AT(site, ANDROID_LOG_ERROR, "jpeg buffer size %u is too large", size);
        return false;
    }
    return true;
}

// The pool only ever grows.
void PostProcMgr::WantJpegSize(uint32_t size, Kiv::LogSite site)
{
    m_needUpdateJpegSize = size > m_jpegBufferUsingSize;
    if (m_needUpdateJpegSize) {
        m_jpegBufferSize = size;
        KIV_LOG_AT(site, ANDROID_LOG_DEBUG, "need to update jpeg size when capture");
    } else {
        KIV_LOG_AT(site, ANDROID_LOG_DEBUG, "no need to update jpeg size when capture");
    }
}

void PostProcMgr::PrepareJpegBufferPool(Kiv::DataTablePtr request)
{
    KIV_RETURN_VOID_IF(request == nullptr);
    const auto requested = request->GetOr<uint32_t>(Kiv::RequestId::kMaxJpegSize, 0);

    const Kiv::MutexLock lock(m_bufferPoolMutex);
    KIV_LOGD("maxJpegSize = %d, m_jpegBufferSize = %d, m_jpegBufferUsingSize = %d", requested,
             m_jpegBufferSize, m_jpegBufferUsingSize);
    if (!IsPossibleJpegSize(requested)) {
        return;
    }
    const uint32_t size = std::max(requested, m_jpegBufferSize);
    KIV_LOGD("final maxJpegSize = %d", size);
    WantJpegSize(size);
    if (m_needUpdateJpegSize) {
        m_needUpdateJpegSize = false;
        m_jpegBufferPool.reset();
        PostProcAllocJpeg(/*atOnce=*/false);
    }
}

void PostProcMgr::PostProcAllocJpeg(bool atOnce)
{
    if (atOnce) {
        const Kiv::MutexLock lock(m_mainMutex);
        EnsureJpegPool();
        return;
    }
    KIV_LOGD("start async task");
    Enqueue([this, site = KIV_HERE, completions = m_completions.load()] {
        const Kiv::MutexLock lock(m_mainMutex);
        // A pool made after the work that wanted it has completed would stay with a closed camera.
        if (m_completions == completions) {
            EnsureJpegPool(site);
        }
    });
}

void PostProcMgr::EnsureJpegPool(Kiv::LogSite site)
{
    if (m_canCreatePool || JpegPool() == nullptr) {
        CreateBufferPool({});
    } else {
        KIV_LOG_AT(site, ANDROID_LOG_DEBUG, "Buffer Pool is not clear!");
    }
}

// Whatever the property says, the pool holds one buffer of the wanted size.
int PostProcMgr::CreateBufferPool(BufferProperty property)
{
    const bool dumpsSelfBokeh = property_get_bool(kSelfBokehDumpProperty, false) != 0;
    const Kiv::MutexLock lock(m_bufferPoolMutex);
    if (dumpsSelfBokeh) {
        m_jpegBufferSize = kSelfBokehDumpSize;
    } else if (!IsPossibleJpegSize(m_jpegBufferSize)) {
        return -1;
    } else {
        m_jpegBufferSize = OrDefaultSize((m_jpegBufferSize + kPageSize - 1) / kPageSize * kPageSize);
    }
    KIV_LOGD("m_jpegBufferSize = %d", m_jpegBufferSize);
    if (m_jpegBufferPool != nullptr) {
        return 0;
    }

    property = JpegProperty(m_jpegBufferSize, 1);
    auto pool = std::make_shared<PostProcBufferPool>(property);
    m_jpegBufferUsingSize = m_jpegBufferSize;
    KIV_LOGD("using jpeg buffer size %d to allcate jpeg buffer.", m_jpegBufferUsingSize);
    if (pool->Init(kJpegPoolName) != 0) {
        KIV_LOGE("bufferPool init fail");
        return -1;
    }
    KIV_LOGD("Create bufferPool suc");
    m_jpegBufferPool = std::move(pool);
    return 0;
}

void PostProcMgr::ClearBufferPool()
{
    const Kiv::MutexLock lock(m_bufferPoolMutex);
    KIV_LOGD("ClearBufferPool");
    m_jpegBufferPool.reset();
}

std::shared_ptr<PostProcBufferPool> PostProcMgr::JpegPool()
{
    const Kiv::MutexLock lock(m_bufferPoolMutex);
    return m_jpegBufferPool;
}

PostProcMgr::FramePtr PostProcMgr::GetJpegFrame()
{
    KIV_LOG_AS("RegisterGetBuffer");
    std::shared_ptr<PostProcBufferPool> pool;
    {
        // In one hold, or a larger request could drop the pool in between and leave this capture without one.
        const Kiv::MutexLock lock(m_mainMutex);
        EnsureJpegPool(KIV_HERE);
        pool = JpegPool();
    }
    return TakeFrame(pool, kGetTimeoutNs);
}

PostProcMgr::FramePtr PostProcMgr::DoGetBuffer(int64_t timeoutNs)
{
    return TakeFrame(JpegPool(), timeoutNs);
}

void PostProcMgr::DoPutBuffer(ZqCamera::CameraBufferPtr buffer)
{
    const Kiv::MutexLock lock(m_bufferPoolMutex);
    if (m_jpegBufferPool == nullptr) {
        KIV_LOGE("bufferPooll is nullptr");
        return;
    }
    m_jpegBufferPool->PutBuffer(std::move(buffer));
}

void PostProcMgr::PutBackJpeg(const ZqCamera::Frame& frame)
{
    if (const auto buffers = frame.getCameraBuffers(); !buffers.empty()) {
        DoPutBuffer(buffers.front());
    }
}

void PostProcMgr::PostProcAddJpeg()
{
    const Kiv::MutexLock lock(m_mainMutex);
    if (m_extraJpegAdded) {
        return;
    }
    if (CheckComplete()) {
        KIV_LOGE("postProc is Complete, just return");
        return;
    }
    BufferProperty property;
    {
        const Kiv::MutexLock poolLock(m_bufferPoolMutex);
        property = JpegProperty(OrDefaultSize(m_jpegBufferSize), kExtraJpegCount);
    }
    AddBufferPool(property);
    m_extraJpegAdded = true;
}

void PostProcMgr::AddBufferPool(BufferProperty& property)
{
    if (const auto pool = JpegPool()) {
        pool->AddIdleBuffer(property, kZorlaMoment);
        return;
    }
    KIV_LOGE("buffer pool is nullptr");
    ++property.count;
    CreateBufferPool(property);
}

}  // namespace VmKiv
