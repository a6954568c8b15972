// Vettor's constants and handler tables: what the skeleton needs to know about this plug-in. Vettor keeps
// out of the shared "VORNE" menu: its one item is in a host menu.
#pragma once

#include <array>

#include "foundation/plugin/plugin_description.h"
#include "vettor/resources/vettor_ids.h"
#include "vettor/startup/handlers.h"
#include "vettor/startup/startup.h"
#include "xtapi/messages.h"

namespace vettor {

constexpr std::array<foundation::MessageEntry, 7> kMessages = {{
    {xt::MenuSetupMessage, &OnBuildMenus},
    {xt::MenuUpdateMessage, &OnMenuUpdate},
    {xt::MenuCommandMessage, &OnMenuCommand},
    {xt::LanguageMessage, &OnLanguageVettor},
    {xt::ReopenPalettesMessage, &OnReopenPalette},
    {xt::QuitMessage, &OnQuit},
    {xt::ChangeNoticeMessage, &OnChangeNotice},
}};

constexpr std::array<foundation::WindowEntry, 2> kWindows = {{
    {PaletteWindow, &SpotPaletteCallback},
    {HelpWindow, &SpotHelpCallback},
}};

constexpr foundation::PluginDescription kVettorDescription{
    .id = kVettorId,
    .windowIdCount = kWindowIdCount,
    .reservation = foundation::Reservation::OneIdAtATime,
    .serviceOrder = foundation::ServiceOrder::ReserveFirst,
    .menuService = foundation::MenuService::None,
    .componentOrder = foundation::ComponentOrder::FindFirst,
    .components = {},
    .messages = kMessages,
    .windows = kWindows,
    .startUp = &vettorStartUp,
    .libraryEntry = foundation::LibraryEntry::Plain,
};

} // namespace vettor
