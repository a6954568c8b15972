// Rulora's message handlers and window callbacks.
#pragma once

#include <cstdint>

namespace rulora {

int32_t OnQuit(void* block);
int32_t OnBuildMenus(void* block);
int32_t OnMenuUpdate(void* block);
/// The submenu's commands.
int32_t OnMenuCommand(void* block);

int32_t GridsWindowCallback(void* record);
int32_t GridsTabCallback(void* record);
int32_t BaselinesTabCallback(void* record);
int32_t MarginsTabCallback(void* record);
int32_t PresetsTabCallback(void* record);
int32_t GridsHelpCallback(void* record);
int32_t GuidesHelpCallback(void* record);
int32_t GuidesWindowCallback(void* record);
int32_t GuidesTabCallback(void* record);
int32_t OptionsTabCallback(void* record);
int32_t FunctionTabCallback(void* record);
int32_t PrintGuidesCallback(void* record);
int32_t EditGuidesCallback(void* record);

/// The user acted on one guide: kept for the next idle call, which opens Edit Guides on it. Returns 1.
int32_t OnGuidePageEvent(void* block);
/// Print Guides rules taken off once printing is over; the Edit Guides window after a guide event.
int32_t OnIdle(void* block);
int32_t OnRulesPrinted(void* block);

} // namespace rulora
