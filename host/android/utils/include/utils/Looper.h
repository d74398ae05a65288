// A thread's queue of timed messages. This stand-in watches no descriptors.
#pragma once

#include <cstdint>

#include <utils/RefBase.h>

using nsecs_t = int64_t;

namespace android {

struct Message {
    explicit Message(int code) : what(code) {}
    int what;
};

class MessageHandler : public virtual RefBase {
public:
    virtual void handleMessage(const Message& message) = 0;
};

class Looper : public RefBase {
public:
    enum { POLL_WAKE = -1, POLL_CALLBACK = -2, POLL_ERROR = -4 };
    enum { EVENT_HANGUP = 1 << 3 };

    static sp<Looper> prepare(int options);
    static sp<Looper> getForThread();

    // Waits for a wake-up or runs one message. This stand-in never times out.
    int pollOnce(int timeoutMs, int* fd, int* events, void** data);
    void wake();

    void sendMessageDelayed(nsecs_t delay, const sp<MessageHandler>& handler, const Message& message);
    void removeMessages(const sp<MessageHandler>& handler);

private:
    Looper();
    ~Looper() override;
};

}  // namespace android
