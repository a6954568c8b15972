// What a module file must hold before the host maps it: a file cut short (a copy that did not finish)
// would otherwise be mapped past its end, and the host would die on the first page it touches there.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace host::loader {

/// Why the file cannot be loaded whole: it is shorter than a module's header, or shorter than what its
/// headers say it holds (its program headers, every segment, its section headers and sections). Nullopt
/// when it holds all of that, and for a file that is no module of this host's kind or cannot be read,
/// which the system's loader then names itself.
std::optional<std::string> moduleFileProblem(const std::filesystem::path& file);

} // namespace host::loader
