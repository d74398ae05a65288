#pragma once

#include <atomic>
#include <new>

#include <utils/Mutex.h>

#include "Log.h"

namespace zq {

// The process's one TYPE. It is built on first use, shown to other threads only when whole, and never
// destroyed.
template <typename TYPE>
class Single {
public:
    template <typename... Args>
    static TYPE& GetInstance(Args... args)
    {
        if (TYPE* instance = s_instance.load(std::memory_order_acquire); instance != nullptr) {
            return *instance;
        }
        const android::Mutex::Autolock lock(s_mutex);
        TYPE* instance = s_instance.load(std::memory_order_relaxed);
        if (instance == nullptr) {
            instance = new (std::nothrow) TYPE(args...);
            if (instance == nullptr) {
                __android_log_assert("instance == nullptr", LogTag::kProxy,
                                     "%s<%d>: %s:%d Failed to allocate new memory for instance! %s", KIV_FUNC,
                                     __LINE__, __FILE_NAME__, __LINE__, __PRETTY_FUNCTION__);
            }
            s_instance.store(instance, std::memory_order_release);
        }
        return *instance;
    }

private:
    static inline std::atomic<TYPE*> s_instance{nullptr};
    static inline android::Mutex s_mutex;
};

}  // namespace zq
