// The maker's status service. Slot order is binding.
#pragma once

#include <cstdint>
#include <string>

class MCS {
public:
    // Null while the service is down.
    static MCS* GetMCSInstance();

    virtual ~MCS() = default;
    /* 2 */ virtual void Unused2() {}
    /* 3 */ virtual void Unused3() {}
    /* 4 */ virtual void Unused4() {}
    /* 5 */ virtual void Unused5() {}
    /* 6 */ virtual void Unused6() {}
    /* 7 */ virtual void Unused7() {}
    /* 8 */ virtual void Unused8() {}
    /* 9 */ virtual void Unused9() {}
    /* 10 */ virtual void ReportDataPoint(const std::string& jpegName, const uint32_t& key,
                                          const uint32_t& length, const void* value) = 0;
    /* 11 */ virtual void FinishCapture(const std::string& jpegName) = 0;
    /* 12 */ virtual void Unused12() {}
    /* 13 */ virtual void Unused13() {}
    /* 14 */ virtual void Unused14() {}
    /* 15 */ virtual void Report3AHistory(const uint64_t& frameNumber, const uint32_t& recordType,
                                          const uint16_t& size, const void* record, uint32_t channel) = 0;
};
