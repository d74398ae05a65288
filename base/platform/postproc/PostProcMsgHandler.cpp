#include "base/platform/postproc/PostProcMsgHandler.h"

#include <algorithm>

#include "Log.h"

namespace VmKiv {

using Kiv::MutexLock;

namespace {
constexpr auto kLogTag = LogTag::kMsgHandler;
}

PostProcMsgHandler::PostProcMsgHandler() = default;

PostProcMsgHandler::~PostProcMsgHandler()
{
    if (IsRunning()) {
        UnInit();
    }
}

int PostProcMsgHandler::Init()
{
    if (!IsRunning()) {
        // A worker that one of its own tasks stopped.
        m_worker.Join();
    }
    const MutexLock lock(m_mutex);
    m_running = true;
    if (!m_worker.Exists()) {
        KIV_LOGD("start async task");
        m_worker.Start([this] { Process(); });
    }
    return 0;
}

int PostProcMsgHandler::UnInit()
{
    // Let go outside the lock: a task may hold the last reference to a frame, which calls back as it goes.
    std::list<std::shared_ptr<MsgHandler>> dropped;
    {
        const MutexLock lock(m_mutex);
        if (!m_running) {
            KIV_LOGE("repeat UnInit!");
            return -1;
        }
        m_running = false;
        dropped.swap(m_queue);
        m_wakeWorker.notify_all();
    }
    for (const auto& msg : dropped) {
        msg->MarkDone();
    }

    KIV_LOGD("make sure thread finish");
    m_worker.Join();
    KIV_LOGD("thread is finished");
    KIV_LOGD("reset thread future");
    return 0;
}

int PostProcMsgHandler::EnqueueMsg(std::shared_ptr<MsgHandler> msg)
{
    if (msg == nullptr) {
        KIV_LOGE("msg is nullptr");
        return -1;
    }
    const MutexLock lock(m_mutex);
    if (m_running) {
        m_queue.push_back(std::move(msg));
        KIV_LOGD("queue size %zu", m_queue.size());
        m_wakeWorker.notify_one();
    }
    return 0;
}

int PostProcMsgHandler::RemoveMsg(std::shared_ptr<MsgHandler> msg)
{
    if (msg == nullptr) {
        KIV_LOGE("msg is nullptr");
        return -1;
    }
    {
        const MutexLock lock(m_mutex);
        const auto queued = std::find(m_queue.begin(), m_queue.end(), msg);
        if (queued == m_queue.end()) {
            return 0;
        }
        m_queue.erase(queued);
    }
    msg->MarkDone();
    return 0;
}

void PostProcMsgHandler::Process()
{
    while (const auto msg = NextMsg()) {
        msg->Excute();
    }
}

bool PostProcMsgHandler::IsRunning()
{
    const MutexLock lock(m_mutex);
    return m_running;
}

// Null once the worker is to stop.
std::shared_ptr<MsgHandler> PostProcMsgHandler::NextMsg()
{
    MutexLock lock(m_mutex);
    m_wakeWorker.wait(lock.Native(),
                      [this]() KIV_REQUIRES(m_mutex) { return !m_running || !m_queue.empty(); });
    if (!m_running) {
        return nullptr;
    }
    auto msg = std::move(m_queue.front());
    m_queue.pop_front();
    return msg;
}

}  // namespace VmKiv
