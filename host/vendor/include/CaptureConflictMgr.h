// Decides between captures that must not both reach the gallery.
#pragma once

#include <cstdint>

namespace VmKiv {

struct CaptureInfo {
    uint32_t captureType = 0;
    int64_t timestamp = 0;
};

class CaptureConflictMgr {
public:
    static CaptureConflictMgr* GetInstance();
    bool IsCaptureConflict(const CaptureInfo* capture);
};

}  // namespace VmKiv
