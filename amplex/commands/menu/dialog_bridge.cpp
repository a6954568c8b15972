// The hand-over between the scale commands and the dialog's shared state.
#include "amplex/commands/menu/dialog_bridge.h"

#include "amplex/commands/scale/command_state.h"
#include "amplex/engine/common/document_run.h"
#include "amplex/engine/common/engine_state.h"
#include "amplex/messages/scale_warning.h"
#include "amplex/resources/window_ids.h"
#include "amplex/ui/dialog_state.h"
#include "foundation/binding/calls/dialogs.h"
#include "foundation/plugin/skeleton.h"

namespace amplex {
namespace {

// Copies what the command measured into the dialog state before the dialog opens. The bounds are
// passed as top, left, bottom, right.
void handToDialog()
{
    ui::DialogState& dialog = ui::dialogState();
    const xt::FixedRect bounds = engineState().selectionBounds();
    dialog.setSelectionBounds({bounds.top, bounds.left, bounds.bottom, bounds.right});
    dialog.setNoSelection(commandState().noSelection());
    dialog.setCurrentIsTextBox(commandState().currentIsTextBox());
    dialog.setPageRange(commandState().dialogFirstPage(), commandState().dialogLastPage());
    // Both flags are reset here so that a cancel or failure left from an earlier run cannot end
    // this one.
    dialog.setCancelled(false);
    dialog.setHostFailed(false);
}

// Called only after OK, to write the confirmed pages back into the command state and the fit-to
// and repeat choices into the document run.
void takeFromDialog()
{
    const ui::DialogState& dialog = ui::dialogState();
    commandState().setDialogPages(dialog.pageFrom(), dialog.pageTo());
    documentRun().setFitTo(dialog.fitToOn(), dialog.paperSizeFit());
    documentRun().setRepeatCount(dialog.repeatCount());
}

} // namespace

bool runScaleDialog()
{
    handToDialog();
    int32_t result = 0;
    // The flag stays set only for as long as the modal OpenDialog call lasts.
    commandState().setDialogOpen(true);
    const int32_t status = xt::calls::OpenDialog(foundation::windowId(ScaleDialogWindow), 0, &result);
    commandState().setDialogOpen(false);
    // A nonzero status, any result other than 1, or the cancelled flag each return false before
    // takeFromDialog, so none of the dialog's values reach the run state.
    if (status != 0 || result != 1 || ui::dialogState().cancelled())
        return false;
    // A host failure inside the dialog gives a warning and returns false, and the dialog's values
    // are not taken.
    if (ui::dialogState().hostFailed()) {
        ShowScaleWarning("Amplex could not use its dialog, so nothing was scaled.");
        return false;
    }
    takeFromDialog();
    return true;
}

} // namespace amplex
