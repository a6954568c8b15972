// Cellora's constants and handler tables: what the skeleton needs to know about this plug-in.
#pragma once

#include <array>

#include "cellora/resources/cellora_id.h"
#include "cellora/resources/window_ids.h"
#include "cellora/startup/handlers.h"
#include "foundation/plugin/plugin_description.h"
#include "foundation/plugin/skeleton.h"
#include "xtapi/messages.h"

namespace cellora {

// The tables are constants of each module that includes them (no inline variables).

/// The host's table component, whose service makes and fills table boxes.
constexpr std::array<foundation::ComponentRequest, 1> kComponents = {{
    {kTableComponent, 1},
}};

constexpr std::array<foundation::MessageEntry, 5> kMessages = {{
    {xt::QuitMessage, &OnQuit},
    {xt::MenuSetupMessage, &OnBuildMenus},
    {xt::MenuUpdateMessage, &OnMenuUpdate},
    {xt::MenuCommandMessage, &OnMenuCommand},
    {xt::LanguageMessage, &foundation::OnLanguage},
}};

constexpr std::array<foundation::WindowEntry, kWindowIdCount> kWindows = {{
    {MainDialogWindow, &MainDialogCallback},
    {NewTableWindow, &NewTableCallback},
    {TablePageWindow, &TablePageCallback},
    {ColumnsPageWindow, &ColumnsPageCallback},
    {PresetsPageWindow, &PresetsPageCallback},
    {ProgressWindow, &ProgressCallback},
}};

constexpr foundation::PluginDescription kCelloraDescription{
    .id = kCelloraId,
    .windowIdCount = kWindowIdCount,
    .reservation = foundation::Reservation::OneBlock,
    .serviceOrder = foundation::ServiceOrder::ReserveFirst,
    .menuService = foundation::MenuService::Shared,
    .componentOrder = foundation::ComponentOrder::FindFirst,
    .components = kComponents,
    .messages = kMessages,
    .windows = kWindows,
    .libraryEntry = foundation::LibraryEntry::Plain,
};

} // namespace cellora
