// The palette's list actions, from the settings they take to the warning for a change the host refused.
#include "dotwise/commands/list_command.h"

#include "dotwise/commands/settings_command.h"
#include "dotwise/engine/list_run.h"
#include "dotwise/settings/list_settings.h"
#include "foundation/binding/host_failures.h"
#include "foundation/text/text_helpers.h"

namespace dotwise {
namespace {

constexpr char kIncompleteAction[] = "Some paragraphs could not be changed: the host refused a text change.";
constexpr char kUnreadSelection[] = "The selected paragraphs could not be read: the host refused a call. Nothing was changed.";

} // namespace

void RunListCommand(int16_t action)
{
    // Without a text box, the content tool or a selection the action does nothing, as the palette's buttons
    // do there; but when that is for a call the host refused, the user hears why nothing happened.
    const foundation::HostFailureWatch refused;
    ListActionOutcome outcome = ListActionOutcome::NotRun;
    if (const int32_t box = listActionBox(action)) {
        loadWorkingSettings();
        outcome = RunListAction(box, action, listSettings());
    }
    if (outcome == ListActionOutcome::HostRefused)
        foundation::WarningBox(kIncompleteAction);
    else if (outcome == ListActionOutcome::NotRun && refused.failed())
        foundation::WarningBox(kUnreadSelection);
}

} // namespace dotwise
