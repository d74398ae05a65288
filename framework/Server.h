// The framework core's server and its per-camera sessions. Slot order is binding.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Attributes.h"
#include "framework/DatabaseProxy.h"
#include "framework/EventAgency.h"
#include "framework/FilterBridge.h"
#include "framework/base/data_table_mgr/data_table/DataTableManager.h"

enum camera_capture_process_command : int32_t {};

namespace zq {
struct DeviceCaliData;
}

namespace VmKiv {

class IAdapterResource;

class KIV_EXPORT IMotionInfoStore {
public:
    virtual ~IMotionInfoStore() = default;
    /* 2 */ virtual void FreeMotionInfoMeta() = 0;
};

class KIV_EXPORT IKIVSession {
public:
    virtual ~IKIVSession() = default;
    /* 2 */ virtual void FinishSetup() = 0;
    /* 3 */ virtual void Uninit() = 0;
    /* 4 */ virtual void Init() = 0;
    /* 5 */ virtual void OnPostProcAttached() = 0;
    /* 6 */ virtual void QueryCapability(Kiv::DataTablePtr capability) = 0;
    /* 7 */ virtual void LoadRequest(const Kiv::DataTablePtr& request) = 0;
    /* 8 */ virtual void InitMultiCamera(Kiv::DataTablePtr& table) = 0;
    /* 9 */ virtual void LoadMultiCameraRequest(Kiv::DataTablePtr& request) = 0;
    /* 10 */ virtual void SetFlushFlag(int32_t flag) = 0;
    /* 11 */ virtual bool IsSupportMultiCamScene() = 0;
    /* 12 */ virtual void ExecuteCommand(Kiv::DataTablePtr& table, int32_t command) = 0;
    /* 13 */ virtual void UpdateResult(Kiv::DataTablePtr& result) = 0;
    /* 14 */ virtual std::shared_ptr<IFilterBridge> GetFilterBridge(const std::string& name) = 0;
    /* 15 */ virtual void Unused15() {}
    /* 16 */ virtual void GetPostProcMemorySize(int32_t* bytes) = 0;
    /* 17 */ virtual void Unused17() {}
    /* 18 */ virtual void Unused18() {}
    /* 19 */ virtual std::shared_ptr<IDatabaseProxy> GetDatabaseProxy() = 0;
    /* 20 */ virtual std::shared_ptr<Kiv::IEventAgency> GetEventAgency() = 0;
    /* 21 */ virtual bool IsTouchSwitchMode(Kiv::DataTablePtr table) = 0;
    /* 22 */ virtual void UpdateSmoothRatio(float& ratio) = 0;
    /* 23 */ virtual void UpdateSwitchStatus(int32_t* status, int32_t count) = 0;
    /* 24 */ virtual void SetCalibrationData(zq::DeviceCaliData* data) = 0;
    /* 25 */ virtual bool IsCaptureEscape() = 0;
    /* 26 */ virtual void CaptureRequestIntfInit(uint64_t handle, int32_t cameraId) = 0;
    /* 27 */ virtual void SendCaptureProcessCommand(camera_capture_process_command command,
                                                    std::string text) = 0;
    /* 28 */ virtual void* GetSceneParams(int32_t scene) = 0;
    /* 29 */ virtual void Unused29() {}
    /* 30 */ virtual void Unused30() {}
    /* 31 */ virtual void Unused31() {}
    /* 32 */ virtual bool IsAecGainReachHighResQuadra() = 0;
    /* 33 */ virtual void Unused33() {}
    /* 34 */ virtual void Unused34() {}
    /* 35 */ virtual std::shared_ptr<IMotionInfoStore> GetMotionInfoStore() = 0;
};

class KIV_EXPORT IKIVServer {
public:
    virtual ~IKIVServer() = default;
    /* 2 */ virtual void Start() = 0;
    /* 3 */ virtual void Unused3() {}
    /* 4 */ virtual void Unused4() {}
    /* 5 */ virtual std::shared_ptr<IKIVSession> CreateKIVSession(int32_t cameraId,
                                                                  IAdapterResource* resource) = 0;
    /* 6 */ virtual std::shared_ptr<IKIVSession> GetKIVSession(int32_t cameraId) = 0;
    /* 7 */ virtual void Unused7() {}
    /* 8 */ virtual void SetProductName(std::string name) = 0;
    /* 9 */ virtual void ExecuteCameraCommand(int32_t cameraId) = 0;
    /* 10 */ virtual void ExecuteTableCommand(Kiv::DataTablePtr& table, int32_t command,
                                              int32_t cameraId) = 0;
};

}  // namespace VmKiv
