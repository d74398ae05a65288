/*
 * Stores values of five types by id under one mutex. The setters go through Put, which replaces
 * the value whatever its type was, and the getters look a value up by id and type together. A
 * missing value or one of another type leaves the caller's variable as it was.
 */
#pragma once

#include <mutex>
#include <optional>
#include <variant>
#include <vector>

#include "framework/DatabaseProxy.h"

namespace Host::Core {

class Database final : public VmKiv::IDatabaseProxy {
public:
    using SizeMap = std::map<uint32_t, SizeItem>;
    using Value = std::variant<int32_t, uint8_t, std::string, SizeMap, std::vector<uint8_t>>;

    void Put(uint32_t id, Value value)
    {
        const std::lock_guard lock(m_mutex);
        m_values[id] = std::move(value);
    }

    template <typename T>
    std::optional<T> Find(uint32_t id)
    {
        const std::lock_guard lock(m_mutex);
        const T* value = Lookup<T>(id);
        // Copied while the lock is held, because another thread's Put may replace the value right
        // after.
        return value != nullptr ? std::optional(*value) : std::nullopt;
    }

    void SetInt32(uint32_t id, int32_t value) override { Put(id, value); }
    void SetString(uint32_t id, const std::string& value) override { Put(id, value); }
    void SetByte(uint32_t id, uint8_t value) override { Put(id, value); }
    // After SetInt32(7, 1), GetByte(7, v) finds no uint8_t and leaves v unchanged.
    void GetByte(uint32_t id, uint8_t& value) override { value = Find<uint8_t>(id).value_or(value); }
    void GetInt32(uint32_t id, int32_t& value) override { value = Find<int32_t>(id).value_or(value); }
    void GetSizeMap(uint32_t id, SizeMap& sizes) override { sizes = Find<SizeMap>(id).value_or(sizes); }

    void GetByteArray(uint32_t id, uint32_t& count, uint8_t*& data) override
    {
        const std::lock_guard lock(m_mutex);
        if (auto* bytes = Lookup<std::vector<uint8_t>>(id)) {
            count = bytes->size();
            // Points into the stored vector, with no copy. The pointer holds until the next Put
            // for this id; a Put for another id doesn't disturb it, as map nodes stay in place.
            data = bytes->data();
        }
    }

private:
    template <typename T>
    T* Lookup(uint32_t id)
    {
        const auto found = m_values.find(id);
        return found != m_values.end() ? std::get_if<T>(&found->second) : nullptr;
    }

    std::mutex m_mutex;
    std::map<uint32_t, Value> m_values;
};

}  // namespace Host::Core
