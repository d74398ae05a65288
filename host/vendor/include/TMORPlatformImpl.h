// The maker's status and data-point reporting.
#pragma once

#include <cstdint>

namespace Kiv::Adapter::TMOR {

enum CameraStatus : int32_t { kCameraOpen = 0, kCameraClosed = 1, kPostProcComplete = 2 };

class TMORPlatformImpl {
public:
    static TMORPlatformImpl* GetInstance();

    void Init();
    void SetupCDSPListener();
    void CdspLeakDetctStart();
    void CdspLeakDetctStop();
    void SetEndCostTime(int64_t nanoseconds);
    void SetCameraStatus(int32_t status);
    __attribute__((format(printf, 6, 7))) void AddDataInfo(const char* category, const char* file,
                                                           const char* function, int line, const char* format,
                                                           ...);
};

}  // namespace Kiv::Adapter::TMOR

__attribute__((format(printf, 2, 3))) void TMOR_AddData(const char* level, const char* format, ...);
