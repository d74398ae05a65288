// The framework's events, and the end of post-processing.
#include <algorithm>

#include <TMORPlatformImpl.h>

#include "MemoryTracer.h"
#include "ProxyAccess.h"
#include "SystemAccess.h"
#include "base/platform/postproc/PostProcMgr.h"
#include "framework/Event.h"
#include "framework/Server.h"

namespace VmKiv {

namespace {

constexpr auto kLogTag = LogTag::kPostProcMgr;

void StopMemoryTrace()
{
    const zq::BaseMemTraceSession session("CameraWork", /*callStackIgnoreDepth=*/0, /*multiStartUp=*/false);
    zq::MemoryTracer::GetInstance()->StopSession(session, "PostProcComplete");
}

void FreeMotionInfo(int32_t deviceId)
{
    KIV_LOG_AS("DoEventFeedBack");
    const auto session = Kiv::ProxyAccess::Session(deviceId);
    if (const auto store = session != nullptr ? session->GetMotionInfoStore() : nullptr) {
        KIV_LOGD("FreeMotionInfoMeta() called.");
        store->FreeMotionInfoMeta();
    }
}

}  // namespace

int PostProcMgr::DoEventFeedBack(int32_t deviceId, std::shared_ptr<Kiv::IEvent> event)
{
    KIV_LOGD("enter, deviceId: %d", deviceId);
    KIV_RETURN_IF(event == nullptr, -1);
    {
        const Kiv::MutexLock lock(m_mainMutex);
        if (const auto device = Device(deviceId)) {
            device->EventFeedBack(event);
        }
    }

    switch (const uint32_t eventId = event->GetEventId()) {
    case Kiv::EventId::kPostProcComplete:
        KIV_LOGD("POST_PROC_COMPLETE deviceId %d", deviceId);
        OnPostProcComplete(deviceId);
        break;
    case Kiv::EventId::kAllocJpeg:
        KIV_LOGD("ALLOC_JPEG deviceId %d", deviceId);
        PostProcAllocJpeg(/*atOnce=*/false);
        break;
    case Kiv::EventId::kVideoStop:
        KIV_LOGD("Video Stop, Callback Jpeg To APK");
        DoReturnMultiJpegDataToFwk();
        break;
    case Kiv::EventId::kZorlaMomentStart:
        KIV_LOGD("Zorla Moment Start, Alloc More Jpeg buffer");
        PostProcAddJpeg();
        break;
    default: KIV_LOGW("unknown eventId %d", eventId); break;
    }
    return 0;
}

void PostProcMgr::OnPostProcComplete(int32_t deviceId)
{
    KIV_LOG_AS("DoEventFeedBack");
    PostProcComplete();

    // Tested under the lock, or this could release the wake lock that a whole later session has taken.
    const android::Mutex::Autolock lock(m_wakeLockMutex);
    if (!m_isPostProcComplete) {
        return;
    }
    namespace TMOR = Kiv::Adapter::TMOR;
    TMOR::TMORPlatformImpl::GetInstance()->SetCameraStatus(TMOR::kPostProcComplete);
    KIV_LOGD("Release WakeLock sync when postproc complete event received");
    if (m_cameraClosed) {
        ReleaseResourcePool();
        FreeMotionInfo(deviceId);
        ScheduleMemoryCheck(KIV_HERE);
    }
    ReleaseWakeLockNow();
}

bool PostProcMgr::CheckComplete()
{
    return std::all_of(m_postProcMap.begin(), m_postProcMap.end(),
                       [](const auto& entry) { return entry.second->CheckComplete(); });
}

void PostProcMgr::PostProcComplete()
{
    const Kiv::MutexLock lock(m_mainMutex);
    if (!CheckComplete()) {
        m_canCreatePool = false;
        KIV_LOGD("not complete");
        return;
    }

    {
        const Kiv::MutexLock poolLock(m_bufferPoolMutex);
        m_jpegBufferSize = 0;
        m_jpegBufferUsingSize = 0;
    }
    m_isPostProcComplete = true;
    ++m_completions;
    const bool hadPrecaptureBuffer = DropPrecaptureBuffer();
    m_canCreatePool = true;
    ClearBufferPool();
    StopMemoryTrace();

    if (m_cameraClosed) {
        if (hadPrecaptureBuffer) {
            Kiv::SystemAccess::PurgeHeap();
        }
        KIV_LOGD("camera, closed, and postproc completed, release source.");
        ReleaseResourcePool();
    }
}

}  // namespace VmKiv
