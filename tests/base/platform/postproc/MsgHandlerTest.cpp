/*
 * Drives a PostProcMsgHandler through queueing, removal, restart and destruction, and judges it by
 * the string `ran`, to which a named task appends its letter. Occupy() parks the worker in a task,
 * so whatever a test queues or removes meanwhile is certain to be still waiting. Waiting for a
 * task, or destroying the worker, gives the test a point at which it can read `ran` without a
 * lock.
 */
#include <future>

#include "base/platform/postproc/PostProcMsgHandler.h"
#include "tests/support/Testing.h"

namespace {

using Testing::Logged;
using VmKiv::MsgHandler;
using VmKiv::PostProcMsgHandler;

class MessageWorker : public testing::Test {
protected:
    std::shared_ptr<MsgHandler> Queue(std::function<void()> function)
    {
        auto task = std::make_shared<MsgHandler>(std::move(function));
        EXPECT_EQ(worker->EnqueueMsg(task), 0);
        return task;
    }

    std::shared_ptr<MsgHandler> Queue(char name)
    {
        return Queue([this, name] { ran += name; });
    }

    // Keeps the worker in a task named '*' until `release` is set.
    void Occupy()
    {
        // Both promises give out their future once, so a test can call this only once.
        Queue([this] {
            m_occupied.set_value();
            release.get_future().wait();
            ran += '*';
        });
        const auto occupied = m_occupied.get_future();
        ASSERT_TRUE(Testing::Eventually(Testing::Ready(occupied)));
    }

    std::string ran;
    std::promise<void> release;
    // Destroyed before `ran` and `release`, which its tasks use, because members go in reverse
    // order.
    std::unique_ptr<PostProcMsgHandler> worker = std::make_unique<PostProcMsgHandler>();

private:
    std::promise<void> m_occupied;
};

TEST_F(MessageWorker, RunsTasksInOrderExceptARemovedOne)
{
    worker->Init();
    Occupy();
    // Starts no second thread, which would overtake the first.
    worker->Init();
    const auto first = Queue('a');
    const auto removed = Queue('b');
    Queue('c');
    // A task without a function still completes; as the last in the queue, its Wait() shows that
    // 'a' and 'c' are done.
    const auto empty = Queue(std::function<void()>());

    EXPECT_EQ(worker->RemoveMsg(removed), 0);
    // Removal has to wake waiters: the worker is still occupied, so this would otherwise block for
    // good.
    removed->Wait();
    release.set_value();
    empty->Wait();
    EXPECT_EQ(ran, "*ac");

    // Removing a task that has already run still returns 0.
    EXPECT_EQ(worker->RemoveMsg(first), 0);
    EXPECT_EQ(worker->RemoveMsg(nullptr), -1);
    EXPECT_EQ(worker->EnqueueMsg(nullptr), -1);
}

TEST_F(MessageWorker, TakesTasksOnlyWhileItRuns)
{
    // Enqueueing succeeds without a running worker, but 'a' is dropped, as is 'c' below.
    Queue('a');
    worker->Init();
    Queue('b')->Wait();
    EXPECT_EQ(worker->UnInit(), 0);
    Queue('c');
    EXPECT_EQ(worker->UnInit(), -1);
    EXPECT_TRUE(Logged("E PostProcMsgHandler: UnInit: repeat UnInit!"));

    worker->Init();
    Queue('d')->Wait();
    EXPECT_EQ(ran, "bd");
}

TEST_F(MessageWorker, DestructionDropsTheQueueAndLetsTheRunningTaskFinish)
{
    worker->Init();
    Occupy();
    Queue('a');
    // `release` is set only after 'b' has been dropped, so a destructor that joined the thread
    // before emptying the queue would deadlock.
    std::thread waiter([this, dropped = Queue('b')] {
        dropped->Wait();
        release.set_value();
    });

    worker.reset();
    EXPECT_EQ(ran, "*");
    waiter.join();
}

TEST_F(MessageWorker, ATaskMayStopItAndADroppedTaskMayCallIt)
{
    worker->Init();
    Occupy();
    const auto stopper = Queue([this] { EXPECT_EQ(worker->UnInit(), 0); });
    // The deleter runs when the dropped task's function is destroyed, even for a null pointer, and
    // calls back into the worker at that moment; a lock held while dropping tasks would deadlock
    // here.
    Queue([frame = std::shared_ptr<void>(nullptr, [this](void*) { Queue('a'); })] {});
    release.set_value();
    stopper->Wait();

    worker->Init();
    Queue('b')->Wait();
    EXPECT_EQ(ran, "*b");
}

}  // namespace
