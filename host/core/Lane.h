/*
 * Runs posted jobs one at a time, first in first out, on a thread of its own that lasts until Stop
 * or destruction. Callers and the thread meet through one mutex and one condition variable, so a
 * change wakes all waiters and each checks its own condition again.
 */
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Host::Core {

// One of the core's threads. It runs its jobs in order.
class Lane {
public:
    ~Lane() { Stop(); }

    void Post(std::function<void()> job)
    {
        const std::lock_guard lock(m_mutex);
        // After Stop a job is dropped without notice.
        if (!m_stopped) {
            m_jobs.push_back(std::move(job));
            m_changed.notify_all();
        }
    }

    // While held, it starts no further job.
    void Hold(bool held)
    {
        const std::lock_guard lock(m_mutex);
        m_held = held;
        m_changed.notify_all();
    }

    void Drain()
    {
        std::unique_lock lock(m_mutex);
        // A held lane with jobs queued keeps this waiting until Hold(false).
        m_changed.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
    }

    // Finishes the job in hand and abandons the rest.
    void Stop()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopped = true;
            m_changed.notify_all();
        }
        if (m_thread.joinable()) {
            m_thread.join();
        }
        m_jobs.clear();
    }

private:
    void Run()
    {
        std::unique_lock lock(m_mutex);
        while (true) {
            m_changed.wait(lock, [this] { return m_stopped || (!m_held && !m_jobs.empty()); });
            if (m_stopped) {
                return;
            }
            auto job = std::move(m_jobs.front());
            m_jobs.pop_front();
            m_busy = true;
            // Unlocked, so that the job can post to this lane and others can use it meanwhile.
            lock.unlock();
            job();
            // Destroys what the job captured before the lane counts as idle, so after Drain those
            // objects are no longer held here.
            job = nullptr;
            lock.lock();
            m_busy = false;
            m_changed.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_jobs;
    bool m_held = false;
    bool m_busy = false;
    bool m_stopped = false;
    // Declared last, because the thread starts at once and uses the members above.
    std::thread m_thread{&Lane::Run, this};
};

}  // namespace Host::Core
