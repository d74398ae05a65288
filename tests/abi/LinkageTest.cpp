// What the built library offers the dynamic loader, and what it asks of it.
#include <algorithm>

#include "tests/abi/ElfFile.h"
#include "tests/abi/Spelling.h"
#include "tests/support/Testing.h"

namespace {

using namespace Testing;
using testing::Contains;
using testing::ContainsRegex;
using testing::Each;
using testing::MatchesRegex;
using testing::Value;

using NamePattern = testing::Matcher<const std::string&>;

// A class stands for all of its members.
const std::vector<std::string> kExported = {
    "HoldResourcePool",
    "Kiv::Adapter::Common::KIVProxy",
    "Kiv::Adapter::Common::g_getResourcePool",
    "Kiv::Adapter::Common::g_resourcePoolPath",
    "VmKiv::CaptureNumCalc",
    "VmKiv::CapturePara",
    "VmKiv::KIVServerLoader",
    "VmKiv::LibLoader",
    "VmKiv::PostProc",
    "VmKiv::PostProcBufferPool",
    "VmKiv::PostProcMgr",
    "VmKiv::PostProcMsgHandler",
    "VmKiv::PostProcResult",  // the HAL gets it by value
    "VmKiv::VeltoCalidata",
    "ZqCamera::BufferAllocator",
    "ZqCamera::BufferAllocatorFactory",
    "ZqCamera::BufferAllocatorProxy",
    "ZqCamera::FrameImpl",  // the host makes the frames that carry metadata
    "ZqCamera::MemoryPoolBufferConvertor",
};

// Matches the mangled names of what belongs to `owner`: itself, its members, their statics, and the tables
// and thunks of its nested classes.
NamePattern BelongsTo(const std::string& owner)
{
    std::string mangled;
    for (size_t begin = 0, end = 0; end != std::string::npos; begin = end + 2) {
        end = owner.find("::", begin);
        const std::string name = owner.substr(begin, end - begin);
        mangled += std::to_string(name.size()) + name;
    }
    return ContainsRegex("^" + owner + "$|^_Z(T[VTC]|T[hv][n0-9_]+|GV)?Z?N[KRO]*" + mangled);
}

// What compilers and linkers export of their own accord.
bool IsFromToolchain(const ElfFile::Symbol& symbol)
{
    static const NamePattern kPattern =
        ContainsRegex("^_ZT[IS]"                                         // type information
                      "|^_Z(TV|GV)?Z?N?[KRO]*(St|S[absiod]|9__gnu_cxx)"  // the standard library's templates
                      "|^(__bss_start|_edata|_end)$");
    return kPattern.Matches(symbol.name);
}

// What a build with --coverage links in and exports: the runtime of gcc's or clang's coverage, whose names
// have prefixes reserved for the implementation, and a few helpers of theirs without one, which count as
// theirs only beside it.
void EraseCoverageRuntime(std::vector<ElfFile::Symbol>& symbols)
{
    static const NamePattern kReserved = ContainsRegex("^__(gcov|llvm_profile)_");
    static const NamePattern kHelpers = MatchesRegex("mangle_path|lprofDirMode|(reset|writeout)_fn_list");
    const auto isReserved = [](const ElfFile::Symbol& symbol) { return kReserved.Matches(symbol.name); };
    if (std::any_of(symbols.begin(), symbols.end(), isReserved)) {
        std::erase_if(
            symbols, [&](const auto& symbol) { return isReserved(symbol) || kHelpers.Matches(symbol.name); });
    }
}

// An interface is exported for the sake of its type information, and its virtual table comes along.
bool IsInterfaceTable(const ElfFile& library, const ElfFile::Symbol& symbol)
{
    return symbol.name.starts_with("_ZTV") &&
           Value(library.Slots(symbol), Contains(Contains("__cxa_pure_virtual")));
}

TEST(Linkage, ExportsWhatTheNeighboursLinkAgainstAndNothingElse)
{
    const ElfFile library(KIV_LIBRARY);
    auto symbols = library.ExportedSymbols();
    std::erase_if(symbols, IsFromToolchain);
    EraseCoverageRuntime(symbols);

    for (const std::string& owner : kExported) {
        const NamePattern pattern = BelongsTo(owner);
        const size_t count =
            std::erase_if(symbols, [&](const auto& symbol) { return pattern.Matches(symbol.name); });
        EXPECT_GT(count, 0U) << owner << " is not exported";
    }
    for (const auto& symbol : symbols) {
        EXPECT_TRUE(IsInterfaceTable(library, symbol)) << Spell(symbol.name) << " should be hidden";
    }
}

// In particular none of the libraries that it opens at run time, and can do without.
TEST(Linkage, NeedsOnlyThePlatformTheRuntimesAndTinyxml2)
{
    const auto needed = ElfFile(KIV_LIBRARY).NeededLibraries();
    EXPECT_THAT(needed, Contains("liblog.so"));
    const std::string runtimes = R"(c|m|gcc_s|unwind|stdc\+\+|c\+\+|c\+\+abi)";
    const std::string libraries = "lib(" KIV_LINKED_STAND_INS "|" + runtimes + "|tinyxml2)";
    EXPECT_THAT(needed, Each(MatchesRegex("(ld-linux.*|" + libraries + R"()\.so[.0-9]*)")));
}

}  // namespace
