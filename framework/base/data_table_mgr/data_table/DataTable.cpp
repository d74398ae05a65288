#include "framework/base/data_table_mgr/data_table/DataTable.h"

#include <TMORPlatformImpl.h>
#include <securec.h>

#include "ByteView.h"
#include "Log.h"

// A table's warnings also go to the reporting component.
#define TABLE_WARNING(format, ...)                                                                           \
    do {                                                                                                     \
        KIV_FILE_LOGW(format __VA_OPT__(, ) __VA_ARGS__);                                                    \
        TMOR_AddData("[WARNING]:", "%s:%d  " format, __FILE_NAME__, __LINE__ __VA_OPT__(, ) __VA_ARGS__);    \
    } while (false)

#define TABLE_RETURN_IF(condition, result)                                                                   \
    do {                                                                                                     \
        if (condition) {                                                                                     \
            TABLE_WARNING("%s is true, return %s!", #condition, #result);                                    \
            return result;                                                                                   \
        }                                                                                                    \
    } while (false)

namespace Kiv::Frameworks {

namespace {

constexpr auto kLogTag = LogTag::kDataTable;

constexpr size_t kUsedList = offsetof(ZqcamDataTable, usedList);
constexpr uint32_t kEntryUsed = 1;

// A record's geometry. Offsets are 64 bits wide, so that no sum of the record's words wraps.
class Record {
public:
    explicit Record(ZqcamDataTable* table) : m_bytes(table, table->totalSize), m_entryCount(table->entryCount)
    {}

    ZqCamDataEntry* Entry(uint32_t index) const
    {
        if (index >= m_entryCount || !EntriesFit()) {
            return nullptr;
        }
        return reinterpret_cast<ZqCamDataEntry*>(m_bytes.data() + sizeof(ZqcamDataTable)) + index;
    }

    size_t OffsetOf(const ZqCamDataEntry* entry) const
    {
        return reinterpret_cast<uintptr_t>(entry) - reinterpret_cast<uintptr_t>(m_bytes.data());
    }

    bool IsEntry(size_t offset) const
    {
        return EntriesFit() && offset >= sizeof(ZqcamDataTable) && offset < DataStart() &&
               (offset - sizeof(ZqcamDataTable)) % sizeof(ZqCamDataEntry) == 0;
    }

    // A null view unless `count` elements, and an array's count word before them, lie inside the data area.
    MutableByteView Value(const ZqCamDataEntry& entry, uint32_t count) const
    {
        const size_t countWord = IsArray(entry) ? sizeof(uint32_t) : 0;
        if (entry.dataOffset < DataStart() + countWord || entry.dataOffset >= m_bytes.size()) {
            return {};
        }
        return m_bytes.Sub(entry.dataOffset, size_t{entry.size} * count);
    }

    uint32_t Count(const ZqCamDataEntry& entry) const
    {
        return IsArray(entry) ? m_bytes.Get(CountWord(entry)) : 1;
    }

    void SetCount(const ZqCamDataEntry& entry, uint32_t count) const
    {
        if (IsArray(entry)) {
            m_bytes.Set(CountWord(entry), count);
        }
    }

    static bool IsArray(const ZqCamDataEntry& entry) { return entry.capacity >= 2; }

    // Moves the entry to the head of the used list, unless a link on the way leads astray.
    bool MoveToUsedList(const ZqCamDataEntry& entry) const
    {
        const auto self = static_cast<int32_t>(OffsetOf(&entry));
        const auto [next, prev] = entry.link;
        if (!IsLink(next) || !IsLink(prev) || !IsLink(m_bytes.Get(Next(kUsedList)))) {
            return false;
        }
        m_bytes.Set(Prev(next), prev);
        m_bytes.Set(Next(prev), next);

        const int32_t first = m_bytes.Get(Next(kUsedList));
        m_bytes.Set(Next(self), first);
        m_bytes.Set(Prev(self), m_bytes.Get(Prev(first)));
        m_bytes.Set(Next(kUsedList), self);
        m_bytes.Set(Prev(first), self);
        return true;
    }

private:
    static Field<uint32_t> CountWord(const ZqCamDataEntry& entry)
    {
        return {entry.dataOffset - sizeof(uint32_t)};
    }
    static Field<int32_t> Next(size_t link) { return {link + offsetof(ZqCamListLink, next)}; }
    static Field<int32_t> Prev(size_t link) { return {link + offsetof(ZqCamListLink, prev)}; }

    size_t DataStart() const
    {
        return sizeof(ZqcamDataTable) + size_t{m_entryCount} * sizeof(ZqCamDataEntry);
    }
    bool EntriesFit() const { return DataStart() <= m_bytes.size(); }

    // A link leads to an entry or to a list head in the header. One that covered the size words would let a
    // write move the record's own bounds, and one across two words could turn the used list's head anywhere.
    bool IsLink(int32_t link) const
    {
        const auto offset = static_cast<size_t>(link);
        const bool beforeSizes = offset <= offsetof(ZqcamDataTable, totalSize) - sizeof(ZqCamListLink);
        const bool afterSizes =
            offset >= kUsedList && offset <= sizeof(ZqcamDataTable) - sizeof(ZqCamListLink);
        return offset % alignof(ZqCamListLink) == 0 && (beforeSizes || afterSizes || IsEntry(offset));
    }

    MutableByteView m_bytes;
    uint32_t m_entryCount;
};

}  // namespace

ZqcamDataTable* DataTable::Tbl() const
{
    TABLE_RETURN_IF(m_spDataHolder == nullptr, nullptr);
    return m_spDataHolder->table;
}

std::string DataTable::ConverterTagEnum2String(uint32_t id) const
{
    TABLE_RETURN_IF(m_dtDesc == nullptr, "");
    return m_dtDesc->TagName(id);
}

uint32_t DataTable::FirstEntryId() const
{
    return m_dtDesc != nullptr ? m_dtDesc->FirstEntryId() : IDataTableDescriptor::kNoEntryId;
}

void* DataTable::ZqcamDataTableDataRef(ZqcamDataTable* tbl, const ZqCamDataEntry* cur, uint32_t* dim) const
{
    TABLE_RETURN_IF(tbl == nullptr, nullptr);
    TABLE_RETURN_IF(cur == nullptr, nullptr);
    TABLE_RETURN_IF(dim == nullptr, nullptr);

    const Record record(tbl);
    const uint32_t count = record.Count(*cur);
    const MutableByteView value = record.Value(*cur, count);
    if (!value || (Record::IsArray(*cur) && count > cur->capacity)) {
        return nullptr;
    }
    *dim = count;
    return value.data();
}

ZqCamDataEntry* DataTable::ZqcamDataTableFindUsedEntryById(ZqcamDataTable* tbl, uint32_t id) const
{
    TABLE_RETURN_IF(tbl == nullptr, nullptr);
    TABLE_RETURN_IF(FirstEntryId() == static_cast<uint32_t>(-1), nullptr);
    ZqCamDataEntry* entry = Record(tbl).Entry(id - FirstEntryId());
    return entry != nullptr && entry->used == kEntryUsed ? entry : nullptr;
}

ZqCamDataEntry* DataTable::ZqcamDataTableFindEntryById(ZqcamDataTable* tbl, uint32_t id) const
{
    TABLE_RETURN_IF(tbl == nullptr, nullptr);
    TABLE_RETURN_IF(FirstEntryId() == static_cast<uint32_t>(-1), nullptr);
    return Record(tbl).Entry(id - FirstEntryId());
}

int DataTable::ZqcamDataTableSetEntryData(ZqcamDataTable* tbl, ZqCamDataEntry* tgt, const void* buf,
                                          uint32_t size, uint32_t dim)
{
    TABLE_RETURN_IF(tbl == nullptr, -1);
    TABLE_RETURN_IF(tgt == nullptr, -1);
    TABLE_RETURN_IF(buf == nullptr, -1);
    TABLE_RETURN_IF(tgt->size != size, -1);

    const Record record(tbl);
    const MutableByteView value = record.Value(*tgt, dim);
    if (!record.IsEntry(record.OffsetOf(tgt)) || dim > tgt->capacity || !value ||
        !record.MoveToUsedList(*tgt)) {
        TABLE_WARNING("set entry data failed");
        return -1;
    }
    tgt->used = kEntryUsed;

    const errno_t rc = memcpy_s(value.data(), value.size(), buf, value.size());
    TABLE_RETURN_IF(rc != EOK, -1);
    record.SetCount(*tgt, dim);
    return 0;
}

}  // namespace Kiv::Frameworks
