// Calls fail through Host::Faults.
#pragma once

#include <cstdint>
#include <vector>

namespace Host::Factory {

inline constexpr char kDeviceInfo[] = "KIV0123456789";

// Empty until one has been sent.
std::vector<uint8_t> LastRecord();

}  // namespace Host::Factory
