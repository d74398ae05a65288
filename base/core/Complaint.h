#pragma once

#include <cstdint>

#include "Log.h"

namespace ZqCamera {

// The line that a device operation logs when something it needs is missing. A warning unless told otherwise.
class Complaint {
public:
    // Logs nothing.
    constexpr Complaint() = default;
    // The line of a guard clause: "<condition> is true, return <result>!".
    constexpr Complaint(const char* condition, const char* result = "-1")
        : m_text(condition), m_result(result)
    {}

    // Puts "file:line  " before a text of its own.
    constexpr Complaint WithFile() const
    {
        Complaint changed = *this;
        changed.m_withFile = true;
        return changed;
    }

    constexpr Complaint AsDebug() const { return At(ANDROID_LOG_DEBUG); }
    constexpr Complaint AsInfo() const { return At(ANDROID_LOG_INFO); }
    constexpr Complaint AsError() const { return At(ANDROID_LOG_ERROR); }

    // Takes copies, so that a caller builds neither until it has something to complain of.
    [[gnu::cold]] static void Log(Complaint complaint, Kiv::LogSite site);

private:
    constexpr Complaint At(uint8_t priority) const
    {
        Complaint changed = *this;
        changed.m_priority = priority;
        return changed;
    }

    const char* m_text = nullptr;
    const char* m_result = nullptr;  // null unless it is a guard's line
    uint8_t m_priority = ANDROID_LOG_WARN;
    bool m_withFile = false;
};

// A text of its own, in which one "%s" stands for the operation's name. Nothing else in it is a format.
constexpr Complaint Says(const char* text)
{
    return {text, nullptr};
}

inline constexpr Complaint kSilent;

// Logs the complaint and gives the usual failure result.
inline int Fail(Complaint complaint, Kiv::LogSite site = Kiv::LogSite::Caller())
{
    Complaint::Log(complaint, site);
    return -1;
}

// The device has several wordings for a missing frame and a missing tag resolver, and people search for each.
inline constexpr Complaint kFrameGuard = "frame == nullptr";
inline constexpr Complaint kFrameGuardFalse = {"frame == nullptr", "false"};
inline constexpr Complaint kFrameIsNull = Says("%s()  frame is NULL frame !");
inline constexpr Complaint kFrameIsNullptr = Says("frame is nullptr!");
// As Android's C library prints a null pointer.
inline constexpr Complaint kFramePointerIsNull = Says("%s: frame(0x0) is nullptr!");

inline constexpr Complaint kResolverGuard = "m_customEntry.GetTagEnum == nullptr";
inline constexpr Complaint kResolverIsNull = Says("%s()  getTagEnum is NULL frame !");
inline constexpr Complaint kResolverIsNullptr = Says("%s() GetTagEnum is nullptr!");

}  // namespace ZqCamera
