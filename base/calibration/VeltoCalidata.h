// Owns the product's calibration record. Sessions and devices keep plain pointers to it, so it is loaded once
// and has to outlive them.
#pragma once

#include <memory>
#include <string>

#include "Attributes.h"
#include "framework/records/DeviceCaliData.h"

namespace VmKiv {

// Slot order is binding.
class KIV_EXPORT VeltoCalidata {
public:
    VeltoCalidata();
    virtual ~VeltoCalidata();

    // Answers 0 also when blobs are missing.
    /* 2 */ virtual int LoadVeltoCalidata(std::string& productName);
    /* 3 */ virtual zq::DeviceCaliData* GetVeltoCalidata();

private:
    struct RecordDeleter {
        void operator()(zq::DeviceCaliData* record) const;
    };
    std::unique_ptr<zq::DeviceCaliData, RecordDeleter> m_deviceCaliData;
};

}  // namespace VmKiv
