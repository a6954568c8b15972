// The scale commands' shared sequence: page values, the fit requests, "Fit to", the checks, and
// exactly one engine run.
#include "amplex/commands/scale/scale_command.h"

#include <optional>

#include "amplex/commands/fit/fit_commands.h"
#include "amplex/commands/menu/dialog_bridge.h"
#include "amplex/commands/scale/command_state.h"
#include "amplex/commands/scale/engine_calls.h"
#include "amplex/commands/scale/fit_to.h"
#include "amplex/commands/scale/page_facts.h"
#include "amplex/commands/scale/scale_checks.h"
#include "amplex/commands/scale/selection_measure.h"
#include "amplex/engine/common/document_run.h"
#include "amplex/engine/common/engine_state.h"
#include "amplex/messages/scale_warning.h"
#include "amplex/resources/amplex_id.h"
#include "amplex/settings/settings.h"
#include "amplex/undo/undo_list.h"
#include "foundation/binding/calls/cursor.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/pages.h"
#include "foundation/binding/calls/undo.h"
#include "foundation/binding/host_failures.h"
#include "foundation/numbers/fixed_math.h"

namespace amplex {
namespace {

constexpr const char* kSelectionUnknown = "Amplex could not find out what is selected, so nothing was scaled.";
constexpr const char* kFitMoveRefused =
    "Amplex could not move the selection to the place it fits: the host refused, so nothing was scaled.";
constexpr const char* kSelectionUnfinished =
    "Amplex could not finish scaling: the host refused a change, so some items may be left part scaled.";

/// Step 4: the page values that the "Fit to" entries and document scaling read.
PageFacts takePageValues()
{
    DocumentRun& run = documentRun();
    const PageFacts facts = readPageFacts(run.documentRef());
    run.setOnMasterPage(facts.masterView);
    // Replay is switched off before any scale runs; runScaleSteps switches it off again after a
    // Selection scale.
    undoList().setReplayActive(false);
    const CommandState& state = commandState();
    // The dialog keeps its pages as Fixed values, so 0x30000 becomes page 3. The palette's command
    // reads the same stored range.
    run.setPageRange({foundation::FixedToInt(state.dialogFirstPage()), foundation::FixedToInt(state.dialogLastPage())});
    if (currentSettings().ScaleWhat == ScaleWhatDocument)
        run.setFitTo(run.fitToOn(), run.fitToOn());
    run.setPageOffset(currentPageOffsetOf(facts));
    return facts;
}

/// Step 6: the "Fit to" factors, written into the settings; the move is made only once the checks pass.
std::optional<FitToResult> applyFitTo(const PageFacts& facts)
{
    ScaleSettings& s = currentSettings();
    // Returning nothing leaves the settings' factors as the user entered them, and the move stays
    // zero.
    if (!documentRun().fitToOn() || s.FitToChoice == 0)
        return std::nullopt;
    const FitToInput input{s.FitToChoice, s.Constrain != 0, engineState().selectionBounds(), s.TargetWidth, s.TargetHeight};
    const auto result = documentRun().paperSizeFit() ? fitToPaper(input, facts)
                                                     : fitToEntry(input, facts, documentRun().documentRef());
    if (!result)
        return std::nullopt;
    // These are written into the settings so that settingsFactors(), read right after this call in
    // runScaleSteps, checks and scales with the fitted factors.
    s.HorizontalFactor = result->factors.h;
    s.VerticalFactor = result->factors.v;
    if (result->fromUpperLeft)
        s.ScaleFrom = FromUpperLeftOfSelection;
    return result;
}

xt::FixedRect movedBy(xt::FixedRect rect, xt::FixedPoint move)
{
    // Rectangles are top, left, bottom, right, and points are v, h: {0,0,10,20} moved by v 5, h 3
    // gives {5,3,15,23}.
    return {rect.top + move.v, rect.left + move.h, rect.bottom + move.v, rect.right + move.h};
}

/// Moves the selection where a "Fit to" entry places it, and keeps the move for undo; false, with the
/// user told and nothing changed, when the host refuses the move.
bool makeFitToMove(int32_t box, xt::FixedPoint move)
{
    // A page or document scale has no box to move, and a zero move needs no host call.
    if (box == 0 || (move.v == 0 && move.h == 0))
        return true;
    if (xt::calls::BoxOp1804(box, move.h, move.v, 1) != 0) {
        ShowScaleWarning(kFitMoveRefused);
        return false;
    }
    // The engine scales from these bounds, so they must follow the move. The offset is what undo
    // reads back.
    engineState().setSelectionBounds(movedBy(engineState().selectionBounds(), move));
    setFitOffset(move);
    return true;
}

/// Asked before anything changes (the "Fit to" move, the undo step, the undo list), so a No leaves the
/// document, and the Undo the Edit menu offers, as they were.
bool linkedChainScaleConfirmed()
{
    // Only a Selection scale that reaches a linked chain asks the question; every other scale goes
    // ahead.
    if (currentSettings().ScaleWhat != ScaleWhatSelection || !selectionScaleReachesLinkedChain())
        return true;
    if (ConfirmLinkedChainScale())
        return true;
    xt::calls::SetCursorKind(xt::kArrowCursor);
    return false;
}

/// Step 10: one engine, inside a host undo step when the palette's command runs it.
void runEngine(CommandKind kind, int16_t pageCount)
{
    ScaleSettings& s = currentSettings();
    // The undo record is cleared before the engine runs, so it holds this scale alone.
    ClearUndo();
    // The host undo step is opened here and closed after the engine, for the palette's command
    // only.
    if (kind == CommandKind::Palette)
        xt::calls::UndoOp2951(0, kAmplexId, kUndoStepKind);
    if (s.ScaleWhat == ScaleWhatSelection) {
        // The watch covers both the scale and the recording of its state, and the state is
        // recorded even when a host call failed.
        const foundation::HostFailureWatch watch;
        runSelectionScale();
        recordStateAfterScale();
        if (watch.failed())
            ShowScaleWarning(kSelectionUnfinished);
    } else {
        if (s.ScaleWhat == ScaleWhatDocument) {
            // A Document scale always covers pages 1 to pageCount, whatever range takePageValues
            // stored from the dialog.
            documentRun().setPageRange({1, pageCount});
            if (s.ScaleDocumentSize)
                s.ScaleFrom = FromUpperLeftOfSelection;
        } else {
            // Only a Document scale may change the document size.
            s.ScaleDocumentSize = 0;
        }
        runDocumentScale();
    }
    if (kind == CommandKind::Palette)
        xt::calls::UndoOp2952();
}

} // namespace

int32_t beginCommand()
{
    takeCurrentDocument();
    return currentItem();
}

void runScaleSteps(CommandKind kind, int32_t box)
{
    const PageFacts facts = takePageValues();
    // When runRequestedFit reports true, that fit is the whole command and nothing is scaled.
    if (box != 0 && runRequestedFit(kind, box))
        return;
    if (!pageRangeHoldsAPage())
        return;
    // This must run before settingsFactors(), so that the checks see the "Fit to" factors.
    const auto fitTo = applyFitTo(facts);
    const Factors factors = settingsFactors();
    warnIfPageRangeMayGrowOff(factors);
    if (!factorsUsable(factors) || !copiesFitInLayout(facts.pageCount))
        return;
    const xt::FixedPoint move = fitTo ? fitTo->move : xt::FixedPoint{};
    // The checks measure the selection where the "Fit to" move will put it, before anything is
    // moved.
    const xt::FixedRect placed = movedBy(engineState().selectionBounds(), move);
    if (!staysOnPasteboard(placed, factors) || !staysWithinSpread(placed, factors))
        return;
    if (!linkedChainScaleConfirmed() || !makeFitToMove(box, move))
        return;
    runEngine(kind, facts.pageCount);
    if (currentSettings().ScaleWhat == ScaleWhatSelection)
        undoList().setReplayActive(false);
    // The refresh and the adjustment that follow run only for the palette's and the dialog's
    // commands, and only with an item.
    if (kind == CommandKind::Menu || box == 0)
        return;
    xt::calls::DocumentOp870(documentRun().documentRef(), pageNumberOf(box));
    adjustAfterScale();
}

bool selectionUnknown(const foundation::HostFailureWatch& watch)
{
    if (!watch.failed())
        return false;
    ShowScaleWarning(kSelectionUnknown);
    return true;
}

void ScaleWithSettings()
{
    // The offset is cleared, so that a move kept by an earlier scale is not undone with this one.
    setFitOffset({});
    // The watch starts before beginCommand, so a failure while taking the document or measuring
    // stops the command.
    const foundation::HostFailureWatch watch;
    const int32_t box = beginCommand();
    if (box != 0)
        measureSelection(box);
    else
        measurePage(readPageFacts(documentRun().documentRef()));
    if (selectionUnknown(watch))
        return;
    // With percentages off, the factors come from the target sizes.
    if (currentSettings().ScaleByPercent == 0)
        applySizeMode();
    runScaleSteps(CommandKind::Palette, box);
}

void prepareForDialog(int32_t box, ServiceTest test)
{
    setFitOffset({});
    ScaleSettings& s = currentSettings();
    const PageFacts facts = readPageFacts(documentRun().documentRef());
    if (box == 0) {
        measurePage(facts);
        // With no item the page stands for the selection: the targets start at the page's size and
        // the factors at 1.0.
        s.TargetWidth = facts.width;
        s.TargetHeight = facts.height;
        s.ScaleWhat = ScaleWhatDocument;
        s.HorizontalFactor = s.VerticalFactor = s.HorizontalEntry = s.VerticalEntry = xt::kFixedOne;
    } else {
        measureSelection(box, test);
        s.ScaleWhat = ScaleWhatSelection;
    }
    // A master view offers pages 1 to 2 only.
    const int32_t last = facts.masterView ? 2 : facts.pageCount;
    documentRun().setPageRange({1, last});
    // A shift by 16 makes the page count a Fixed value: 12 pages gives 0xC0000, that is 12.0.
    commandState().setDialogPages(xt::kFixedOne, static_cast<Fixed>(last) << 16);
    undoList().setReplayActive(false);
}

void ScaleWithDialog()
{
    if (commandState().dialogOpen())
        return;
    const foundation::HostFailureWatch watch;
    const int32_t box = beginCommand();
    prepareForDialog(box, ServiceTest::Apply);
    if (selectionUnknown(watch))
        return;
    if (!runScaleDialog())
        return;
    // The current item is read again once the dialog closes, rather than the box taken before it
    // opened.
    runScaleSteps(CommandKind::Dialog, currentItem());
}

} // namespace amplex
