// How many captures still fit into memory. All sizes are in KB, and -1 stands for a value not yet set.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>

#include "Attributes.h"
#include "Log.h"
#include "Mutex.h"
#include "WorkerThread.h"
#include "framework/base/data_table_mgr/data_table/DataTableManager.h"

namespace ZqCamera {
struct CameraMemoryProcessInfo;
}

namespace VmKiv {

// The sizing values of the open camera. Each is read and written whole, on any thread.
class KIV_EXPORT CapturePara {
public:
    bool GetCanCapture() const;
    void SetCanCapture(bool canCapture);
    int GetCaptureSize() const;
    void SetCaptureSize(int size);
    int GetPpSize() const;
    void SetPpSize(int size);
    int GetBurstYuvBufferCount() const;
    void SetBurstYuvBufferCount(int count);
    int GetBurstRawBufferCount() const;
    void SetBurstRawBufferCount(int count);
    int GetBurstSupportCount() const;
    void SetBurstSupportCount(int count);
    int GetMaxUsableRAM() const;
    void SetMaxUsableRAM(int size);
    int GetNativeHeap() const;
    void SetNativeHeap(int size);
    uint32_t GetSceneMode() const;
    void SetSceneMode(uint32_t sceneMode);
    uint32_t GetCaptureNum() const;
    void SetCaptureNum(uint32_t number);
    uint32_t GetUnInitNum() const;
    void SetUnInitNum(uint32_t number);
    bool GetVideo4KMode() const;
    void UpdateVideo4KMode(Kiv::DataTablePtr request);

    // Everything but the un-init number.
    void ResetCapturePara();

private:
    static constexpr int kUnset = -1;
    static constexpr uint32_t kInitialSceneMode = 109;

    std::atomic<bool> m_canCapture{false};
    std::atomic<int> m_captureSize{kUnset};
    std::atomic<int> m_ppSize{kUnset};
    std::atomic<int> m_burstYuvBufferCount{kUnset};
    std::atomic<int> m_burstRawBufferCount{kUnset};
    std::atomic<int> m_burstSupportCount{kUnset};
    std::atomic<int> m_maxUsableRAM{kUnset};
    std::atomic<int> m_nativeHeap{0};
    std::atomic<uint32_t> m_sceneMode{kInitialSceneMode};
    std::atomic<uint32_t> m_captureNum{0};
    // 0 once the calculator has been stopped.
    std::atomic<uint32_t> m_unInitNum{1};
    std::atomic<bool> m_video4KMode{false};
};

// Answers each trigger from a worker thread, through the status callback: the capture number in the low 16
// bits and the burst count above them.
//
// The callback may call any operation. Init, UnInit, RegisterStatusCb, UnregisterStatusCb and the destructor
// wait for a report in progress, so their caller must hold no lock that the callback takes. The others never
// wait.
class KIV_EXPORT CaptureNumCalc {
public:
    using StatusCallback = std::function<void(uint32_t)>;

    CaptureNumCalc();
    // Stops a worker that still runs, without a last report.
    ~CaptureNumCalc();

    // Init reports 1 and UnInit reports 0. For one thread at a time.
    void Init();
    void UnInit();
    // The worker's loop.
    void Process();

    int RegisterStatusCb(StatusCallback callback);
    void UnregisterStatusCb();

    void TriggerCaptureNumCalc(bool foreStage, uint32_t capturePending);
    void TriggerCaptureNumCalcForZoom(bool isTouchZoom);
    void TriggerCaptureNumCalcForFeatureChange(bool isFeatureChange);
    void TriggerCaptureNumCalcForTBMOversize(bool isTBMOversize);
    void TriggerCaptureNumCalcForRecovery();
    void ResetTouchZoomFlag();
    void ResetFeatureChangeFlag();
    void ResetTBMOversizeFlag();

    uint32_t CaptureNumCalculate();

    // True when a recalculation is due.
    bool UpdateCaptureMetaData(Kiv::DataTablePtr request, bool isCapture) const;
    void UpdateCaptureCapability(Kiv::DataTablePtr request) const;
    void UpdateCaptureSize(Kiv::DataTablePtr request) const;

    // The record. Before the first Init there is none: these log, and answer 0 or false.
    bool GetCanCapture() const;
    void SetCanCapture(bool canCapture);
    int GetCaptureSize() const;
    int GetPpSize() const;
    void SetPpSize(int size);
    int GetBurstSupportCount() const;
    int GetBurstYuvBufferCount() const;
    int GetBurstRawBufferCount() const;
    int GetMaxUsableRAM() const;
    void ResetCapturePara();

    // The memory of this process.
    int CountUsedMem();
    int GetCamTotalMemorySize();
    // Measures, and fills in the maximum usable RAM, the used memory and its ION part.
    void GetProcessStatsInfo(ZqCamera::CameraMemoryProcessInfo& info);
    int CountUsedIonMem();
    int CountUsedIonMemOversea();
    int CountUsedIonMemDomestic();
    bool GetPssFromFile(const char* path, uint64_t* total);

    // The memory of the device.
    int UpdateMemoryAvailableSize();
    int GetMemoryAvailableSize();
    void UpdateMaxUsableRAM() const;
    uint32_t GetMaxRAMSize();

    // Only the host calls these.
    int ParseLinePss(const char* line);
    int ParseFilePss(FILE* file);
    int ParseLineGpuMem(FILE* file);
    int CountGpu();
    int CountIonMem();

private:
    // Before the first Init: null, and an error that ends with `consequence`.
    std::shared_ptr<CapturePara> Para(const char* consequence,
                                      Kiv::LogSite site = Kiv::LogSite::Caller()) const KIV_EXCLUDES(m_mutex);
    int ParaValue(int (CapturePara::*get)() const, Kiv::LogSite site = Kiv::LogSite::Caller()) const;

    bool IsInited() const KIV_EXCLUDES(m_mutex);
    bool CheckRunning(Kiv::LogSite site = Kiv::LogSite::Caller()) const KIV_REQUIRES(m_mutex);
    void RequestPass() KIV_REQUIRES(m_mutex);
    bool WaitForPass() KIV_EXCLUDES(m_mutex);
    bool MayCapture() const KIV_EXCLUDES(m_mutex);
    // False without a callback.
    bool Report(uint32_t value) KIV_EXCLUDES(m_mutex);

    // Never held while memory is measured or the callback runs.
    mutable Kiv::Mutex m_mutex;
    std::condition_variable m_wakeWorker;
    bool m_inited KIV_GUARDED_BY(m_mutex) = false;
    bool m_passDue KIV_GUARDED_BY(m_mutex) = false;
    bool m_isTouchZoom KIV_GUARDED_BY(m_mutex) = false;
    bool m_isFeatureChange KIV_GUARDED_BY(m_mutex) = false;
    bool m_isTBMOversize KIV_GUARDED_BY(m_mutex) = false;
    std::shared_ptr<CapturePara> m_capturePara KIV_GUARDED_BY(m_mutex);
    std::atomic<uint32_t> m_capturePending{0};

    // Held across a report, so that reports never overlap and none is under way once the callback is removed.
    std::recursive_mutex m_statusMutex;
    StatusCallback m_statusCb;

    // The latest measurements.
    std::atomic<int> m_availableMemory{0};
    std::atomic<int> m_cameraMemory{0};
    std::atomic<uint32_t> m_ionMemory{0};

    Kiv::WorkerThread m_worker;
};

}  // namespace VmKiv
