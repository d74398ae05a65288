// Makes and inspects data tables from the side of the HAL and the framework.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "framework/base/data_table_mgr/data_table/DataTableManager.h"

namespace Host {

// Ids that lie close together share one record, as the framework's id ranges do.
class TableBuilder {
public:
    template <typename T>
    TableBuilder& Set(uint32_t id, const T& value)
    {
        return Add(id, sizeof(T), 1, Kiv::ByteView::Of(value));
    }

    template <typename T>
    TableBuilder& SetArray(uint32_t id, const std::vector<T>& values)
    {
        return Add(id, sizeof(T), values.size() + 1, {values.data(), values.size() * sizeof(T)});
    }

    // An array of single bytes that holds these records.
    template <typename T>
    TableBuilder& SetBytes(uint32_t id, const std::vector<T>& records)
    {
        const size_t size = records.size() * sizeof(T);
        return Add(id, 1, size + 1, {records.data(), size});
    }

    // Bytes, with the terminating NUL.
    TableBuilder& SetText(uint32_t id, std::string_view text);

    // An unused entry that the adapter can write.
    template <typename T>
    TableBuilder& Reserve(uint32_t id, uint32_t capacity = 1)
    {
        m_entries[id] = {sizeof(T), capacity, std::nullopt};
        return *this;
    }

    Kiv::DataTablePtr Build() const;

private:
    struct Entry {
        uint32_t elementSize;
        uint32_t capacity;
        std::optional<std::vector<uint8_t>> value;
    };
    using Entries = std::map<uint32_t, Entry>;

    TableBuilder& Add(uint32_t id, size_t elementSize, size_t capacity, Kiv::ByteView value);
    static std::vector<uint8_t> BuildRecord(Entries::const_iterator first, Entries::const_iterator end);

    Entries m_entries;
};

// A manager of one record with these bytes, whatever they are. They hold at least the header.
Kiv::DataTablePtr TableFromRecord(uint32_t firstId, std::vector<uint8_t> record);

// The record that covers the id. Like the readers below, for a table that nobody is writing.
std::span<uint8_t> TableRecord(const Kiv::DataTablePtr& table, uint32_t id);

// The value of a used entry, or a null view.
Kiv::ByteView TableBytes(const Kiv::DataTablePtr& table, uint32_t id);

template <typename T>
std::optional<T> TableValue(const Kiv::DataTablePtr& table, uint32_t id)
{
    const Kiv::ByteView bytes = TableBytes(table, id);
    return bytes.Holds(0, sizeof(T)) ? std::optional(bytes.Get<T>(0)) : std::nullopt;
}

}  // namespace Host
