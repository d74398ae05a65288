#pragma once

#include "framework/Event.h"
#include "framework/EventAgency.h"

namespace Host::Core {

// An event with nothing but its id, as the core hands it to a client.
class PlainEvent final : public Kiv::IEventBase {
public:
    explicit PlainEvent(uint32_t id) : m_id(id) {}
    uint32_t GetEventId() const override { return m_id; }

private:
    const uint32_t m_id;
};

class EventAgency final : public Kiv::IEventAgency {
public:
    EventAgency();

    std::shared_ptr<Kiv::IEventClient> CreateEventClient(const std::string& name) override;

    // Hands an event to the clients that subscribed to its id, on the calling thread.
    void Publish(uint32_t eventId);

    // What the clients sent since the last call.
    std::vector<std::shared_ptr<Kiv::IEvent>> TakeSentEvents();

    // A send that fails keeps nothing.
    void SetSendResult(int result);
    void RefuseClients(bool refuse);

private:
    struct Hub;
    class Client;

    // Shared with the clients, which may outlive the agency.
    const std::shared_ptr<Hub> m_hub;
};

}  // namespace Host::Core
