// A device's events, its state, and the lending of its buffers.
#include "base/platform/postproc/PostProc.h"

#include <span>
#include <string>
#include <utility>

#include "Log.h"
#include "ProxyAccess.h"
#include "base/frame/FrameImpl.h"
#include "framework/Event.h"

namespace VmKiv {

using namespace Kiv;
using ZqCamera::CameraBufferPtr;
using ZqCamera::CameraBuffers;
using ZqCamera::Frame;

namespace {

constexpr auto kLogTag = LogTag::kPostProc;

constexpr uint32_t kSubscribedEvents[] = {EventId::kPostProcComplete, EventId::kAllocJpeg,
                                          EventId::kVideoStop, EventId::kZorlaMomentStart,
                                          EventId::kAutoCaptureStart};

// The streams of a filter whose buffers come from this object.
std::span<const KIVStreamType> PooledStreamsOf(const std::string& filterId)
{
    static constexpr KIVStreamType kFore[] = {kMainYuv, kMainRaw, kSubRaw, kSubYuv, kMainSecondRaw};
    static constexpr KIVStreamType kStreaming[] = {kStreamingFore};

    if (filterId == BridgeName::kFore) {
        return kFore;
    }
    if (filterId == BridgeName::kStreamingFore) {
        return kStreaming;
    }
    return {};
}

}  // namespace

PostProc::PostProc(int32_t deviceId, EventFeedBackFunc eventFeedBack)
    : m_deviceId(deviceId), m_eventFeedBack(std::move(eventFeedBack))
{}

PostProc::~PostProc()
{
    m_lifetime.End();
    KIV_LOGD("deviceId %d", m_deviceId);
}

// Not under m_stateMutex. The event client and the routing proxies hold their own locks while they call the
// manager, and the manager calls this object.
int PostProc::Init(std::shared_ptr<IEventAgency>& eventAgency, FilterBridges& bridges)
{
    if (InitEvent(eventAgency) != 0) {
        KIV_LOGE("deviceId %d InitEvent fail", m_deviceId);
        return -1;
    }
    if (InitBufferAllocatorCb(bridges) != 0) {
        KIV_LOGE("deviceId %d InitBufferAllocatorCb fail", m_deviceId);
        return -1;
    }
    return 0;
}

int PostProc::InitEvent(std::shared_ptr<IEventAgency>& eventAgency)
{
    if (eventAgency == nullptr) {
        KIV_LOGE("deviceId %d eventAgency is nullptr", m_deviceId);
        return -1;
    }
    const auto client = eventAgency->CreateEventClient("PostProc" + std::to_string(m_deviceId));
    {
        const MutexLock lock(m_stateMutex);
        m_eventAgency = eventAgency;
        m_eventClient = client;
    }
    if (client == nullptr) {
        KIV_LOGE("deviceId %d m_eventClient is nullptr", m_deviceId);
        return -1;
    }

    client->SetEventCallback(
        m_lifetime.Guard([this](std::shared_ptr<IEvent> event) { return OnEvent(std::move(event)); }));
    for (const uint32_t eventId : kSubscribedEvents) {
        client->Subscribe({eventId});
    }
    return 0;
}

int PostProc::OnEvent(std::shared_ptr<IEvent> event)
{
    KIV_LOG_AS("InitEvent");
    if (m_eventFeedBack) {
        m_eventFeedBack(m_deviceId, std::move(event));
    } else {
        KIV_LOGE("deviceId %d m_eventFeedBack is nullptr", m_deviceId);
    }
    return 0;
}

// Registers all or nothing. What a failed object left in a proxy would refuse its successor's functions.
int PostProc::InitBufferAllocatorCb(FilterBridges& bridges)
{
    std::vector<std::pair<std::string, std::shared_ptr<IBufferAllocatorProxy>>> proxies;
    for (const auto& bridge : bridges) {
        if (bridge == nullptr) {
            continue;
        }
        const std::string filterId = bridge->GetFilterId();
        if (PooledStreamsOf(filterId).empty()) {
            continue;
        }
        auto proxy = ProxyAccess::BufferAllocatorProxy(filterId, bridge->GetCameraId());
        if (proxy == nullptr) {
            KIV_LOGE("deviceId %d bufferAllocatorProxy is nullptr", m_deviceId);
            return -1;
        }
        proxies.emplace_back(filterId, std::move(proxy));
    }

    for (auto& [filterId, proxy] : proxies) {
        KIV_LOGD("deviceId %d filterId %s", m_deviceId, filterId.c_str());
        for (const KIVStreamType type : PooledStreamsOf(filterId)) {
            RegisterGetBuffer(proxy, type);
        }
    }
    return 0;
}

void PostProc::RegisterGetBuffer(std::shared_ptr<IBufferAllocatorProxy>& proxy, KIVStreamType type)
{
    KIV_RETURN_VOID_IF(proxy == nullptr);
    KIV_LOGD("streamType %d", static_cast<int>(type));
    proxy->RegisterGetBufferCb(type, m_lifetime.Guard([this, type] { return DoGetBuffer(type); }),
                               kDefaultStreamId);
}

int PostProc::Start()
{
    const MutexLock lock(m_stateMutex);
    KIV_LOGD("deviceId %d start", m_deviceId);
    m_started = true;
    return 0;
}

void PostProc::Stop()
{
    const MutexLock lock(m_stateMutex);
    KIV_LOGD("deviceId %d stop", m_deviceId);
    const MutexLock poolLock(m_poolMutex);
    m_pools.clear();
    m_started = false;
}

int PostProc::EventFeedBack(std::shared_ptr<IEvent> event)
{
    if (event == nullptr) {
        KIV_LOGE("deviceId %d event is nullptr", m_deviceId);
        return -1;
    }
    const MutexLock lock(m_stateMutex);
    switch (const uint32_t eventId = event->GetEventId()) {
    case EventId::kPostProcComplete:
        KIV_LOGD("POST_PROC_COMPLETE deviceId %d", m_deviceId);
        m_postProcComplete = true;
        break;
    case EventId::kAutoCaptureStart:
        KIV_LOGD("COMMON_EVENT_AI_CAPTURE_START_AUTO_CAPTURE deviceId %d", m_deviceId);
        m_postProcComplete = false;
        break;
    default: KIV_LOGW("deviceId %d unknown eventId %d", m_deviceId, static_cast<int>(eventId));
    }
    return 0;
}

bool PostProc::CheckComplete()
{
    const MutexLock lock(m_stateMutex);
    KIV_LOGD("deviceId %d postProcComplete %d start %d", m_deviceId, m_postProcComplete, m_started);
    return m_postProcComplete && !m_started;
}

int PostProc::CreateBufferPool(KIVStreamType type, const BufferProperty& property)
{
    const MutexLock lock(m_poolMutex);
    // First, so that the old and the new buffers never take memory together.
    m_pools.erase(type);

    auto pool = std::make_unique<PostProcBufferPool>(property);
    if (pool->Init("StreamType: " + std::to_string(type)) != 0) {
        KIV_LOGE("deviceId %d bufferPool Init fail", m_deviceId);
        return -1;
    }
    KIV_LOGD("streamType %d", static_cast<int>(type));
    m_pools.emplace(type, std::move(pool));
    return 0;
}

std::shared_ptr<Frame> PostProc::DoGetBuffer(KIVStreamType type)
{
    const CameraBufferPtr buffer = TakeBuffer(type);
    if (buffer == nullptr) {
        return nullptr;
    }
    buffer->SetReturnFlag(ZqCamera::ICameraBuffer::kReturnToPool);

    auto lent = std::make_shared<ZqCamera::FrameImpl>(CameraBuffers{buffer});
    lent->SetDeleteBuffer(m_lifetime.Guard([this, type](Frame& frame, int index) {
        const CameraBuffers buffers = frame.getCameraBuffers();
        if (index >= 0 && static_cast<size_t>(index) < buffers.size()) {
            PutBack(type, {buffers[index]});
        }
    }));
    lent->SetDeleteCallback(
        m_lifetime.Guard([this, type](Frame& frame) { PutBack(type, frame.getCameraBuffers()); }));
    return lent;
}

bool PostProc::HasPool(KIVStreamType type)
{
    const MutexLock lock(m_poolMutex);
    return m_pools.contains(type);
}

CameraBufferPtr PostProc::TakeBuffer(KIVStreamType type)
{
    KIV_LOG_AS("DoGetBuffer");
    const MutexLock lock(m_poolMutex);
    const auto pool = m_pools.find(type);
    if (pool == m_pools.end()) {
        KIV_LOGE("deviceId %d streamType %d bufferPooll is not found", m_deviceId, static_cast<int>(type));
        return nullptr;
    }
    KIV_LOGD("streamType %d", static_cast<int>(type));
    return pool->second->GetBuffer(0);
}

// To whichever pool the type has now. One that has replaced the lender refuses the buffers, which frees them.
void PostProc::PutBack(KIVStreamType type, const CameraBuffers& buffers)
{
    const MutexLock lock(m_poolMutex);
    if (const auto pool = m_pools.find(type); pool != m_pools.end()) {
        for (const auto& buffer : buffers) {
            pool->second->PutBuffer(buffer);
        }
    }
}

}  // namespace VmKiv
