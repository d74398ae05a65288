#pragma once

#include <thread>
#include <utility>

namespace Kiv {

// A thread that runs callbacks of the HAL. Such a callback may stop the worker that called it, or exit the
// process, and a thread cannot wait for itself.
class WorkerThread {
public:
    WorkerThread() = default;
    ~WorkerThread()
    {
        Join();
        if (Exists()) {
            m_thread.detach();
        }
    }
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    bool Exists() const { return m_thread.joinable(); }

    // Only while none exists.
    template <typename Function>
    void Start(Function function)
    {
        m_thread = std::thread(std::move(function));
    }

    // On the worker itself this does nothing, and leaves the thread to a later Join.
    void Join()
    {
        if (Exists() && m_thread.get_id() != std::this_thread::get_id()) {
            m_thread.join();
        }
    }

private:
    std::thread m_thread;
};

}  // namespace Kiv
