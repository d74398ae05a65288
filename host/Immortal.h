#pragma once

namespace Host {

// The one T of a stand-in. It is never destroyed, because the adapter still calls its neighbours while the
// process exits.
template <typename T>
T& Immortal()
{
    static T* const instance = new T;
    return *instance;
}

}  // namespace Host
