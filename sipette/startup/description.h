// Sipette's constants and handler tables: what the skeleton needs to know about this plug-in. It takes no
// part in the shared "VORNE" menu; it adds a tool to the host's palette instead.
#pragma once

#include <array>

#include "foundation/plugin/plugin_description.h"
#include "foundation/plugin/skeleton.h"
#include "sipette/commands/eyedropper_click.h"
#include "sipette/resources/resource_ids.h"
#include "sipette/resources/sipette_id.h"
#include "sipette/startup/startup.h"
#include "sipette/ui/attribute_dialog.h"
#include "sipette/ui/colour_dialog.h"
#include "xtapi/messages.h"

namespace sipette {

constexpr std::array<foundation::MessageEntry, 4> kMessages = {{
    {xt::LanguageMessage, &foundation::OnLanguage},
    {xt::IdleMessage, &OnIdleSipette},
    {xt::ToolClickMessage, &EyedropperClick},
    {xt::QuitMessage, &OnQuit},
}};

constexpr std::array<foundation::WindowEntry, kWindowIdCount> kWindows = {{
    {ColourDialogWindow, &ColorDialogCallback},
    {AttributeDialogWindow, &AttributeDialogCallback},
}};

constexpr foundation::PluginDescription kSipetteDescription{
    .id = kSipetteId,
    .windowIdCount = kWindowIdCount,
    .reservation = foundation::Reservation::OneBlock,
    .serviceOrder = foundation::ServiceOrder::ReserveFirst,
    .menuService = foundation::MenuService::None,
    .componentOrder = foundation::ComponentOrder::FindFirst,
    .components = {},
    .messages = kMessages,
    .windows = kWindows,
    .beforeHandlers = &registerEyedropperTool,
    .startUp = &sipetteStartUp,
    .libraryEntry = foundation::LibraryEntry::Plain,
};

} // namespace sipette
