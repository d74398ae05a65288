#pragma once

#include <atomic>
#include <map>

#include "framework/AdapterResource.h"
#include "framework/Frame.h"
#include "host/core/EventAgency.h"
#include "host/core/Lane.h"

namespace Host::Core {

// What the core's algorithms get to make a picture with.
struct Workbench {
    ZqCamera::DeviceBase& device;
    ZqCamera::EventCallback& events;
    ZqCamera::Frame& source;
    ZqCamera::Frame& output;
};
using Algorithm = std::function<void(const Workbench&)>;

// A camera's filters. They take the sensor's frames, ask the adapter for output buffers, and give those back
// filled, all on threads of their own.
class Pipeline {
public:
    Pipeline(int32_t cameraId, VmKiv::IAdapterResource& resource, std::shared_ptr<EventAgency> events);

    // The device and the event callback exist from Open to Close, and beyond for the work in flight.
    void Open();
    void Close();

    // Both need an open pipeline. When no capture is left, also after Close, post-processing is reported
    // complete.
    void DevelopCapture(std::shared_ptr<ZqCamera::Frame> source, Algorithm algorithm = nullptr);
    void DevelopThumbnail(std::shared_ptr<ZqCamera::Frame> source, Algorithm algorithm = nullptr);

    // Makes results late: no further capture is begun while held.
    void Hold(bool held) { m_postLane.Hold(held); }
    void Drain();
    void Stop();

private:
    struct Filter {
        std::shared_ptr<VmKiv::IFrameCallbackProxy> frameReturn;
        std::shared_ptr<VmKiv::IBufferAllocatorFactory> allocators;
    };
    struct Platform {
        std::shared_ptr<ZqCamera::DeviceBase> device;
        std::shared_ptr<ZqCamera::EventCallback> events;
    };

    void Develop(const char* filter, VmKiv::KIVStreamType type, const Platform& platform,
                 ZqCamera::Frame& source, const Algorithm& algorithm);

    void ReportIfComplete();

    const int32_t m_cameraId;
    VmKiv::IAdapterResource& m_resource;
    const std::shared_ptr<EventAgency> m_events;
    std::map<std::string, Filter, std::less<>> m_filters;
    Platform m_platform;
    std::atomic<int> m_captures{0};
    Lane m_foreLane;
    Lane m_postLane;
};

}  // namespace Host::Core
