// The frames that the HAL sends into the framework. A header alone, so that the HAL's stand-in need not link
// the adapter: whoever includes this does.
#pragma once

#include "base/frame/FrameImpl.h"
#include "host/hal/Request.h"

namespace Host::Hal {

inline ZqCamera::FramePtr MakeFrame(const std::shared_ptr<Request>& request,
                                    const ZqCamera::CameraBuffers& buffers = {},
                                    std::vector<uint32_t> physicalCameraIds = {})
{
    return std::make_shared<ZqCamera::FrameImpl>(buffers, request->View(), std::move(physicalCameraIds));
}

}  // namespace Host::Hal
