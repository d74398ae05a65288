#pragma once

#include <cstdint>

namespace zq {

class BootPerfMonitor {
public:
    static BootPerfMonitor* GetInstance();
    void setSensorPosition(int32_t lensFacing, const char* caller);
};

}  // namespace zq
