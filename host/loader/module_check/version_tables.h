// The module's symbol versions: the version of each symbol, the versions it defines and those it needs.
#pragma once

#include <string>
#include <variant>

#include "host/loader/module_check/dynamic_entries.h"
#include "host/loader/module_check/elf_image.h"
#include "host/loader/module_check/symbol_tables.h"

namespace host::loader::elf {

/// The highest version index the module defines or needs, which bounds the symbols' version indexes, or
/// why the loader cannot follow the version tables: a definition or need outside the segments or with a
/// name that does not end, a need naming a library the module does not need, or symbol versions given
/// with no version to index.
std::variant<uint16_t, std::string> highestVersion(const Image& image, const DynamicEntries& entries, const SymbolTables& tables);

} // namespace host::loader::elf
