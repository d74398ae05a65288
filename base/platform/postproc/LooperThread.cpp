#include "base/platform/postproc/LooperThread.h"

#include <cerrno>
#include <new>
#include <utility>

#include <sched.h>
#include <unistd.h>

#include "Log.h"

namespace VmKiv {

namespace {

constexpr auto kLogTag = LogTag::kPostProcMgr;
constexpr int kAllowedCpus = 8;
constexpr int kNoTimeout = -1;

void RestrictToAllowedCpus(pid_t thread)
{
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    for (int cpu = 0; cpu < kAllowedCpus; ++cpu) {
        CPU_SET(cpu, &cpus);
    }
    sched_setaffinity(thread, sizeof(cpus), &cpus);
}

}  // namespace

CLooperThread::RequestBase::RequestBase(PostProcMgr& owner) : mOwner(&owner)
{
    if (sem_init(&mSemaphore, 0, 0) == -1) {
        KIV_LOGF("%s status == -1", KIV_FUNC);
    }
}

CLooperThread::RequestBase::~RequestBase()
{
    sem_destroy(&mSemaphore);
}

void CLooperThread::RequestBase::WaitUntilHandled()
{
    while (sem_wait(&mSemaphore) != 0 && errno == EINTR) {
    }
}

CLooperThread::Thread::Thread(CLooperThread& parent) : zq::os::Thread(/*canCallJava=*/false), mParent(&parent)
{}

android::status_t CLooperThread::Thread::readyToRun()
{
    const Kiv::MutexLock lock(mParent->mLock);
    mParent->mLooper = android::Looper::prepare(0);
    mParent->mThreadId = gettid();
    mParent->mCond.notify_one();
    return mParent->mLooper != nullptr ? android::OK : android::NO_MEMORY;
}

bool CLooperThread::Thread::threadLoop()
{
    const auto looper = android::Looper::getForThread();
    if (looper == nullptr) {
        KIV_LOGF("%s(%d): %p. ", KIV_FUNC, __LINE__, this);
        return false;
    }
    do {
        KIV_LOGD("loop start %s", KIV_FUNC);
        int events = 0;
        const int result = looper->pollOnce(kNoTimeout, nullptr, &events, nullptr);
        KIV_LOGD("loop end %s", KIV_FUNC);
        if (result == android::Looper::POLL_ERROR) {
            mParent->RefuseRequests();
            KIV_LOGE("failed to poll. ");
            break;
        }
        if ((events & android::Looper::EVENT_HANGUP) != 0) {
            mParent->RefuseRequests();
            KIV_LOGE("failed to poll.");
            break;
        }
    } while (!exitPending());
    return false;
}

CLooperThread::~CLooperThread()
{
    stop();
}

bool CLooperThread::start(const char* name, int32_t priority)
{
    KIV_LOGD("enter %s", KIV_FUNC);
    Kiv::MutexLock lock(mLock);
    if (mThread != nullptr || mLooper != nullptr) {
        KIV_LOGF("%s(%d): %p is running threadName(%s)", KIV_FUNC, __LINE__, this, name);
        return false;
    }

    const android::sp<Thread> thread = new (std::nothrow) Thread(*this);
    if (thread == nullptr) {
        KIV_LOGE("failed to create thread(%s)! ", name);
        return false;
    }
    mThreadId = 0;
    if (thread->run(name, priority, 0) != android::OK) {
        KIV_LOGE("failed to create looper for thread(%s)! ", name);
        return false;
    }
    mCond.wait(lock.Native(), [this]() KIV_REQUIRES(mLock) { return mThreadId != 0; });

    mThread = thread;
    // A thread without a looper has ended, and its id may already be another's.
    if (mLooper == nullptr) {
        return false;
    }
    RestrictToAllowedCpus(mThreadId);
    return true;
}

void CLooperThread::stop()
{
    KIV_LOGD("enter %s", KIV_FUNC);
    android::sp<Thread> thread;
    android::sp<android::Looper> looper;
    {
        const Kiv::MutexLock lock(mLock);
        std::swap(thread, mThread);
        std::swap(looper, mLooper);
    }
    if (thread == nullptr) {
        return;
    }
    thread->requestExit();
    if (looper != nullptr) {
        looper->wake();
    }
    thread->join();
}

bool CLooperThread::queueRequest(const android::sp<android::MessageHandler>& spReq, int64_t delayNs)
{
    KIV_LOGD("enter %s", KIV_FUNC);
    if (spReq == nullptr) {
        KIV_LOGE("%s(%d): spReq is null", KIV_FUNC, __LINE__);
        return false;
    }
    const auto looper = CurrentLooper();
    if (looper == nullptr) {
        return false;
    }
    looper->sendMessageDelayed(delayNs, spReq, android::Message(0));
    return true;
}

void CLooperThread::cancelRequest(const android::sp<android::MessageHandler>& spReq)
{
    KIV_LOGD("enter %s", KIV_FUNC);
    if (spReq == nullptr) {
        KIV_LOGE("%s(%d): spReq is null", KIV_FUNC, __LINE__);
    } else if (const auto looper = CurrentLooper(); looper != nullptr) {
        looper->removeMessages(spReq);
    }
}

android::sp<android::Looper> CLooperThread::CurrentLooper()
{
    const Kiv::MutexLock lock(mLock);
    return mLooper;
}

// The thread is about to end, and a synchronous sender would wait for it for ever.
void CLooperThread::RefuseRequests()
{
    const Kiv::MutexLock lock(mLock);
    mLooper = nullptr;
}

}  // namespace VmKiv
