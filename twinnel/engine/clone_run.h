// What one clone command works on: the source layout, its selected box, the listed pages and the settings.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "twinnel/engine/common/layouts.h"
#include "twinnel/settings/clone_settings.h"
#include "xtapi/file_dialogs.h"

namespace twinnel {

struct CloneRun {
    LayoutRef source;
    int32_t box = 0;              ///< the selected box, 0 when none
    std::vector<int> pages;       ///< sequence numbers in the source, in the order listed
    CloneSettings settings;
    std::vector<int16_t> openLayouts; ///< the other open layouts, as the destination popup lists them
};

/// A layout the copies go into; a new one starts with one blank page that the copy replaces.
struct Target {
    LayoutRef layout;
    bool isNew = false;
};

/// What a clone asks the user on its way, each at the moment it needs the answer.
struct CloneQuestions {
    /// Whether pages may be added to a destination too short for the copies.
    std::function<bool()> confirmInsert;
    /// The project file the copies go into; nothing when the user cancels.
    std::function<std::optional<xt::FileSpec>()> chooseProjectFile;
    /// The folder a split is saved in, asked with the prompt; nothing when the user cancels.
    std::function<std::optional<std::string>(const char* prompt)> chooseSaveFolder;
};

} // namespace twinnel
