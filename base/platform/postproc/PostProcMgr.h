// The one post-processing manager of the process. Its code lies in PostProcMgr*.cpp, one file per topic.
//
// Locks are taken in this order:
//   m_attachMutex
//   a routing proxy's mutex, which is held while a registered function runs
//   m_mainMutex
//   a device's mutexes | m_bufferPoolMutex | m_precaptureMutex | m_wakeLockMutex
//   m_resourcePoolMutex | m_helperMutex
// and m_mainMutex before m_goingMutex before m_monitorMutex before m_helperMutex. m_captureNumCalcMutex is
// held while waiting for the status callback, so it comes before whatever that takes. No lock of the manager
// is taken under the others.
//
// The HAL's result, memory and data callbacks run under none of the manager's locks, so they may call it.
// So may the status callback, except for Start and Stop, which wait for it. A thumbnail is delivered under
// its routing proxy's mutex, which rules out InitPostProc.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <CameraBufferInterface.h>
#include <utils/Mutex.h>

#include "Attributes.h"
#include "Lifetime.h"
#include "Log.h"
#include "Mutex.h"
#include "base/platform/postproc/LooperThread.h"
#include "base/platform/postproc/PostProc.h"
#include "base/platform/postproc/PostProcResult.h"

namespace VmKiv {

class CaptureNumCalc;
class PostProcMsgHandler;

enum class PteMode : int32_t { kGenerate = 0, kApply = 1 };
enum class PteStage : int32_t { kStage0 = 0, kStage1 = 1, kStage2 = 2 };

class KIV_EXPORT PostProcMgr {
public:
    using CompleteCallback = std::function<void(PostProcResult)>;
    using MultiCompleteCallback = std::function<void(std::vector<PostProcResult>)>;
    using OmbrelMemCallback = std::function<void(uint32_t code, std::string text)>;
    using CamDataCallback = std::function<void(uint32_t code, std::string text)>;
    using WatermarkCallback = std::function<void(std::string text, uint32_t code)>;
    using StatusCallback = std::function<void(uint32_t)>;
    using FramePtr = std::shared_ptr<ZqCamera::Frame>;

    enum zqa_wake_lock_type { kAcquireWakeLock = 0, kReleaseWakeLock = 1 };

    class WakeLockRequest : public CLooperThread::RequestBase {
    public:
        WakeLockRequest(PostProcMgr& owner, zqa_wake_lock_type type);
        ~WakeLockRequest() override;
        void handleMessage(const android::Message& message) override;

    private:
        const zqa_wake_lock_type mAcquire;
    };

    class MemoryCheckRequest : public CLooperThread::RequestBase {
    public:
        using RequestBase::RequestBase;
        void handleMessage(const android::Message& message) override;
    };

    PostProcMgr();
    PostProcMgr(const PostProcMgr&) = delete;
    PostProcMgr& operator=(const PostProcMgr&) = delete;

    // Slot order is binding.
    // Waits for the framework's calls in progress and for every thread of its own. Later calls do nothing.
    virtual ~PostProcMgr();

    /* 2 */
    virtual void QueryCapability(int32_t cameraId, Kiv::DataTablePtr capability);
    virtual int RegisterCompleteCb(CompleteCallback func);
    virtual int RegisterMultiCompleteCb(MultiCompleteCallback func);
    virtual void UnRegisterCompleteCb();
    virtual int RegisterOmbrelMemCb(OmbrelMemCallback func);
    virtual void UnRegisterOmbrelMemCb();
    virtual int RegisterCamDataCb(CamDataCallback func);
    virtual void UnRegisteCamDataCb();

    /* 10 */
    virtual int DoReturnPostCamData(uint32_t code, std::string text);
    virtual void Init();
    virtual int32_t InitPostProc(int32_t deviceId, std::shared_ptr<Kiv::IEventAgency>& eventAgency,
                                 FilterBridges& bridges);
    virtual int RegisterStatusCb(StatusCallback func);
    virtual void UnregisterStatusCb();
    virtual void TriggerCaptureNumCalc(bool canCapture, bool foreStage);
    virtual int32_t Start(int32_t deviceId, int32_t maxJpegSize);
    virtual void Stop(int32_t deviceId);
    virtual void LoadRequest(int32_t deviceId, Kiv::DataTablePtr request);
    virtual bool RecyleMemAsync(uint64_t sizeMB);

    /* 20 */
    virtual void UpdateZorlaJpegNumber(Kiv::DataTablePtr request);
    virtual void UpdateMaxRAMSize(Kiv::DataTablePtr request);
    virtual void UpdateMemoryAvailableSize(Kiv::DataTablePtr request);
    virtual void UpdateCamTotalMemSize(Kiv::DataTablePtr request);
    virtual void SetServiceDieTime(uint64_t time);
    virtual void SetPostProcCompletedTime(uint64_t time);
    virtual void SetJpegDone();
    virtual void HoldResourcePool(std::string name, void* handle);
    virtual void TriggerCaptureNumCalcForZoom(bool isTouchZoom);
    virtual void TriggerCaptureNumCalcForFeatureChange(bool isFeatureChange);

    /* 30 */
    virtual void TriggerCaptureNumCalcForTBMOversize(bool isTBMOversize);
    virtual void TriggerCaptureNumCalcForRecovery();
    virtual int32_t GetMeminfoMemFree();
    virtual void PteProcess(PteMode mode, PteStage stage);
    virtual void AbandonLastMemoryWaterline();
    virtual int RegisterWatermarkCb(WatermarkCallback func);
    virtual void UnRegisterWatermarkCb();
    virtual int DoReturnWatermarkData(std::string text, uint32_t code);

    // Attaching a device.
    int InitBufferAllocatorCb(FilterBridges& bridges) KIV_EXCLUDES(m_mainMutex);
    int InitFrameCb(FilterBridges& bridges) KIV_EXCLUDES(m_mainMutex);
    int InitMsgHandler();
    void RegisterGetBuffer(std::shared_ptr<IBufferAllocatorProxy>& proxy, KIVStreamType type)
        KIV_EXCLUDES(m_mainMutex);
    std::shared_ptr<CaptureNumCalc> GetCaptureNumCalc() const;

    // Requests.
    bool IsCapture(Kiv::DataTablePtr request);
    bool IsPostProcessMode(Kiv::DataTablePtr request);

    // Output buffers.
    void PrepareJpegBufferPool(Kiv::DataTablePtr request);
    void PostProcAllocJpeg(bool atOnce);
    int CreateBufferPool(BufferProperty property);
    void ClearBufferPool();
    FramePtr DoGetBuffer(int64_t timeoutNs);
    void DoPutBuffer(ZqCamera::CameraBufferPtr buffer);
    void PostProcAddJpeg();
    void AddBufferPool(BufferProperty& property);
    void CreatePrecaptureBuffer();
    FramePtr DoGetPrecaptureBuffer();
    uint32_t getQuickThumbnailScalerFactor(uint32_t width, uint32_t height, uint32_t baseWidth,
                                           uint32_t baseHeight);
    uint32_t getScaler(uint32_t pixels);

    // Results.
    void DoReturnBuffer(FramePtr frame);
    void DoReturnPrecaptureBuffer(FramePtr frame);
    void SetAdditionalResultForAICapture(FramePtr frame, PostProcResult* result);

    // Zorla moments.
    void QueueMultiJpegData(FramePtr frame);
    void DoReturnMultiJpegDataToFwk();
    // Leaves the destination untouched when it fails.
    bool DoCopyJpegDataToDstBuffer(ZqCamera::CameraBufferPtr source, ZqCamera::CameraBufferPtr destination);
    void SetZorlaCaptureInfoToIdle(int64_t zorlaTime);
    void SendEvent(std::shared_ptr<Kiv::IEvent> event);

    // Completion.
    int DoEventFeedBack(int32_t deviceId, std::shared_ptr<Kiv::IEvent> event);
    void PostProcComplete();

    // Memory.
    void MonitorMemory();
    bool IsMemoryPoolSizePeak();
    void SaveMemoryCurrent();
    void CheckMemoryWaterline();
    void ReleaseResourcePool(std::string name, void* handle);
    void ReleaseResourcePool();

    void DoPteCmd(PteMode mode, PteStage stage);

private:
    // What decides whether a request is loaded into its device.
    struct RequestKind {
        bool AsksForPreCapture() const { return previewCaptureWanted && frameCount != 1; }

        uint32_t frameCount;
        bool preCaptureSupported;
        bool isCapture;
        bool previewCaptureWanted;
    };

    // Callbacks and helpers.
    template <typename Callback>
    Callback CopyOf(Callback PostProcMgr::*callback) KIV_EXCLUDES(m_mainMutex)
    {
        const Kiv::MutexLock lock(m_mainMutex);
        return this->*callback;
    }
    template <typename Callback>
    void Replace(Callback PostProcMgr::*callback, Callback func) KIV_EXCLUDES(m_mainMutex);
    template <typename Callback>
    int Register(Callback PostProcMgr::*callback, Callback func, Kiv::LogSite site = Kiv::LogSite::Caller());
    template <typename Callback>
    int RegisterDataCb(Callback PostProcMgr::*callback, Callback func,
                       Kiv::LogSite site = Kiv::LogSite::Caller());
    PostProcMsgHandler* Worker() KIV_EXCLUDES(m_helperMutex);
    // Both log when Init, or InitPostProc, has not yet made the helper.
    std::shared_ptr<CaptureNumCalc> Calculator(Kiv::LogSite site = Kiv::LogSite::Caller()) const;
    bool Enqueue(std::function<void()> task, Kiv::LogSite site = Kiv::LogSite::Caller());

    // Devices. What an InitPostProc has registered with the routing proxies so far, which it takes back when
    // it fails: a device that failed to attach gets no buffer and sends no frame, since its captures are
    // counted down as they are loaded.
    class Registrations;
    int InitBufferAllocatorCb(FilterBridges& bridges, Registrations& made) KIV_EXCLUDES(m_mainMutex);
    int InitFrameCb(FilterBridges& bridges, std::optional<int32_t> deviceId, Registrations& made)
        KIV_EXCLUDES(m_mainMutex);
    void NoteJpegReturn(const std::shared_ptr<IFrameCallbackProxy>& proxy, std::optional<int32_t> deviceId,
                        bool registered, Registrations& made) KIV_EXCLUDES(m_goingMutex);
    void RegisterGetBuffer(std::shared_ptr<IBufferAllocatorProxy>& proxy, KIVStreamType type,
                           Registrations& made) KIV_EXCLUDES(m_mainMutex);
    std::shared_ptr<IPostProc> GetPostProc(int32_t deviceId) KIV_REQUIRES(m_mainMutex);
    // GetPostProc, which logs a device that is not attached.
    std::shared_ptr<IPostProc> Device(int32_t deviceId, Kiv::LogSite site = Kiv::LogSite::Caller())
        KIV_REQUIRES(m_mainMutex);
    bool IsAttached(int32_t deviceId) KIV_EXCLUDES(m_mainMutex);
    bool CheckComplete() KIV_REQUIRES(m_mainMutex);
    void StopCalculator();

    // Requests.
    void DecideLoad(const RequestKind& kind) KIV_REQUIRES(m_mainMutex);
    void CountCapture();
    // The capture's JPEG will count it down.
    void CountIn(int32_t deviceId) KIV_EXCLUDES(m_goingMutex);
    // For a JPEG of the device, or of no device in particular.
    void CountDown(std::optional<int32_t> deviceId) KIV_EXCLUDES(m_goingMutex);

    // Output buffers.
    static BufferProperty JpegProperty(uint32_t size, uint32_t count);
    // False, with the refusal logged, for a size that no pool can have.
    static bool IsPossibleJpegSize(uint32_t size, Kiv::LogSite site = Kiv::LogSite::Caller());
    void WantJpegSize(uint32_t size, Kiv::LogSite site = Kiv::LogSite::Caller())
        KIV_REQUIRES(m_bufferPoolMutex);
    void EnsureJpegPool(Kiv::LogSite site = Kiv::LogSite::Caller()) KIV_REQUIRES(m_mainMutex);
    std::shared_ptr<PostProcBufferPool> JpegPool() KIV_EXCLUDES(m_bufferPoolMutex);
    FramePtr GetJpegFrame();
    void PutBackJpeg(const ZqCamera::Frame& frame);
    void SizePrecaptureBuffer() KIV_REQUIRES(m_precaptureMutex);
    // False when there was none.
    bool DropPrecaptureBuffer();

    // Results.
    static PostProcResult MakeResult(ZqCamera::Frame& frame, const std::string& jpegName, int32_t value);
    static std::string JpegNameOf(const ZqCamera::Frame& frame, const char* fallback,
                                  Kiv::LogSite site = Kiv::LogSite::Caller());
    void QueueReturnedJpeg(const FramePtr& frame, std::optional<int32_t> deviceId);
    void DoReturnBuffer(FramePtr frame, std::optional<int32_t> deviceId);
    bool Deliver(const FramePtr& frame, PostProcResult result);
    void ReportDelivery(const std::string& jpegName);
    void FinishCapture(const ZqCamera::Frame& frame, std::optional<int32_t> deviceId);
    void KeepZorlaMoment(const FramePtr& frame);
    void FinishZorlaMoment(const ZqCamera::Frame& frame);
    std::shared_ptr<Kiv::IEventClient> EventClient();
    void OnPostProcComplete(int32_t deviceId);

    // The wake lock and the timed requests.
    void sendSyncRequest(const android::sp<WakeLockRequest>& request, int64_t delayNs);
    void sendRequest(const android::sp<WakeLockRequest>& request, int64_t delayNs);
    void sendRequest(const android::sp<MemoryCheckRequest>& request, int64_t delayNs);
    void cancelRequest(const android::sp<WakeLockRequest>& request);
    void cancelRequest(const android::sp<MemoryCheckRequest>& request);
    void setWakeLockAcquiredLocked(bool acquire);
    void HoldWakeLockForClosedCamera() KIV_EXCLUDES(m_wakeLockMutex);
    void PostponeWakeLockRelease() KIV_EXCLUDES(m_wakeLockMutex);
    void RenewReleaseRequest() KIV_REQUIRES(m_wakeLockMutex);
    void ReleaseWakeLockNow() KIV_REQUIRES(m_wakeLockMutex);
    void ScheduleMemoryCheck(Kiv::LogSite site = Kiv::LogSite::Caller()) KIV_REQUIRES(m_wakeLockMutex);

    // Memory.
    bool SampleMemory() KIV_REQUIRES(m_monitorMutex);
    void ReportPeak() KIV_REQUIRES(m_monitorMutex);
    void ForgetPeaks() KIV_REQUIRES(m_monitorMutex);
    void StartMonitor() KIV_REQUIRES(m_goingMutex);
    void EndMonitor() KIV_REQUIRES(m_goingMutex);

    void SendPteCmd(int device, PteMode mode, PteStage stage);

    static constexpr char kWakeLockName[] = "PostProcMgr";
    // A snapshot type, and the name of the buffers that are allocated for it.
    static constexpr char kZorlaMoment[] = "ZorlaMoment";
    static constexpr size_t kPteStages = 3;

    // Held for a whole InitPostProc, which must not hold m_mainMutex while it registers with a routing proxy.
    Kiv::Mutex m_attachMutex;

    Kiv::Mutex m_mainMutex;
    CompleteCallback m_resultCb KIV_GUARDED_BY(m_mainMutex);
    OmbrelMemCallback m_ombrelMemCb KIV_GUARDED_BY(m_mainMutex);
    CamDataCallback m_resultCamDataCb KIV_GUARDED_BY(m_mainMutex);
    MultiCompleteCallback m_multiResultCb KIV_GUARDED_BY(m_mainMutex);
    WatermarkCallback m_watermarkCb KIV_GUARDED_BY(m_mainMutex);
    std::unordered_map<int32_t, std::shared_ptr<IPostProc>> m_postProcMap KIV_GUARDED_BY(m_mainMutex);
    bool m_needLoadPostProc KIV_GUARDED_BY(m_mainMutex) = false;
    // A preview request has loaded the device for a pre-capture, so the capture that follows need not.
    bool m_preCaptureLoaded KIV_GUARDED_BY(m_mainMutex) = false;
    // Of that pre-capture.
    uint32_t m_frameCount KIV_GUARDED_BY(m_mainMutex) = 0;
    bool m_extraJpegAdded KIV_GUARDED_BY(m_mainMutex) = false;
    bool m_canCreatePool KIV_GUARDED_BY(m_mainMutex) = true;
    // These two change under m_mainMutex.
    std::atomic<bool> m_isPostProcComplete{false};
    std::atomic<uint32_t> m_completions{0};
    std::atomic<uint8_t> m_captureIntent{0};

    mutable Kiv::Mutex m_helperMutex;
    // Once made, it stays until the manager goes.
    std::unique_ptr<PostProcMsgHandler> m_postProcMsgHandler KIV_GUARDED_BY(m_helperMutex);
    std::shared_ptr<CaptureNumCalc> m_captureNumCalc KIV_GUARDED_BY(m_helperMutex);
    // Held while the calculator starts or stops.
    Kiv::Mutex m_captureNumCalcMutex;

    Kiv::Mutex m_bufferPoolMutex;
    // Shared, because a get may still be waiting in the pool when a larger one replaces it.
    std::shared_ptr<PostProcBufferPool> m_jpegBufferPool KIV_GUARDED_BY(m_bufferPoolMutex);
    // The size wanted for the next pool, and the size of the present one.
    uint32_t m_jpegBufferSize KIV_GUARDED_BY(m_bufferPoolMutex) = 0;
    uint32_t m_jpegBufferUsingSize KIV_GUARDED_BY(m_bufferPoolMutex) = 0;
    bool m_needUpdateJpegSize KIV_GUARDED_BY(m_bufferPoolMutex) = false;

    Kiv::Mutex m_precaptureMutex;
    FramePtr m_precaptureFrame KIV_GUARDED_BY(m_precaptureMutex);
    uint32_t m_precaptureBufferSize KIV_GUARDED_BY(m_precaptureMutex) = 0;
    uint32_t m_realJpegSize KIV_GUARDED_BY(m_precaptureMutex) = 0;

    Kiv::Mutex m_multiResultMutex;
    std::vector<PostProcResult> m_multiResult KIV_GUARDED_BY(m_multiResultMutex);
    uint8_t m_lastZorlaState KIV_GUARDED_BY(m_multiResultMutex) = 0;

    Kiv::Mutex m_eventMutex;
    std::shared_ptr<Kiv::IEventAgency> m_eventAgency KIV_GUARDED_BY(m_eventMutex);
    std::shared_ptr<Kiv::IEventClient> m_eventClient KIV_GUARDED_BY(m_eventMutex);

    // The status service gets their addresses, and may read them at any time.
    std::atomic<uint64_t> m_serviceDieTime{0};
    std::atomic<uint64_t> m_postProcEndTime{0};

    // In KB. A waterline of 0 turns the memory check off.
    std::atomic<uint32_t> m_maxTotalSizeMarkline{0};
    std::atomic<uint32_t> m_maxRAMSize{0};
    std::atomic<int32_t> m_lastDumpCurrent{0};

    Kiv::Mutex m_goingMutex;
    // The captures in flight. It changes under m_goingMutex, and the monitor runs while it is not 0.
    std::atomic<uint32_t> m_goingCount{0};
    // Under each device id that JPEGs are credited to, the captures in flight that they are to count down:
    // those loaded while a device counted under it was attached. One loaded before that is counted down at
    // once, and its JPEG may still come after an attach. No frame tells which request it was, so such a JPEG
    // that comes first counts down the later capture.
    std::unordered_map<int32_t, uint32_t> m_goingCountOf KIV_GUARDED_BY(m_goingMutex);
    // Whose return function each routing proxy of JPEGs keeps: a device's, or none for one that names no
    // device. A proxy keeps the first function registered with it.
    std::map<std::weak_ptr<IFrameCallbackProxy>, std::optional<int32_t>, std::owner_less<>>
        m_jpegReturnOwners KIV_GUARDED_BY(m_goingMutex);
    // Under which device each attached device's captures are counted in: the one whose return function gets
    // its JPEGs, which is another's when it was attached over a proxy that the other had taken.
    std::unordered_map<int32_t, std::optional<int32_t>> m_countedUnder KIV_GUARDED_BY(m_goingMutex);
    std::shared_future<void> m_monitorTask KIV_GUARDED_BY(m_goingMutex);

    Kiv::Mutex m_monitorMutex;
    std::condition_variable m_capturesEnded;
    bool m_monitorRunning KIV_GUARDED_BY(m_monitorMutex) = false;
    // In bytes.
    uint64_t m_lastPeakSize KIV_GUARDED_BY(m_monitorMutex) = 0;
    uint64_t m_prevPrevSize KIV_GUARDED_BY(m_monitorMutex) = 0;
    uint64_t m_prevSize KIV_GUARDED_BY(m_monitorMutex) = 0;
    uint64_t m_curSize KIV_GUARDED_BY(m_monitorMutex) = 0;
    ZqCamera::CameraMemoryProcessInfo m_peakProcessInfo KIV_GUARDED_BY(m_monitorMutex){};
    uint32_t m_peakCount KIV_GUARDED_BY(m_monitorMutex) = 0;

    Kiv::Mutex m_resourcePoolMutex;
    std::unordered_map<std::string, void*> m_holdResourcePools KIV_GUARDED_BY(m_resourcePoolMutex);

    Kiv::Mutex m_pteMutex;
    std::shared_future<void> m_pteTask KIV_GUARDED_BY(m_pteMutex);
    std::array<std::atomic<bool>, kPteStages> m_pteGenerated{};
    std::atomic<bool> m_pteStored{false};

    // Held while waiting for the looper thread, which therefore never takes it.
    android::Mutex m_wakeLockMutex;
    android::sp<MemoryCheckRequest> m_memoryCheckRequest KIV_GUARDED_BY(m_wakeLockMutex);
    android::sp<WakeLockRequest> m_acquireWakeLockRequest KIV_GUARDED_BY(m_wakeLockMutex);
    android::sp<WakeLockRequest> m_releaseWakeLockRequest KIV_GUARDED_BY(m_wakeLockMutex);
    // Changes under m_wakeLockMutex.
    std::atomic<bool> m_cameraClosed{true};
    // Belongs to the looper thread for as long as that runs.
    bool mWakeLockAcquired = false;
    CLooperThread m_looperThread;

    // The routing proxies and the devices keep functions that call this object.
    Kiv::Lifetime m_lifetime;
};

}  // namespace VmKiv
