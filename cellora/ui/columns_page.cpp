// The Columns page (20004): the gutter, the automatic column rules, and the custom columns' list with
// the width figures.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "cellora/resources/dialog_resources.h"
#include "cellora/settings/column_figures.h"
#include "cellora/settings/table_settings.h"
#include "cellora/settings/working_columns.h"
#include "cellora/startup/handlers.h"
#include "cellora/ui/pages.h"
#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/lists.h"
#include "foundation/binding/calls/text_objects.h"
#include "foundation/binding/calls/windows.h"
#include "foundation/dialog/dialog_fields.h"
#include "foundation/dialog/dialog_skeleton.h"
#include "win32/windows.h"
#include "xtapi/dialogs.h"
#include "xtapi/window_callback.h"

namespace cellora::ui {
namespace {

using namespace xt::calls;
using namespace foundation::dialog;

// Item numbers on the Columns page. Each is passed straight to the host's item calls. FirstFigure
// to FirstFigure + 5 are the six width figures that showFigures fills in order.
enum ColumnsItem : int32_t {
    GutterField = 2,
    AutoRadio = 3,
    CustomRadio = 4,
    TabTypePopup = 7,
    EvenColumnsBox = 8,
    MaxWidthBox = 9,
    MaxWidthField = 10,
    AdjustWidthBox = 11,
    FitToBoxRadio = 12,
    FitToRadio = 13,
    FitToField = 14,
    ColumnList = 16,
    ColumnWidthField = 17,
    ApplyButton = 18,
    ResetButton = 19,
    ResetAllButton = 20,
    FirstFigure = 27,  // "Total width:" to "Remaining width:", one static text each
    FitBoxToTableBox = 33,
    WrapTextBox = 34,
    RowTabTypePopup = 35,  // the list's tab-type popup, put over the row whose tab type is clicked
};

// The list column whose cell click opens the row popup. onItemHit compares it with record.column.
constexpr int32_t kTabTypeColumn = 2;
/// The height of a row of the list, in the window's pixels.
constexpr int32_t kListRowHeight = 14;
/// Where the list's tab-type column starts: after the name and width columns, 70 pixels each.
constexpr int32_t kTabTypeColumnLeft = 140;
// Passed as the redraw argument when the row popup is moved over a cell.
constexpr int32_t kRedraw = 1;

/// The column whose tab type the list's popup stands for; -1 while it stands for none.
int32_t g_popupColumn = -1;

// The sixth figure, "Remaining width:". Its rectangle is the one paintRemainingWidth fills.
constexpr int32_t kRemainingFigure = FirstFigure + 5;
/// A negative "Remaining width:" stands on red; otherwise on the dialog's own grey.
constexpr COLORREF kOverdrawn = RGB(200, 0, 0);
constexpr COLORREF kDialogFace = RGB(192, 192, 192);
constexpr int32_t kLengthUnit = 0x66;
constexpr int32_t kColumnWidthUnit = 0x73;
constexpr xt::Fixed kLongest = 3600 * xt::kFixedOne;
constexpr std::array<const char*, 5> kTabTypeNames = {"Left", "Center", "Right", "Decimal", "Comma"};
constexpr std::array<int32_t, 6> kAutoItems = {TabTypePopup, EvenColumnsBox, AdjustWidthBox, FitToBoxRadio, FitToRadio, FitToField};
constexpr std::array<int32_t, 6> kCustomItems = {ColumnList, ColumnWidthField, ApplyButton, ResetButton, ResetAllButton, FitBoxToTableBox};

// Turns a 16.16 value into points with three significant digits. For example, 72 * 65536 shows as
// "72 pt", while 1234 pt shows as "1.23e+03 pt" because %.3g switches to exponent form.
std::string points(xt::Fixed value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3g pt", value / 65536.0);
    return text;
}

// Auto items and custom items are enabled as opposites, so each mode leaves only its own controls
// usable.
void enableForMode()
{
    const bool custom = workingColumns().mode == ColumnsCustom;
    for (const int32_t item : kAutoItems)
        setEnabled(item, !custom);
    for (const int32_t item : kCustomItems)
        setEnabled(item, custom);
}

/// The "Remaining width:" figure's background, painted into the page when it is drawn.
void paintRemainingWidth()
{
    // The painting stops without drawing if there is no window or the figure's rectangle cannot be
    // read.
    xt::WindowRect place{};
    auto* window = static_cast<HWND>(XdwOp1714());
    if (!window || WindowOp1540(kRemainingFigure, &place) != 0)
        return;
    HDC context = GetDC(window);
    if (!context)
        return;
    // The brush colour is chosen from fresh width totals at each paint. The brush and device
    // context are released before returning.
    HBRUSH brush = CreateSolidBrush(ComputeWidthTotals().remaining < 0 ? kOverdrawn : kDialogFace);
    const RECT area{place.left, place.top, place.right, place.bottom};
    FillRect(context, &area, brush);
    DeleteObject(brush);
    ReleaseDC(window, context);
}

// The figures are recomputed from ComputeWidthTotals each time, in the same order as the six
// static texts.
void showFigures()
{
    const WidthTotals totals = ComputeWidthTotals();
    const std::array<xt::Fixed, 6> figures = {totals.total, totals.insets, totals.indents, totals.tableWidth,
        totals.used, totals.remaining};
    for (size_t i = 0; i < figures.size(); ++i)
        setStaticText(FirstFigure + static_cast<int32_t>(i), points(figures[i]));
}

// Rebuilds every row from the working columns, then refreshes the figures. Each row looks like
// "Column 1\t72 pt\tLeft". The count is capped at kMaxColumns, and the tab type is clamped before
// it names the row.
void fillColumnsList()
{
    clearRows(ColumnList);
    const WorkingColumns& columns = workingColumns();
    for (int i = 0; i < std::min<int>(columnFigures().columns, kMaxColumns); ++i) {
        const auto at = static_cast<size_t>(i);
        const int16_t type = std::clamp<int16_t>(columns.tabTypes[at], TabLeft, kLastTabType);
        const std::string row = "Column " + std::to_string(i + 1) + "\t" + points(columns.widths[at]) + "\t"
            + kTabTypeNames[static_cast<size_t>(type)];
        appendRow(ColumnList, row);
    }
    showFigures();
}

// Returns -1 when no row is chosen, or when the chosen row lies past the listed columns. Every
// caller checks for this before indexing widths.
int32_t selectedColumn()
{
    const int32_t row = chosenRow(ColumnList, -1);
    return row >= 0 && row < std::min<int>(columnFigures().columns, kMaxColumns) ? row : -1;
}

/// A click in a row's tab-type cell puts the list's popup over that cell, showing the column's type.
void openRowPopup(int32_t row)
{
    xt::WindowRect list{};
    if (WindowOp1540(ColumnList, &list) != 0)
        return;
    // Each row is 14 pixels high. For example, row 3's popup starts 42 pixels below the list's
    // top.
    const int32_t top = list.top + row * kListRowHeight;
    // The tab-type column starts after the name and width columns, or at the list's right edge when the
    // list is drawn narrower than its columns.
    const int32_t left = std::min(list.left + kTabTypeColumnLeft, list.right);
    const xt::WindowRect over{left, top, list.right, top + kListRowHeight};
    WindowOp1542(RowTabTypePopup, &over, kRedraw);
    // Remembers the row so that a later hit on RowTabTypePopup writes to that column.
    g_popupColumn = row;
    chooseRow(RowTabTypePopup, std::clamp<int32_t>(workingColumns().tabTypes[static_cast<size_t>(row)], TabLeft, kLastTabType));
    setEnabled(RowTabTypePopup, true);
}

// Sets the working mode, the radio pair and the item enabling together, so the three never
// disagree.
void setMode(ColumnMode mode)
{
    workingColumns().mode = mode;
    setRadioGroup(AutoRadio, CustomRadio, mode == ColumnsCustom ? CustomRadio : AutoRadio);
    enableForMode();
}

// The selected column is read once, before the switch. Apply, Reset and the width display all act
// on that row.
void onItemHit(const xt::WindowCallbackRecord& record)
{
    WorkingColumns& columns = workingColumns();
    const int32_t column = selectedColumn();
    switch (record.item) {
    case AutoRadio:
    case CustomRadio:
        setMode(record.item == CustomRadio ? ColumnsCustom : ColumnsAuto);
        break;
    case TabTypePopup:
        // The default tab type is clamped to the five menu rows, 0 to 4.
        tableSettings().defaultTabType = static_cast<int16_t>(std::clamp(chosenRow(TabTypePopup, 0), 0, 4));
        break;
    case MaxWidthBox:
    case GutterField:
    case MaxWidthField:
    case FitBoxToTableBox:
        // Both pages are read before analysis is requested. This lets the column figures use the
        // new gutter, maximum width and fit settings before the list is redrawn.
        ReadTablePage();
        ReadColumnsPage();
        requestAnalysis();
        fillColumnsList();
        break;
    case ColumnList:
        if (column >= 0)
            showNumber(ColumnWidthField, columns.widths[static_cast<size_t>(column)]);
        // The popup opens only for a click in the tab-type column on a row that is actually
        // listed. The row number comes from the event's detail.
        if (record.argument.pair.value == xt::CellClicked && record.column == kTabTypeColumn && record.argument.pair.detail >= 0
            && record.argument.pair.detail < std::min<int>(columnFigures().columns, kMaxColumns))
            openRowPopup(record.argument.pair.detail);
        break;
    case RowTabTypePopup:
        // Nothing is written while the popup stands for no column. This is the case after
        // setUpItems and before any cell click.
        if (g_popupColumn < 0)
            break;
        columns.tabTypes[static_cast<size_t>(g_popupColumn)] = static_cast<int16_t>(std::clamp(chosenRow(RowTabTypePopup, 0), 0, 4));
        fillColumnsList();
        break;
    case ApplyButton:
        if (column < 0)
            break;
        // If the field holds no valid number, readNumber returns the old width. Applying a width
        // switches to custom mode, because the widths are now set by hand.
        columns.widths[static_cast<size_t>(column)] = readNumber(ColumnWidthField, columns.widths[static_cast<size_t>(column)]);
        setMode(ColumnsCustom);
        fillColumnsList();
        break;
    case ResetButton:
        if (column < 0)
            break;
        // Puts back only this column's computed width and leaves the mode as it is.
        columns.widths[static_cast<size_t>(column)] = columnFigures().computedWidths[static_cast<size_t>(column)];
        fillColumnsList();
        break;
    case ResetAllButton:
        // Resets every tab type to the default and every width to the computed ones, then returns
        // to automatic mode and asks for the widths to be worked out again.
        columns.tabTypes.fill(tableSettings().defaultTabType);
        columns.widths = columnFigures().computedWidths;
        setMode(ColumnsAuto);
        requestWidthsAgain();
        fillColumnsList();
        break;
    default: break;
    }
}

void setUpItems()
{
    // Ranges: the gutter runs from 0 to 72 pt, and fit-to is at least 12 pt. The other fields
    // allow up to 3600 units.
    setUpNumberField(GutterField, xt::UnitPoints, 0, 72 * xt::kFixedOne);
    setUpNumberField(MaxWidthField, kLengthUnit, 0, kLongest);
    setUpNumberField(ColumnWidthField, kColumnWidthUnit, 0, kLongest);
    setUpNumberField(FitToField, kLengthUnit, 12 * xt::kFixedOne, kLongest);
    // List columns of 70, 70 and 50 pixels. The first two add up to kTabTypeColumnLeft, which is
    // where openRowPopup places the popup.
    for (const int32_t width : {70, 70, 50})
        ListOp1631(ColumnList, 0, width, 0, 0);
    SetPopupMenuResource(TabTypePopup, nullptr, TabTypeMenu);
    SetPopupMenuResource(RowTabTypePopup, nullptr, TabTypeMenu);
    // The row popup stays disabled and tied to no column until a tab-type cell is clicked.
    g_popupColumn = -1;
    setEnabled(RowTabTypePopup, false);
}

constexpr int32_t kQuietEvents[] = {xt::DrawEvent, xt::DrawEvent14, xt::DrawEvent24, xt::TabEvent22, xt::AcceptEvent};

// created stores the page window, and closing clears it. FillColumnsPage and ReadColumnsPage then
// find an inactive WindowScope and do nothing. Cancel is empty because the main dialog restores
// its backup copy.
constexpr foundation::dialog::DialogHandlers kColumnsPage{
    .resourceId = ColumnsPageResource,
    .created = [] { pageWindows().columns = GetCallbackWindow(); },
    .initItems = setUpItems,
    .opened = FillColumnsPage,
    .itemHit = [](const xt::WindowCallbackRecord& record) {
        onItemHit(record);
        // Every item hit counts as handled, whatever the item.
        return true;
    },
    .cancel = [] {},
    .closing = [] { pageWindows().columns = 0; },
    .quietEvents = kQuietEvents,
};

// Pairs a check box with a TableSettings member pointer, so one loop fills the three flags and
// another reads them.
struct FlagItem {
    int32_t item;
    int16_t TableSettings::*flag;
};

constexpr std::array<FlagItem, 3> kFlags = {{
    {EvenColumnsBox, &TableSettings::spaceColumnsEvenly},
    {AdjustWidthBox, &TableSettings::adjustTableWidth},
    {MaxWidthBox, &TableSettings::limitColumnWidth},
}};

} // namespace

void FillColumnsPage()
{
    // Returns without touching anything when the page is not open or its window cannot be drawn
    // into.
    WindowScope scope(pageWindows().columns);
    if (!scope.active())
        return;
    const TableSettings& s = tableSettings();
    setChecked(WrapTextBox, s.wrapText != 0);
    setChecked(FitBoxToTableBox, s.fitBoxToTable != 0);
    for (const FlagItem& flag : kFlags)
        setChecked(flag.item, s.*flag.flag != 0);
    showNumber(GutterField, s.gutter);
    showNumber(MaxWidthField, s.maxColumnWidth);
    showNumber(FitToField, s.fitToWidth);
    chooseRow(TabTypePopup, std::clamp<int32_t>(s.defaultTabType, 0, 4));
    setRadioGroup(FitToBoxRadio, FitToRadio, s.fitToBox != 0 ? FitToBoxRadio : FitToRadio);
    // setMode sets both the radio pair and the enabling from the working mode. fillColumnsList
    // runs last so the figures match the values shown.
    setMode(workingColumns().mode);
    fillColumnsList();
}

void ReadColumnsPage()
{
    WindowScope scope(pageWindows().columns);
    if (!scope.active())
        return;
    TableSettings& s = tableSettings();
    // Each read falls back to the record's current value, so an item that cannot be read leaves
    // its setting unchanged.
    s.wrapText = isChecked(WrapTextBox, s.wrapText != 0) ? 1 : 0;
    s.fitBoxToTable = isChecked(FitBoxToTableBox, s.fitBoxToTable != 0) ? 1 : 0;
    for (const FlagItem& flag : kFlags)
        s.*flag.flag = isChecked(flag.item, s.*flag.flag != 0) ? 1 : 0;
    s.gutter = readNumber(GutterField, s.gutter);
    // The half gutter is always derived from the gutter by integer division. For example, 12 pt
    // gives 6 pt, and a raw value of 65537 gives 32768.
    s.halfGutter = s.gutter / 2;
    s.maxColumnWidth = readNumber(MaxWidthField, s.maxColumnWidth);
    s.fitToWidth = readNumber(FitToField, s.fitToWidth);
    s.defaultTabType = static_cast<int16_t>(std::clamp(chosenRow(TabTypePopup, s.defaultTabType), 0, 4));
    // If the second radio ("fit to") is on, fitToBox becomes 0. This mirrors the way
    // FillColumnsPage chooses the radio.
    s.fitToBox = secondRadioOn(FitToBoxRadio, FitToRadio, s.fitToBox == 0) ? 0 : 1;
    s.columnMode = workingColumns().mode;
}

} // namespace cellora::ui

namespace cellora {

int32_t ColumnsPageCallback(void* block)
{
    const int32_t event = static_cast<const xt::WindowCallbackRecord*>(block)->event;
    // The event is dispatched first. The remaining-width background is then painted after each of
    // the three draw events.
    const int32_t result = foundation::dialog::dispatchDialogEvent(ui::kColumnsPage, block);
    if (event == xt::DrawEvent || event == xt::DrawEvent14 || event == xt::DrawEvent24)
        ui::paintRemainingWidth();
    return result;
}

} // namespace cellora
