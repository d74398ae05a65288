#pragma once

#include <cstdint>

#include "framework/Event.h"

namespace VmKiv {

// Tells the framework that the adapter is done with the Zorla moment of this time.
class CommonEventZorlaCaptureInfoSetIdle : public Kiv::IEventBase {
public:
    uint32_t GetEventId() const override { return Kiv::EventId::kZorlaCaptureInfoSetIdle; }

    int64_t zorlaTime = 0;
};
static_assert(sizeof(CommonEventZorlaCaptureInfoSetIdle) == sizeof(Kiv::IEventBase) + sizeof(int64_t));

}  // namespace VmKiv
