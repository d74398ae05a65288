#pragma once

#include <functional>
#include <list>
#include <memory>
#include <utility>

#include "Attributes.h"
#include "Mutex.h"
#include "WorkerThread.h"

namespace VmKiv {

// One task for the message worker.
class MsgHandler {
public:
    explicit MsgHandler(std::function<void()> function) : m_function(std::move(function)) {}
    virtual ~MsgHandler() = default;

    /* 2 */ virtual void Excute()
    {
        if (m_function) {
            const Kiv::MutexLock lock(m_mutex);
            m_function();
        }
        MarkDone();
    }

    // Until the task has run, or has been dropped from a queue.
    void Wait()
    {
        Kiv::MutexLock lock(m_mutex);
        m_becameDone.wait(lock.Native(), [this]() KIV_REQUIRES(m_mutex) { return m_done; });
    }

private:
    friend class PostProcMsgHandler;

    void MarkDone()
    {
        const Kiv::MutexLock lock(m_mutex);
        m_done = true;
        m_becameDone.notify_all();
    }

    const std::function<void()> m_function;
    Kiv::Mutex m_mutex;
    std::condition_variable m_becameDone;
    bool m_done KIV_GUARDED_BY(m_mutex) = false;
};

// Runs tasks one at a time, in order, on a thread of its own. Any thread may queue them. Init and UnInit are
// for the owner, on one thread at a time.
class KIV_EXPORT PostProcMsgHandler {
public:
    PostProcMsgHandler();
    // Stops a worker that still runs.
    virtual ~PostProcMsgHandler();

    int Init();
    // Drops the queued tasks and waits for the running one, so the caller must hold no lock that a task
    // takes.
    int UnInit();

    // A task that comes while the worker is stopped is dropped, and the answer is still 0.
    int EnqueueMsg(std::shared_ptr<MsgHandler> msg);
    int RemoveMsg(std::shared_ptr<MsgHandler> msg);

    // The worker's loop.
    void Process();

private:
    bool IsRunning() KIV_EXCLUDES(m_mutex);
    std::shared_ptr<MsgHandler> NextMsg() KIV_EXCLUDES(m_mutex);

    Kiv::Mutex m_mutex;
    bool m_running KIV_GUARDED_BY(m_mutex) = false;
    std::condition_variable m_wakeWorker;
    std::list<std::shared_ptr<MsgHandler>> m_queue KIV_GUARDED_BY(m_mutex);
    Kiv::WorkerThread m_worker;
};

}  // namespace VmKiv
