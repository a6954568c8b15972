// What the "VORNE Grids" window and its four tabs share while it is open: their windows, the page it
// works on, and its flags.
#pragma once

#include <array>
#include <cstdint>

#include "rulora/settings/grid_run_context.h"
#include "rulora/ui/page_range_fields.h"
#include "xtapi/dialogs.h"
#include "xtapi/types.h"

namespace rulora::ui {

/// The main window's items.
enum GridsWindowItem : int32_t {
    GridsApplyButton = 3,
    GridsHelpButton = 6,
    GridsTabControl = 7,
    RangePopup = 10,
    FirstPageField = 11,
    LastPageField = 12,
    RangeTilde = 13,
    AddToCurrentBox = 14,
    GuidesButton = 15,
};

/// The Grids tab's items: the rows' on the left, the columns' on the right.
enum GridsTabItem : int32_t {
    AutoFitPopup = 2,
    RowsBox = 3,
    RowStartField = 4,
    RowSpacingItem = 5,
    RowGutterItem = 6,
    RowRepeatItem = 7,
    RowColourPopup = 8,
    RowMovableBox = 9,
    RowMeasurementBox = 10,
    ColumnsBox = 11,
    ColumnStartField = 12,
    ColumnSpacingItem = 13,
    ColumnGutterItem = 14,
    ColumnRepeatItem = 15,
    ColumnColourPopup = 16,
    ColumnMovableBox = 17,
    ColumnMeasurementBox = 18,
    GridPresetPopup = 25,
    FirstKeepButton = 26,  // 26-28 the rows' spacing, gutter, repeat; 29-31 the columns'
    LastKeepButton = 31,
    LockToBaselineBox = 32,
};

enum BaselinesTabItem : int32_t {
    FirstLineSizeField = 1,
    LeadingField = 2,
    BaselineGridBox = 3,
    LineCountsBox = 4,
};

enum MarginsTabItem : int32_t {
    MarginTopField = 1,
    MarginInsideField = 2,
    MarginOutsideField = 3,
    MarginBottomField = 4,
    InsideLabel = 6,
    OutsideLabel = 7,
    ApplyMarginsBox = 9,
};

struct GridsWindowState {
    xt::WindowRef dialog = 0;
    xt::WindowRef gridsTab = 0;
    xt::WindowRef baselinesTab = 0;
    xt::WindowRef marginsTab = 0;
    xt::WindowRef presetsTab = 0;
    /// Cancel or "Guides" closed the window.
    bool cancelled = false;
    /// Apply ran the grid on what the window shows now; cleared by a change on a tab.
    bool applied = false;
    /// OK was pressed on a range that had to be corrected: the window stays open.
    bool okRefused = false;
    int32_t lastEditedField = 0;
    int32_t focusedField = 0;
    /// What the command read from the document before the window opened: the page shown, its place in
    /// its spread counted from 1 (a master spread's pages are its own), the pages there are.
    int16_t currentPage = 1;
    int16_t placeInSpread = 1;
    int16_t pageCount = 1;
    bool twoPageMaster = false;
    /// The Grids tab's preset popup: the row of asterisks between the block rows and the presets.
    int32_t separatorRow = -1;
    std::array<int32_t, 6> keepPictures{};
    xt::WindowRect place{};
    bool placeSaved = false;

    ShownPages shown() const { return {gridRunContext().masterSpread, twoPageMaster, pageCount}; }
};

GridsWindowState& gridsWindow();

} // namespace rulora::ui
