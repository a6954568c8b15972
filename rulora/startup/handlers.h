// Rulora's message handlers.
#pragma once

#include <cstdint>

namespace rulora {

int32_t OnQuit(void* block);
int32_t OnBuildMenus(void* block);
int32_t OnMenuUpdate(void* block);
/// The submenu's commands.
int32_t OnMenuCommand(void* block);

/// The user acted on one guide: kept for the next idle call, which opens Edit Guides on it. Returns 1.
int32_t OnGuidePageEvent(void* block);
/// Print Guides rules taken off once printing is over; the Edit Guides window after a guide event.
int32_t OnIdle(void* block);
int32_t OnRulesPrinted(void* block);

} // namespace rulora
