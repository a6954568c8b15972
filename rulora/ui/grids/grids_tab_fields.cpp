// The Grids tab's items and GridSettings: the two grids' fields, switches and popups, the keep buttons
// and the presets popup.
#include <array>
#include <cstring>
#include <string>

#include "foundation/binding/calls/drawing.h"
#include "foundation/binding/calls/lists.h"
#include "foundation/binding/calls/text_objects.h"
#include "foundation/binding/calls/windows.h"
#include "foundation/dialog/dialog_fields.h"
#include "foundation/memory/handle_array.h"
#include "foundation/presets/preset_entry.h"
#include "foundation/presets/presets.h"
#include "rulora/engine/grids/auto_fit.h"
#include "rulora/resources/dialog_resources.h"
#include "rulora/settings/grid_settings.h"
#include "rulora/ui/colour_lists.h"
#include "rulora/ui/grids/grids_pages.h"
#include "rulora/ui/grids/grids_state.h"
#include "xtapi/dialogs.h"

namespace rulora::ui {
namespace {

using foundation::dialog::chooseRow;
using foundation::dialog::chosenRow;
using foundation::dialog::isChecked;
using foundation::dialog::readNumber;
using foundation::dialog::setChecked;
using foundation::dialog::setEnabled;
using foundation::dialog::showNumber;
using foundation::dialog::WindowScope;

// The text of the row between the block rows and the presets. Any row after it is a saved preset.
constexpr char kSeparatorRow[] = "*******************";
// The row count the AutoFit popup holds once filled from AutoFitMenu.
constexpr int32_t kAutoFitRows = 4;

/// One grid's items and fields.
struct GridItems {
    // One table each for rows and columns, so the same read, write and enable code serves both
    // grids through member pointers.
    int32_t onBox, start, spacing, gutter, repeat, colour, movable, measurement, firstKeep;
    uint8_t GridSettings::*on;
    Fixed GridSettings::*startValue;
    Fixed GridSettings::*spacingValue;
    Fixed GridSettings::*gutterValue;
    int32_t GridSettings::*repeatValue;
    int16_t GridSettings::*colourValue;
    uint8_t GridSettings::*movableValue;
    uint8_t GridSettings::*measurementValue;
};

// The rows use the H fields and keep buttons 26-28; the columns use the V fields and keep buttons
// 29-31.
constexpr GridItems kRows{RowsBox, RowStartField, RowSpacingItem, RowGutterItem, RowRepeatItem, RowColourPopup,
    RowMovableBox, RowMeasurementBox, FirstKeepButton, &GridSettings::HorizontalOn, &GridSettings::HStart,
    &GridSettings::HSpacing, &GridSettings::HGutter, &GridSettings::HRepeat, &GridSettings::HColour,
    &GridSettings::HMovable, &GridSettings::HMeasurement};
constexpr GridItems kColumns{ColumnsBox, ColumnStartField, ColumnSpacingItem, ColumnGutterItem, ColumnRepeatItem,
    ColumnColourPopup, ColumnMovableBox, ColumnMeasurementBox, FirstKeepButton + 3, &GridSettings::VerticalOn,
    &GridSettings::VStart, &GridSettings::VSpacing, &GridSettings::VGutter, &GridSettings::VRepeat,
    &GridSettings::VColour, &GridSettings::VMovable, &GridSettings::VMeasurement};

// Index i is keep button FirstKeepButton + i and keepPictures[i], in the same order keepFlag uses.
constexpr std::array<uint8_t GridSettings::*, 6> kKeepFlags = {&GridSettings::KeepHSpacing, &GridSettings::KeepHGutter,
    &GridSettings::KeepHRepeat, &GridSettings::KeepVSpacing, &GridSettings::KeepVGutter, &GridSettings::KeepVRepeat};

Fixed wholeFixed(int32_t count)
{
    // Scales a whole count by 65536: a repeat of 3 becomes 196608. readGrid's >> 16 turns it back
    // into a count.
    return count * 0x10000;
}

void readGrid(const GridItems& items, GridSettings& s)
{
    s.*items.on = isChecked(items.onBox, s.*items.on != 0) ? 1 : 0;
    s.*items.startValue = readNumber(items.start, s.*items.startValue);
    s.*items.spacingValue = readNumber(items.spacing, s.*items.spacingValue);
    s.*items.gutterValue = readNumber(items.gutter, s.*items.gutterValue);
    // The repeat is stored as a whole count. Any fraction is dropped: 2.5 in fixed form, 163840,
    // is stored as 2.
    s.*items.repeatValue = readNumber(items.repeat, wholeFixed(s.*items.repeatValue)) >> 16;
    // The chosen popup row is stored as the colour's index in the grid table.
    s.*items.colourValue = static_cast<int16_t>(chosenRow(items.colour, s.*items.colourValue));
    s.*items.movableValue = isChecked(items.movable, s.*items.movableValue != 0) ? 1 : 0;
    s.*items.measurementValue = isChecked(items.measurement, s.*items.measurementValue != 0) ? 1 : 0;
}

bool isStartField(int32_t item)
{
    return item == RowStartField || item == ColumnStartField;
}

/// A grid's items follow its switch; its start field takes input only in "Manual".
void enableGrid(const GridItems& items, const GridSettings& s, bool isRows)
{
    // Leaves the start field alone; WriteGridsTab enables it separately.
    const bool on = s.*items.on != 0;
    for (const int32_t item : {items.spacing, items.gutter, items.repeat, items.colour, items.movable, items.measurement})
        setEnabled(item, on);
    for (int32_t keep = items.firstKeep; keep < items.firstKeep + 3; ++keep)
        setEnabled(keep, on);
    // The lock to the baseline grid follows only the rows' switch.
    if (isRows)
        setEnabled(LockToBaselineBox, on);
}

void writeGridSwitches(const GridItems& items, const GridSettings& s)
{
    setChecked(items.onBox, s.*items.on != 0);
    setChecked(items.movable, s.*items.movableValue != 0);
    setChecked(items.measurement, s.*items.measurementValue != 0);
    chooseRow(items.colour, s.*items.colourValue);
}

void writeGridNumbers(const GridItems& items, const GridSettings& s)
{
    showNumber(items.start, s.*items.startValue);
    showNumber(items.spacing, s.*items.spacingValue);
    showNumber(items.gutter, s.*items.gutterValue);
    showNumber(items.repeat, wholeFixed(s.*items.repeatValue));
}

void appendRow(int32_t item, const std::string& text)
{
    int32_t row = -1;
    // A failed insert skips the row, as addRow does.
    if (xt::calls::InsertListItem(item, xt::kAppendListRow, &row) != 0)
        return;
    xt::TextObject label = xt::calls::NewTextObject(text.c_str(), 0, static_cast<int32_t>(text.size()));
    if (!label)
        return;
    xt::calls::SetListEntryText(item, row, label);
    xt::calls::DisposeTextObject(label);
}

/// The popup's rows: the block rows, the separator, then the presets.
int32_t presetRowCount()
{
    // Must equal the count fillPresetRows produces; otherwise WriteGridsTab rebuilds the popup on
    // every call.
    const xt::Handle list = foundation::presetList();
    return kBlockPresetCount + 2 + (list ? foundation::HandleArrayCount(list) : 0);
}

void fillPresetRows()
{
    GridsWindowState& state = gridsWindow();
    xt::calls::ListOp1600(GridPresetPopup, 0);
    // Only the menu's rows exist at this point, so their count becomes separatorRow. For example,
    // with 5 menu rows, the separator is row 5 and the first preset is row 6.
    xt::calls::SetPopupMenuResource(GridPresetPopup, nullptr, GridPresetsMenu);
    int32_t rows = 0;
    xt::calls::GetListCount(GridPresetPopup, &rows);
    state.separatorRow = rows;
    appendRow(GridPresetPopup, kSeparatorRow);
    // With no preset list, only the separator follows the menu rows.
    if (const xt::Handle list = foundation::presetList()) {
        const int32_t count = foundation::HandleArrayCount(list);
        for (int32_t i = 0; i < count; ++i) {
            const auto* entry = static_cast<const foundation::PresetEntry*>(
                foundation::HandleArrayElement(list, static_cast<uint16_t>(i)));
            // strnlen is bounded by the field's size, so a name that fills its field without a
            // terminator is still read.
            appendRow(GridPresetPopup, std::string(entry->name, strnlen(entry->name, sizeof entry->name)));
        }
    }
    xt::calls::ListOp1600(GridPresetPopup, 1);
}

/// A popup's rows from its menu resource, unless it holds them already.
void fillFromMenu(int32_t popup, int32_t menu, int32_t rows)
{
    int32_t held = 0;
    // The popup is refilled when its count cannot be read or differs from rows.
    if (xt::calls::GetListCount(popup, &held) != 0 || held != rows)
        xt::calls::SetPopupMenuResource(popup, nullptr, menu);
}

void drawKeepButton(int32_t item, int32_t picture, bool kept, bool manual)
{
    // Does nothing for a picture that failed to be made or was cleared at closing.
    if (picture <= 0)
        return;
    // In Manual every button shows ManualKeepBitmap, whatever its flag holds.
    const int32_t bitmap = manual ? ManualKeepBitmap : kept ? KeptBitmap : NotKeptBitmap;
    xt::calls::DisposePictureObject(picture);
    xt::calls::LoadBitmapResource(picture, 0, 0, bitmap, 0);
    xt::calls::SetItemPicture(item, picture);
}

} // namespace

void ReadGridsTab()
{
    const WindowScope scope(gridsWindow().gridsTab);
    if (!scope.active())
        return;
    GridSettings& s = gridSettings();
    readGrid(kRows, s);
    readGrid(kColumns, s);
    s.LockToBaseline = isChecked(LockToBaselineBox, s.LockToBaseline != 0) ? 1 : 0;
    const int32_t fit = chosenRow(AutoFitPopup, s.AutoFit);
    // The separator row is never stored as the fit mode.
    if (fit != FitSeparatorRow)
        s.AutoFit = static_cast<int16_t>(fit);
    s.GridPreset = static_cast<int16_t>(chosenRow(GridPresetPopup, s.GridPreset));
}

void WriteGridsTab()
{
    GridsWindowState& state = gridsWindow();
    const WindowScope scope(state.gridsTab);
    if (!scope.active())
        return;
    GridSettings& s = gridSettings();
    // The popups are filled before chooseRow below, so the stored row exists to be selected.
    fillFromMenu(AutoFitPopup, AutoFitMenu, kAutoFitRows);
    fillColourList(RowColourPopup, ColourTable::Grid);
    fillColourList(ColumnColourPopup, ColourTable::Grid);
    // The preset rows change only with the preset list, which refills them itself (FillPresetPopup).
    int32_t rows = 0;
    // Rebuilt when the count cannot be read, differs from what the preset list needs, or
    // separatorRow was reset to -1 at closing.
    if (xt::calls::GetListCount(GridPresetPopup, &rows) != 0 || rows != presetRowCount() || state.separatorRow < 0)
        fillPresetRows();
    chooseRow(AutoFitPopup, s.AutoFit);
    chooseRow(GridPresetPopup, s.GridPreset);
    writeGridSwitches(kRows, s);
    writeGridSwitches(kColumns, s);
    setChecked(LockToBaselineBox, s.LockToBaseline != 0);
    enableGrid(kRows, s, true);
    enableGrid(kColumns, s, false);
    // While a start field has focus, its enabling and the stored starts are left as they are.
    if (!isStartField(state.focusedField)) {
        const bool manual = s.AutoFit == FitManual;
        setEnabled(RowStartField, manual && s.HorizontalOn != 0);
        setEnabled(ColumnStartField, manual && s.VerticalOn != 0);
        // Outside Manual the starts are zeroed in the settings before writeGridNumbers shows them,
        // so the fields read 0.
        if (!manual) {
            s.HStart = 0;
            s.VStart = 0;
        }
    }
    writeGridNumbers(kRows, s);
    writeGridNumbers(kColumns, s);
    drawKeepButtons();
}

void drawKeepButtons()
{
    GridsWindowState& state = gridsWindow();
    const WindowScope scope(state.gridsTab);
    if (!scope.active())
        return;
    const GridSettings& s = gridSettings();
    // Each button is drawn from its flag and from the current fit mode.
    for (size_t i = 0; i < kKeepFlags.size(); ++i)
        drawKeepButton(FirstKeepButton + static_cast<int32_t>(i), state.keepPictures[i], s.*kKeepFlags[i] != 0,
            s.AutoFit == FitManual);
}

void FillPresetPopup()
{
    const WindowScope scope(gridsWindow().gridsTab);
    if (!scope.active())
        return;
    // Rebuilds the rows even when the count matches, then selects the stored preset row again.
    fillPresetRows();
    chooseRow(GridPresetPopup, gridSettings().GridPreset);
}

} // namespace rulora::ui
