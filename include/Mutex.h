// The standard locks, annotated so that clang checks who may touch what.
#pragma once

#include <condition_variable>
#include <mutex>
#include <shared_mutex>

#if __has_attribute(guarded_by)
#define KIV_THREAD_ANNOTATION(x) __attribute__((x))
#else
#define KIV_THREAD_ANNOTATION(x)
#endif

#define KIV_GUARDED_BY(x) KIV_THREAD_ANNOTATION(guarded_by(x))
#define KIV_REQUIRES(...) KIV_THREAD_ANNOTATION(requires_capability(__VA_ARGS__))
#define KIV_EXCLUDES(...) KIV_THREAD_ANNOTATION(locks_excluded(__VA_ARGS__))

namespace Kiv {

class KIV_THREAD_ANNOTATION(capability("mutex")) Mutex {
private:
    friend class MutexLock;
    std::mutex m_mutex;
};

class KIV_THREAD_ANNOTATION(scoped_lockable) MutexLock {
public:
    explicit MutexLock(Mutex& mutex) KIV_THREAD_ANNOTATION(acquire_capability(mutex)) : m_lock(mutex.m_mutex)
    {}
    ~MutexLock() KIV_THREAD_ANNOTATION(release_capability()) {}

    // For waiting on a std::condition_variable. Mark the predicate KIV_REQUIRES(the mutex).
    std::unique_lock<std::mutex>& Native() { return m_lock; }

private:
    std::unique_lock<std::mutex> m_lock;
};

class KIV_THREAD_ANNOTATION(capability("mutex")) SharedMutex {
private:
    friend class ReaderLock;
    friend class WriterLock;
    std::shared_mutex m_mutex;
};

class KIV_THREAD_ANNOTATION(scoped_lockable) ReaderLock {
public:
    explicit ReaderLock(SharedMutex& mutex) KIV_THREAD_ANNOTATION(acquire_shared_capability(mutex))
        : m_lock(mutex.m_mutex)
    {}
    ~ReaderLock() KIV_THREAD_ANNOTATION(release_capability()) {}

private:
    std::shared_lock<std::shared_mutex> m_lock;
};

class KIV_THREAD_ANNOTATION(scoped_lockable) WriterLock {
public:
    explicit WriterLock(SharedMutex& mutex) KIV_THREAD_ANNOTATION(acquire_capability(mutex))
        : m_lock(mutex.m_mutex)
    {}
    ~WriterLock() KIV_THREAD_ANNOTATION(release_capability()) {}

private:
    std::unique_lock<std::shared_mutex> m_lock;
};

}  // namespace Kiv
