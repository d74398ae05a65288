// Which faces of the sensor image the preview shows.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/records/Geometry.h"

namespace ZqCamera {

struct PreviewGeometry {
    SizeItem activeArray;
    SizeItem sensor;        // the image in which faces are found
    ZqRectangle placement;  // of that image in the active array
    SizeItem frame;
    ZqRectangle userCrop;
    SizeItem mainActiveArray;  // of camera 0
};

// The part of the active array that the preview shows.
class PreviewWindow {
public:
    // Empty when the geometry gives no window. A ratio between 0 and 1 widens the window about its centre.
    static std::optional<PreviewWindow> Of(const PreviewGeometry& geometry, float fovRatio);

    // Whether more than a sliver of a rectangle of the sensor image lies inside.
    bool Shows(const ZqRectangle& face) const;

private:
    // One direction of the window. Wide enough that no sum of the platform's 32-bit values overflows.
    struct Axis {
        int64_t arrayLength;
        float sensorScale;
        int64_t sensorStart;
        int64_t start;
        int64_t length;

        void Widen(float fovRatio);
        bool Shows(int32_t faceStart, int32_t faceLength) const;
    };

    PreviewWindow(const Axis& horizontal, const Axis& vertical)
        : m_horizontal(horizontal), m_vertical(vertical)
    {}

    Axis m_horizontal;
    Axis m_vertical;
};

}  // namespace ZqCamera
