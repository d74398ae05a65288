// The tables of one camera or request. The class belongs to the maker's data-table manager library; its typed
// accessors are compiled into the adapter.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

#include "Attributes.h"
#include "ByteView.h"
#include "LogTags.h"
#include "Mutex.h"
#include "framework/base/data_table_mgr/data_table/DataTable.h"

namespace Kiv::Frameworks {

class DataTableManager {
public:
    // Defined by the manager library.
    struct Tables;
    KIV_EXPORT explicit DataTableManager(std::shared_ptr<Tables> tables);
    // Expects the caller to hold the mutex.
    KIV_EXPORT bool FindDataTable(uint32_t id, DataTable& view) const;
    KIV_EXPORT void AddCap(int32_t cameraId, std::shared_ptr<DataTableManager> capability);
    KIV_EXPORT void Clone(std::shared_ptr<DataTableManager> source);

    // Copies one element out. `value` is left alone on failure.
    template <typename T>
    bool GetData(uint32_t id, T& value, uint32_t index = 0) const
    {
        constexpr auto tag = std::is_same_v<T, int32_t> ? LogTag::kCaptureNumCalc : LogTag::kPostProc;
        return ReadElement(id, MutableByteView::Of(value), index, tag);
    }

    // Points into the table, so it is good only until the entry is written again.
    template <typename T>
    const T* GetArrayData(uint32_t id, uint32_t& count) const
    {
        return static_cast<const T*>(FindArray(id, sizeof(T), count, ArrayLogTag<T>()));
    }

    template <typename T>
    bool SetData(uint32_t id, const T& value)
    {
        static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, uint32_t>);
        return WriteElement(id, ByteView::Of(value));
    }

    // GetData with a default.
    template <typename T>
    T GetOr(uint32_t id, T fallback, uint32_t index = 0) const
    {
        GetData(id, fallback, index);
        return fallback;
    }

    // GetArrayData as a bounded view, which is null when the id holds nothing.
    template <typename T>
    PackedArray<T> GetArray(uint32_t id) const
    {
        uint32_t count = 0;
        const void* first = FindArray(id, sizeof(T), count, ArrayLogTag<T>());
        return {first, count};
    }

private:
    // The tag goes with the element type, whoever calls.
    template <typename T>
    static constexpr const char* ArrayLogTag()
    {
        if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, uint32_t>) {
            return LogTag::kCaptureNumCalc;
        } else if constexpr (std::is_same_v<T, uint8_t>) {
            return LogTag::kProxy;
        } else {
            return std::is_class_v<T> ? LogTag::kPostProc : LogTag::kNone;
        }
    }

    struct Value;
    Value FindValue(uint32_t id, size_t elementSize, const char* logTag, const char* accessor) const
        KIV_REQUIRES(m_mutex);
    bool ReadElement(uint32_t id, MutableByteView element, uint32_t index, const char* logTag) const;
    const void* FindArray(uint32_t id, size_t elementSize, uint32_t& count, const char* logTag) const;
    bool WriteElement(uint32_t id, ByteView element);

    mutable Mutex m_mutex;
    std::shared_ptr<Tables> m_tables;
};

}  // namespace Kiv::Frameworks

namespace Kiv {
using DataTablePtr = std::shared_ptr<Frameworks::DataTableManager>;
}
