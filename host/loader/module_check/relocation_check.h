// The module's relocations and the functions the loader calls as it loads and unloads the module.
#pragma once

#include <optional>
#include <string>

#include "host/loader/module_check/dynamic_entries.h"
#include "host/loader/module_check/elf_image.h"
#include "host/loader/module_check/symbol_tables.h"

namespace host::loader::elf {

struct LoadTimeCode {
    /// Why the loader cannot apply the relocations or call the load-time functions as they are, or nullopt.
    std::optional<std::string> problem;
    /// The module has functions of its own that the loader calls (initialisers, finalisers, resolvers).
    bool runs = false;
};

/// Checks every relocation table (a table outside the segments, a relocation that writes outside the
/// module's writable memory or names a symbol past the table, a resolver outside the module's code) and
/// every function the loader calls at load or unload (DT_INIT, DT_FINI and each entry of the function
/// tables, as the relocations fill them in), which must lie in the module's code.
LoadTimeCode checkLoadTimeCode(const Image& image, const DynamicEntries& entries, const SymbolTables& tables);

} // namespace host::loader::elf
