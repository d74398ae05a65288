// One data table: a record in memory shared with the framework, and the view through which it is accessed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "Attributes.h"

// Links are byte offsets from the start of the record. Every entry is on some circular list at all times.
struct ZqCamListLink {
    int32_t next;
    int32_t prev;
};

struct ZqCamDataEntry {
    ZqCamListLink link;
    uint32_t id;
    uint32_t size;      // of one element
    uint32_t capacity;  // from 2 up, the word before the data holds the element count
    uint32_t dataOffset;
    uint32_t used;
};
static_assert(sizeof(ZqCamDataEntry) == 28 && offsetof(ZqCamDataEntry, dataOffset) == 20);

// Followed by one entry for each id of a contiguous range, and then by the data area.
struct ZqcamDataTable {
    uint8_t frameworkHead[64];
    uint32_t totalSize;
    uint32_t entryCount;
    ZqCamListLink usedList;
    uint8_t frameworkTail[48];
};
static_assert(sizeof(ZqcamDataTable) == 128 && offsetof(ZqcamDataTable, usedList) == 72);

namespace Kiv::Frameworks {

// Slot order is binding.
class KIV_EXPORT IDataTableDescriptor {
public:
    static constexpr uint32_t kNoEntryId = UINT32_MAX;

    virtual ~IDataTableDescriptor() = default;
    /* 2 */ virtual void Unused2() {}
    /* 3 */ virtual uint32_t FirstEntryId() const = 0;
    /* 4 */ virtual void Unused4() {}
    /* 5 */ virtual void Unused5() {}
    /* 6 */ virtual std::string TagName(uint32_t id) const = 0;
};

struct DataTableHolder {
    void* frameworkWord;
    ZqcamDataTable* table;
};

// Filled by DataTableManager::FindDataTable. Takes no lock, and trusts nothing in the record but its total
// size.
class DataTable {
public:
    ZqcamDataTable* Tbl() const;
    std::string ConverterTagEnum2String(uint32_t id) const;

    // The entry's data, with its element count in `dim`. Null when it does not lie inside the record.
    void* ZqcamDataTableDataRef(ZqcamDataTable* tbl, const ZqCamDataEntry* cur, uint32_t* dim) const;
    ZqCamDataEntry* ZqcamDataTableFindUsedEntryById(ZqcamDataTable* tbl, uint32_t id) const;
    ZqCamDataEntry* ZqcamDataTableFindEntryById(ZqcamDataTable* tbl, uint32_t id) const;
    // Stores `dim` elements and moves the entry to the head of the used list. Answers 0 or -1.
    int ZqcamDataTableSetEntryData(ZqcamDataTable* tbl, ZqCamDataEntry* tgt, const void* buf, uint32_t size,
                                   uint32_t dim);

private:
    friend class DataTableManager;

    bool IsComplete() const { return m_dtDesc != nullptr && m_spDataHolder != nullptr; }
    uint32_t FirstEntryId() const;

    const IDataTableDescriptor* m_dtDesc = nullptr;
    std::shared_ptr<DataTableHolder> m_spDataHolder;
    std::string m_name;
};

}  // namespace Kiv::Frameworks
