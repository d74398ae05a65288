/*
 * Builds a small data table with a known byte layout and checks reads, writes, logging and
 * allocation against it. The expected offsets are literal, so a change in entry size, count words
 * or build order breaks them. Every test starts from a freshly built table. Results are checked
 * through the table's accessors and also in the raw record, which shows the link and count words
 * that the accessors hide.
 */
#include "host/vendor/data_table/TableBuilder.h"
#include "tests/support/Testing.h"

namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr uint32_t kScalar = 100;
constexpr uint32_t kArray = 101;
constexpr uint32_t kNoRoom = 102;
constexpr uint32_t kWritable = 103;

// Entries at 128, 156, 184 and 212. The scalar at 240, the count at 244, the array at 248, the writable at
// 264.
class DataTable : public testing::Test {
protected:
    Kiv::MutableByteView Record()
    {
        const auto bytes = Host::TableRecord(table, kScalar);
        return {bytes.data(), bytes.size()};
    }
    // Copies the bytes, because Record() is a view into the live table and would change along with
    // a write.
    std::vector<uint8_t> Snapshot() { return {Record().data(), Record().data() + Record().size()}; }

    // Follows a circular list from its head at offset list until it comes back there. Direction 0
    // reads the next word of each node, 4 the prev word. The cap of nine entries ends the loop if
    // bad links never lead back to the head.
    std::vector<int32_t> Walk(int32_t list, size_t direction)
    {
        std::vector<int32_t> entries;
        for (int32_t at = list; (at = Record().Get<int32_t>(at + direction)) != list && entries.size() < 9;) {
            entries.push_back(at);
        }
        return entries;
    }

    static Kiv::DataTablePtr Build()
    {
        // The two Set entries start on the used list at 72, the two Reserve entries on the list at
        // 80. kNoRoom has room for 0 elements, so a write to it must fail.
        return Host::TableBuilder()
            .Set<int32_t>(kScalar, 7)
            .SetArray<int32_t>(kArray, {10, 20, 30})
            .Reserve<int32_t>(kNoRoom, 0)
            .Reserve<int32_t>(kWritable)
            .Build();
    }

    Kiv::DataTablePtr table = Build();
};

TEST_F(DataTable, ReadsValuesAndIsSilentAboutAbsentOnes)
{
    EXPECT_EQ(table->GetOr(kScalar, -1), 7);
    EXPECT_EQ(table->GetOr(kArray, -1, 2), 30);
    EXPECT_EQ(table->GetOr(kArray, -1, 3), -1);
    EXPECT_EQ(table->GetOr(kWritable, -1), -1);
    EXPECT_EQ(table->GetOr(kScalar - 1, -1), -1);

    uint32_t count = 99;
    // An entry without a value leaves count untouched, hence the 99. A wrong element size sets it
    // to 0 instead, as the next test shows.
    EXPECT_EQ(table->GetArrayData<int32_t>(kWritable, count), nullptr);
    EXPECT_EQ(count, 99U);
    EXPECT_EQ(*table->GetArrayData<int32_t>(kScalar, count), 7);
    EXPECT_EQ(count, 1U);
    EXPECT_EQ(table->GetArrayData<int32_t>(kArray, count)[1], 20);
    EXPECT_EQ(count, 3U);
    EXPECT_THAT(LogLines(), IsEmpty());
}

TEST_F(DataTable, AWrongElementSizeIsLoggedUnderTheTagOfItsType)
{
    uint32_t count = 99;
    EXPECT_EQ(table->GetOr<uint8_t>(kScalar, 0), 0);
    EXPECT_EQ(table->GetArrayData<uint8_t>(kArray, count), nullptr);
    EXPECT_EQ(table->GetArrayData<int8_t>(kArray, count), nullptr);
    EXPECT_EQ(count, 0U);
    EXPECT_THAT(LogLines(), ElementsAre("W PostProc: GetData: get id(0x64) dim(0) failed tag100.",
                                        "W KIVMid: GetArrayData: get id(0x65) dim(0) failed tag101.",
                                        "W -: GetArrayData: get id(0x65) dim(0) failed tag101."));
}

TEST_F(DataTable, AWriteMovesTheEntryToTheHeadOfTheUsedList)
{
    ASSERT_TRUE(table->SetData(kWritable, 42));
    ASSERT_TRUE(table->SetData(kWritable, 43));
    EXPECT_EQ(Record().Get<int32_t>(264), 43);
    EXPECT_EQ(Record().Get<int32_t>(260), 0) << "a single value has no count word";
    EXPECT_THAT(Walk(72, 0), ElementsAre(212, 128, 156));
    EXPECT_THAT(Walk(80, 0), ElementsAre(184));

    ASSERT_TRUE(table->SetData(kArray, 5));
    // Only one value was written, but the entry has room for three, so its count word is kept up
    // to date.
    EXPECT_EQ(Record().Get<uint32_t>(244), 1U);
    EXPECT_THAT(Walk(72, 0), ElementsAre(156, 212, 128));
    EXPECT_THAT(Walk(72, 4), ElementsAre(128, 212, 156));
}

TEST_F(DataTable, ARefusedWriteIsLoggedAndReported)
{
    EXPECT_FALSE(table->SetData(kNoRoom, 1));
    EXPECT_THAT(LogLines(), ElementsAre(HasSubstr("  set entry data failed"),
                                        "W PostProcMgr: SetData: set id(0x66) dim(1) failed tag102."));
    EXPECT_THAT(Calls(), ElementsAre(HasSubstr("TMOR.AddData([WARNING]:, DataTable.cpp:")));
}

TEST_F(DataTable, ACorruptRecordIsRefusedAndLeftAsItIs)
{
    // Each case overwrites one word. A read depends on the entry count, data offset and element
    // count but follows no links; a write follows links and replaces the element count. So a count
    // of 5 with room for 3 stops only the read, and a bad link stops only the write. The wrapping
    // entry count times 28 bytes is 2^32 + 24, which would seem to fit if computed in 32 bits.
    const struct {
        const char* fault;
        size_t offset;
        uint32_t word;
        bool readable;
        bool writable;
    } cases[] = {
        {"entries run past the record", 68, 1000, false, false},
        {"the entry count wraps 32 bits", 68, 0x0924924A, false, false},
        {"data inside the entries", 156 + 20, 200, false, false},
        {"count word inside the entries", 156 + 20, 240, false, false},
        {"data behind the record", 156 + 20, 268, false, false},
        {"value crosses the end", 156 + 20, 266, true, false},  // reads as an empty array
        {"elements cross the end", 64, 258, false, true},
        {"count above the capacity", 244, 5, false, true},
        {"next leads outside", 156, 1 << 20, true, false},
        {"prev is negative", 156 + 4, 0xFFFFFFF8, true, false},
        {"prev covers the total size", 156 + 4, 64, true, false},
        {"prev lies across the used list's two words", 156 + 4, 73, true, false},
        {"the used list leads outside", 72, 266, true, false},
    };
    for (const auto& corrupt : cases) {
        SCOPED_TRACE(corrupt.fault);
        table = Build();
        Record().Set(Kiv::Field<uint32_t>{corrupt.offset}, corrupt.word);
        const auto before = Snapshot();

        EXPECT_EQ(static_cast<bool>(table->GetArray<int32_t>(kArray)), corrupt.readable);
        EXPECT_EQ(table->SetData(kArray, 1), corrupt.writable);
        EXPECT_EQ(Snapshot() != before, corrupt.writable);
    }
}

TEST_F(DataTable, AccessDoesNotAllocate)
{
    EXPECT_EQ(CountAllocations([this] {
                  table->SetData(kWritable, table->GetOr(kScalar, 0) + table->GetArray<int32_t>(kArray)[0]);
              }),
              0U);
    // 7 from the scalar plus 10, the array's first element.
    EXPECT_EQ(Host::TableValue<int32_t>(table, kWritable), 17);
}

}  // namespace
