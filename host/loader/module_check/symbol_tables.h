// The module's string and symbol tables, reached through the hash table the loader looks symbols up in.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "host/loader/module_check/dynamic_entries.h"
#include "host/loader/module_check/elf_image.h"

namespace host::loader::elf {

struct SymbolTables {
    uint64_t strings = 0;
    uint64_t stringsSize = 0;
    uint64_t symbols = 0;
    /// How many symbols the hash table reaches. A linker may put symbols that are only named by
    /// relocations past them; those are checked as the relocations name them.
    uint64_t count = 0;
    /// The hash table the loader looks symbols up in, and its size.
    uint64_t hashTable = 0;
    uint64_t hashTableSize = 0;
    /// The symbols' version indexes (DT_VERSYM), when they have them, and the highest version the module
    /// defines or needs (found by highestVersion).
    std::optional<uint64_t> versions;
    uint16_t highestVersion = 0;

    /// Symbol `index`, which symbolProblem found in the file.
    Elf64_Sym symbol(const Image& image, uint64_t index) const;
    /// The string at `offset`, or nullopt when it does not end inside the string table.
    std::optional<std::string_view> string(const Image& image, uint64_t offset) const;
};

/// The tables, or why the loader would read past them: a string the dynamic section names that does not
/// end in the string table, a hash table outside the segments, without buckets or with chains that leave
/// it or loop, a symbol table shorter than the hash table reaches.
std::variant<SymbolTables, std::string> readSymbolTables(const Image& image, const DynamicEntries& entries);

/// What the loader and the host follow from symbol `index`: the symbol itself, its name, the code or data
/// it stands for, and its version index, which the loader uses unchecked to index its table of versions.
std::optional<std::string> symbolProblem(const Image& image, const SymbolTables& tables, uint64_t index);

/// A defined indirect function: the loader calls its resolver as it binds it.
bool isResolver(const Elf64_Sym& symbol);

} // namespace host::loader::elf
