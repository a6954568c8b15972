// The window runner: what each window is told of the document before it opens, and what its OK runs.
#include "rulora/commands/window_runner.h"

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/page_setup.h"
#include "foundation/binding/calls/pages.h"
#include "foundation/binding/calls/view.h"
#include "foundation/dialog/dialog_skeleton.h"
#include "foundation/document/text_box.h"
#include "foundation/text/text_helpers.h"
#include "rulora/commands/guide_runs.h"
#include "rulora/commands/refusal_notice.h"
#include "rulora/engine/document/current_document.h"
#include "rulora/engine/grids/grid_generator.h"
#include "rulora/engine/guides/guide_primitives.h"
#include "rulora/resources/window_ids.h"
#include "rulora/settings/grid_settings.h"
#include "rulora/settings/guide_settings.h"
#include "rulora/ui/grids/grids_state.h"
#include "rulora/ui/guides/guides_state.h"
#include "rulora/ui/window_actions.h"

namespace rulora {
namespace {

// Builds the refusal text from the generator's outcome. Page 4 with 612 guides gives "With this
// grid page 4 would hold 612 guides, more than the …", followed by the limit and "no grid was
// made".
std::string tooManyGuides(int16_t page, int64_t guides)
{
    return "With this grid page " + std::to_string(page) + " would hold " + std::to_string(guides)
        + " guides, more than the " + std::to_string(kMostGuidesOnPage) + " a page keeps: no grid was made.";
}

/// Whether the master spread shown has two pages.
bool twoPageMaster(const Location& location)
{
    // Outside a master spread the answer is false and the host is not asked. masterFlag must be
    // refreshed first, and both prepare functions do that before calling here.
    if (!runState().masterFlag)
        return false;
    uint8_t kind = 0;
    xt::calls::PageOp866(documentRef(), location.spread, &kind);
    return kind != 0;
}

/// The margins the page's master has, from the first entry of its spread's page table.
void readMasterMargins(const Location& location)
{
    // A special spread, or an empty page table, leaves the working margins as they were.
    if (isSpecialSpread(location.spread))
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

/// What the Grids window is told of the document before it opens.
void prepareGridsWindow()
{
    ui::GridsWindowState& state = ui::gridsWindow();
    // These are cleared so that a previous opening's Cancel or Apply is not read as this one's.
    state.cancelled = false;
    state.applied = false;
    readGridRunContext();
    GetCurrentPage(&state.currentPage);
    Location location{};
    GetPageLocation(state.currentPage, 0, &location);
    // The host counts the place in the spread from 0 and the window shows it from 1, so the first
    // page of a spread becomes 1.
    state.placeInSpread = static_cast<int16_t>(location.placeInSpread + 1);
    // GetPageCount answers -1 when the host fills nothing, so the window is never told of fewer
    // than 1 page.
    state.pageCount = std::max<int16_t>(GetPageCount(), 1);
    state.twoPageMaster = twoPageMaster(location);
    readMasterMargins(location);
    // Apply in the window runs the generator while the window stays open.
    ui::windowActions().applyGrid = &runGridGenerator;
}

void runGridsWindow()
{
    // The copy is taken before prepare reads the master's margins, so Cancel undoes those margins
    // too.
    const GridSettings kept = gridSettings();
    prepareGridsWindow();
    const ui::GridsWindowState& state = ui::gridsWindow();
    if (!foundation::dialog::runModalDialog(GridsWindow))
        return;
    if (state.cancelled) {
        gridSettings() = kept;
        return;
    }
    if (state.applied)
        return;
    xt::calls::XgdOp674(documentWindow());
    runGridGenerator();
}

/// The selected box is a text box with some of its text selected.
bool textIsSelected(int32_t box)
{
    // No answer from boxText, an empty range such as start 5 and end 5, or a story of length 0 all
    // count as nothing selected.
    const std::optional<foundation::BoxText> text = foundation::boxText(box);
    return text && text->selectionStart != text->selectionEnd && text->length != 0;
}

/// What the Guides window is told of the document before it opens.
void prepareGuidesWindow()
{
    ui::GuidesWindowState& state = ui::guidesWindow();
    state.cancelled = false;
    state.applied = false;
    xt::calls::GetCurrentBox(&state.box);
    state.textSelected = textIsSelected(state.box);
    refreshMasterFlag();
    state.masterSpread = runState().masterFlag;
    GetCurrentPage(&state.windowPage);
    Location location{};
    GetPageLocation(state.windowPage, 0, &location);
    state.twoPageMaster = twoPageMaster(location);
    state.pageCount = std::max<int16_t>(GetPageCount(), 1);
    ui::windowActions().applyGuides = &applyGuidesWindow;
}

void runGuidesWindow()
{
    prepareGuidesWindow();
    const ui::GuidesWindowState& state = ui::guidesWindow();
    if (!foundation::dialog::runModalDialog(GuidesWindow) || state.cancelled || state.applied)
        return;
    // On the function tab, OK goes to the guide worker and skips both the range and the generator.
    if (guideSettings().currentTab == kGuidesFunctionTab) {
        runGuideWorker(true);
        return;
    }
    // OK takes the range as Apply does, so that no page past the document is worked on.
    settleGuideRange(RangeTelling::Quiet);
    runGuideGenerator();
}

} // namespace

void readGridRunContext()
{
    GridRunContext& context = gridRunContext();
    xt::calls::XdnOp519(documentRef(), &context.page.width);
    xt::calls::XdnOp520(documentRef(), &context.page.height);
    int32_t facing = 0;
    xt::calls::DocumentOp490(documentRef(), &facing);
    context.facingPages = facing != 0;
    refreshMasterFlag();
    context.masterSpread = runState().masterFlag;
}

void runGridGenerator()
{
    // The context is read afresh before each run, so Apply and OK both work on the document as it
    // stands.
    readGridRunContext();
    const GridOutcome outcome = GridGenerator(gridSettings(), gridRunContext());
    // A run refused at the guide limit is told to the user, and the host is still told that the
    // page shown changed.
    if (outcome.run == GridRun::RefusedAtGuideLimit)
        foundation::WarningBox(tooManyGuides(outcome.page, outcome.guides).c_str());
    int16_t page = 0;
    GetCurrentPage(&page);
    NotifyDocumentChanged(page);
}

void RunGuidesWindows()
{
    if (!currentDocument())
        return;
    // The notice outlives every window the loop shows, so refusals from all of them give one
    // message at the end.
    const RefusalNotice notice;
    ui::WindowSwitch& flags = ui::windowSwitch();
    while (flags.gridsWanted || flags.guidesWanted) {
        const bool grids = flags.gridsWanted;
        // The switch is cleared before the window runs. A window button that wants the other
        // window sets it again, and a window closed without one ends the loop. When both are asked
        // for, only Grids is shown.
        flags = ui::WindowSwitch{};
        if (grids)
            runGridsWindow();
        else
            runGuidesWindow();
    }
}

void RunGridsCommand()
{
    // The runner takes the window to show only from the switch, so the switch is set before the
    // call.
    ui::windowSwitch() = ui::WindowSwitch{true, false};
    RunGuidesWindows();
}

void RunGuidesCommand()
{
    ui::windowSwitch() = ui::WindowSwitch{false, true};
    RunGuidesWindows();
}

} // namespace rulora
