#pragma once

#include "framework/EventAgency.h"

namespace Host::Core {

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
