/*
 * Wraps std::mutex with the attributes that let Clang's thread safety analysis check locking at
 * compile time.
 */
#pragma once

#include <mutex>

#if __has_attribute(guarded_by)
#define ANDROID_THREAD_ANNOTATION(x) __attribute__((x))
#else
// Without the attribute the macro expands to nothing: locking works the same, just unchecked.
#define ANDROID_THREAD_ANNOTATION(x)
#endif

namespace android {

class ANDROID_THREAD_ANNOTATION(capability("mutex")) Mutex {
public:
    class ANDROID_THREAD_ANNOTATION(scoped_lockable) Autolock {
    public:
        explicit Autolock(Mutex& mutex) ANDROID_THREAD_ANNOTATION(acquire_capability(mutex))
            : m_lock(mutex.m_mutex)
        {}
        ~Autolock() ANDROID_THREAD_ANNOTATION(release_capability()) {}

    private:
        std::lock_guard<std::mutex> m_lock;
    };

private:
    std::mutex m_mutex;
};

}  // namespace android
