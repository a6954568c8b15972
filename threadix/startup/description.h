// Threadix's constants and handler tables: what the skeleton needs to know about this plug-in.
#pragma once

#include <array>

#include "foundation/plugin/plugin_description.h"
#include "foundation/plugin/skeleton.h"
#include "threadix/resources/threadix_id.h"
#include "threadix/startup/handlers.h"
#include "threadix/startup/menus.h"
#include "threadix/startup/startup.h"
#include "threadix/ui/link_dialog.h"
#include "threadix/ui/progress_box.h"
#include "xtapi/messages.h"

namespace threadix {

// Each message the host sends is routed to the handler beside it: quit and both menu messages go
// to ThreadixMenu, the chosen command to OnMenuCommand, idle time to OnIdleThreadix.
constexpr std::array<foundation::MessageEntry, 6> kMessages = {{
    {xt::QuitMessage, &ThreadixMenu::onQuit},
    {xt::MenuSetupMessage, &ThreadixMenu::onBuild},
    {xt::MenuUpdateMessage, &ThreadixMenu::onUpdate},
    {xt::MenuCommandMessage, &OnMenuCommand},
    {xt::LanguageMessage, &foundation::OnLanguage},
    {xt::IdleMessage, &OnIdleThreadix},
}};

// Each window offset from ThreadixWindow is paired with the callback for its events; these are the
// three offsets kWindowIdCount counts.
constexpr std::array<foundation::WindowEntry, 3> kWindows = {{
    {kLinkDialogWindow, &LinkDialogCallback},
    {kHelpDialogWindow, &LinkHelpCallback},
    {kProgressWindow, &ProgressBoxCallback},
}};

// Handed to the skeleton: the id, both tables, and threadixStartUp to run at start.
constexpr foundation::PluginDescription kThreadixDescription{
    .id = kThreadixId,
    .windowIdCount = kWindowIdCount,
    .serviceOrder = foundation::ServiceOrder::PublishFirst,
    .messages = kMessages,
    .windows = kWindows,
    .startUp = &threadixStartUp,
};

} // namespace threadix
