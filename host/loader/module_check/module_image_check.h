// Checking a module's bytes against what the system's loader follows as it maps and links a module, so
// that a damaged or foreign file is refused with its reason rather than ending the host inside the loader.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace host::loader {

struct ModuleImageCheck {
    /// Why the file cannot be handed to the loader, to follow the module's name ("is damaged: ..."); nullopt
    /// when the loader can map and link it.
    std::optional<std::string> problem;
    /// The module has functions the loader calls as it loads or unloads it (initialisers, finalisers,
    /// resolvers); they lie in its code, which no check can judge further.
    bool runsCode = false;
    /// The module asks the loader to keep it mapped after it is closed.
    bool staysLoaded = false;
};

/// Checks, in the loader's order: the header (an ELF shared library of this host's class, byte order and
/// machine), the file's extent, the segments, the dynamic section, the string, symbol, hash and version
/// tables, the relocations and the functions called at load and unload.
ModuleImageCheck checkModuleImage(std::span<const uint8_t> file);

} // namespace host::loader
