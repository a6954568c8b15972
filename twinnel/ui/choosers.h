// The two choosers of a clone: the project file the copies go into, and the folder a split is saved in.
#pragma once

#include <optional>
#include <string>

#include "xtapi/file_dialogs.h"

namespace twinnel {

/// The project file the user picks in the host's open chooser; nothing when cancelled or refused.
std::optional<xt::FileSpec> chooseProjectFile();

/// The folder of the location the user confirms in the host's save chooser; nothing when cancelled.
std::optional<std::string> chooseSaveFolder(const char* prompt);

} // namespace twinnel
