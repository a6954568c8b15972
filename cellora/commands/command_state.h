// What one "Cellora..." command carries from the dialog to the conversion.
#pragma once

#include "cellora/settings/table_settings.h"

namespace cellora {

struct CommandState {
    /// The main dialog or the new-table dialog was cancelled: nothing is converted.
    bool dialogCancelled = false;
    /// The main dialog closed through "New Table...".
    bool newTableRequested = false;
    /// The settings as the main dialog found them, put back by its Cancel.
    TableSettings backup{};
};

CommandState& commandState();

} // namespace cellora
