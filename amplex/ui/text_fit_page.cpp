// The Text Fit page: which attributes the text fitter steps, by how much, and the fit command.
#include <cstddef>
#include <cstdint>

#include "amplex/resources/dialog_resources.h"
#include "amplex/settings/settings.h"
#include "amplex/startup/handlers.h"
#include "amplex/ui/dialog_items.h"
#include "amplex/ui/dialog_state.h"
#include "amplex/ui/options_page.h"
#include "amplex/ui/page_events.h"
#include "amplex/ui/scale_page.h"
#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/lists.h"
#include "xtapi/dialogs.h"
#include "xtapi/window_callback.h"

namespace amplex::ui {
namespace {

// One row per fitted attribute: the checkbox that turns its stepping on, the settings byte behind
// that checkbox, the numeric field for the step and its unit, and the fine-tune checkbox with its
// byte. The members are pointers to members, so a single loop reads or writes any attribute.
struct FitRow {
    int32_t switchItem;
    uint8_t ScaleSettings::*switchField;
    int32_t incrementItem;
    Fixed ScaleSettings::*increment;
    int32_t unit;
    int32_t fineItem;
    uint8_t ScaleSettings::*fineField;
};

// The tracking row (items 5, 11, 23) and the horizontal scale row (items 6, 12, 24) are the two
// that refuseCompanionAttributes turns off.
constexpr FitRow kRows[] = {
    {1, &ScaleSettings::FitTextSize, 7, &ScaleSettings::TextSizeIncrement, xt::UnitTextSize, 19, &ScaleSettings::FineTuneTextSize},
    {2, &ScaleSettings::FitLeading, 8, &ScaleSettings::LeadingIncrement, xt::UnitLeading, 20, &ScaleSettings::FineTuneLeading},
    {3, &ScaleSettings::FitSpaceBefore, 9, &ScaleSettings::SpaceBeforeIncrement, xt::UnitVertical, 21,
        &ScaleSettings::FineTuneSpaceBefore},
    {4, &ScaleSettings::FitSpaceAfter, 10, &ScaleSettings::SpaceAfterIncrement, xt::UnitVertical, 22,
        &ScaleSettings::FineTuneSpaceAfter},
    {5, &ScaleSettings::FitTracking, 11, &ScaleSettings::TrackingIncrement, xt::UnitPlainNumber, 23,
        &ScaleSettings::FineTuneTracking},
    {6, &ScaleSettings::FitHorizontalScale, 12, &ScaleSettings::HorizontalScaleIncrement, xt::UnitPercent, 24,
        &ScaleSettings::FineTuneHorizontalScale},
    {17, &ScaleSettings::FitIndents, 18, &ScaleSettings::IndentsIncrement, xt::UnitHorizontal, 25,
        &ScaleSettings::FineTuneIndents},
};

constexpr int32_t kFitToBoxRadio = 13;
constexpr int32_t kFitToColumnRadio = 14;
constexpr int32_t kShowFittingBox = 27;
constexpr int32_t kCommandList = 28;

// Returns null for any item that is not a row's switch, which sends itemHit on to its other
// branches.
const FitRow* rowOfSwitch(int32_t item)
{
    for (const auto& row : kRows) {
        if (row.switchItem == item)
            return &row;
    }
    return nullptr;
}

// Only the step field and the fine-tune box follow the switch; the switch itself stays live so the
// row can be turned back on.
void enableRow(const FitRow& row, bool on)
{
    setEnabled(row.incrementItem, on);
    setEnabled(row.fineItem, on);
}

/// A document the companion service keeps takes no tracking or horizontal scale steps.
void refuseCompanionAttributes(ScaleSettings& settings)
{
    int16_t id = -1;
    xt::calls::GetCurrentDocument(&id);
    // With no current document, or one the service test answers 0 for, every row stays as the
    // settings have it.
    if (id < 0 || xt::calls::DocumentServiceTest(id) == 0)
        return;
    // Clearing the bytes as well as the boxes keeps the fitter from stepping these attributes even
    // when saved settings had them on.
    settings.FitTracking = 0;
    settings.FitHorizontalScale = 0;
    setChecked(5, false);
    setChecked(6, false);
    // The switches are disabled too, so the user cannot turn either row back on.
    for (int32_t item : {6, 12, 24, 5, 11, 23})
        setEnabled(item, false);
}

void itemHit(xt::WindowCallbackRecord& record)
{
    auto& settings = currentSettings();
    if (const FitRow* row = rowOfSwitch(record.item)) {
        // on is the new state, the opposite of the stored byte: with FitLeading at 0, a click on
        // item 2 stores 1, enables items 8 and 20 and checks item 2.
        const bool on = settings.*row->switchField == 0;
        settings.*row->switchField = on ? 1 : 0;
        enableRow(*row, on);
        setChecked(row->switchItem, on);
    } else if (record.item == kShowFittingBox) {
        settings.ShowFitting = settings.ShowFitting ? 0 : 1;
        setChecked(kShowFittingBox, settings.ShowFitting != 0);
    } else if (record.item == kCommandList) {
        const int32_t chosen = listSelection(kCommandList);
        // The list is zero-based and FitCommand one-based, so row 2 stores command 3; a change
        // with no row selected keeps the old command.
        if (record.argument.pair.detail == xt::SelectionChanged && chosen >= 0)
            settings.FitCommand = chosen + 1;
    } else {
        // Marks the hit as not taken here, so switchesPageProc can deal with the item.
        record.handled = 0;
    }
    // Reads the whole page after every hit, so the settings also take up steps typed before this
    // click.
    ReadTextFitPage();
}

void initItems()
{
    for (const auto& row : kRows) {
        xt::calls::SetControlState1562(row.switchItem, 2);
        xt::calls::SetControlState1562(row.fineItem, 2);
        // Each step field takes values from 0 to 1000 in its row's unit.
        makeNumericField(row.incrementItem, row.unit, 0, 1000 * xt::kFixedOne);
    }
    xt::calls::SetControlState1562(kShowFittingBox, 2);
    // Makes items 13 and 14 one radio group.
    xt::calls::DefineRadioGroup(kFitToBoxRadio, kFitToColumnRadio, 0);
    for (int32_t label : {15, 16, 26})
        xt::calls::SetItemValue1690(label, 2);
    xt::calls::ConfigureList1596(kCommandList, -1, 0x40000041, 0);
}

} // namespace

void FillTextFitPage()
{
    DrawingScope scope(pageWindows().textFit);
    // A page that is not drawn is left as it is.
    if (!scope.active())
        return;
    auto& settings = currentSettings();
    for (const auto& row : kRows) {
        showNumber(row.incrementItem, settings.*row.increment);
        setChecked(row.switchItem, settings.*row.switchField != 0);
        setChecked(row.fineItem, settings.*row.fineField != 0);
        // Only disables; a row whose switch is on keeps the enabled state it already has.
        if (settings.*row.switchField == 0)
            enableRow(row, false);
    }
    setChecked(kShowFittingBox, settings.ShowFitting != 0);
    // Runs after the rows are filled, so its unchecking and disabling of tracking and horizontal
    // scale wins over the saved settings.
    refuseCompanionAttributes(settings);
    turnOnRadio(settings.FitToBox ? kFitToBoxRadio : kFitToColumnRadio);
    // A stored command outside the range opens the menu on row 0; a command of 3 within the range
    // selects row 2.
    const int32_t command = settings.FitCommand >= FitSelectionToBox && settings.FitCommand <= FitBoxToStory
        ? settings.FitCommand - 1
        : 0;
    loadListMenu(kCommandList, FitCommandMenu, command);
}

bool ReadTextFitPage()
{
    DrawingScope scope(pageWindows().textFit);
    // Answers true even when the page is not drawn, leaving the settings untouched.
    if (!scope.active())
        return true;
    auto& settings = currentSettings();
    for (const auto& row : kRows) {
        settings.*row.switchField = checkedByte(row.switchItem, settings.*row.switchField);
        settings.*row.fineField = checkedByte(row.fineItem, settings.*row.fineField);
        // A field that gives no number keeps the step already stored.
        settings.*row.increment = fieldNumber(row.incrementItem).value_or(settings.*row.increment);
    }
    settings.ShowFitting = checkedByte(kShowFittingBox, settings.ShowFitting);
    const int32_t on = radioOn(kFitToBoxRadio);
    // Any answer other than the two radios leaves FitToBox unchanged.
    if (on == kFitToBoxRadio || on == kFitToColumnRadio)
        settings.FitToBox = on == kFitToBoxRadio ? 1 : 0;
    return true;
}

} // namespace amplex::ui

namespace amplex {

int32_t TextFitPageProc(void* block)
{
    // Gives the shared switches-page procedure this page's resource number, its window slot and
    // the handlers for setting up, filling and item hits.
    return ui::switchesPageProc(block, {21004, &ui::PageWindows::textFit, ui::initItems, ui::FillTextFitPage, ui::itemHit});
}

} // namespace amplex
