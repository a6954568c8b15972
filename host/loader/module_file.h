// What a module file must hold before the host hands it to the system's loader: a file cut short, damaged
// or built for another machine would otherwise end the host inside the loader, or be refused with a
// reason that is not the real one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace host::loader {

/// Why the file cannot be loaded (host/loader/module_check/module_image_check.h says what is checked), to
/// follow the module's name. Nullopt when it can, and for a file that cannot be read, which the system's
/// loader then names itself.
std::optional<std::string> moduleFileProblem(const std::filesystem::path& file);

} // namespace host::loader
