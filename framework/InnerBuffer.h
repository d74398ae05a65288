#pragma once

#include "Attributes.h"
#include "framework/CameraBuffer.h"

namespace VmKiv {

// A buffer of the framework's own pools. Slot order is binding.
class KIV_EXPORT KivInnerBuffer {
public:
    virtual ~KivInnerBuffer() = default;
    /* 2 */ virtual ZqCamera::CameraBufferPtr GetCameraBuffer() = 0;
};

}  // namespace VmKiv
