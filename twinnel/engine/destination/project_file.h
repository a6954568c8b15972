// "Project File...": the project file the user picked, opened as the destination.
#pragma once

#include <optional>

#include "xtapi/file_dialogs.h"

#include "twinnel/engine/clone_outcome.h"
#include "twinnel/engine/common/layouts.h"

namespace twinnel {

/// The destination a project file gave: its first layout, or no layout, and then nothing is copied.
struct ProjectFileDestination {
    std::optional<LayoutRef> layout;
    /// Why the file gave no layout, when the user is to hear it (not after a cancel).
    std::optional<SnagKind> snag;
};

/// Opens the project file; its first layout is the destination.
ProjectFileDestination openProjectFile(const xt::FileSpec& file);

} // namespace twinnel
