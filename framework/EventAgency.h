// A session's event agency and its clients. Slot order is binding, and the destructors have no early slot.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Attributes.h"

namespace Kiv {

class IEvent;

class KIV_EXPORT IEventClient {
public:
    using EventCallback = std::function<int(std::shared_ptr<IEvent>)>;

    /* 0 */ virtual int Subscribe(const std::vector<uint32_t>& eventIds) = 0;
    /* 1 */ virtual void Unused1() {}
    /* 2 */ virtual void Unused2() {}
    /* 3 */ virtual int SetEventCallback(EventCallback callback) = 0;
    /* 4 */ virtual int SendEvent(std::shared_ptr<IEvent> event) = 0;
    virtual ~IEventClient() = default;
};

class KIV_EXPORT IEventAgency {
public:
    /* 0 */ virtual std::shared_ptr<IEventClient> CreateEventClient(const std::string& name) = 0;
    virtual ~IEventAgency() = default;
};

}  // namespace Kiv
