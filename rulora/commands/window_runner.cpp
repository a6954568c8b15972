// The window runner and the grid half's command.
#include "rulora/commands/window_runner.h"

#include <string>

#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/pages.h"
#include "foundation/binding/calls/text.h"
#include "foundation/dialog/dialog_skeleton.h"
#include "rulora/commands/guide_runs.h"
#include "rulora/commands/refusal_notice.h"
#include "rulora/engine/calls/document_calls.h"
#include "rulora/engine/grids/grid_generator.h"
#include "rulora/engine/guides/guide_primitives.h"
#include "rulora/engine/guides/guide_workers.h"
#include "rulora/settings/guide_settings.h"
#include "rulora/ui/guides/guides_state.h"
#include "rulora/resources/strings.h"
#include "rulora/resources/window_ids.h"
#include "rulora/settings/grid_settings.h"
#include "rulora/ui/grids/grids_state.h"
#include "rulora/ui/message_boxes.h"

namespace rulora {
namespace {

constexpr int16_t kFunctionTab = 3;

std::string tooManyGuides(int16_t page, int64_t guides)
{
    return "With this grid page " + std::to_string(page) + " would hold " + std::to_string(guides)
        + " guides, more than the " + std::to_string(kMostGuidesOnPage) + " a page keeps: no grid was made.";
}

void runGridsWindow()
{
    const GridSettings kept = gridSettings();
    ui::GridsWindowState& state = ui::gridsWindow();
    state.cancelled = false;
    state.applied = false;
    if (!foundation::dialog::runModalDialog(GridsWindow))
        return;
    if (state.cancelled) {
        gridSettings() = kept;
        return;
    }
    if (state.applied)
        return;
    WindowXgdOp674();
    refreshMasterFlag();
    runGridGenerator();
}

/// The selected box is a text box with some of its text selected.
bool textIsSelected(int32_t box)
{
    int32_t story = 0;
    int32_t start = 0;
    int32_t end = 0;
    int32_t length = 0;
    return box != 0 && xt::calls::IsTextBox(box) > 0
        && xt::calls::GetBoxTextInfo(box, &story, &start, &end, &length) == 0 && start != end && length != 0;
}

void runGuidesWindow()
{
    ui::GuidesWindowState& state = ui::guidesWindow();
    state.cancelled = false;
    state.applied = false;
    xt::calls::GetCurrentBox(&state.box);
    state.textSelected = textIsSelected(state.box);
    refreshMasterFlag();
    GetCurrentPage(&windowPage());
    Location location{};
    GetPageLocation(windowPage(), 0, &location);
    state.twoPageMaster = runState().masterFlag && GetPageKindByte(location.spread) != 0;
    if (!foundation::dialog::runModalDialog(GuidesWindow) || state.cancelled || state.applied)
        return;
    if (guideSettings().currentTab == kFunctionTab) {
        runGuideWorker(true);
        return;
    }
    // OK takes the range as Apply does, so that no page past the document is worked on.
    settleGuideRange(RangeTelling::Quiet);
    runGuideGenerator();
}

} // namespace

WindowSwitch& windowSwitch()
{
    static WindowSwitch flags;
    return flags;
}

void readGridRunContext()
{
    GridRunContext& context = gridRunContext();
    DocXdnOp519(&context.page.width);
    DocXdnOp520(&context.page.height);
    int32_t facing = 0;
    xt::calls::DocumentOp490(documentRef(), &facing);
    context.facingPages = facing != 0;
    refreshMasterFlag();
    context.masterSpread = runState().masterFlag;
}

void runGridGenerator()
{
    readGridRunContext();
    const GridOutcome outcome = GridGenerator(gridSettings(), gridRunContext());
    if (outcome.run == GridRun::RefusedAtGuideLimit)
        ShowPluginMessage(tooManyGuides(outcome.page, outcome.guides));
    int16_t page = 0;
    GetCurrentPage(&page);
    NotifyDocumentChanged(page);
}

void RunGuidesWindows()
{
    if (!currentDocument())
        return;
    const RefusalNotice notice;
    WindowSwitch& flags = windowSwitch();
    while (flags.gridsWanted || flags.guidesWanted) {
        if (flags.gridsWanted) {
            flags = WindowSwitch{};
            runGridsWindow();
            continue;
        }
        flags = WindowSwitch{};
        runGuidesWindow();
    }
}

void RunGridsCommand()
{
    windowSwitch() = WindowSwitch{true, false};
    RunGuidesWindows();
}

void RunGuidesCommand()
{
    windowSwitch() = WindowSwitch{false, true};
    RunGuidesWindows();
}

} // namespace rulora
