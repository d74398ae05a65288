#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <thread>

#include <sys/types.h>
#include <utils/Errors.h>
#include <utils/RefBase.h>

namespace android {

// Runs readyToRun, then threadLoop for as long as it answers true. Whoever runs this stand-in joins it.
class Thread : public virtual RefBase {
public:
    explicit Thread(bool canCallJava);

    virtual status_t run(const char* name, int32_t priority, size_t stackSize);
    virtual void requestExit();
    virtual status_t readyToRun();

    status_t join();

protected:
    bool exitPending() const;

private:
    virtual bool threadLoop() = 0;

    std::thread m_thread;
    std::atomic<bool> m_exitPending{false};
};

}  // namespace android
