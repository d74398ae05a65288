#pragma once

#include <cstdint>

#include "base/core/raw/RawFormat.h"
#include "framework/Frame.h"

namespace ZqCamera {

// What a frame says of one of its buffers. All zero when it has no such buffer.
struct BufferSize {
    bool known = false;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t bytes = 0;

    static BufferSize Of(zq::ZqaIppFrame& frame, int index)
    {
        BufferSize size;
        size.known = frame.getFrameSizeInfo(&size.width, &size.height, &size.bytes, index) != -1;
        return size;
    }

    // A size beyond the range of a layout turns negative there, which makes the layout invalid.
    Kiv::Raw::ImageLayout WithPitch(int32_t pitch) const
    {
        return {static_cast<int32_t>(width), static_cast<int32_t>(height), pitch};
    }

    Kiv::Raw::ImageLayout Packed() const { return WithPitch(static_cast<int32_t>(width)); }
};

}  // namespace ZqCamera
