// Mockum's constants and handler tables: what the skeleton needs to know about this plug-in.
#pragma once

#include <array>

#include "foundation/plugin/plugin_description.h"
#include "foundation/plugin/start_up.h"
#include "mockum/resources/mockum_id.h"
#include "mockum/settings/greek_settings.h"
#include "mockum/startup/handlers.h"
#include "xtapi/messages.h"

namespace mockum {

// The host messages Mockum answers, each with its handler: menu setup appends the items, menu
// update enables and retitles them, and the language handler chooses a kept language code.
constexpr std::array<foundation::MessageEntry, 5> kMessages = {{
    {xt::MenuCommandMessage, &OnMenuCommand},
    {xt::MenuUpdateMessage, &OnMenuUpdate},
    {xt::MenuSetupMessage, &OnBuildMenus},
    {xt::LanguageMessage, &OnLanguage},
    {xt::QuitMessage, &OnQuit},
}};

// Window offset 0, the only id Mockum reserves (kWindowIdCount is 1), is handled by the settings
// dialog procedure.
constexpr std::array<foundation::WindowEntry, 1> kWindows = {{
    {kSettingsDialogWindow, &GreekSettingsProc},
}};

// Start-up goes through the foundation helper, with resetGreekSettings supplying the factory
// settings.
constexpr foundation::PluginDescription kMockumDescription{
    .id = kMockumId,
    .windowIdCount = kWindowIdCount,
    .serviceOrder = foundation::ServiceOrder::PublishFirst,
    .messages = kMessages,
    .windows = kWindows,
    .startUp = &foundation::startUpWithFactorySettings<&resetGreekSettings>,
};

} // namespace mockum
