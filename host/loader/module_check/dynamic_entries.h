// The module's dynamic section: the entries the system's loader reads, up to their end marker.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "host/loader/module_check/elf_image.h"

namespace host::loader::elf {

struct DynamicEntries {
    /// The value of each tag's last entry: the one the loader keeps.
    std::map<int64_t, uint64_t> values;
    /// The string offsets of the libraries the module needs, in order.
    std::vector<uint64_t> needed;

    bool has(int64_t tag) const { return values.count(tag) != 0; }
    /// The tag's value, 0 when it has none.
    uint64_t operator[](int64_t tag) const;
};

/// The entries, or why the loader cannot take them: no end marker, a table it needs missing, a table
/// given without the size or entry size the loader reads beside it, or an entry size it does not expect.
std::variant<DynamicEntries, std::string> readDynamicEntries(const Image& image);

/// A tag as a message names it: "DT_RELA".
std::string tagName(int64_t tag);

/// "is damaged: its string table (DT_STRTAB 0x2e4) lies outside what its segments load from the file".
std::string tableOutside(const std::string& table, int64_t tag, uint64_t address);

} // namespace host::loader::elf
