#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

namespace Host {

// Numbered records that are written whole, as a partition keeps them. An absent record is an empty one.
class RecordStore {
public:
    std::vector<uint8_t> Get(int key)
    {
        const std::lock_guard lock(m_mutex);
        return m_records[key];
    }

    void Set(int key, std::vector<uint8_t> bytes)
    {
        const std::lock_guard lock(m_mutex);
        m_records[key] = std::move(bytes);
    }

    int Read(int key, uint32_t size, void* buffer)
    {
        const auto bytes = Get(key);
        if (size > bytes.size()) {
            return -1;
        }
        std::copy_n(bytes.begin(), size, static_cast<uint8_t*>(buffer));
        return 0;
    }

    int Write(int key, uint32_t size, const void* buffer)
    {
        const auto* bytes = static_cast<const uint8_t*>(buffer);
        Set(key, {bytes, bytes + size});
        return 0;
    }

private:
    std::mutex m_mutex;
    std::map<int, std::vector<uint8_t>> m_records;
};

}  // namespace Host
