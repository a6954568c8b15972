// Where the plug-ins keep their settings, preference files and preset folders: the system directory.
#pragma once

#include <string>

namespace foundation {

/// The system directory, or "" when Windows cannot say (or says more than a path holds).
std::string systemDirectory();

/// The folder `name` in the system directory, made when missing (an existing folder is no error); ""
/// when the system directory is unknown.
std::string makeSystemSubfolder(const std::string& name);

} // namespace foundation
