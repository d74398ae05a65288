// The maker's second status service. Slot order is binding.
#pragma once

#include <string>

class MRS {
public:
    // Null while the service is down.
    static MRS* GetMRSInstance();

    virtual ~MRS() = default;
    /* 2 */ virtual void Unused2() {}
    /* 3 */ virtual void Unused3() {}
    /* 4 */ virtual void Unused4() {}
    /* 5 */ virtual void Unused5() {}
    /* 6 */ virtual void ReportCapture(const std::string& jpegName) = 0;
    /* 7 */ virtual void Unused7() {}
    /* 8 */ virtual void Unused8() {}
    /* 9 */ virtual void Unused9() {}
    /* 10 */ virtual void FinishCapture(const std::string& jpegName) = 0;
};
