// Reads a 64-bit shared library from its file, which also shows what is hidden from the dynamic loader.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <elf.h>

#include "ByteView.h"

namespace Testing {

class ElfFile {
public:
    struct Symbol {
        std::string name;  // mangled
        uint64_t address;
        uint64_t size;
        bool defined;
    };
    // The mangled names of one address. There are several where the compiler has folded identical functions.
    using Names = std::vector<std::string>;

    explicit ElfFile(const char* path);

    std::vector<Symbol> AllSymbols() const { return Symbols(SHT_SYMTAB); }
    std::vector<Symbol> ExportedSymbols() const;
    std::vector<std::string> NeededLibraries() const;

    // What each slot of a class's primary virtual table points to.
    std::vector<Names> Slots(const Symbol& virtualTable) const;

private:
    template <typename Entry>
    std::vector<Entry> Entries(const Elf64_Shdr& section) const;
    std::string Text(const Elf64_Shdr& user, size_t offset) const;
    std::vector<Symbol> Symbols(uint32_t sectionType) const;
    void ResolvePointers();

    Kiv::ByteView Bytes() const { return {m_content.data(), m_content.size()}; }

    std::string m_content;
    std::vector<Elf64_Shdr> m_sections;
    // By the address of each pointer that the loader fills in.
    std::map<uint64_t, Names> m_pointers;
};

}  // namespace Testing
