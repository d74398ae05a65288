#pragma once

#include <cstdint>

#include <ZqThread.h>
#include <semaphore.h>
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

    android::sp<android::Looper> CurrentLooper() EXCLUDES(mLock);
    void RefuseRequests() EXCLUDES(mLock);

    Kiv::Mutex mLock;
    std::condition_variable mCond;
    // The new thread has tried to prepare its looper.
    bool mPrepared GUARDED_BY(mLock) = false;
    android::sp<Thread> mThread GUARDED_BY(mLock);
    android::sp<android::Looper> mLooper GUARDED_BY(mLock);
};

}  // namespace VmKiv
