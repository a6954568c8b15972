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

/// Puts `text` into a static item of the window whose callback runs.
void setStaticText(int32_t item, const char* text);

} // namespace cellora::ui
