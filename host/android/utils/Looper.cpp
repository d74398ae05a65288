#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>

#include <utils/Looper.h>

#include "host/Immortal.h"
#include "host/android/utils/LooperClock.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Envelope {
    android::sp<android::MessageHandler> handler;
    android::Message message;
};

struct Queue {
    bool HasDue(Clock::time_point now) const { return !messages.empty() && messages.begin()->first <= now; }

    std::multimap<Clock::time_point, Envelope> messages;
    bool woken = false;
    bool handling = false;
};

// One lock for the clock and all the queues.
struct Loopers {
    Clock::time_point Now() const { return frozenAt.value_or(Clock::now()) + advanced; }

    std::mutex mutex;
    std::condition_variable changed;
    std::map<const android::Looper*, Queue> queues;
    std::optional<Clock::time_point> frozenAt;
    Clock::duration advanced{};
    bool pollsFail = false;
};

Loopers& All()
{
    return Host::Immortal<Loopers>();
}

template <typename Change>
void Update(const Change& change)
{
    const std::lock_guard lock(All().mutex);
    change();
    All().changed.notify_all();
}

thread_local android::sp<android::Looper> t_looper;

}  // namespace

namespace android {

Looper::Looper()
{
    Update([this] { All().queues[this] = {}; });
}

Looper::~Looper()
{
    Update([this] { All().queues.erase(this); });
}

sp<Looper> Looper::prepare(int)
{
    if (t_looper == nullptr) {
        t_looper = new Looper;
    }
    return t_looper;
}

sp<Looper> Looper::getForThread()
{
    return t_looper;
}

int Looper::pollOnce(int, int*, int*, void**)
{
    std::unique_lock lock(All().mutex);
    Queue& queue = All().queues[this];
    while (!queue.HasDue(All().Now())) {
        if (All().pollsFail) {
            return POLL_ERROR;
        }
        if (std::exchange(queue.woken, false)) {
            return POLL_WAKE;
        }
        if (queue.messages.empty() || All().frozenAt) {
            All().changed.wait(lock);
        } else {
            All().changed.wait_until(lock, queue.messages.begin()->first - All().advanced);
        }
    }

    const auto due = queue.messages.extract(queue.messages.begin());
    queue.handling = true;
    lock.unlock();
    due.mapped().handler->handleMessage(due.mapped().message);
    Update([&queue] { queue.handling = false; });
    return POLL_CALLBACK;
}

void Looper::wake()
{
    Update([this] { All().queues[this].woken = true; });
}

void Looper::sendMessageDelayed(nsecs_t delay, const sp<MessageHandler>& handler, const Message& message)
{
    Update([&] {
        All().queues[this].messages.emplace(All().Now() + std::chrono::nanoseconds(delay),
                                            Envelope{handler, message});
    });
}

void Looper::removeMessages(const sp<MessageHandler>& handler)
{
    Update([&] {
        std::erase_if(All().queues[this].messages,
                      [&](const auto& entry) { return entry.second.handler.get() == handler.get(); });
    });
}

}  // namespace android

namespace Host::LooperClock {

void Freeze()
{
    Update([] { All().frozenAt = All().frozenAt.value_or(Clock::now()); });
}

Clock::time_point Now()
{
    const std::lock_guard lock(All().mutex);
    return All().Now();
}

void Advance(std::chrono::nanoseconds time)
{
    Update([time] { All().advanced += time; });

    const auto isBusy = [](const auto& entry) {
        return entry.second.handling || entry.second.HasDue(All().Now());
    };
    std::unique_lock lock(All().mutex);
    All().changed.wait(lock, [&] { return std::none_of(All().queues.begin(), All().queues.end(), isBusy); });
}

void FailPolls()
{
    Update([] { All().pollsFail = true; });
}

}  // namespace Host::LooperClock
