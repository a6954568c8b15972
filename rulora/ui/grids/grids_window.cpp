// The "VORNE Grids" window (21000): its four tabs, the page range, Apply, OK, the help and the way to the
// guides window.
#include <algorithm>

#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/lists.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/windows.h"
#include "foundation/dialog/dialog_fields.h"
#include "foundation/dialog/dialog_skeleton.h"
#include "foundation/plugin/skeleton.h"
#include "foundation/presets/presets.h"
#include "rulora/commands/window_runner.h"
#include "rulora/engine/calls/document_calls.h"
#include "rulora/engine/grids/grid_generator.h"
#include "rulora/resources/dialog_resources.h"
#include "rulora/resources/window_ids.h"
#include "rulora/settings/grid_settings.h"
#include "rulora/startup/handlers.h"
#include "rulora/ui/grids/grids_pages.h"
#include "rulora/ui/grids/grids_state.h"

namespace rulora::ui {

GridsWindowState& gridsWindow()
{
    static GridsWindowState state;
    return state;
}

namespace {

using foundation::dialog::chooseRow;
using foundation::dialog::setChecked;
using foundation::dialog::setUpNumberField;
using foundation::dialog::showNumber;

constexpr Fixed kOne = 0x10000;
constexpr int32_t kWholeNumberUnit = 0x6B;
constexpr int32_t kRowDisabled = 0;
constexpr int16_t kSpecialSpreads[] = {2001, 2002};
constexpr int32_t kMostPage = 32767;

/// The margins the page's master has, from the first entry of its spread's page table.
void readMasterMargins(const Location& location)
{
    if (location.spread == kSpecialSpreads[0] || location.spread == kSpecialSpreads[1])
        return;
    const std::vector<xt::PageTableEntry> table = SpreadPageTable(location.spread);
    if (table.empty())
        return;
    GridSettings& s = gridSettings();
    s.MarginTop = table.front().marginTop;
    s.MarginBottom = table.front().marginBottom;
    s.MarginInside = table.front().marginInside;
    s.MarginOutside = table.front().marginOutside;
}

void onCreated()
{
    GridsWindowState& state = gridsWindow();
    state.dialog = xt::calls::GetCallbackWindow();
    state.cancelled = false;
    state.okRefused = false;
    state.focusedField = 0;
    readGridRunContext();
    GridRunContext& context = gridRunContext();
    GetCurrentPage(&state.currentPage);
    Location location{};
    GetPageLocation(state.currentPage, 0, &location);
    state.placeInSpread = static_cast<int16_t>(location.placeInSpread + 1);
    state.pageCount = std::max<int16_t>(GetPageCount(), 1);
    state.twoPageMaster = context.masterSpread && GetPageKindByte(location.spread) != 0;
    GridSettings& s = gridSettings();
    s.FromPage = 1;
    s.ToPage = context.masterSpread ? (state.twoPageMaster ? 2 : 1) : state.pageCount;
    readMasterMargins(location);
    s.GridPreset = 0;
}

void onInitItems()
{
    GridsWindowState& state = gridsWindow();
    const int32_t firstMost = gridRunContext().masterSpread ? (state.twoPageMaster ? 2 : 1) : state.pageCount;
    setUpNumberField(FirstPageField, kWholeNumberUnit, kOne, firstMost * kOne);
    // The last page field takes any page number, so that a range past the document reaches the check that
    // tells the user and corrects it.
    setUpNumberField(LastPageField, kWholeNumberUnit, kOne, kMostPage * kOne);
    setChecked(AddToCurrentBox, false);
}

void onOpened()
{
    GridsWindowState& state = gridsWindow();
    GridSettings& s = gridSettings();
    xt::calls::SetPopupMenuResource(RangePopup, nullptr, RangeMenu);
    if (gridRunContext().masterSpread) {
        xt::calls::ListOp1621(RangePopup, RangeDocument, kRowDisabled);
        if (s.RangeMode == RangeDocument)
            s.RangeMode = RangePages;
        if (!state.twoPageMaster) {
            xt::calls::ListOp1621(RangePopup, RangePages, kRowDisabled);
            if (s.RangeMode == RangePages)
                s.RangeMode = RangeCurrentPage;
        }
    }
    chooseRow(RangePopup, s.RangeMode);
    showNumber(FirstPageField, s.FromPage * kOne);
    showNumber(LastPageField, s.ToPage * kOne);
    for (const int32_t tab : {GridsTabWindow, BaselinesTabWindow, MarginsTabWindow, PresetsTabWindow})
        xt::calls::TabOp1685(GridsTabControl, foundation::windowId(tab), 0, 0);
    UpdateRangeFields();
    if (state.placeSaved)
        xt::calls::WindowOp1520(&state.place);
}

void onApply()
{
    GridsWindowState& state = gridsWindow();
    autoFitFromTabs();
    ReadAllTabs();
    if (!validateRange(RangeFix::CorrectField))
        return;
    state.lastEditedField = 0;
    runGridGenerator();
    state.applied = true;
}

bool onItemHit(const xt::WindowCallbackRecord& record)
{
    GridsWindowState& state = gridsWindow();
    switch (record.item) {
    case GridsHelpButton:
        foundation::dialog::runModalDialog(GridsHelpWindow);
        return true;
    case RangePopup:
        UpdateRangeFields();
        state.applied = false;
        return true;
    case GuidesButton:
        state.cancelled = true;
        windowSwitch().guidesWanted = true;
        xt::calls::DrawWindowPart1506(0, 0, 0);
        return true;
    case GridsApplyButton:
        onApply();
        return true;
    case 1:
        // The press of OK: a range past the pages there are is corrected, told, and OK is refused once.
        ReadAllTabs();
        state.okRefused = !validateRange(RangeFix::CorrectField);
        return true;
    default:
        state.applied = false;
        return false;
    }
}

foundation::dialog::OkAnswer onOk()
{
    GridsWindowState& state = gridsWindow();
    ReadAllTabs();
    const bool refused = state.okRefused || !validateRange(RangeFix::CorrectField);
    state.okRefused = false;
    return refused ? foundation::dialog::OkAnswer::KeepOpen : foundation::dialog::OkAnswer::Close;
}

void onClosing()
{
    GridsWindowState& state = gridsWindow();
    state.placeSaved = xt::calls::WindowOp1519(&state.place) == 0;
    state.gridsTab = state.baselinesTab = state.marginsTab = state.presetsTab = 0;
    state.dialog = 0;
    foundation::DiscardPresetList();
}

constexpr int32_t kQuietEvents[] = {xt::DrawEvent, xt::DrawEvent14, xt::DrawEvent24, xt::FieldChanged};

constexpr foundation::dialog::DialogHandlers kGridsWindow{
    .resourceId = GridsDialogResource,
    .created = onCreated,
    .initItems = onInitItems,
    .opened = onOpened,
    .itemHit = onItemHit,
    .ok = onOk,
    .cancel = [] { gridsWindow().cancelled = true; },
    .closing = onClosing,
    .quietEvents = kQuietEvents,
};

constexpr foundation::dialog::DialogHandlers kGridsHelp{
    .resourceId = GridsHelpResource,
    .opened = [] {
        for (int32_t i = 0; i < 4; ++i)
            foundation::dialog::setStaticText(4 + 2 * i, kGridsHelpTexts[i]);
    },
    .itemHit = [](const xt::WindowCallbackRecord& record) {
        // OK and Cancel close the window themselves.
        if (record.item != 1 && record.item != 2)
            xt::calls::WindowOp1507(2);
        return true;
    },
    .ok = [] { return foundation::dialog::OkAnswer::Close; },
    .cancel = [] {},
    .quietEvents = foundation::dialog::kDrawEvents,
};

} // namespace
} // namespace rulora::ui

namespace rulora {

int32_t GridsWindowCallback(void* block)
{
    return foundation::dialog::dispatchDialogEvent(ui::kGridsWindow, block);
}

int32_t GridsHelpCallback(void* block)
{
    return foundation::dialog::dispatchDialogEvent(ui::kGridsHelp, block);
}

} // namespace rulora
