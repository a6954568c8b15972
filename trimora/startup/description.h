// Trimora's constants and handler tables: what the skeleton needs to know about this plug-in.
#pragma once

#include <array>

#include "foundation/plugin/plugin_description.h"
#include "foundation/plugin/skeleton.h"
#include "trimora/resources/trimora_id.h"
#include "trimora/resources/window_ids.h"
#include "trimora/startup/handlers.h"
#include "xtapi/messages.h"

namespace trimora {

// The id under which kMessages routes a message to OnMessage609.
inline constexpr int32_t kMessage609 = 609;

/// The layer component, found by code after HostRecordSlot14.
constexpr std::array<foundation::ComponentRequest, 1> kComponents = {{
    {kLayerComponent, 1},
}};

// Message ids with their handlers: LanguageMessage goes to foundation::OnLanguage, every other
// entry to a handler declared in handlers.h.
constexpr std::array<foundation::MessageEntry, 6> kMessages = {{
    {xt::MenuCommandMessage, &OnMenuCommand},
    {xt::MenuUpdateMessage, &OnMenuUpdate},
    {xt::MenuSetupMessage, &OnBuildMenus},
    {xt::LanguageMessage, &foundation::OnLanguage},
    {xt::QuitMessage, &OnQuit},
    {kMessage609, &OnMessage609},
}};

// The main dialog and its five tabs, each with its callback; the array's length is kWindowIdCount,
// the same count given as windowIdCount below.
constexpr std::array<foundation::WindowEntry, kWindowIdCount> kWindows = {{
    {MainDialogWindow, &CropDialogCallback},
    {CropsTabWindow, &CropsTabCallback},
    {PositionsTabWindow, &PositionsTabCallback},
    {FoldsTabWindow, &FoldsTabCallback},
    {RegMarksTabWindow, &RegMarksTabCallback},
    {PresetsTabWindow, &PresetsTabCallback},
}};

// Ties the tables above to the plug-in id and to trimoraStartUp, which runs as the end of set-up.
constexpr foundation::PluginDescription kTrimoraDescription{
    .id = kTrimoraId,
    .windowIdCount = kWindowIdCount,
    .reservation = foundation::Reservation::OneIdAtATime,
    .serviceOrder = foundation::ServiceOrder::PublishFirst,
    .menuService = foundation::MenuService::Shared,
    .componentOrder = foundation::ComponentOrder::Slot14First,
    .components = kComponents,
    .messages = kMessages,
    .windows = kWindows,
    .startUp = &trimoraStartUp,
    .libraryEntry = foundation::LibraryEntry::Plain,
};

} // namespace trimora
