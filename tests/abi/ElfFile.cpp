#include "tests/abi/ElfFile.h"

#include <fstream>
#include <sstream>

namespace Testing {

ElfFile::ElfFile(const char* path)
{
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    m_content = content.str();

    const auto header = Bytes().Get<Elf64_Ehdr>(0);
    m_sections =
        Entries<Elf64_Shdr>({.sh_offset = header.e_shoff, .sh_size = header.e_shnum * sizeof(Elf64_Shdr)});
    ResolvePointers();
}

template <typename Entry>
std::vector<Entry> ElfFile::Entries(const Elf64_Shdr& section) const
{
    std::vector<Entry> entries(section.sh_size / sizeof(Entry));
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i] = Bytes().Get<Entry>(section.sh_offset + i * sizeof(Entry));
    }
    return entries;
}

// From the string table that the section `user` is linked to.
std::string ElfFile::Text(const Elf64_Shdr& user, size_t offset) const
{
    const Elf64_Shdr& strings = m_sections.at(user.sh_link);
    return std::string(Bytes().Sub(strings.sh_offset + offset, strings.sh_size - offset).Text());
}

std::vector<ElfFile::Symbol> ElfFile::Symbols(uint32_t sectionType) const
{
    std::vector<Symbol> symbols;
    for (const Elf64_Shdr& section : m_sections) {
        if (section.sh_type != sectionType) {
            continue;
        }
        for (const auto& entry : Entries<Elf64_Sym>(section)) {
            symbols.push_back(
                {Text(section, entry.st_name), entry.st_value, entry.st_size, entry.st_shndx != SHN_UNDEF});
        }
    }
    return symbols;
}

std::vector<ElfFile::Symbol> ElfFile::ExportedSymbols() const
{
    auto symbols = Symbols(SHT_DYNSYM);
    // ARM's table also holds a nameless symbol for some sections.
    std::erase_if(symbols, [](const Symbol& symbol) { return !symbol.defined || symbol.name.empty(); });
    return symbols;
}

std::vector<std::string> ElfFile::NeededLibraries() const
{
    std::vector<std::string> libraries;
    for (const Elf64_Shdr& section : m_sections) {
        if (section.sh_type != SHT_DYNAMIC) {
            continue;
        }
        for (const auto& entry : Entries<Elf64_Dyn>(section)) {
            if (entry.d_tag == DT_NEEDED) {
                libraries.push_back(Text(section, entry.d_un.d_val));
            }
        }
    }
    return libraries;
}

// On both processors a relocation names an exported or foreign target, and gives the address of a hidden one.
void ElfFile::ResolvePointers()
{
    std::map<uint64_t, Names> namesByAddress;
    for (const Symbol& symbol : AllSymbols()) {
        if (symbol.defined && symbol.name.starts_with("_Z")) {
            namesByAddress[symbol.address].push_back(symbol.name);
        }
    }
    const std::vector<Symbol> dynamicSymbols = Symbols(SHT_DYNSYM);

    for (const Elf64_Shdr& section : m_sections) {
        if (section.sh_type != SHT_RELA) {
            continue;
        }
        for (const auto& relocation : Entries<Elf64_Rela>(section)) {
            const size_t index = ELF64_R_SYM(relocation.r_info);
            const Symbol& target = dynamicSymbols.at(index);
            m_pointers[relocation.r_offset] = index == STN_UNDEF || target.defined
                                                  ? namesByAddress[target.address + relocation.r_addend]
                                                  : Names{target.name};
        }
    }
}

// The slots are the pointers that follow the one to the type information. The table of a further base begins
// by repeating that pointer.
std::vector<ElfFile::Names> ElfFile::Slots(const Symbol& virtualTable) const
{
    std::vector<Names> slots;
    const auto first = m_pointers.lower_bound(virtualTable.address);
    const auto end = m_pointers.lower_bound(virtualTable.address + virtualTable.size);
    if (first == end) {
        return slots;
    }
    for (auto pointer = std::next(first); pointer != end && pointer->second != first->second; ++pointer) {
        // g++ leaves the destructors of an abstract class null. Their slots stay nameless.
        slots.resize((pointer->first - first->first) / sizeof(void*));
        slots.back() = pointer->second;
    }
    return slots;
}

}  // namespace Testing
