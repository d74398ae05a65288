// What the app last told the HAL.
#pragma once

#include <atomic>
#include <cstdint>

class CamHalCmdUtils {
public:
    // Values of the pre-capture and click-down states.
    enum : int32_t { kIdle = 0, kRequested = 1, kCancelled = 2 };

    static CamHalCmdUtils& getInstance();

    int32_t GetPreCaptureState() const;
    void SetPreCaptureState(int32_t state);
    int32_t GetClickDownState() const;
    void SetClickDownState(int32_t state);
    bool GetNeedPreviewCaptureState() const;
    void SetNeedPreviewCaptureState(bool needed);
    uint32_t GetJpegWidthSize() const;
    uint32_t GetJpegHeightSize() const;
    void SetJpegSize(uint32_t width, uint32_t height);

private:
    std::atomic<int32_t> m_preCaptureState{kIdle};
    std::atomic<int32_t> m_clickDownState{kIdle};
    std::atomic<bool> m_needPreviewCapture{false};
    std::atomic<uint32_t> m_jpegWidth{0};
    std::atomic<uint32_t> m_jpegHeight{0};
};
