// The HAL and the framework call the adapter's objects by slot number. Each file in slots/ names a class in
// its first line and lists every slot of its virtual table, and the built library has to agree. To cover one
// more class, add a file. A failure shows the library's spelling of each slot that differs.
//
// Where the compiler has folded identical functions into one, a slot has all of their names, and any may
// match. The presets that do not fold tell those apart too.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/abi/ElfFile.h"
#include "tests/abi/Spelling.h"
#include "tests/support/Testing.h"

namespace {

using namespace Testing;

const std::filesystem::path kFolder = KIV_TESTS_DIR "/abi/slots";

std::vector<std::string> ListNames()
{
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(kFolder)) {
        names.push_back(file.path().stem());
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct SlotList {
    std::string className;
    std::vector<std::string> slots;  // "2 getType()"
};

SlotList ReadList(const std::string& name)
{
    SlotList list;
    std::ifstream file(kFolder / (name + ".txt"));
    std::getline(file, list.className);
    for (std::string line; std::getline(file, line);) {
        list.slots.push_back(line);
    }
    return list;
}

std::vector<ElfFile::Names> BuiltSlots(const std::string& className)
{
    const ElfFile library(KIV_LIBRARY);
    for (const auto& symbol : library.AllSymbols()) {
        if (symbol.defined && symbol.name.starts_with("_ZTV") &&
            Spell(symbol.name) == "vtable for " + className) {
            return library.Slots(symbol);
        }
    }
    return {};
}

// The slot as a list would show it, preferring the name that the list does show.
std::string Describe(size_t slot, const ElfFile::Names& names, const std::string& listed)
{
    std::string line;
    for (const std::string& name : names) {
        line = std::to_string(slot) + ' ' + SpellOperation(name);
        if (line == listed) {
            break;
        }
    }
    return line;
}

class VirtualTable : public testing::TestWithParam<std::string> {};

TEST_P(VirtualTable, HasTheListedSlots)
{
    SlotList list = ReadList(GetParam());
    std::vector<ElfFile::Names> built = BuiltSlots(list.className);
    ASSERT_FALSE(built.empty()) << "The library has no virtual table for " << list.className;

    const size_t count = std::max(built.size(), list.slots.size());
    built.resize(count);
    list.slots.resize(count, "(not listed)");
    for (size_t slot = 0; slot < count; ++slot) {
        EXPECT_EQ(Describe(slot, built[slot], list.slots[slot]), list.slots[slot]);
    }
}

INSTANTIATE_TEST_SUITE_P(Library, VirtualTable, testing::ValuesIn(ListNames()),
                         [](const auto& test) { return test.param; });

}  // namespace
