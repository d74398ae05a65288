#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Attributes.h"
#include "Mutex.h"
#include "ProxyAccess.h"
#include "base/calibration/VeltoCalidata.h"
#include "base/platform/postproc/PostProcMgr.h"
#include "base/platform/proxy/AdapterResource.h"
#include "framework/CustomEntryTable.h"
#include "framework/ResourcePoolLegacy.h"
#include "framework/Server.h"
#include "framework/TableIds.h"
#include "oeminfoForDevicebase.h"

extern "C" KIV_EXPORT void HoldResourcePool(std::string name, void* handle);

namespace Kiv::Adapter::Common {

// The legacy resource pool's library and entry. The host may replace them before the pool is first used.
KIV_EXPORT extern const char* g_resourcePoolPath;
KIV_EXPORT extern const char* g_getResourcePool;

// The one object through which the camera HAL drives the adapter. It lives until the process exits. The HAL's
// threads may call it side by side: nothing tears, but the proxy does not put their calls in order.
class KIV_EXPORT KIVProxy {
public:
    static KIVProxy& GetInstance();
    KIVProxy(const KIVProxy&) = delete;
    KIVProxy& operator=(const KIVProxy&) = delete;

    // Start-up. Init answers -1 while the framework's server cannot be obtained, and tries again when next
    // called.
    int32_t Init();
    bool IsValid() const;
    void SetLogTracingEnabled();
    void UpdateLogPriority();
    VmKiv::AdapterResource* GetAdapterResource() const;
    // Null until Init, InitSession or HoldResourcePool has made it.
    std::shared_ptr<VmKiv::PostProcMgr> GetPostProcMgr();
    // The owner's slot, which is empty until Init has succeeded.
    std::unique_ptr<oemInfoLib>* GetOemInfoLibInfo();

    // A camera's session, in the order of the HAL's calls.
    void OpenSession(int32_t deviceId);
    void QueryCapability(DataTablePtr& capability, int32_t deviceId);
    void InitSession(int32_t deviceId);
    void InitPostProc(int32_t deviceId);
    void UninitSession(int32_t deviceId);
    void CloseSession(int32_t deviceId);

    // Lookups. The current camera is that of the last InitSession: 0 stands for it in GetSession, -1
    // elsewhere.
    std::shared_ptr<VmKiv::IKIVSession> GetSession(int32_t deviceId);
    DataTablePtr GetCurrentDtMgr(int32_t deviceId);
    std::shared_ptr<VmKiv::IFilterBridge> GetBridge(const std::string& name, int32_t deviceId);
    std::shared_ptr<VmKiv::IDatabaseProxy> GetDatabaseProxy(int32_t deviceId);
    std::shared_ptr<IEventAgency> GetEventAgency(int32_t deviceId);

    // Filter bridges.
    void StartBridge(DataTablePtr metaData, int32_t deviceId, bool startFore, bool startPost);
    void StopBridge(int32_t deviceId);
    void StartForeBridge(DataTablePtr metaData, int32_t deviceId, int32_t ignored = 0);
    void SetBridgeState(bool started);
    void SetStopBridgeState();

    // Forwarded to the camera's session. Without one they do nothing, and answer false or null.
    void InitMultiCamera(DataTablePtr& table, int32_t deviceId);
    bool IsSupportMultiCamScene();
    void LoadMultiCameraRequest(DataTablePtr& request, int32_t deviceId);
    void SetFlushFlag(int32_t flag, int32_t deviceId);
    void UpdateResult(DataTablePtr& result, int32_t deviceId);
    bool IsTouchSwitchMode(DataTablePtr table, int32_t deviceId);
    void UpdateSmoothRatio(float& ratio, int32_t deviceId);
    void UpdateSwitchStatus(int32_t* status, int32_t count, int32_t deviceId);
    bool IsCaptureEscape(int32_t deviceId);
    void SendCaptureProcessCommand(camera_capture_process_command command, std::string text);
    bool IsAecGainReachHighResQuadra(uint32_t deviceId);
    void CaptureRequestIntfInit(uint64_t handle, int32_t deviceId);
    void* GetSceneParams(int32_t deviceId, int32_t scene);
    void ExcuteCommand(DataTablePtr& table, int32_t command, int32_t deviceId);

    // Requests.
    void LoadRequest(const DataTablePtr& dtMgr, int32_t deviceId, int32_t physicalCameraId);
    bool IsCapture(DataTablePtr request);
    bool IsBurstMode(DataTablePtr request);
    bool IsStartVideoRecord(DataTablePtr request);
    bool IsNeedUpdateMemInfo(DataTablePtr request);
    void TriggerCapNumCalcForFeatureChange(std::string featureName);
    int32_t GetPhysicalCameraId();
    uint8_t GetLensFacing();
    bool GetMoonMode();
    void SetMoonMode(DataTablePtr request);
    void SetFirstAppFrameNumber(uint32_t frameNumber);
    uint32_t GetFirstAppFrameNumber();

    // Pre-capture: the fore bridge starts while the user is about to press the shutter.
    bool IsPreCaptureSupported(const DataTablePtr& request, int32_t deviceId);
    bool IsNeedPreCapture(const DataTablePtr& request, int32_t deviceId, int32_t physicalCameraId);
    bool PreCaptureStateFromApp();
    void CancelPreCaptureState(int32_t physicalCameraId);
    bool GetAFStatus(int32_t physicalCameraId);
    uint8_t GetCurrentAEStatus(DataTablePtr request);
    uint8_t GetCurrentAFStatus(DataTablePtr request);

    // Live photo.
    bool InitLivePhotoFrameCB(std::shared_ptr<VmKiv::IFilterBridge> bridge, VmKiv::ReturnCallBack callback);
    bool UnInitLivePhotoFrameCB(std::shared_ptr<VmKiv::IFilterBridge> bridge);
    bool InitLivePhotoGetOutputBufferCB(std::shared_ptr<VmKiv::IFilterBridge> bridge,
                                        VmKiv::KIVStreamType type, int32_t deviceId,
                                        VmKiv::GetBufferCallBack callback);
    void UninitLivePhotoGetOutputBufferCB(std::shared_ptr<VmKiv::IFilterBridge> bridge,
                                          VmKiv::KIVStreamType type, int32_t deviceId);

    // The legacy resource pool.
    ResourcePoolLegacy* GetResourcePoolLegacy();
    void CreatZSLBufSelectClient();
    void HoldResourcePool(std::string name, void* handle);
    void ReleaseResourcePool(std::string name, void* handle);

private:
    friend int32_t ProxyAccess::CurrentCameraId();
    friend void ProxyAccess::SetLivePhotoWaterMarkStatus(bool status);

    // A request on the full route. The session and the manager may be null.
    struct Request {
        const DataTablePtr& table;
        int32_t deviceId;
        int32_t physicalCameraId;
        std::shared_ptr<VmKiv::IKIVSession> session;
        std::shared_ptr<VmKiv::PostProcMgr> manager;
    };

    KIVProxy();
    ~KIVProxy();

    bool StartUp() KIV_REQUIRES(m_initLock);
    std::shared_ptr<VmKiv::PostProcMgr> EnsurePostProcMgr();
    int32_t ResolveCamera(int32_t deviceId) const;
    // These take the id as it stands.
    std::shared_ptr<VmKiv::IKIVSession> FindSession(int32_t deviceId) const;
    DataTablePtr FindCapability(int32_t deviceId);

    void RegisterCapability(const DataTablePtr& capability, int32_t deviceId);
    void SetUpSession(int32_t deviceId);
    zq::DeviceCaliData* FetchCalibration();
    void ReportSensorPosition(VmKiv::IDatabaseProxy* database, int32_t deviceId);

    void RouteFully(const Request& request);
    void CopyIntoCapability(const DataTablePtr& request, int32_t deviceId);
    bool CountsAsCapture(const DataTablePtr& request);
    void RouteCapture(const Request& request, bool videoStarted);
    void EndBurst(int32_t deviceId);
    void TrackFeatureName(const DataTablePtr& request);
    void CountFeatureChange(std::string_view newName) KIV_REQUIRES(m_featureNameLock);

    void ReclaimForSession();
    bool ReclaimForStreaming(const Request& request);
    void ReclaimForCapture(const Request& request, bool burst, bool videoStarted);
    void AddMemoryFigures(const Request& request);

    bool DecidePreCapture(const Request& request);
    void WithdrawPreCaptureWish();
    uint8_t UpdateLensFacing(int32_t deviceId);
    bool RequestAllowsPreCapture(const DataTablePtr& request);
    bool IsFrontPreCaptureForbidden(int32_t deviceId);
    void EndPreCapture();
    std::shared_ptr<ZSLBufSelectClient> AskPoolForZslClient();

    // The host writes three members in place, so the order of all of them is binding.
    std::atomic<ResourcePoolLegacy*> m_resourcePoolLegacy{nullptr};
    std::shared_ptr<ZSLBufSelectClient> m_zslBufSelectClient KIV_GUARDED_BY(m_resourcePoolLock);
    std::atomic<bool> m_valid{false};
    std::atomic<VmKiv::IKIVServer*> m_server{nullptr};
    mutable VmKiv::AdapterResource m_adapterResource;
    std::shared_ptr<VmKiv::PostProcMgr> m_postProcMgr KIV_GUARDED_BY(m_postProcMgrLock);
    std::unordered_map<int32_t, DataTablePtr> m_dtMgrMap KIV_GUARDED_BY(m_dtMgrLock);
    SharedMutex m_dtMgrLock;
    Mutex m_postProcMgrLock;
    std::atomic<int32_t> m_currentCameraId{0};

    std::atomic<bool> m_isMultiCamSceneSupported{false};
    std::atomic<bool> m_preCaptureActive{false};   // the fore bridge was started for a pre-capture
    std::atomic<bool> m_foreBridgeStarted{false};  // and no capture has taken it over yet
    std::atomic<bool> m_postBridgeStarted{false};
    std::atomic<uint8_t> m_lastCaptureIntent{0};
    std::atomic<bool> m_isBurst{false};
    std::atomic<bool> m_burstBridgeStarted{false};
    std::atomic<bool> m_preCaptureFromApp{false};
    std::atomic<bool> m_needPreCapture{false};
    std::atomic<uint8_t> m_ppMode{0};
    std::atomic<bool> m_ppModeSeen{false};

public:
    // The host stores these three after GetInstance and before the first session creates devices.
    int (*CustomEntry)(CustomEntryTable* table) = nullptr;
    std::vector<int32_t> streamFormatList;

private:
    void* m_resourcePoolHandle KIV_GUARDED_BY(m_resourcePoolLock) = nullptr;
    Mutex m_resourcePoolLock;
    std::atomic<int32_t> m_sceneMode{SceneMode::kNone};
    std::atomic<uint8_t> m_videoRecordState{0};
    std::atomic<uint32_t> m_CaptureCnt{0};
    std::atomic<uint32_t> m_frameCnt{0};
    std::atomic<int32_t> m_lastFullRequestCameraId{-1};

public:
    uint8_t forceLoadFlag = 0;

private:
    std::unique_ptr<oemInfoLib> m_oemInfoLib;
    std::unique_ptr<VmKiv::VeltoCalidata> m_veltoCalidata KIV_GUARDED_BY(m_initLock);
    std::atomic<zq::DeviceCaliData*> m_caliData{nullptr};
    std::atomic<uint8_t> m_lpWaterMarkFrameStatus{0};
    std::string m_featureName KIV_GUARDED_BY(m_featureNameLock);
    Mutex m_featureNameLock;
    std::atomic<uint8_t> m_lensFacing{LensFacing::kBack};
    bool m_moonMode KIV_GUARDED_BY(m_moonModeLock) = false;
    Mutex m_moonModeLock;
    int32_t mHexChangeCount KIV_GUARDED_BY(m_featureNameLock) = 0;
    std::atomic<int32_t> m_physicalCameraId{-1};
    std::atomic<uint32_t> m_memInfoCounter{0};
    std::atomic<uint32_t> m_firstAppFrameNumber{0};
    Mutex m_initLock;
};

}  // namespace Kiv::Adapter::Common
