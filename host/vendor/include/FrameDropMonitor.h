#pragma once

#include <string>

namespace zq {

class FrameDropMonitor {
public:
    static FrameDropMonitor* getInstance();
    void deActivateDetector(const std::string& jpegName);
};

}  // namespace zq
