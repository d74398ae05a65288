#include "host/android/power/WakeLocks.h"

#include <mutex>
#include <set>
#include <string>

#include <hardware_legacy/power.h>

#include "host/Immortal.h"
#include "host/system/Journal.h"

namespace {

struct Locks {
    std::mutex mutex;
    std::set<std::string> held;
};

}  // namespace

int acquire_wake_lock(int kind, const char* name)
{
    Host::Journal::Note("WakeLock.Acquire(%s)", name);
    if (kind != PARTIAL_WAKE_LOCK) {
        return -1;
    }
    auto& locks = Host::Immortal<Locks>();
    const std::lock_guard lock(locks.mutex);
    locks.held.insert(name);
    return 0;
}

int release_wake_lock(const char* name)
{
    Host::Journal::Note("WakeLock.Release(%s)", name);
    auto& locks = Host::Immortal<Locks>();
    const std::lock_guard lock(locks.mutex);
    return locks.held.erase(name) != 0 ? 0 : -1;
}

bool Host::WakeLocks::IsHeld(const char* name)
{
    auto& locks = Immortal<Locks>();
    const std::lock_guard lock(locks.mutex);
    return locks.held.contains(name);
}
