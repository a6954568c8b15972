// The main dialog's pages as the dialog and the command reach them: their windows, and filling them from
// and reading them into the working TableSettings.
#pragma once

#include <cstdint>

#include "xtapi/types.h"

namespace cellora::ui {

struct PageWindows {
    xt::WindowRef dialog = 0;
    xt::WindowRef table = 0;
    xt::WindowRef columns = 0;
    xt::WindowRef presets = 0;
};

PageWindows& pageWindows();

/// Set while the main dialog closes for "New Table...", which is no Cancel.
bool& closingForNewTable();

/// The Table and Columns pages from the working record, and back; each acts only while its page is open.
void FillTablePage();
void ReadTablePage();
void FillColumnsPage();
void ReadColumnsPage();

/// Whether the second button of the two-button radio group of `first` and `second` is on; `kept` when
/// the host cannot say.
bool secondRadioOn(int32_t first, int32_t second, bool kept);

} // namespace cellora::ui
