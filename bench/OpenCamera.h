// The one camera that the benchmarks share. It opens on first use and stays open.
#pragma once

#include "framework/DeviceBase.h"
#include "host/sim/Camera.h"

namespace Bench {

inline constexpr int32_t kCameraId = 4;

inline Host::Sim::Camera& OpenCamera()
{
    static Host::Sim::Camera* const camera = [] {
        auto* opened = new Host::Sim::Camera(kCameraId);
        opened->Open();
        Host::Sim::KIVProxy::GetInstance().GetPostProcMgr()->RegisterStatusCb([](uint32_t) {});
        return opened;
    }();
    return *camera;
}

inline std::shared_ptr<ZqCamera::DeviceBase> OpenDevice()
{
    // Through the interface, as the framework does: the class itself is not exported.
    VmKiv::IAdapterResource* resource = Host::Sim::KIVProxy::GetInstance().GetAdapterResource();
    return resource->CreateDevice(kCameraId, "bench", OpenCamera().Session().events);
}

}  // namespace Bench
