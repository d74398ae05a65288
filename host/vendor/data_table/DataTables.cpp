/*
 * Builds data tables as flat byte records and serves them through the framework's
 * DataTableManager. TableBuilder collects values by id, splits them into runs of nearby ids and
 * lays each run out as one record: header, one entry for each id in the range, then the values.
 * Each record is owned by a Table, and a manager holds a list of these. Lookups from the adapter
 * and from the inspecting functions both go through Tables::Find.
 */
#include <algorithm>
#include <string>

#include "host/system/Journal.h"
#include "host/vendor/data_table/TableBuilder.h"

using Kiv::ByteView;
using Kiv::Field;
using Kiv::MutableByteView;
using Kiv::Frameworks::DataTableManager;

namespace {

constexpr uint32_t kLargestIdGap = 16;
// Links within a record are byte offsets from its start, so these two offsets serve as the heads
// of the lists.
constexpr int32_t kUsedList = offsetof(ZqcamDataTable, usedList);
constexpr int32_t kFreeList = offsetof(ZqcamDataTable, frameworkTail);

// The entries follow the header directly, and At(n) locates the entry of the id n above the first.
constexpr Field<ZqCamDataEntry> kEntries{sizeof(ZqcamDataTable)};

// One record, in an allocation of exactly its size.
class Table final : public Kiv::Frameworks::IDataTableDescriptor {
public:
    // The order of the members matters: holder points into the record's own copy of the bytes, and
    // m_idCount is read through holder. Resizing record later would leave holder.table dangling.
    Table(uint32_t firstId, const std::vector<uint8_t>& bytes)
        : record(bytes), holder{nullptr, reinterpret_cast<ZqcamDataTable*>(record.data())},
          m_firstId(firstId), m_idCount(holder.table->entryCount)
    {}

    uint32_t FirstEntryId() const override { return m_firstId; }
    std::string TagName(uint32_t id) const override { return "tag" + std::to_string(id); }
    // The unsigned subtraction also rejects ids below the first. With a first id of 100 and 5 ids,
    // 104 gives 4 and is covered, while 99 wraps round to 4294967295 and is not.
    bool Covers(uint32_t id) const { return id - m_firstId < m_idCount; }

    ZqCamDataEntry EntryOf(uint32_t id) const
    {
        return ByteView(record.data(), record.size()).Get(kEntries.At(id - m_firstId));
    }

    std::vector<uint8_t> record;
    Kiv::Frameworks::DataTableHolder holder;

private:
    uint32_t m_firstId;
    uint32_t m_idCount;
};

// Adds the entry at the tail of a circular list. An empty list's head links to itself, so last is
// then the head, and the same four writes make the entry both its next and its prev. The entry's
// own offset is used as that of its link.
void Append(MutableByteView record, int32_t list, int32_t entry)
{
    const auto next = [](int32_t link) { return Field<int32_t>{link + offsetof(ZqCamListLink, next)}; };
    const auto prev = [](int32_t link) { return Field<int32_t>{link + offsetof(ZqCamListLink, prev)}; };
    const int32_t last = record.Get(prev(list));
    record.Set(next(entry), list);
    record.Set(prev(entry), last);
    record.Set(next(last), entry);
    record.Set(prev(list), entry);
}

}  // namespace

// Being nested in the manager, this struct can reach its private m_tables, which lets the free
// functions below search a manager through Find.
struct DataTableManager::Tables {
    static std::shared_ptr<Table> Find(const DataTableManager& manager, uint32_t id)
    {
        const auto& all = manager.m_tables->all;
        const auto found =
            std::find_if(all.begin(), all.end(), [id](const auto& table) { return table->Covers(id); });
        return found != all.end() ? *found : nullptr;
    }

    std::vector<std::shared_ptr<Table>> all;
};

DataTableManager::DataTableManager(std::shared_ptr<Tables> tables) : m_tables(std::move(tables)) {}

bool DataTableManager::FindDataTable(uint32_t id, DataTable& view) const
{
    const auto table = Tables::Find(*this, id);
    if (table == nullptr) {
        return false;
    }
    view.m_dtDesc = table.get();
    // The pointer to the holder shares ownership of the whole Table, so the record and the
    // descriptor set above live as long as the view keeps it, even if the manager goes first.
    view.m_spDataHolder = {table, &table->holder};
    return true;
}

// Nothing here reads another camera's capabilities or a cloned request, so these two calls are only noted.

void DataTableManager::AddCap(int32_t cameraId, std::shared_ptr<DataTableManager> capability)
{
    Host::Journal::Note("DataTable.AddCap(%p, %d, %p)", static_cast<void*>(this), cameraId,
                        static_cast<void*>(capability.get()));
}

void DataTableManager::Clone(std::shared_ptr<DataTableManager> source)
{
    Host::Journal::Note("DataTable.Clone(%p, %p)", static_cast<void*>(this),
                        static_cast<void*>(source.get()));
}

namespace Host {

TableBuilder& TableBuilder::Add(uint32_t id, size_t elementSize, size_t capacity, ByteView value)
{
    // An empty array still needs a count word, which starts at a capacity of 2.
    m_entries[id] = {static_cast<uint32_t>(elementSize),
                     static_cast<uint32_t>(value.size() == 0 ? 2 : capacity),
                     std::vector<uint8_t>(value.data(), value.data() + value.size())};
    return *this;
}

TableBuilder& TableBuilder::SetText(uint32_t id, std::string_view text)
{
    std::vector<char> bytes(text.begin(), text.end());
    bytes.push_back('\0');
    return SetArray(id, bytes);
}

// Lays out the entries from first up to end, which must not be empty. Ids in the range that were
// not added get an unused entry without data.
std::vector<uint8_t> TableBuilder::BuildRecord(Entries::const_iterator first, Entries::const_iterator end)
{
    const uint32_t firstId = first->first;
    const uint32_t idCount = std::prev(end)->first - firstId + 1;
    std::vector<uint8_t> bytes(kEntries.At(idCount).offset);
    // The view is made anew for each use because resizing bytes can move them.
    const auto view = [&bytes] { return MutableByteView(bytes.data(), bytes.size()); };
    view().Set(Field<ZqCamListLink>{kUsedList}, {kUsedList, kUsedList});
    view().Set(Field<ZqCamListLink>{kFreeList}, {kFreeList, kFreeList});

    for (uint32_t index = 0; index < idCount; ++index) {
        ZqCamDataEntry entry{.id = firstId + index};
        // Both sequences ascend, so one step through the map suffices. first reaches end only at
        // the last index, after which it is not read again.
        if (first->first == entry.id) {
            const Entry& source = (first++)->second;
            const size_t countWord = bytes.size();
            entry.size = source.elementSize;
            entry.capacity = source.capacity;
            // With a capacity of 2 or more, a count word precedes the data and dataOffset points
            // behind it. Three uint32_t values from SetArray have a capacity of 4, so they take 4
            // + 16 bytes and the count word holds 12 / 4 = 3.
            entry.dataOffset = countWord + (source.capacity >= 2 ? sizeof(uint32_t) : 0);
            entry.used = source.value.has_value();
            bytes.resize(entry.dataOffset + size_t{entry.size} * entry.capacity);
            // A reserved entry gets its space too, but its count stays 0 and it joins the free
            // list.
            if (source.value) {
                if (source.capacity >= 2) {
                    view().Set(Field<uint32_t>{countWord}, source.value->size() / entry.size);
                }
                view().Put(entry.dataOffset, {source.value->data(), source.value->size()});
            }
        }
        view().Set(kEntries.At(index), entry);
        // Linking has to follow the write of the whole entry, which would otherwise overwrite the
        // links.
        Append(view(), entry.used != 0 ? kUsedList : kFreeList,
               static_cast<int32_t>(kEntries.At(index).offset));
    }
    // The total is known only now that all values have been appended.
    view().Set(Field<uint32_t>{offsetof(ZqcamDataTable, totalSize)}, bytes.size());
    view().Set(Field<uint32_t>{offsetof(ZqcamDataTable, entryCount)}, idCount);
    return bytes;
}

Kiv::DataTablePtr TableBuilder::Build() const
{
    auto tables = std::make_shared<DataTableManager::Tables>();
    for (auto first = m_entries.begin(); first != m_entries.end();) {
        auto end = std::next(first);
        // The gap is measured between neighbours, so a run can grow far longer than 16. Ids 10,
        // 20, 36 and 60 give one record for 10 to 36, with 27 entries, and another for 60.
        while (end != m_entries.end() && end->first - std::prev(end)->first <= kLargestIdGap) {
            ++end;
        }
        tables->all.push_back(std::make_shared<Table>(first->first, BuildRecord(first, end)));
        first = end;
    }
    return std::make_shared<DataTableManager>(tables);
}

Kiv::DataTablePtr TableFromRecord(uint32_t firstId, std::vector<uint8_t> record)
{
    auto tables = std::make_shared<DataTableManager::Tables>();
    tables->all.push_back(std::make_shared<Table>(firstId, record));
    return std::make_shared<DataTableManager>(tables);
}

// The span points into the table's own record, so writes through it change what later readers see,
// and it is valid only as long as that record lives.
std::span<uint8_t> TableRecord(const Kiv::DataTablePtr& table, uint32_t id)
{
    const auto found = DataTableManager::Tables::Find(*table, id);
    return found != nullptr ? std::span<uint8_t>(found->record.data(), found->record.size())
                            : std::span<uint8_t>();
}

ByteView TableBytes(const Kiv::DataTablePtr& table, uint32_t id)
{
    const auto found = DataTableManager::Tables::Find(*table, id);
    if (found == nullptr || found->EntryOf(id).used == 0) {
        return {};
    }
    const ZqCamDataEntry entry = found->EntryOf(id);
    const ByteView record(found->record.data(), found->record.size());
    // Mirrors BuildRecord: an array's length is in the word before its data, and a capacity of 1
    // means a single element without that word.
    const size_t count = entry.capacity >= 2 ? record.Get<uint32_t>(entry.dataOffset - sizeof(uint32_t)) : 1;
    return record.Sub(entry.dataOffset, count * entry.size);
}

}  // namespace Host
