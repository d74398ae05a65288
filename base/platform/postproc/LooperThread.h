#pragma once

#include <cstdint>

#include <ZqThread.h>
#include <semaphore.h>
#include <sys/types.h>
#include <utils/Looper.h>

#include "Mutex.h"

namespace VmKiv {

class PostProcMgr;

// A thread that runs requests one at a time, each when its delay is over.
class CLooperThread {
public:
    class RequestBase : public android::MessageHandler {
    public:
        explicit RequestBase(PostProcMgr& owner);
        ~RequestBase() override;

        void WaitUntilHandled();

    protected:
        // Posted at the end of each run.
        sem_t mSemaphore{};
        PostProcMgr* const mOwner;
    };

    ~CLooperThread();

    bool start(const char* name, int32_t priority);
    // Drops the requests that are not yet due.
    void stop();

    // False when the request will never run.
    bool queueRequest(const android::sp<android::MessageHandler>& spReq, int64_t delayNs);
    // Leaves a run in progress alone.
    void cancelRequest(const android::sp<android::MessageHandler>& spReq);

private:
    class Thread : public zq::os::Thread {
    public:
        explicit Thread(CLooperThread& parent);

    private:
        android::status_t readyToRun() override;
        bool threadLoop() override;

        CLooperThread* const mParent;
    };

    android::sp<android::Looper> CurrentLooper() KIV_EXCLUDES(mLock);
    void RefuseRequests() KIV_EXCLUDES(mLock);

    Kiv::Mutex mLock;
    std::condition_variable mCond;
    // Set once the new thread has tried to prepare its looper. Android's headers declare Thread::getTid only
    // for Android itself, so the thread tells its own.
    pid_t mThreadId KIV_GUARDED_BY(mLock) = 0;
    android::sp<Thread> mThread KIV_GUARDED_BY(mLock);
    android::sp<android::Looper> mLooper KIV_GUARDED_BY(mLock);
};

}  // namespace VmKiv
