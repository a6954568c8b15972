// Rulora's constants and handler tables: what the skeleton needs to know about this plug-in.
#pragma once

#include <array>

#include "foundation/plugin/plugin_description.h"
#include "foundation/plugin/skeleton.h"
#include "rulora/resources/rulora_id.h"
#include "rulora/resources/window_ids.h"
#include "rulora/startup/handlers.h"
#include "rulora/ui/window_callbacks.h"
#include "xtapi/messages.h"

namespace rulora {

// The tables are constants of each module that includes them (no inline variables).

constexpr std::array<foundation::MessageEntry, 8> kMessages = {{
    {xt::QuitMessage, &OnQuit},
    {xt::MenuSetupMessage, &OnBuildMenus},
    {xt::MenuUpdateMessage, &OnMenuUpdate},
    {xt::MenuCommandMessage, &OnMenuCommand},
    {xt::LanguageMessage, &foundation::OnLanguage},
    {xt::IdleMessage, &OnIdle},
    {xt::GuideEventMessage, &OnGuidePageEvent},
    {xt::RulesPrintedMessage, &OnRulesPrinted},
}};

/// Registered in this order: the grids help first, then the Grids window and its tabs, then the rest.
constexpr std::array<foundation::WindowEntry, kWindowIdCount> kWindows = {{
    {GridsHelpWindow, &GridsHelpCallback},
    {GridsWindow, &GridsWindowCallback},
    {GridsTabWindow, &GridsTabCallback},
    {BaselinesTabWindow, &BaselinesTabCallback},
    {MarginsTabWindow, &MarginsTabCallback},
    {PresetsTabWindow, &PresetsTabCallback},
    {GuidesHelpWindow, &GuidesHelpCallback},
    {GuidesWindow, &GuidesWindowCallback},
    {GuidesTabWindow, &GuidesTabCallback},
    {OptionsTabWindow, &OptionsTabCallback},
    {FunctionTabWindow, &FunctionTabCallback},
    {PrintGuidesWindow, &PrintGuidesCallback},
    {EditGuidesWindow, &EditGuidesCallback},
}};

constexpr foundation::PluginDescription kRuloraDescription{
    .id = kRuloraId,
    .windowIdCount = kWindowIdCount,
    .reservation = foundation::Reservation::OneBlock,
    .serviceOrder = foundation::ServiceOrder::PublishFirst,
    .menuService = foundation::MenuService::Shared,
    .messages = kMessages,
    .windows = kWindows,
    .libraryEntry = foundation::LibraryEntry::WithBitmap,
};

} // namespace rulora
