// How a frame treats the bad indexes and null pointers that its callers may pass.
#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "Log.h"

namespace ZqCamera {

template <typename T>
bool HasIndex(const std::vector<T>& list, int index)
{
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

template <typename T>
void WriteIfGiven(T* output, const std::type_identity_t<T>& value)
{
    if (output != nullptr) {
        *output = value;
    }
}

// For the getters that complain of a null output, which they call by `name`.
template <typename T>
bool WriteOrComplain(T* output, const T& value, const char* name = "ptr",
                     Kiv::LogSite site = Kiv::LogSite::Caller())
{
    constexpr auto kLogTag = LogTag::kFrame;
    if (output == nullptr) {
        KIV_LOG_AT(site, ANDROID_LOG_ERROR, "input %s is null", name);
        return false;
    }
    *output = value;
    return true;
}

inline const char* Printable(const char* text)
{
    return text != nullptr ? text : "(null)";
}

}  // namespace ZqCamera
