// The three commands of the "Trimora" submenu.
#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/undo.h"
#include "foundation/binding/host_failures.h"
#include "foundation/text/text_helpers.h"
#include "trimora/commands/not_undoable.h"
#include "trimora/commands/prepare_settings.h"
#include "trimora/commands/trimora_commands.h"
#include "trimora/engine/apply_marks.h"
#include "trimora/settings/trimora_state.h"
#include "trimora/startup/handlers.h"
#include "trimora/startup/menus.h"
#include "trimora/ui/main_dialog.h"
#include "xtapi/messages.h"

namespace trimora {
namespace {

xt::DocumentRef currentDocument()
{
    int16_t id = -1;
    xt::calls::GetCurrentDocument(&id);
    return id >= 0 ? xt::calls::GetDocumentRef(id) : 0;
}

/// The settings the dialog opens with; false when there are none to open it with (the user is told).
bool prepareSettings()
{
    const PreparedSettings prepared = PrepareDialogSettings();
    if (prepared.boxTooLarge) {
        foundation::WarningBox(kBoxTooLarge);
        return false;
    }
    if (prepared.unknownBlock) {
        const UnreadBlock where = isBoxMode(state().mode) ? UnreadBlock::Box : UnreadBlock::Page;
        foundation::WarningBox(unknownBlockMessage(where, *prepared.unknownBlock).c_str());
    }
    return true;
}

void tellOutcome(MarkOutcome outcome)
{
    if (outcome == MarkOutcome::HostRefused)
        foundation::WarningBox(kMarksRefused);
    else if (outcome == MarkOutcome::BeyondReach)
        foundation::WarningBox(kBeyondReach);
}

} // namespace

void RunSettingsCommand()
{
    TrimoraState& kept = state();
    // A call the host refused while the dialog read the document or showed the settings leaves settings
    // other than the user saw and meant: nothing is placed then, and the user is told.
    foundation::HostFailureWatch watch;
    if (kept.document == 0 || !prepareSettings() || !ui::runSettingsDialog())
        return;
    if (watch.failed()) {
        foundation::WarningBox(kMarksRefused);
        return;
    }
    MarkRequest request;
    request.settings = kept.working;
    request.mode = kept.mode;
    request.box = kept.box;
    request.replaced = kept.boxStamp;
    request.useTrimoraLayer = kept.useTrimoraLayer;
    // Marks that cannot fit are refused before anything changes, so the Undo offered before stays.
    if (TrimRectangle(request.settings, request.mode, request.box, kept.document).beyondReach) {
        tellOutcome(MarkOutcome::BeyondReach);
        return;
    }
    MarkOutcome outcome = MarkOutcome::Placed;
    {
        NotUndoable bracket;
        outcome = ApplyMarks(request, kept.document);
    }
    tellOutcome(outcome);
}

int32_t OnMenuCommand(void* block)
{
    const uint16_t item = static_cast<xt::MenuCommandBlock*>(block)->itemId;
    const TrimoraMenu& menu = trimoraMenu();
    if (item == 0 || (item != menu.settings && item != menu.createTrimmed && item != menu.deleteItems))
        return 0;
    const foundation::HostFailureWatch watch;
    state().document = currentDocument();
    // Without the document the command would do nothing at all: the user hears which command could not run.
    if (watch.failed()) {
        foundation::WarningBox(item == menu.settings ? kMarksRefused
                : item == menu.createTrimmed         ? kTrimRefused
                                                     : kDeleteRefused);
        return 0;
    }
    if (item == menu.settings)
        RunSettingsCommand();
    else if (item == menu.createTrimmed)
        CreateTrimmedDocument();
    else
        DeleteMarkItems();
    return 0;
}

} // namespace trimora
