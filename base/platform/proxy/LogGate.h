#pragma once

#include <string_view>

#include <cutils/properties.h>

namespace Kiv::Adapter::Common {

// Whether the system properties ask for debug logging. A phone in a customer's hands needs the password. One
// of any other length than 29 matches nothing, so a build that was given none never opens that gate.
inline bool IsDebugLogAllowed(std::string_view password)
{
    constexpr size_t kPasswordLength = 29;

    char value[PROPERTY_VALUE_MAX] = {};
    property_get("ro.logsystem.usertype", value, "0");
    if (value[0] == '6' || value[0] == '1') {
        property_get("vendor.camerahal.logenablepwd", value, "");
        return password.size() == kPasswordLength && std::string_view(value).starts_with(password);
    }
    property_get("vendor.camerahal.enableLog", value, "1");
    return value[0] != '0';
}

}  // namespace Kiv::Adapter::Common
