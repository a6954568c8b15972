// The palette's list actions, from the settings they take to the warning for a change the host refused.
#include "dotwise/commands/list_command.h"

#include "dotwise/commands/settings_command.h"
#include "dotwise/engine/list_run.h"
#include "dotwise/settings/list_settings.h"
#include "foundation/text/text_helpers.h"

namespace dotwise {
namespace {

constexpr char kIncompleteAction[] = "Some paragraphs could not be changed: the host refused a text change.";

} // namespace

void RunListCommand(int16_t action)
{
    const int32_t box = listActionBox(action);
    if (box == 0)
        return;
    loadWorkingSettings();
    if (RunListAction(box, action, listSettings()) == ListActionOutcome::HostRefused)
        foundation::WarningBox(kIncompleteAction);
}

} // namespace dotwise
