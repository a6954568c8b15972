// What the user hears of each snag a clone met, and of a step the application refused.
#include <algorithm>
#include <string>

#include "foundation/text/text_helpers.h"
#include "twinnel/commands/twinnel_commands.h"
#include "win32/windows.h"

namespace twinnel {
namespace {

constexpr char kCouldNotAddPages[] = "Couldn't add pages. Clone aborted.";
constexpr char kHostRefused[] = "Twinnel could not finish the clone: the application refused a step. "
                                "The source layout is as it was.";

/// The message for the snag; empty where the user hears a beep.
std::string messageFor(const Snag& snag)
{
    switch (snag.kind) {
    case SnagKind::NoSelection:
        return "There is no box selected for Clone Selection.";
    case SnagKind::PageListRefused:
        return snag.detail;
    case SnagKind::NoPlaceForBox:
    case SnagKind::PagesNotCopied:
        return {};
    case SnagKind::PagesNotAdded:
        return kCouldNotAddPages;
    case SnagKind::ProjectNotOpened:
        return "The project file could not be opened, so nothing was copied.";
    case SnagKind::ProjectHasNoLayout:
        return "The project has no layout to copy into, so nothing was copied.";
    case SnagKind::ProjectNotSaved:
        return "Couldn't save \"" + snag.detail + "\" in the chosen folder, so the split stopped there. "
               "The new project stays open; the source and the files already in the folder are as they were.";
    }
    return {};
}

/// A snag that says why nothing was copied already answers for the step the application refused.
bool explainsRefusal(const Snag& snag)
{
    return snag.kind == SnagKind::ProjectNotOpened || snag.kind == SnagKind::ProjectHasNoLayout;
}

} // namespace

void TellCloneOutcome(const CloneOutcome& outcome)
{
    for (const Snag& snag : outcome.snags) {
        const std::string message = messageFor(snag);
        if (message.empty())
            MessageBeep(0);
        else
            foundation::WarningBox(message.c_str());
    }
    if (outcome.hostRefused && std::none_of(outcome.snags.begin(), outcome.snags.end(), explainsRefusal))
        foundation::WarningBox(kHostRefused);
}

} // namespace twinnel
