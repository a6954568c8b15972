// What the dialogs of one "Cellora..." command leave for the command: whether they were cancelled, whether
// the main dialog closed for "New Table...", and the settings as the main dialog found them.
#pragma once

#include "cellora/settings/table_settings.h"

namespace cellora {

struct DialogOutcome {
    /// The main dialog or the new-table dialog was cancelled: nothing is converted.
    bool dialogCancelled = false;
    /// The main dialog closed through "New Table...".
    bool newTableRequested = false;
    /// The settings as the main dialog found them, put back by its Cancel.
    TableSettings backup{};
};

DialogOutcome& dialogOutcome();

} // namespace cellora
