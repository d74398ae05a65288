/*
 * Connects event clients to the core through one Hub, which the agency and its clients share.
 * Clients register ids and a callback there, Publish calls the callbacks that match, and events
 * sent by clients wait in the Hub until TakeSentEvents collects them. The Hub's mutex guards the
 * listeners and the sent events, while the two settings are atomic and read without it.
 */
#include "host/core/EventAgency.h"

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <utility>

#include "host/system/Journal.h"

namespace Host::Core {

struct EventAgency::Hub {
    struct Listener {
        std::set<uint32_t> eventIds;
        Kiv::IEventClient::EventCallback callback;
    };

    std::mutex mutex;
    std::map<const Client*, Listener> listeners;
    std::vector<std::shared_ptr<Kiv::IEvent>> sent;
    std::atomic<int> sendResult{0};
    std::atomic<bool> refuseClients{false};
};

class EventAgency::Client final : public Kiv::IEventClient {
public:
    Client(std::shared_ptr<Hub> hub, std::string name) : m_hub(std::move(hub)), m_name(std::move(name)) {}

    ~Client() override
    {
        const std::lock_guard lock(m_hub->mutex);
        // Listeners are keyed by the client's address, so the entry must go before that address
        // can be reused. For a client that never registered, this does nothing.
        m_hub->listeners.erase(this);
    }

    int Subscribe(const std::vector<uint32_t>& eventIds) override
    {
        const std::lock_guard lock(m_hub->mutex);
        for (const uint32_t id : eventIds) {
            Journal::Note("Events.Subscribe(%s, 0x%X)", m_name.c_str(), id);
            // operator[] creates the listener on first use, so Subscribe and SetEventCallback may
            // come in either order. The ids form a set, so a repeated one is kept once.
            m_hub->listeners[this].eventIds.insert(id);
        }
        return 0;
    }

    int SetEventCallback(EventCallback callback) override
    {
        const std::lock_guard lock(m_hub->mutex);
        m_hub->listeners[this].callback = std::move(callback);
        return 0;
    }

    int SendEvent(std::shared_ptr<Kiv::IEvent> event) override
    {
        const int result = m_hub->sendResult;
        if (result == 0) {
            // Noted first, because the event is moved away below.
            Journal::Note("Events.Send(%s, 0x%X)", m_name.c_str(), event->GetEventId());
            const std::lock_guard lock(m_hub->mutex);
            m_hub->sent.push_back(std::move(event));
        }
        return result;
    }

private:
    const std::shared_ptr<Hub> m_hub;
    const std::string m_name;
};

EventAgency::EventAgency() : m_hub(std::make_shared<Hub>()) {}

std::shared_ptr<Kiv::IEventClient> EventAgency::CreateEventClient(const std::string& name)
{
    Journal::Note("Events.CreateClient(%s)", name.c_str());
    return m_hub->refuseClients ? nullptr : std::make_shared<Client>(m_hub, name);
}

void EventAgency::Publish(uint32_t eventId)
{
    Journal::Note("Events.Publish(0x%X)", eventId);
    // The callbacks are copied and run after the lock is released, since one that subscribes or
    // sends an event takes the same mutex and would deadlock.
    std::vector<Kiv::IEventClient::EventCallback> callbacks;
    {
        const std::lock_guard lock(m_hub->mutex);
        for (const auto& [client, listener] : m_hub->listeners) {
            // The callback is empty until SetEventCallback, and calling an empty std::function
            // throws.
            if (listener.callback && listener.eventIds.contains(eventId)) {
                callbacks.push_back(listener.callback);
            }
        }
    }
    for (const auto& callback : callbacks) {
        callback(std::make_shared<PlainEvent>(eventId));
    }
}

std::vector<std::shared_ptr<Kiv::IEvent>> EventAgency::TakeSentEvents()
{
    const std::lock_guard lock(m_hub->mutex);
    return std::exchange(m_hub->sent, {});
}

void EventAgency::SetSendResult(int result)
{
    m_hub->sendResult = result;
}

void EventAgency::RefuseClients(bool refuse)
{
    m_hub->refuseClients = refuse;
}

}  // namespace Host::Core
