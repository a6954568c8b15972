// "Project File...": a project file the user picks, opened as the destination.
#pragma once

#include <optional>

#include "twinnel/engine/common/layouts.h"

namespace twinnel {

/// Asks for a project file and opens it; its first layout is the destination. Nothing when the user
/// cancels or the file does not open, and then nothing is copied; `told` is set when the user was told why.
std::optional<LayoutRef> openProjectFile(bool& told);

} // namespace twinnel
