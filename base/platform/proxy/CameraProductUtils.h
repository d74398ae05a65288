#pragma once

#include <string>

namespace CamX {

class CameraProductUtils {
public:
    // Read from the device tree once. "TEM" for the life of the process when that fails.
    static std::string GetProductName();
};

}  // namespace CamX
