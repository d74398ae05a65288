// What runs on the looper thread: the wake lock that covers work left over by a closed camera, and the memory
// check that follows that work.
#include <chrono>
#include <utility>

#include <hardware_legacy/power.h>

#include "SystemAccess.h"
#include "base/platform/CaptureNumCalc.h"
#include "base/platform/postproc/PostProcMgr.h"

namespace VmKiv {

namespace {

constexpr auto kLogTag = LogTag::kPostProcMgr;

// How long the phone stays awake for the next result.
constexpr std::chrono::seconds kReleaseDelay{20};
constexpr std::chrono::seconds kMemoryCheckDelay{5};

constexpr int64_t InNs(std::chrono::nanoseconds delay)
{
    return delay.count();
}

// sp<T>::make came with Android 12. Before it, a strong pointer takes the new object itself.
template <typename T, typename... Arguments>
android::sp<T> MakeStrong(Arguments&&... arguments)
{
    if constexpr (requires { android::sp<T>::make(std::forward<Arguments>(arguments)...); }) {
        return android::sp<T>::make(std::forward<Arguments>(arguments)...);
    } else {
        return android::sp<T>(new T(std::forward<Arguments>(arguments)...));
    }
}

const char* ActionText(bool acquire)
{
    return acquire ? "acquire wake lock" : "release wake lock";
}

}  // namespace

PostProcMgr::WakeLockRequest::WakeLockRequest(PostProcMgr& owner, zqa_wake_lock_type type)
    : RequestBase(owner), mAcquire(type)
{
    KIV_LOGD("%s()", KIV_FUNC);
}

PostProcMgr::WakeLockRequest::~WakeLockRequest()
{
    KIV_LOGD("%s()", KIV_FUNC);
}

void PostProcMgr::WakeLockRequest::handleMessage(const android::Message&)
{
    const bool acquire = mAcquire == kAcquireWakeLock;
    KIV_LOGD("%s , mAcquire = %s", KIV_FUNC, ActionText(acquire));
    mOwner->setWakeLockAcquiredLocked(acquire);
    sem_post(&mSemaphore);
}

void PostProcMgr::MemoryCheckRequest::handleMessage(const android::Message&)
{
    mOwner->CheckMemoryWaterline();
    sem_post(&mSemaphore);
}

void PostProcMgr::setWakeLockAcquiredLocked(bool acquire)
{
    KIV_LOGD("enter %s(), acquire(%s), mWakeLockAcquired = %s, lock name = %s", KIV_FUNC, ActionText(acquire),
             mWakeLockAcquired ? "true" : "false", kWakeLockName);
    if (acquire && !mWakeLockAcquired) {
        const int result = acquire_wake_lock(PARTIAL_WAKE_LOCK, kWakeLockName);
        KIV_LOGD(" %s(),acquire_wake_lock ret = %d, lock name = %s", KIV_FUNC, result, kWakeLockName);
    } else if (!acquire && mWakeLockAcquired) {
        const int result = release_wake_lock(kWakeLockName);
        KIV_LOGD(" %s(),release_wake_lock ret = %d, lock name = %s", KIV_FUNC, result, kWakeLockName);
    }
    mWakeLockAcquired = acquire;
}

void PostProcMgr::CheckMemoryWaterline()
{
    const uint32_t waterline = m_maxTotalSizeMarkline;
    if (waterline == 0) {
        return;
    }
    Kiv::SystemAccess::PurgeHeap();
    const auto calculator = Calculator();
    if (calculator == nullptr) {
        return;
    }

    ZqCamera::CameraMemoryProcessInfo memory{};
    calculator->GetProcessStatsInfo(memory);
    KIV_LOGI("maxUseableSize %u curUsedTotalSize %u curUsedIonSize %u", memory.maxRamSize, memory.usedMemory,
             memory.ionMemory);
    if (memory.usedMemory > waterline) {
        KIV_LOGF("%s:%d UsedTotalSize:%u > maxTotalSizeMarkline:%u", __FILE_NAME__, __LINE__,
                 memory.usedMemory, waterline);
    }
}

void PostProcMgr::sendSyncRequest(const android::sp<WakeLockRequest>& request, int64_t delayNs)
{
    KIV_LOGD("%s()", KIV_FUNC);
    if (request != nullptr && m_looperThread.queueRequest(request, delayNs)) {
        request->WaitUntilHandled();
    }
}

void PostProcMgr::sendRequest(const android::sp<WakeLockRequest>& request, int64_t delayNs)
{
    KIV_LOGD("%s()", KIV_FUNC);
    if (request != nullptr) {
        m_looperThread.queueRequest(request, delayNs);
    }
}

void PostProcMgr::sendRequest(const android::sp<MemoryCheckRequest>& request, int64_t delayNs)
{
    if (request != nullptr) {
        m_looperThread.queueRequest(request, delayNs);
    }
}

void PostProcMgr::cancelRequest(const android::sp<WakeLockRequest>& request)
{
    KIV_LOGD("%s()", KIV_FUNC);
    if (request != nullptr) {
        m_looperThread.cancelRequest(request);
    }
}

void PostProcMgr::cancelRequest(const android::sp<MemoryCheckRequest>& request)
{
    if (request != nullptr) {
        m_looperThread.cancelRequest(request);
    }
}

void PostProcMgr::HoldWakeLockForClosedCamera()
{
    KIV_LOG_AS("Stop");
    KIV_LOGD("acquire WakeLock when app exit, and send release WakeLock delay %llds",
             static_cast<long long>(kReleaseDelay.count()));
    const android::Mutex::Autolock lock(m_wakeLockMutex);
    m_cameraClosed = true;
    RenewReleaseRequest();
    if (m_acquireWakeLockRequest == nullptr) {
        m_acquireWakeLockRequest = MakeStrong<WakeLockRequest>(*this, kAcquireWakeLock);
    }
    sendSyncRequest(m_acquireWakeLockRequest, 0);
    sendRequest(m_releaseWakeLockRequest, InNs(kReleaseDelay));
}

void PostProcMgr::PostponeWakeLockRelease()
{
    KIV_LOG_AS("DoReturnBuffer");
    const android::Mutex::Autolock lock(m_wakeLockMutex);
    if (m_cameraClosed) {
        KIV_LOGD("receive current Postproc result, reset release WakeLock delay");
        RenewReleaseRequest();
        sendRequest(m_releaseWakeLockRequest, InNs(kReleaseDelay));
    }
}

void PostProcMgr::ReleaseWakeLockNow()
{
    RenewReleaseRequest();
    sendSyncRequest(m_releaseWakeLockRequest, 0);
}

// Always a new request: one that has already run would not make its next sender wait.
void PostProcMgr::RenewReleaseRequest()
{
    cancelRequest(m_releaseWakeLockRequest);
    m_releaseWakeLockRequest = MakeStrong<WakeLockRequest>(*this, kReleaseWakeLock);
}

void PostProcMgr::ScheduleMemoryCheck(Kiv::LogSite site)
{
    cancelRequest(m_memoryCheckRequest);
    m_memoryCheckRequest = MakeStrong<MemoryCheckRequest>(*this);
    KIV_LOG_AT(site, ANDROID_LOG_WARN, "send CheckMemory %p", m_memoryCheckRequest.get());
    sendRequest(m_memoryCheckRequest, InNs(kMemoryCheckDelay));
}

void PostProcMgr::AbandonLastMemoryWaterline()
{
    const android::Mutex::Autolock lock(m_wakeLockMutex);
    if (m_memoryCheckRequest != nullptr) {
        cancelRequest(m_memoryCheckRequest);
        KIV_LOGW("cancel CheckMemory %p", m_memoryCheckRequest.get());
    } else {
        KIV_LOGW("no CheckMemory request");
    }
    m_cameraClosed = false;
}

}  // namespace VmKiv
