/*
 * Runs readyToRun and then threadLoop on one std::thread, until the loop answers false or an exit
 * is requested.
 */
#include <string>

#include <pthread.h>
#include <unistd.h>
#include <utils/Thread.h>

namespace android {

namespace {
// Linux allows 16 bytes with the terminator, and pthread_setname_np fails on a longer name instead
// of cutting it.
constexpr size_t kLongestThreadName = 15;
}

Thread::Thread(bool) {}

status_t Thread::run(const char* name, int32_t, size_t)
{
    if (m_thread.joinable()) {
        return INVALID_OPERATION;
    }
    m_thread = std::thread([this, shortName = std::string(name).substr(0, kLongestThreadName)] {
        pthread_setname_np(pthread_self(), shortName.c_str());
        bool goOn = readyToRun() == OK;
        // The flag is read between passes, so requestExit doesn't interrupt one.
        while (goOn && !exitPending()) {
            goOn = threadLoop();
        }
    });
    return OK;
}

void Thread::requestExit()
{
    m_exitPending = true;
}

status_t Thread::readyToRun()
{
    return OK;
}

status_t Thread::join()
{
    if (m_thread.joinable()) {
        m_thread.join();
    }
    return OK;
}

bool Thread::exitPending() const
{
    return m_exitPending;
}

}  // namespace android
