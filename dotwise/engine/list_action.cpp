// The checks every palette action passes, then the action's steps.
#include "dotwise/engine/list_run.h"
#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/items.h"
#include "foundation/document/text_box.h"
#include "xtapi/tools.h"

namespace dotwise {
namespace {

/// The current text box while the content tool is chosen, else 0.
int32_t currentTextBox()
{
    // Each check returns 0 at its first failure: no current document, no current box, a box that
    // is not a text box, or a tool other than the content tool.
    int16_t documentId = -1;
    if (xt::calls::GetCurrentDocument(&documentId) != 0 || documentId < 0)
        return 0;
    int32_t box = 0;
    if (xt::calls::GetCurrentBox(&box) != 0 || box == 0)
        return 0;
    if (xt::calls::IsTextBox(box) == 0 || xt::calls::GetCurrentTool() != xt::kContentTool)
        return 0;
    return box;
}

// Bullets and numbers first shift with ShiftForMarker, which sets the marker's tab stops and
// changes indents only when autoIndent is on. Bullets go in only when no paragraph of the range
// already holds the bullet character, so a repeated bullet action adds none. Removing markers with
// indent shifts out first, then removes.
void runSteps(ListRun& run, int16_t action)
{
    switch (action) {
    case ActionBullets:
        run.shiftLevels(ShiftForMarker);
        if (!run.hasBulletInRange())
            run.insertBullets();
        return;
    case ActionNumbers:
        run.shiftLevels(ShiftForMarker);
        run.insertNumbers();
        return;
    case ActionLevelOut:
        run.shiftLevels(ShiftOut);
        return;
    case ActionLevelIn:
        run.shiftLevels(ShiftIn);
        return;
    case ActionRemoveMarkers:
        run.removeMarkers();
        return;
    case ActionRemoveMarkersAndIndent:
        run.shiftLevels(ShiftOut);
        run.removeMarkers();
        return;
    case ActionZeroIndents:
        run.shiftLevels(ShiftToZero);
        return;
    // Numbers outside 1..7 change nothing here; listActionBox already turns them away.
    default:
        return;
    }
}

} // namespace

int32_t listActionBox(int16_t action)
{
    // Any number outside ActionBullets..ActionZeroIndents (1..7), such as 0 or 8, gives box 0
    // before the host is asked.
    if (action < ActionBullets || action > ActionZeroIndents)
        return 0;
    return currentTextBox();
}

// NotRun comes before any change, when the box's text or the selected range cannot be read.
// Otherwise every step runs, and finish() gives Done unless some host call in the run was refused.
ListActionOutcome RunListAction(int32_t box, int16_t action, const ListSettings& settings)
{
    const auto text = foundation::boxText(box);
    if (!text)
        return ListActionOutcome::NotRun;
    ListRun run(text->story, settings);
    if (!run.findSelectedParagraphs(text->selectionStart, text->selectionEnd, text->length))
        return ListActionOutcome::NotRun;
    runSteps(run, action);
    return run.finish() ? ListActionOutcome::Done : ListActionOutcome::HostRefused;
}

} // namespace dotwise
