// The input is a data table's record. Its total size is the one word that the library trusts, so that is put
// right. Every entry is then read as each type, and written.
#include "host/vendor/data_table/TableBuilder.h"
#include "tests/fuzz/Fuzzer.h"

namespace {

using Kiv::ByteView;
using Kiv::Field;

constexpr uint32_t kFirstId = 0xC0020000;
// Enough for entries whose offsets take more than one byte.
constexpr uint32_t kIdCount = 32;

constexpr Field<uint32_t> kTotalSize{offsetof(ZqcamDataTable, totalSize)};
constexpr Field<uint32_t> kEntryCount{offsetof(ZqcamDataTable, entryCount)};
constexpr Field<ZqCamDataEntry> kEntries{sizeof(ZqcamDataTable)};

// Checks that the array lies inside the record and that GetData agrees with it. For 10, 20, 30 the
// count is 3, so index 3 must be refused and index 2 must give 30. With a count of 0, even index 0
// must be refused.
template <typename T>
bool Read(const Kiv::DataTablePtr& table, uint32_t id, ByteView record)
{
    const auto array = table->GetArray<T>(id);
    const ByteView bytes = array.Bytes();
    FUZZ_CHECK(!array || record.Holds(bytes.data() - record.data(), bytes.size()));

    const auto count = static_cast<uint32_t>(array.size());
    T value{};
    FUZZ_CHECK(!table->GetData(id, value, count));
    FUZZ_CHECK(count == 0 || (table->GetData(id, value, count - 1) && value == array[count - 1]));
    return count > 0;
}

// A write may relink entries, but must not change what they describe or where the record ends.
void CheckSameShape(ByteView before, ByteView after)
{
    FUZZ_CHECK(after.Get(kTotalSize) == before.Get(kTotalSize));
    FUZZ_CHECK(after.Get(kEntryCount) == before.Get(kEntryCount));
    // The entry count comes from fuzzed bytes, so at most the first 32 entries are compared.
    for (uint32_t index = 0; index < std::min(before.Get(kEntryCount), kIdCount); ++index) {
        const ZqCamDataEntry old = before.Get(kEntries.At(index));
        const ZqCamDataEntry now = after.Get(kEntries.At(index));
        FUZZ_CHECK(now.id == old.id && now.size == old.size && now.capacity == old.capacity &&
                   now.dataOffset == old.dataOffset);
    }
}

bool Write(const Kiv::DataTablePtr& table, uint32_t id, ByteView record)
{
    const std::string before(Fuzz::TextOf(record));
    if (!table->SetData(id, id)) {
        FUZZ_CHECK(Fuzz::TextOf(record) == before);
        return false;
    }
    CheckSameShape({before.data(), before.size()}, record);
    // The fallback 0 is not one of the ids, which start at kFirstId, so a failed read cannot pass
    // for the written value.
    FUZZ_CHECK(table->GetOr(id, 0U) == id);
    return true;
}

}  // namespace

std::vector<std::string> Fuzz::Seeds()
{
    std::vector<std::string> seeds;
    // Entries take 28 bytes and start at 128, so the last of four lies at 212, and the last of 32
    // at 996, beyond what one byte holds.
    for (const uint32_t idCount : {4U, kIdCount}) {
        Host::TableBuilder builder;
        for (uint32_t id = kFirstId; id < kFirstId + idCount; id += 4) {
            builder.Set<int32_t>(id, 7).SetArray<int32_t>(id + 1, {10, 20, 30});
            builder.SetText(id + 2, "main").Reserve<int32_t>(id + 3);
        }
        const auto table = builder.Build();
        const auto record = Host::TableRecord(table, kFirstId);
        seeds.emplace_back(record.begin(), record.end());
    }
    return seeds;
}

bool Fuzz::Run(ByteView input)
{
    // The size is tested first, because the entry count can only be read from a whole header.
    if (input.size() < sizeof(ZqcamDataTable) || input.Get(kEntryCount) == 0) {
        return false;
    }
    const auto table = Host::TableFromRecord(kFirstId, CopyOf<uint8_t>(input));
    const auto bytes = Host::TableRecord(table, kFirstId);
    // A view of the table's own bytes, not of the input, so that Write can compare them before and
    // after.
    const Kiv::MutableByteView record(bytes.data(), bytes.size());
    record.Set(kTotalSize, record.size());

    bool read = false;
    bool written = false;
    for (uint32_t id = kFirstId; id < kFirstId + kIdCount; ++id) {
        // The |= operator does not short-circuit, so every check runs for each id even once its
        // flag is set. Later ids also meet the lists as earlier writes have relinked them.
        read |= Read<uint8_t>(table, id, record);
        read |= Read<int32_t>(table, id, record);
        written |= Write(table, id, record);
    }
    return read && written;
}
