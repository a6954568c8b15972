// The "Grids" tab (21101): the rows and columns, auto fit and its keep buttons, the lock to the baseline
// grid and the grid presets.
#include <algorithm>

#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/drawing.h"
#include "foundation/binding/calls/windows.h"
#include "foundation/dialog/dialog_fields.h"
#include "foundation/dialog/dialog_skeleton.h"
#include "foundation/presets/presets.h"
#include "foundation/text/text_helpers.h"
#include "rulora/engine/grids/auto_fit.h"
#include "rulora/resources/dialog_resources.h"
#include "rulora/resources/strings.h"
#include "rulora/settings/grid_math.h"
#include "rulora/settings/grid_settings.h"
#include "rulora/ui/grids/grids_pages.h"
#include "rulora/ui/grids/grids_state.h"
#include "rulora/ui/window_callbacks.h"

namespace rulora::ui {
namespace {

using gridmath::kPt;

using foundation::dialog::chooseRow;
using foundation::dialog::chosenRow;
using foundation::dialog::isChecked;
using foundation::dialog::setChecked;
using foundation::dialog::setEnabled;
using foundation::dialog::setUpNumberField;

// Applied to each of the six keep buttons in onInitItems.
constexpr int32_t kKeepButtonStyle = 0x44;

// One number field's item, its unit and the lowest and highest values it accepts.
struct FieldSetUp {
    int32_t item;
    int32_t unit;
    Fixed lowest;
    Fixed highest;
};

// Rows and columns get matching ranges. Starts may be negative; spacing and gutter run from 0;
// repeat runs from 2 * kPt to 16383 * kPt.
constexpr FieldSetUp kFields[] = {
    {RowStartField, 0x74, -1000 * kPt, 1000 * kPt},
    {RowSpacingItem, 0x74, 0, 1000 * kPt},
    {RowGutterItem, 0x74, 0, 1000 * kPt},
    {RowRepeatItem, 0x6B, 2 * kPt, 16383 * kPt},
    {ColumnStartField, 0x73, -1000 * kPt, 1000 * kPt},
    {ColumnSpacingItem, 0x73, 0, 1000 * kPt},
    {ColumnGutterItem, 0x73, 0, 1000 * kPt},
    {ColumnRepeatItem, 0x6B, 2 * kPt, 16383 * kPt},
};

// Maps a keep button to its flag in enum order: 26 gives KeepHSpacing, 29 gives KeepVSpacing and
// 31 gives KeepVRepeat. The button must lie in 26-31.
uint8_t* keepFlag(GridSettings& s, int32_t button)
{
    uint8_t* flags[] = {&s.KeepHSpacing, &s.KeepHGutter, &s.KeepHRepeat, &s.KeepVSpacing, &s.KeepVGutter, &s.KeepVRepeat};
    return flags[button - FirstKeepButton];
}

void clearKeepFlags(GridSettings& s)
{
    for (int32_t button = FirstKeepButton; button <= LastKeepButton; ++button)
        *keepFlag(s, button) = 0;
}

/// Whether the field holds a number within the range it was given; a keep button holds none and counts.
bool holdsUsableNumber(int32_t item)
{
    // Keep buttons hold no number, so they always pass.
    if (item >= FirstKeepButton && item <= LastKeepButton)
        return true;
    xt::Fixed value = 0;
    uint8_t usable = 0;
    // Counts as usable only when the call succeeds and reports usable as 1.
    return xt::calls::GetFieldNumber(item, nullptr, &value, &usable) == 0 && usable == 1;
}

bool isFittingField(int32_t item)
{
    // The fitting items are the rows' items 4-7, the columns' items 12-15 and the keep buttons
    // 26-31. Switches, colour popups and check boxes are not among them.
    const bool rows = item >= RowStartField && item <= RowRepeatItem;
    const bool columns = item >= ColumnStartField && item <= ColumnRepeatItem;
    return rows || columns || (item >= FirstKeepButton && item <= LastKeepButton);
}

void onCreated()
{
    gridsWindow().gridsTab = xt::calls::GetCallbackWindow();
    foundation::InitPresetFolders(true);
}

void onInitItems()
{
    for (const FieldSetUp& field : kFields)
        setUpNumberField(field.item, field.unit, field.lowest, field.highest);
    GridsWindowState& state = gridsWindow();
    // One picture per keep button. A failed NewPictureObject is stored as 0, which drawKeepButton
    // and onClosing skip.
    for (size_t i = 0; i < state.keepPictures.size(); ++i) {
        const auto item = static_cast<int32_t>(FirstKeepButton + i);
        xt::calls::SetItemStyle(item, kKeepButtonStyle, 0, 0);
        state.keepPictures[i] = std::max(xt::calls::NewPictureObject(), 0);
    }
}

void onOpened()
{
    // The tab is written before fitting, so autoFitFromTabs reads what the tab now shows. No
    // earlier field edit is left on record.
    WriteGridsTab();
    gridsWindow().lastEditedField = 0;
    autoFitFromTabs();
}

/// "Auto fit:" changed: the start fields follow "Manual", the keep buttons are redrawn, the grid fitted.
void onAutoFit()
{
    GridSettings& s = gridSettings();
    const int32_t row = chosenRow(AutoFitPopup, s.AutoFit);
    // The separator is not a choice: the popup goes back to the stored AutoFit and nothing else
    // changes.
    if (row == FitSeparatorRow) {
        chooseRow(AutoFitPopup, s.AutoFit);
        return;
    }
    // Kept before ReadGridsTab, which would store the popup's new row in AutoFit and lose the old
    // mode.
    const int16_t before = s.AutoFit;
    ReadGridsTab();
    // Read so that the margins copied into the starts below are the ones the Margins tab shows.
    ReadMarginsTab();
    s.AutoFit = static_cast<int16_t>(row);
    const bool manual = s.AutoFit == FitManual;
    // For example, going from margin-to-margin to Manual with MarginTop at 36 pt sets HStart to 36
    // pt. The grid then stays where the fit had put it.
    if (manual && before == FitMarginToMargin) {
        s.HStart = s.MarginTop;
        s.VStart = s.MarginInside;
        foundation::dialog::showNumber(RowStartField, s.HStart);
        foundation::dialog::showNumber(ColumnStartField, s.VStart);
    }
    // In Manual each start field follows its grid's switch. Every keep flag is cleared, since keep
    // buttons cannot turn on in Manual.
    if (manual) {
        setEnabled(RowStartField, s.HorizontalOn != 0);
        setEnabled(ColumnStartField, s.VerticalOn != 0);
        clearKeepFlags(s);
    } else if (before == FitManual) {
        s.HStart = 0;
        s.VStart = 0;
        foundation::dialog::showNumber(RowStartField, 0);
        foundation::dialog::showNumber(ColumnStartField, 0);
        if (gridsWindow().focusedField != RowStartField && gridsWindow().focusedField != ColumnStartField) {
            setEnabled(RowStartField, false);
            setEnabled(ColumnStartField, false);
        }
    }
    drawKeepButtons();
    autoFitFromTabs();
}

/// A grid's switch: its items follow it.
void onGridSwitch()
{
    ReadGridsTab();
    WriteGridsTab();
}

/// "Grid presets:": a block row fills both grids; a row after the separator takes a saved preset.
void onGridPreset()
{
    GridsWindowState& state = gridsWindow();
    GridSettings& s = gridSettings();
    // Row 0 is the fallback when no row can be read.
    const int32_t row = chosenRow(GridPresetPopup, 0);
    int32_t chosen = 0;
    // Block rows are 1 to kBlockPresetCount. All tabs are read first so the block preset starts
    // from everything the window shows, and the keep flags are cleared.
    if (row >= 1 && row <= kBlockPresetCount) {
        ReadAllTabs();
        clearKeepFlags(s);
        ApplyBlockPreset(s, gridRunContext().page, static_cast<int16_t>(row));
        chosen = row;
    } else if (state.separatorRow >= 0 && row > state.separatorRow) {
        foundation::LoadPresetAt(0, 0, row - state.separatorRow - 1);
        chosen = row;
    }
    // "Custom" and the separator row, which names no preset, leave the settings as they are.
    s.GridPreset = static_cast<int16_t>(chosen);
    // A preset can change values on every tab and the range, so all of them are rewritten before
    // fitting.
    WriteAllTabs();
    UpdateRangeFields();
    autoFitFromTabs();
}

/// A keep button turns on only while one of its two siblings is off, and never in "Manual".
void onKeepButton(int32_t button)
{
    // Read first so that AutoFit and the flags match the tab before the test below.
    ReadGridsTab();
    GridSettings& s = gridSettings();
    if (s.AutoFit == FitManual)
        return;
    uint8_t* flag = keepFlag(s, button);
    // The first button of this one's group of three: 26 for buttons 26-28, 29 for buttons 29-31.
    const int32_t first = button < FirstKeepButton + 3 ? FirstKeepButton : FirstKeepButton + 3;
    int32_t keptSiblings = 0;
    for (int32_t sibling = first; sibling < first + 3; ++sibling)
        keptSiblings += sibling != button && *keepFlag(s, sibling) != 0 ? 1 : 0;
    // A kept flag always turns off. An unkept one turns on only while fewer than two of its
    // siblings are kept, so at most two of the three are kept at once.
    if (*flag != 0)
        *flag = 0;
    else if (keptSiblings < 2)
        *flag = 1;
    drawKeepButtons();
}

void onLockToBaseline()
{
    // Unchecking needs no test; the grid is simply fitted again.
    if (!isChecked(LockToBaselineBox)) {
        autoFitFromTabs();
        return;
    }
    // The Baselines tab is read first, so the test uses what it shows. If that tab is not active,
    // the stored values are tested instead.
    ReadBaselinesTab();
    const GridSettings& s = gridSettings();
    // These are the two conditions lockedToBaseline also requires; failing either one puts the box
    // back off after the warning.
    if (s.BaselineGridOn == 0) {
        foundation::WarningBox(kBaselineGridOff);
        setChecked(LockToBaselineBox, false);
    } else if (s.Leading == 0) {
        foundation::WarningBox(kBaselineLeadingZero);
        setChecked(LockToBaselineBox, false);
    }
    autoFitFromTabs();
}

bool onItemHit(const xt::WindowCallbackRecord& record)
{
    GridsWindowState& state = gridsWindow();
    // Every item hit clears applied, including hits that end up changing nothing.
    state.applied = false;
    const int32_t item = record.item;
    if (item == AutoFitPopup)
        onAutoFit();
    else if (item == RowsBox || item == ColumnsBox)
        onGridSwitch();
    else if (item == GridPresetPopup)
        onGridPreset();
    else if (item >= FirstKeepButton && item <= LastKeepButton)
        onKeepButton(item);
    else if (item == LockToBaselineBox)
        onLockToBaseline();
    // A hit on any other item returns the preset popup to row 0 and clears GridPreset, because the
    // settings may no longer match the preset.
    if (item != GridPresetPopup) {
        gridSettings().GridPreset = 0;
        chooseRow(GridPresetPopup, 0);
    }
    return true;
}

bool onOtherEvent(const xt::WindowCallbackRecord& record)
{
    GridsWindowState& state = gridsWindow();
    switch (record.event) {
    case xt::FieldChanged:
        // A change in a field that does not take part in fitting records 0.
        state.lastEditedField = isFittingField(record.item) ? record.item : 0;
        // A value the field cannot take stays as typed, for the host to refuse with its message when the
        // user leaves the field or presses OK: fitting now would put the old value back over it unseen.
        if (state.lastEditedField != 0 && holdsUsableNumber(record.item))
            autoFitFromTabs();
        return true;
    case xt::DrawEvent24:
        // Recorded so that onAutoFit and WriteGridsTab leave alone a start field the user is in.
        state.focusedField = record.item;
        return true;
    case xt::DrawEvent:
        // Reads the Baselines tab into the settings.
        ReadBaselinesTab();
        return true;
    default:
        return false;
    }
}

void onClosing()
{
    GridsWindowState& state = gridsWindow();
    // Each picture is disposed and reset to 0 so that a later drawKeepButtons draws nothing.
    for (int32_t& picture : state.keepPictures) {
        if (picture > 0)
            xt::calls::DisposePictureObject(picture);
        picture = 0;
    }
    state.gridsTab = 0;
    // -1 makes WriteGridsTab rebuild the preset rows at the next opening.
    state.separatorRow = -1;
}

constexpr int32_t kQuietEvents[] = {xt::DrawEvent14, xt::AcceptEvent, xt::CancelEvent, xt::TabEvent22};

constexpr foundation::dialog::DialogHandlers kGridsTab{
    .resourceId = GridsTabResource,
    .created = onCreated,
    .initItems = onInitItems,
    .opened = onOpened,
    .itemHit = onItemHit,
    .closing = onClosing,
    .quietEvents = kQuietEvents,
    .otherEvent = onOtherEvent,
};

} // namespace
} // namespace rulora::ui

namespace rulora {

// Entry point for the Grids tab's events.
int32_t GridsTabCallback(void* block)
{
    return foundation::dialog::dispatchDialogEvent(ui::kGridsTab, block);
}

} // namespace rulora
