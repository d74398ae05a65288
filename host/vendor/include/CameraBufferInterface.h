// The maker's camera-buffer and memory accounting library.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace ZqCamera {

class ICameraBuffer;

// All in KB.
struct CameraMemoryProcessInfo {
    uint32_t maxRamSize;
    uint32_t usedMemory;
    uint32_t ionMemory;
};

class CameraBufferInterface {
public:
    // Null on failure.
    static std::shared_ptr<ICameraBuffer> AllocCamBuffer(uint32_t width, uint32_t height, uint32_t format,
                                                         uint64_t usage, const std::string& name);

    // In bytes.
    static uint64_t GetTotalMemoryConsume();
    static uint64_t GetMemoryPoolHalSize();
    // In MB.
    static int32_t GetMeminfoMemFree();

    static void SetCameraMemoryInfoPeak(CameraMemoryProcessInfo info, uint32_t capturesInFlight,
                                        uint32_t peakCount);
    static void SaveMemoryCurrent(CameraMemoryProcessInfo info, uint32_t capturesInFlight);
    static void SetCameraKivCapture(bool capturing);
};

}  // namespace ZqCamera
