// The "VORNE Guides" window (20000): its three tabs, the page range, Apply, OK, the help and the way to
// the Grids window.
#include <algorithm>

#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/lists.h"
#include "foundation/binding/calls/windows.h"
#include "foundation/dialog/dialog_fields.h"
#include "foundation/dialog/dialog_skeleton.h"
#include "foundation/plugin/skeleton.h"
#include "rulora/resources/dialog_resources.h"
#include "rulora/resources/window_ids.h"
#include "rulora/settings/guide_settings.h"
#include "rulora/ui/window_callbacks.h"
#include "rulora/ui/guides/guides_state.h"
#include "rulora/ui/page_range_fields.h"
#include "rulora/ui/window_actions.h"

namespace rulora::ui {

// Like the Grids window's state, this object is a function-local static that lives for the whole
// run, so the place, the box and the page data survive between openings.
GuidesWindowState& guidesWindow()
{
    static GuidesWindowState state;
    return state;
}

namespace {

using foundation::dialog::WindowScope;

constexpr RangeItems kRangeItems{GuideRangePopup, GuideFirstPage, GuideLastPage, GuideRangeTilde};

PageRange rangeOf(const GuideSettings& s)
{
    return {s.rangeKind, s.firstPage, s.lastPage};
}

void setRange(GuideSettings& s, const PageRange& range)
{
    s.rangeKind = range.row;
    s.firstPage = range.first;
    s.lastPage = range.last;
}

// Each new window resets the range to pages 1 through the last page shown. cancelled has already
// been cleared in beforeResource.
void onCreated()
{
    GuidesWindowState& state = guidesWindow();
    state.dialog = xt::calls::GetCallbackWindow();
    state.applied = false;
    GuideSettings& s = guideSettings();
    s.firstPage = 1;
    s.lastPage = state.shown().lastPage();
}

// showRange may settle on another row, which is written back to rangeKind before the three tabs
// are added.
void onOpened()
{
    GuidesWindowState& state = guidesWindow();
    GuideSettings& s = guideSettings();
    PageRange range = rangeOf(s);
    showRange(kRangeItems, range, state.shown());
    s.rangeKind = range.row;
    for (const int32_t tab : {GuidesTabWindow, OptionsTabWindow, FunctionTabWindow})
        xt::calls::TabOp1685(GuidesTabControl, foundation::windowId(tab), 0, 0);
    // The remembered tab is 1-based and clamped before it is made 0-based, so a currentTab of 0
    // opens the first tab and one past kGuidesFunctionTab opens the last.
    xt::calls::TabOp1681(GuidesTabControl, std::clamp<int32_t>(s.currentTab, 1, kGuidesFunctionTab) - 1);
    UpdateRangeItems();
    if (state.placeSaved)
        xt::calls::WindowOp1520(&state.place);
}

// The range is read before the tabs. Each read returns early when its window is not open, so only
// what is on screen changes the settings.
void readAll()
{
    ReadGuideRange();
    ReadGuidesTab();
    ReadOptionsTab();
    ReadFunctionTab();
}

// The control's 0-based index becomes the 1-based value kept in currentTab; if the call leaves
// index untouched, the result is 1.
int32_t selectedTab()
{
    int32_t index = 0;
    xt::calls::GetSelectedTab(GuidesTabControl, &index, 0);
    return index + 1;
}

// The tab is remembered on each Apply. applied is set only when an applyGuides action exists and
// returns true; otherwise the settings' lastPage is shown again in the range's last-page field.
void onApply()
{
    GuidesWindowState& state = guidesWindow();
    GuideSettings& s = guideSettings();
    readAll();
    s.currentTab = static_cast<int16_t>(selectedTab());
    if (windowActions().applyGuides && windowActions().applyGuides()) {
        state.applied = true;
        return;
    }
    const WindowScope scope(state.dialog);
    showLastPage(kRangeItems, s.lastPage);
}

bool onItemHit(const xt::WindowCallbackRecord& record)
{
    GuidesWindowState& state = guidesWindow();
    switch (record.item) {
    case GuidesHelpItem:
        foundation::dialog::runModalDialog(GuidesHelpWindow);
        return true;
    case GuideRangePopup:
        UpdateRangeItems();
        state.applied = false;
        return true;
    // Like the Guides button in the Grids window, this marks the window cancelled and raises
    // gridsWanted for the switch made outside.
    case GridsButton:
        state.cancelled = true;
        windowSwitch().gridsWanted = true;
        xt::calls::DrawWindowPart1506(0, 0, 0);
        return true;
    case GuidesApplyButton:
        onApply();
        return true;
    // Unlike the Grids window, other items leave applied alone here; the tabs clear it themselves.
    default:
        return false;
    }
}

// The selected tab is saved before the references are zeroed, so onOpened can select it at the
// next opening.
void onClosing()
{
    GuidesWindowState& state = guidesWindow();
    guideSettings().currentTab = static_cast<int16_t>(selectedTab());
    state.placeSaved = xt::calls::WindowOp1519(&state.place) == 0;
    state.guidesTab = state.optionsTab = state.functionTab = 0;
    state.dialog = 0;
}

constexpr int32_t kQuietEvents[] = {xt::DrawEvent, xt::DrawEvent14, xt::DrawEvent24, xt::FieldChanged};

constexpr foundation::dialog::DialogHandlers kGuidesWindow{
    .resourceId = GuidesDialogResource,
    .beforeResource = [] { guidesWindow().cancelled = false; },
    .created = onCreated,
    .initItems = [] { setUpRangeFields(kRangeItems, guidesWindow().shown()); },
    .opened = onOpened,
    .itemHit = onItemHit,
    .ok = [] {
        // OK reads everything and always closes; no range check is made here.
        readAll();
        guideSettings().currentTab = static_cast<int16_t>(selectedTab());
        return foundation::dialog::OkAnswer::Close;
    },
    .cancel = [] { guidesWindow().cancelled = true; },
    .closing = onClosing,
    .quietEvents = kQuietEvents,
};

} // namespace

// Does nothing while the dialog is not open; otherwise the fields follow the chosen row and the
// result is stored back in the settings.
void UpdateRangeItems()
{
    const WindowScope scope(guidesWindow().dialog);
    if (!scope.active())
        return;
    GuideSettings& s = guideSettings();
    PageRange range = rangeOf(s);
    updateRangeFields(kRangeItems, range, guidesWindow().shown());
    setRange(s, range);
}

// The range fields are read relative to windowPage, the page shown when the window opened.
void ReadGuideRange()
{
    const GuidesWindowState& state = guidesWindow();
    const WindowScope scope(state.dialog);
    if (!scope.active())
        return;
    GuideSettings& s = guideSettings();
    PageRange range = rangeOf(s);
    readRange(kRangeItems, range, state.shown(), state.windowPage);
    setRange(s, range);
}

} // namespace rulora::ui

namespace rulora {

int32_t GuidesWindowCallback(void* block)
{
    return foundation::dialog::dispatchDialogEvent(ui::kGuidesWindow, block);
}


} // namespace rulora
