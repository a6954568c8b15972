// The module file's ELF header and program header table: a file of this host's kind, whole.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/loader/module_check/elf_image.h"

namespace host::loader::elf {

/// Why the header is not a module of this host's kind (an ELF shared library of its class, byte order
/// and machine), or nullopt. The rest of the identification the system's loader checks and names itself.
std::optional<std::string> identityProblem(const Header& header);

/// Why the file does not hold what its headers place in it (the program headers, every segment's file
/// bytes, the section headers and sections), or nullopt.
std::optional<std::string> extentProblem(Bytes file, const Header& header);

/// The program headers, which `extentProblem` found in the file.
std::vector<Segment> programHeaders(Bytes file, const Header& header);

} // namespace host::loader::elf
