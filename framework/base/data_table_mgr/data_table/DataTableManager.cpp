#include "framework/base/data_table_mgr/data_table/DataTableManager.h"

#include "Log.h"

namespace Kiv::Frameworks {

struct DataTableManager::Value {
    bool entryUsed = false;
    const void* data = nullptr;
    uint32_t count = 0;
};

DataTableManager::Value DataTableManager::FindValue(uint32_t id, size_t elementSize, const char* logTag,
                                                    const char* accessor) const
{
    DataTable view;
    if (!FindDataTable(id, view)) {
        return {};
    }
    ZqcamDataTable* table = view.Tbl();
    const ZqCamDataEntry* entry = view.ZqcamDataTableFindUsedEntryById(table, id);
    if (entry == nullptr) {
        return {};
    }

    Value value{.entryUsed = true};
    if (entry->size == elementSize) {
        value.data = view.ZqcamDataTableDataRef(table, entry, &value.count);
    }
    if (value.data == nullptr) {
        const char* kLogTag = logTag;
        KIV_LOG_AT(LogSite::Caller(accessor), ANDROID_LOG_WARN, "get id(0x%x) dim(%u) failed %s.", entry->id,
                   0U, view.ConverterTagEnum2String(entry->id).c_str());
    }
    return value;
}

bool DataTableManager::ReadElement(uint32_t id, MutableByteView element, uint32_t index,
                                   const char* logTag) const
{
    const MutexLock lock(m_mutex);
    const Value value = FindValue(id, element.size(), logTag, "GetData");
    const ByteView elements(value.data, value.count * element.size());
    return element.Put(0, elements.Sub(index * element.size(), element.size()));
}

const void* DataTableManager::FindArray(uint32_t id, size_t elementSize, uint32_t& count,
                                        const char* logTag) const
{
    const MutexLock lock(m_mutex);
    const Value value = FindValue(id, elementSize, logTag, "GetArrayData");
    if (value.entryUsed) {
        count = value.count;
    }
    return value.data;
}

bool DataTableManager::WriteElement(uint32_t id, ByteView element)
{
    KIV_LOG_AS("SetData");
    constexpr auto kLogTag = LogTag::kPostProcMgr;

    const MutexLock lock(m_mutex);
    DataTable view;
    if (!FindDataTable(id, view)) {
        return false;
    }
    if (view.IsComplete()) {
        ZqcamDataTable* table = view.Tbl();
        ZqCamDataEntry* entry = view.ZqcamDataTableFindEntryById(table, id);
        if (view.ZqcamDataTableSetEntryData(table, entry, element.data(), element.size(), 1) == 0) {
            return true;
        }
    }
    KIV_LOGW("set id(0x%x) dim(%u) failed %s.", id, 1U, view.ConverterTagEnum2String(id).c_str());
    return false;
}

}  // namespace Kiv::Frameworks
