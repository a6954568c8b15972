// "Twinnel...": the source remembered, the dialog run, the clone run and what it met told.
#include "foundation/binding/calls/items.h"
#include "foundation/binding/host_failures.h"
#include "foundation/text/text_helpers.h"
#include "twinnel/commands/twinnel_commands.h"
#include "twinnel/engine/run_clone.h"
#include "twinnel/settings/clone_settings.h"
#include "twinnel/ui/choosers.h"
#include "twinnel/ui/clone_dialog.h"
#include "twinnel/ui/insert_pages_dialog.h"

namespace twinnel {

void RunCloneCommand(LayoutRef source)
{
    // The clone works from what the dialog read back: when the host refused a step of the dialog, what
    // it read may not be what the user chose, so nothing is cloned and the user hears why.
    const foundation::HostFailureWatch dialogWatch;
    int32_t box = 0;
    xt::calls::GetCurrentBox(&box);
    CloneSettings& settings = cloneSettings();
    // Every command starts from every page, whatever the last one listed.
    settings.pageText = "All";
    CloneSettings chosen = settings;
    const bool confirmed = runCloneDialog(chosen, source.id, box != 0);
    if (dialogWatch.failed()) {
        foundation::WarningBox("Twinnel's dialog could not be read as it was set: the application refused a step. "
                               "Nothing was cloned.");
        return;
    }
    if (!confirmed)
        return;
    settings = chosen;
    const CloneQuestions questions{&confirmInsertPages, &chooseProjectFile, &chooseSaveFolder};
    TellCloneOutcome(RunClone(settings, source, box, questions));
}

} // namespace twinnel
