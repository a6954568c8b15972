// The "VORNE Guides" window (20000): its three tabs, the page range, Apply, OK, the help and the way to
// the Grids window; and the "VORNE Stakel Help" window.
#include <algorithm>

#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/lists.h"
#include "foundation/binding/calls/windows.h"
#include "foundation/dialog/dialog_fields.h"
#include "foundation/dialog/dialog_skeleton.h"
#include "foundation/plugin/skeleton.h"
#include "rulora/commands/guide_runs.h"
#include "rulora/commands/window_runner.h"
#include "rulora/engine/calls/document_calls.h"
#include "rulora/engine/guides/guide_primitives.h"
#include "rulora/engine/guides/guide_workers.h"
#include "rulora/resources/dialog_resources.h"
#include "rulora/resources/window_ids.h"
#include "rulora/settings/guide_settings.h"
#include "rulora/startup/handlers.h"
#include "rulora/ui/guides/guides_state.h"

namespace rulora::ui {

GuidesWindowState& guidesWindow()
{
    static GuidesWindowState state;
    return state;
}

namespace {

using foundation::dialog::chooseRow;
using foundation::dialog::chosenRow;
using foundation::dialog::readNumber;
using foundation::dialog::setEnabled;
using foundation::dialog::setUpNumberField;
using foundation::dialog::showNumber;
using foundation::dialog::WindowScope;

constexpr Fixed kOne = 0x10000;
constexpr int32_t kWholeUnit = 0x6B;
constexpr int32_t kRowDisabled = 0;
constexpr int32_t kFunctionTab = 3;

int32_t lastPageThereIs()
{
    const GuidesWindowState& state = guidesWindow();
    if (runState().masterFlag)
        return state.twoPageMaster ? 2 : 1;
    return state.pageCount;
}

void onCreated()
{
    GuidesWindowState& state = guidesWindow();
    state.dialog = xt::calls::GetCallbackWindow();
    state.applied = false;
    state.pageCount = std::max<int16_t>(GetPageCount(), 1);
    GuideSettings& s = guideSettings();
    s.firstPage = 1;
    s.lastPage = lastPageThereIs();
}

void onInitItems()
{
    const int32_t firstMost = runState().masterFlag ? (guidesWindow().twoPageMaster ? 2 : 1) : guidesWindow().pageCount;
    setUpNumberField(GuideFirstPage, kWholeUnit, kOne, firstMost * kOne);
    // The last page takes any page number, so that a range past the document reaches Apply's check.
    setUpNumberField(GuideLastPage, kWholeUnit, kOne, 32767 * kOne);
}

void onOpened()
{
    GuidesWindowState& state = guidesWindow();
    GuideSettings& s = guideSettings();
    xt::calls::SetPopupMenuResource(GuideRangePopup, nullptr, RangeMenu);
    if (runState().masterFlag) {
        xt::calls::ListOp1621(GuideRangePopup, 2, kRowDisabled);
        if (s.rangeKind == 2)
            s.rangeKind = 1;
        if (!state.twoPageMaster) {
            xt::calls::ListOp1621(GuideRangePopup, 1, kRowDisabled);
            if (s.rangeKind == 1)
                s.rangeKind = 0;
        }
    }
    chooseRow(GuideRangePopup, s.rangeKind);
    showNumber(GuideFirstPage, s.firstPage * kOne);
    showNumber(GuideLastPage, s.lastPage * kOne);
    for (const int32_t tab : {GuidesTabWindow, OptionsTabWindow, FunctionTabWindow})
        xt::calls::TabOp1685(GuidesTabControl, foundation::windowId(tab), 0, 0);
    xt::calls::TabOp1681(GuidesTabControl, std::clamp<int32_t>(s.currentTab, 1, 3) - 1);
    UpdateRangeItems();
    if (state.placeSaved)
        xt::calls::WindowOp1520(&state.place);
}

void readAll()
{
    ReadGuideRange();
    ReadGuidesTab();
    ReadOptionsTab();
    ReadFunctionTab();
}

int32_t selectedTab()
{
    int32_t index = 0;
    xt::calls::GetSelectedTab(GuidesTabControl, &index, 0);
    return index + 1;
}

void onApply()
{
    GuidesWindowState& state = guidesWindow();
    GuideSettings& s = guideSettings();
    readAll();
    s.currentTab = static_cast<int16_t>(selectedTab());
    if (s.currentTab == kFunctionTab) {
        if (!runGuideWorker(false)) {
            const WindowScope scope(state.dialog);
            showNumber(GuideLastPage, s.lastPage * kOne);
            return;
        }
        GetCurrentPage(&windowPage());
        NotifyDocumentChanged(windowPage());
        state.applied = true;
        return;
    }
    if (!settleGuideRange(RangeTelling::TellUser)) {
        const WindowScope scope(state.dialog);
        showNumber(GuideLastPage, s.lastPage * kOne);
        return;
    }
    state.applied = true;
    runGuideGenerator();
    GetCurrentPage(&windowPage());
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
    case GridsButton:
        state.cancelled = true;
        windowSwitch().gridsWanted = true;
        xt::calls::DrawWindowPart1506(0, 0, 0);
        return true;
    case GuidesApplyButton:
        onApply();
        return true;
    default:
        return false;
    }
}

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
    .initItems = onInitItems,
    .opened = onOpened,
    .itemHit = onItemHit,
    .ok = [] {
        readAll();
        guideSettings().currentTab = static_cast<int16_t>(selectedTab());
        return foundation::dialog::OkAnswer::Close;
    },
    .cancel = [] { guidesWindow().cancelled = true; },
    .closing = onClosing,
    .quietEvents = kQuietEvents,
};

constexpr foundation::dialog::DialogHandlers kGuidesHelp{
    .resourceId = GuidesHelpResource,
    .opened = [] {
        for (int32_t i = 0; i < 4; ++i)
            foundation::dialog::setStaticText(3 + 2 * i, kGuidesHelpTexts[i]);
    },
    .itemHit = [](const xt::WindowCallbackRecord& record) {
        if (record.item != 1 && record.item != 2)
            xt::calls::WindowOp1507(2);
        return true;
    },
    .ok = [] { return foundation::dialog::OkAnswer::Close; },
    .cancel = [] {},
    .quietEvents = foundation::dialog::kDrawEvents,
};

} // namespace

void UpdateRangeItems()
{
    const WindowScope scope(guidesWindow().dialog);
    if (!scope.active())
        return;
    GuideSettings& s = guideSettings();
    s.rangeKind = std::clamp(chosenRow(GuideRangePopup, s.rangeKind), 0, 2);
    const bool pages = s.rangeKind == 1;
    for (const int32_t item : {GuideFirstPage, GuideLastPage, GuideRangeTilde})
        setEnabled(item, pages);
    if (!pages)
        return;
    s.firstPage = std::max(readNumber(GuideFirstPage, s.firstPage * kOne) / kOne, 1);
    s.lastPage = readNumber(GuideLastPage, s.lastPage * kOne) / kOne;
    if (s.lastPage < 1 || s.lastPage < s.firstPage)
        s.lastPage = lastPageThereIs();
    showNumber(GuideFirstPage, s.firstPage * kOne);
    showNumber(GuideLastPage, s.lastPage * kOne);
}

void ReadGuideRange()
{
    const WindowScope scope(guidesWindow().dialog);
    if (!scope.active())
        return;
    GuideSettings& s = guideSettings();
    s.rangeKind = std::clamp(chosenRow(GuideRangePopup, s.rangeKind), 0, 2);
    if (s.rangeKind == 0) {
        s.firstPage = s.lastPage = windowPage();
    } else if (s.rangeKind == 1) {
        s.firstPage = readNumber(GuideFirstPage, s.firstPage * kOne) / kOne;
        s.lastPage = readNumber(GuideLastPage, s.lastPage * kOne) / kOne;
    } else {
        s.firstPage = 1;
        s.lastPage = lastPageThereIs();
    }
}

} // namespace rulora::ui

namespace rulora {

int32_t GuidesWindowCallback(void* block)
{
    return foundation::dialog::dispatchDialogEvent(ui::kGuidesWindow, block);
}

int32_t GuidesHelpCallback(void* block)
{
    return foundation::dialog::dispatchDialogEvent(ui::kGuidesHelp, block);
}

} // namespace rulora
