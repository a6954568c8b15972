// The fit commands and the fit requests of the settings.
#include "amplex/commands/fit/fit_commands.h"

#include "amplex/commands/scale/command_state.h"
#include "amplex/commands/scale/engine_calls.h"
#include "amplex/commands/scale/selection_measure.h"
#include "amplex/engine/common/document_run.h"
#include "amplex/messages/scale_warning.h"
#include "amplex/settings/settings.h"
#include "amplex/undo/undo_list.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/pages.h"
#include "foundation/binding/host_failures.h"
#include "xtapi/tools.h"

namespace amplex {
namespace {

// Shown once after a fit when the host failure watch saw any host call fail during it.
constexpr const char* kFitUnfinished =
    "Amplex could not finish fitting: the host refused a change, so the box or its text may be left part fitted.";

enum class FitKind : uint8_t { Text, Picture };

// Clears the undo list, runs one engine fit, records the after-scale state and then zeroes both
// fit requests whichever kind ran, so the next scale command scales instead of fitting. Callers
// follow it with finishFit.
void runFit(FitKind kind, int32_t box)
{
    ScaleSettings& s = currentSettings();
    ClearUndo();
    // The watch is read only after both the engine call and recordStateAfterScale, so a failure in
    // either gives the warning.
    const foundation::HostFailureWatch watch;
    if (kind == FitKind::Text)
        runTextFit(box, textFitOf(s.FitCommand));
    else
        runPictureFit(box);
    recordStateAfterScale();
    if (watch.failed())
        ShowScaleWarning(kFitUnfinished);
    // Both flags are cleared even though only one kind ran.
    s.FitTextRequest = 0;
    s.FitPictureRequest = 0;
}

/// The host's refresh of the box's page, and the adjustment unless the menu command runs.
void finishFit(CommandKind kind, int32_t box)
{
    xt::calls::DocumentOp870(documentRun().documentRef(), pageNumberOf(box));
    if (kind != CommandKind::Menu)
        adjustAfterScale();
    // Replay is switched off after every fit, whatever the command kind.
    undoList().setReplayActive(false);
}

} // namespace

// Either box-to-text value gives BoxToText; every other value, 0 included, gives TextToBox.
TextFit textFitOf(int32_t fitCommand)
{
    return fitCommand == FitBoxToSelection || fitCommand == FitBoxToStory ? TextFit::BoxToText : TextFit::TextToBox;
}

bool runRequestedFit(CommandKind kind, int32_t box)
{
    const ScaleSettings& s = currentSettings();
    // A text request with FitCommand 0 falls through to the picture request, if one is set.
    if (s.FitTextRequest != 0 && s.FitCommand != 0)
        runFit(FitKind::Text, box);
    else if (s.FitPictureRequest != 0)
        runFit(FitKind::Picture, box);
    else
        return false;
    // Reached only when a fit ran; with no request the function returned false above and the page
    // is left alone.
    finishFit(kind, box);
    return true;
}

void FitBoxToPictureCommand()
{
    takeCurrentDocument();
    const int32_t box = currentItem();
    // With no current item nothing runs and the request flags stay as the caller set them.
    if (box == 0)
        return;
    runFit(FitKind::Picture, box);
    finishFit(CommandKind::Palette, box);
}

void TextFitCommand()
{
    takeCurrentDocument();
    const int32_t box = currentItem();
    // Only the content tool on a text box fits text; otherwise it returns with the request flags
    // untouched.
    if (box == 0 || xt::calls::GetCurrentTool() != xt::kContentTool || xt::calls::IsTextBox(box) == 0)
        return;
    // The box counts as a text box while companionKeepsBox is asked, and the flag is put back to
    // false if that check keeps the box; the picture flag is carried over unchanged both times.
    commandState().setCurrentBoxKinds(true, commandState().currentIsPictureBox());
    if (companionKeepsBox(box)) {
        commandState().setCurrentBoxKinds(false, commandState().currentIsPictureBox());
        return;
    }
    const ScaleSettings& s = currentSettings();
    // Fitting text needs both a request and a nonzero FitCommand, as runRequestedFit also demands.
    if (s.FitTextRequest == 0 || s.FitCommand == 0)
        return;
    runFit(FitKind::Text, box);
    finishFit(CommandKind::Palette, box);
}

} // namespace amplex
