// The events of the event callback. The framework reads their payload by offset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/Event.h"

namespace ZqCamera {

struct EventMeta {
    // The type codes of Android's camera metadata.
    enum Type : uint32_t { kByte = 0, kInt32 = 1, kFloat = 2, kInt64 = 3, kDouble = 4 };

    uint32_t tag = 0;
    Type type = kByte;
    uint32_t count = 0;

    // Only one of these holds values.
    std::vector<uint8_t> bytes;
    std::vector<int32_t> int32s;
    std::vector<float> floats;
    std::vector<int64_t> int64s;
    std::vector<double> doubles;
};
static_assert(sizeof(EventMeta) == 136 && offsetof(EventMeta, bytes) == 16 &&
              offsetof(EventMeta, doubles) == 112);

struct MetaEvent : Kiv::IEventBase {
    EventMeta meta;
};
static_assert(sizeof(MetaEvent) == sizeof(Kiv::IEventBase) + sizeof(EventMeta));

struct EventMetaCallback final : MetaEvent {
    uint32_t GetEventId() const override { return Kiv::EventId::kMetaCallback; }
};

struct EventZorlaMomentMetaCallback final : MetaEvent {
    uint32_t GetEventId() const override { return Kiv::EventId::kZorlaMomentMetaCallback; }
};

struct EventSinkCompleteCallback final : MetaEvent {
    uint32_t GetEventId() const override { return Kiv::EventId::kSinkCompleteCallback; }
};

}  // namespace ZqCamera
