// The settings dialog's tab pages as the main dialog reaches them: their windows, and the page events
// every page answers alike (shown again or refreshed: fill from the working record; left or accepted:
// read back into it).
#pragma once

#include <cstdint>

#include "foundation/dialog/dialog_skeleton.h"
#include "xtapi/types.h"

namespace trimora::ui {

enum TabPage : int32_t { CropsPage, PositionsPage, FoldsPage, RegMarksPage, PresetsPage, kTabPageCount };

/// The windows of the pages created while the dialog is open (0 for a page not shown yet).
xt::WindowRef& tabWindow(TabPage page);
void forgetTabWindows();

/// What a page does with the working record.
struct PageTransfer {
    void (*fill)() = nullptr;
    void (*read)() = nullptr;
};

/// Answers one event of a tab page: the page events through `transfer`, the rest through `handlers`.
int32_t dispatchTabEvent(const foundation::dialog::DialogHandlers& handlers, const PageTransfer& transfer, void* record);

/// Every created page filled from the working record again, or read into it.
void refillPages();
void readPages();

/// Each page's transfers, for refillPages and readPages.
PageTransfer cropsTransfer();
PageTransfer positionsTransfer();
PageTransfer foldsTransfer();
PageTransfer regMarksTransfer();

} // namespace trimora::ui
