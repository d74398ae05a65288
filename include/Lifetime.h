// For callbacks that can outlive the object they call into.
#pragma once

#include <algorithm>
#include <memory>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "Mutex.h"

namespace Kiv {

// The owner keeps one, hands out `m_lifetime.Guard([this] { ... })`, and calls End first thing in its
// destructor. No lock is held while a guarded function runs, so guarded calls may overlap and nest.
class Lifetime {
public:
    Lifetime() = default;
    ~Lifetime() { End(); }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    // After End, the wrapped function does nothing and answers an empty result: 0, false or null.
    template <typename Function>
    auto Guard(Function function) const
    {
        return [state = m_state, function = std::move(function)]<typename... Args>(
                   Args&&... args) -> std::invoke_result_t<const Function&, Args...> {
            const Visit visit(state);
            if (!visit) {
                return std::invoke_result_t<const Function&, Args...>();
            }
            return function(std::forward<Args>(args)...);
        };
    }

    // Waits for the calls that other threads have begun, so the caller must hold no lock that they take.
    void End()
    {
        State& state = *m_state;
        const auto isThisThread = [](std::thread::id id) { return id == std::this_thread::get_id(); };

        MutexLock lock(state.mutex);
        state.ended = true;
        while (!std::all_of(state.visitors.begin(), state.visitors.end(), isThisThread)) {
            state.visitorLeft.wait(lock.Native());
        }
    }

private:
    struct State {
        Mutex mutex;
        std::condition_variable visitorLeft;
        bool ended KIV_GUARDED_BY(mutex) = false;
        // One entry for each call in progress.
        std::vector<std::thread::id> visitors KIV_GUARDED_BY(mutex);
    };

    class Visit {
    public:
        explicit Visit(const std::shared_ptr<State>& state)
        {
            const MutexLock lock(state->mutex);
            if (!state->ended) {
                state->visitors.push_back(std::this_thread::get_id());
                m_state = state;
            }
        }

        ~Visit()
        {
            if (m_state) {
                const MutexLock lock(m_state->mutex);
                auto& visitors = m_state->visitors;
                visitors.erase(std::find(visitors.begin(), visitors.end(), std::this_thread::get_id()));
                m_state->visitorLeft.notify_all();
            }
        }

        Visit(const Visit&) = delete;
        Visit& operator=(const Visit&) = delete;

        explicit operator bool() const { return m_state != nullptr; }

    private:
        // Owned, because the call may destroy both the owner and the function that it came through.
        std::shared_ptr<State> m_state;
    };

    const std::shared_ptr<State> m_state = std::make_shared<State>();
};

}  // namespace Kiv
