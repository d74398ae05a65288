// The framework's events. Slot order is binding, and the destructors come last.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Attributes.h"

namespace Kiv {

namespace EventId {
// Sent by the event callback.
inline constexpr uint32_t kMetaCallback = 0x2002;
inline constexpr uint32_t kZorlaMomentMetaCallback = 0x2004;
inline constexpr uint32_t kSinkCompleteCallback = 0x2005;

// Handled by post-processing.
inline constexpr uint32_t kPostProcComplete = 0x3003;
inline constexpr uint32_t kAllocJpeg = 0x3004;
inline constexpr uint32_t kVideoStop = 0x3008;
inline constexpr uint32_t kZorlaMomentStart = 0x3009;
inline constexpr uint32_t kAutoCaptureStart = 0x301B;

// Sent by post-processing.
inline constexpr uint32_t kZorlaCaptureInfoSetIdle = 0x300B;
}  // namespace EventId

enum class EventPriority : int32_t {};

struct EventProperty {
    uint32_t value = 0;
    std::vector<uint32_t> list;
};

class KIV_EXPORT IEvent {
public:
    /* 0 */ virtual uint32_t GetEventId() const = 0;
    /* 1 */ virtual bool GetSyncStatus() const = 0;
    /* 2 */ virtual void SetSyncStatus(bool sync) = 0;
    /* 3 */ virtual EventPriority GetPriority() const = 0;
    /* 4 */ virtual void SetPriority(EventPriority priority) = 0;
    /* 5 */ virtual void GetAgencyScope(EventProperty& scope) const = 0;
    /* 6 */ virtual void SetAgencyScope(EventProperty& scope) = 0;
    /* 7 */ virtual ~IEvent() = default;
};

// An event adds its id and its payload to this, and is created with std::make_shared.
class KIV_EXPORT IEventBase : public IEvent, public std::enable_shared_from_this<IEventBase> {
public:
    bool GetSyncStatus() const override { return m_sync; }
    void SetSyncStatus(bool sync) override { m_sync = sync; }
    EventPriority GetPriority() const override { return m_priority; }
    void SetPriority(EventPriority priority) override { m_priority = priority; }
    void GetAgencyScope(EventProperty& scope) const override { scope = m_agencyScope; }
    void SetAgencyScope(EventProperty& scope) override { m_agencyScope = scope; }

private:
    bool m_sync = false;
    EventPriority m_priority{};
    EventProperty m_agencyScope;
};

// The framework reads a payload at its offset from the start of the event.
static_assert(sizeof(EventProperty) == 32 && sizeof(IEventBase) == 64);

}  // namespace Kiv
