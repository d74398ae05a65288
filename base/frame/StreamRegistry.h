#pragma once

#include <cinttypes>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>

#include "Log.h"
#include "framework/Routing.h"

namespace ZqCamera {

// A routing proxy's functions by stream type and stream id. It logs as its proxy, which also does the
// locking.
template <typename Function, const char* const& kLogTag>
class StreamRegistry {
public:
    using Streams = std::unordered_map<uint64_t, Function>;

    int Add(VmKiv::KIVStreamType type, uint64_t streamId, Function function,
            Kiv::LogSite site = Kiv::LogSite::Caller())
    {
        if (!m_types[type].try_emplace(streamId, std::move(function)).second) {
            KIV_LOG_AT(site, ANDROID_LOG_ERROR, "type %d streamId %#" PRIx64 " is registered", type,
                       streamId);
            return -1;
        }
        KIV_LOG_AT(site, ANDROID_LOG_DEBUG, "type %d streamId %#" PRIx64 " registered", type, streamId);
        return 0;
    }

    void Remove(VmKiv::KIVStreamType type, uint64_t streamId, Kiv::LogSite site = Kiv::LogSite::Caller())
    {
        const auto streams = m_types.find(type);
        if (streams == m_types.end() || streams->second.erase(streamId) == 0) {
            KIV_LOG_AT(site, ANDROID_LOG_ERROR, "can't find type %d streamId %#" PRIx64, type, streamId);
            return;
        }
        KIV_LOG_AT(site, ANDROID_LOG_DEBUG, "type %d streamId %#" PRIx64 " erased", type, streamId);
    }

    // Null for a type that was never registered, and empty for one whose functions were all removed.
    const Streams* Find(uint32_t type) const
    {
        const auto streams = m_types.find(type);
        return streams != m_types.end() ? &streams->second : nullptr;
    }

private:
    std::map<uint32_t, Streams> m_types;
};

}  // namespace ZqCamera
