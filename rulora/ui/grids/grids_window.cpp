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
#include "rulora/resources/dialog_resources.h"
#include "rulora/resources/window_ids.h"
#include "rulora/settings/grid_settings.h"
#include "rulora/ui/window_callbacks.h"
#include "rulora/ui/grids/grids_pages.h"
#include "rulora/ui/grids/grids_state.h"
#include "rulora/ui/page_range_fields.h"
#include "rulora/ui/window_actions.h"

namespace rulora::ui {

// One state object lives for the whole run as a function-local static. Its fields, such as place
// and placeSaved, therefore outlast each opening of the window, and the tab and range code reach
// the same object through this call.
GridsWindowState& gridsWindow()
{
    static GridsWindowState state;
    return state;
}

namespace {

constexpr RangeItems kRangeItems{RangePopup, FirstPageField, LastPageField, RangeTilde};

// Each new window clears the cancel and OK-refusal flags and resets the settings: pages run from 1
// to the last page shown, and the preset is 0. A range left from an earlier opening is never
// carried over.
void onCreated()
{
    GridsWindowState& state = gridsWindow();
    state.dialog = xt::calls::GetCallbackWindow();
    state.cancelled = false;
    state.okRefused = false;
    state.focusedField = 0;
    GridSettings& s = gridSettings();
    s.FromPage = 1;
    s.ToPage = state.shown().lastPage();
    s.GridPreset = 0;
}

void onInitItems()
{
    setUpRangeFields(kRangeItems, gridsWindow().shown());
    foundation::dialog::setChecked(AddToCurrentBox, false);
}

// showRange may settle on a different popup row for what the window shows, so that row is written
// back to RangeMode before the four tabs are added and the range fields are updated.
void onOpened()
{
    GridsWindowState& state = gridsWindow();
    GridSettings& s = gridSettings();
    PageRange range = rangeOf(s);
    showRange(kRangeItems, range, state.shown());
    s.RangeMode = static_cast<int16_t>(range.row);
    for (const int32_t tab : {GridsTabWindow, BaselinesTabWindow, MarginsTabWindow, PresetsTabWindow})
        xt::calls::TabOp1685(GridsTabControl, foundation::windowId(tab), 0, 0);
    UpdateRangeFields();
    // The saved place is handed to WindowOp1520 only when the last close got 0 back from
    // WindowOp1519.
    if (state.placeSaved)
        xt::calls::WindowOp1520(&state.place);
}

// Auto-fit runs first on the tabs' current values, then everything is read again with the range.
// If the range is too long, ToPage is corrected and Apply stops there: applyGrid is not called,
// and neither applied nor lastEditedField changes.
void onApply()
{
    GridsWindowState& state = gridsWindow();
    autoFitFromTabs();
    ReadAllTabs();
    if (!validateRange(RangeFix::CorrectField))
        return;
    state.lastEditedField = 0;
    if (windowActions().applyGrid)
        windowActions().applyGrid();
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
    // Leaving for the guides window marks this one cancelled and raises guidesWanted; the switch
    // itself happens outside this handler.
    case GuidesButton:
        state.cancelled = true;
        windowSwitch().guidesWanted = true;
        xt::calls::DrawWindowPart1506(0, 0, 0);
        return true;
    case GridsApplyButton:
        onApply();
        return true;
    // The OK item's hit runs before onOk, and its verdict is kept in okRefused for onOk to honour.
    case 1:
        // The press of OK: a range past the pages there are is corrected, told, and OK is refused once.
        ReadAllTabs();
        state.okRefused = !validateRange(RangeFix::CorrectField);
        return true;
    // Any other item counts as a change, so applied is cleared, and false leaves the event to the
    // dispatcher.
    default:
        state.applied = false;
        return false;
    }
}

// Example with 10 pages and ToPage 12: the OK hit warns, sets ToPage and the field to 10, and sets
// okRefused. onOk then reads 10 and passes, but it keeps the window open because of okRefused and
// clears the flag, so the next OK closes it.
foundation::dialog::OkAnswer onOk()
{
    GridsWindowState& state = gridsWindow();
    ReadAllTabs();
    const bool refused = state.okRefused || !validateRange(RangeFix::CorrectField);
    state.okRefused = false;
    return refused ? foundation::dialog::OkAnswer::KeepOpen : foundation::dialog::OkAnswer::Close;
}

// The place is remembered for the next opening. The tab and dialog references are zeroed so later
// reads and fills through WindowScope skip them, and the preset list is discarded.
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

} // namespace
} // namespace rulora::ui

namespace rulora {

int32_t GridsWindowCallback(void* block)
{
    return foundation::dialog::dispatchDialogEvent(ui::kGridsWindow, block);
}


} // namespace rulora
