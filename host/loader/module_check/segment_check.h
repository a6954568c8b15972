// The module's segments as the system's loader maps them, and the special segments it reads in memory.
#pragma once

#include <optional>
#include <string>

#include "host/loader/module_check/elf_image.h"

namespace host::loader::elf {

/// Why the loader cannot map the segments as they are laid out (load segments out of order, overlapping,
/// misaligned or claiming more file than memory), or why a segment it reads after mapping (the dynamic
/// section, the program headers, RELRO, thread-local data, property notes, the unwind table) lies outside
/// what the load segments place; nullopt when all is in place.
std::optional<std::string> segmentProblem(const Image& image);

} // namespace host::loader::elf
