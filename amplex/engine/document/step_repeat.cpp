// Step and repeat with scaling, inside one host undo step; the factors and the host's offsets are
// changed while copies are made and put back at the end.
#include "amplex/engine/document/step_repeat.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "amplex/engine/common/after_scale.h"
#include "amplex/engine/common/document_run.h"
#include "amplex/engine/common/engine_state.h"
#include "amplex/engine/common/host_command.h"
#include "amplex/engine/common/item_steps.h"
#include "amplex/engine/common/scale_factors.h"
#include "amplex/engine/common/scaled_page.h"
#include "amplex/engine/document/page_label.h"
#include "amplex/engine/document/page_walk.h"
#include "amplex/engine/selection/kept_selection.h"
#include "amplex/engine/selection/scale_selection.h"
#include "amplex/settings/settings.h"
#include "foundation/binding/calls/commands.h"
#include "foundation/binding/calls/cursor.h"
#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/groups.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/pages.h"
#include "foundation/binding/calls/undo.h"
#include "foundation/binding/host_failures.h"
#include "foundation/numbers/fixed_math.h"
#include "xtapi/page_records.h"

namespace amplex {
namespace {

constexpr xt::PluginId kAmplexCreator = 0x4F524242;

struct Offsets {
    Fixed horizontal = 0;
    Fixed vertical = 0;
};

/// What the run changes and puts back at its end.
struct RunStart {
    Offsets offsets;
    Factors factors{};
    int32_t tool = 0;
    int32_t box = 0;
    int32_t page = 0;
};

/// An offset times the copy number, or nothing when it leaves the Fixed range: such a copy would
/// land past any pasteboard.
std::optional<Fixed> multiplied(Fixed offset, int32_t copy)
{
    // The product is formed in 64 bits so it cannot wrap before the range test; for example, an
    // offset of 0x40000000 times copy 3 gives 0xC0000000, which is above the Fixed maximum, so
    // that copy and every later one are dropped.
    const int64_t product = static_cast<int64_t>(offset) * copy;
    if (product > std::numeric_limits<Fixed>::max() || product < std::numeric_limits<Fixed>::min())
        return std::nullopt;
    return static_cast<Fixed>(product);
}

// Both factors get the same step, so a run that started proportional stays proportional from copy
// to copy.
void stepFactors(Fixed step)
{
    ScaleSettings& settings = currentSettings();
    settings.HorizontalFactor = sum(settings.HorizontalFactor, step);
    settings.VerticalFactor = sum(settings.VerticalFactor, step);
}

/// The tool a run scales with: the content tool edits inside a group's member, so scaling wants the item
/// tool there.
int32_t toolForRunOf(int32_t box, int32_t tool)
{
    // Only tool 1 can be swapped for tool 0, and only when ItemTypeOp764 is nonzero for the box or
    // for the container that ItemTypeOp773 reports for it.
    if (tool != 1)
        return tool;
    const int32_t container = xt::calls::ItemTypeOp773(box);
    if (xt::calls::ItemTypeOp764(box) == 0 && (container == 0 || xt::calls::ItemTypeOp764(container) == 0))
        return tool;
    return 0;
}

int32_t currentTool()
{
    // A negative tool is noted as a host failure but still returned, so the callers go on with it.
    const int32_t tool = xt::calls::GetCurrentTool();
    if (tool < 0)
        foundation::noteHostFailure();
    return tool;
}

int32_t toolForRun(int32_t box)
{
    const int32_t tool = currentTool();
    const int32_t run = toolForRunOf(box, tool);
    if (run != tool)
        xt::calls::SetCurrentTool(run);
    return run;
}

bool scalesOnce(int32_t copies, int32_t tool)
{
    // A count of 1, or any tool other than 0, scales the selection itself, so a count of -3 with
    // tool 1 kept makes no pages; a count of 0 does not scale once when the tool is 0.
    return copies == 1 || tool != 0;
}

int32_t copiesOf(Fixed repeatCount)
{
    // Takes the whole part of the count's magnitude: -2.5 (0xFFFD8000) gives 0x28000, so 2 copies;
    // the sign is read separately by the caller.
    return foundation::FixedAbs(repeatCount) >> 16;
}

int32_t placePage(int32_t box)
{
    const xt::WindowRef window = runWindow();
    int32_t page = 0;
    xt::calls::GetWindowValue3563(window, &page);
    ItemPlace place{};
    // With no box, the place comes from the window's current page; otherwise from the box's
    // bounds. The spread and page go into the engine state for the scaling that follows.
    if (box == 0)
        xt::calls::PageOp3594(window, page, 0, &place);
    else
        xt::calls::GetBoxBounds(box, 0, &place);
    engineState().setScaledItemPlace(place.spread, place.pageNumber);
    // A page number of 0 in the place falls back to the window's page.
    return place.pageNumber != 0 ? place.pageNumber : page;
}

void scaleOnce(const RunStart& start)
{
    ScaleSelection();
    const int32_t container = xt::calls::ItemTypeOp773(start.box);
    // Runs only after the scale, and only for tool 1 with ScaleWhatSelection and a box that has a
    // container.
    if (start.tool == 1 && currentSettings().ScaleWhat == ScaleWhatSelection && container != 0)
        xt::calls::XgsOp712(container, 1);
}

int16_t pageCount()
{
    xt::PageInfo info{};
    xt::calls::GetPageInfo(documentRun().documentRef(), &info);
    return info.pageCount;
}

/// Copies onto new pages at the end; returns the last page added (0 when none was).
int32_t copiesOnNewPages(int32_t copies)
{
    const xt::DocumentRef ref = documentRun().documentRef();
    int32_t lastAdded = 0;
    for (int32_t k = 1; k <= copies; ++k) {
        const int16_t before = pageCount();
        xt::calls::PageOp2213(ref, before, 1, 0x88, 0, 1);
        const int16_t after = pageCount();
        // The loop stops when the page count did not grow or DocumentOp868 fails on the new page,
        // so lastAdded is always a page that exists.
        if (after <= before || xt::calls::DocumentOp868(runWindow(), after) != 0)
            break;
        lastAdded = after;
        // A failed paste leaves the page unscaled, but the page is still labelled and the factors
        // still step, so later pages keep their place in the sequence.
        if (runHostCommand(CommandPaste)) {
            measureCurrentSelection();
            ScaleSelection();
        }
        // The label shows the factor this copy was scaled by, and the factor is stepped only
        // afterwards: with a factor of 1.0 and a step of 0.1, the pages read 1.0, 1.1, 1.2.
        addFactorLabel(after, currentSettings().HorizontalFactor);
        stepFactors(currentSettings().StepFactor);
    }
    return lastAdded;
}

void copiesByOffsets(const RunStart& start, int32_t copies)
{
    // Each copy is made from the original selection, reselected on every pass, so copy k lands k
    // offsets away: with offsets of (10pt, 0), copy 3 sits 30pt to the right.
    const KeptSelection original(start.box);
    for (int32_t k = 1; k <= copies; ++k) {
        const std::optional<Fixed> horizontal = multiplied(start.offsets.horizontal, k);
        const std::optional<Fixed> vertical = multiplied(start.offsets.vertical, k);
        if (!horizontal || !vertical)
            break;
        // Here the step comes before each copy, so with a factor of 1.0 and a step of 0.1 the
        // first copy is at 1.1; the original itself is not scaled.
        stepFactors(currentSettings().StepFactor);
        xt::calls::SetCurrentTool(0);
        xt::calls::SetStepRepeatOffsets(*horizontal, *vertical);
        original.select();
        // A failed step-and-repeat skips only the scaling; the factors have already stepped for
        // this copy.
        if (!runHostCommand(CommandStepAndRepeat))
            continue;
        measureCurrentSelection();
        ScaleSelection();
    }
}

/// Makes the copies; returns the page to show afterwards when pages were added.
int32_t makeCopies(const RunStart& start, int32_t copies, bool onNewPages)
{
    ScaleSettings& settings = currentSettings();
    // Copies scale proportionally, by the horizontal factor.
    settings.VerticalFactor = settings.HorizontalFactor;
    if (copies == 0)
        return 0;
    if (onNewPages) {
        // The clipboard holds the user's own content until a copy is actually needed.
        if (!runHostCommand(CommandCopy))
            return 0;
        const KeptSelection original(start.box);
        return copiesOnNewPages(copies);
    }
    copiesByOffsets(start, copies);
    return 0;
}

} // namespace

bool StepAndRepeatScalesSelectionItself()
{
    // Uses the same tests as StepAndRepeatScaled but calls toolForRunOf, which does not switch the
    // host tool.
    return scalesOnce(copiesOf(documentRun().repeatCount()), toolForRunOf(currentItem(), currentTool()));
}

void StepAndRepeatScaled()
{
    int16_t id = -1;
    xt::calls::GetCurrentDocument(&id);
    DocumentRun& run = documentRun();
    // The document ref must be set first, because every later helper reads it through
    // documentRun().
    run.setDocumentRef(xt::calls::GetDocumentRef(id));
    xt::calls::GetDocumentValue464();
    RunStart start;
    xt::calls::GetStepRepeatOffsets(&start.offsets.horizontal, &start.offsets.vertical);
    xt::calls::UndoOp2951(0, kAmplexCreator, 8);
    start.box = currentItem();
    start.tool = toolForRun(start.box);
    start.page = placePage(start.box);
    // The factors are saved after the tool and page are set up, and before makeCopies or
    // stepFactors changes them.
    start.factors = settingsFactors();

    const Fixed count = run.repeatCount();
    const int32_t copies = copiesOf(count);
    int32_t shownPage = start.page;
    if (scalesOnce(copies, start.tool)) {
        scaleOnce(start);
    } else if (const int32_t added = makeCopies(start, copies, count < 0); added != 0) {
        shownPage = added;
    }

    xt::calls::UndoOp2952();
    currentSettings().VerticalFactor = start.factors.v;
    currentSettings().HorizontalFactor = start.factors.h;
    xt::calls::SetStepRepeatOffsets(start.offsets.horizontal, start.offsets.vertical);
    xt::calls::SetCurrentTool(start.tool);
    xt::calls::DocumentOp459(run.documentRef(), 1);
    // Shows the last added page when pages were made, and the starting page otherwise.
    xt::calls::DocumentOp870(run.documentRef(), shownPage);
    AdjustDocumentAfterScale();
    xt::calls::SetCursorKind(0);
}

} // namespace amplex
