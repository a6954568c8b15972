// Vettor's message handlers and window callbacks, as its description registers them.
#pragma once

#include <cstdint>

namespace vettor {

int32_t OnBuildMenus(void* block);
int32_t OnMenuUpdate(void* block);
int32_t OnMenuCommand(void* block);
int32_t OnLanguageVettor(void* block);
int32_t OnReopenPalette(void* block);
int32_t OnQuit(void* block);
int32_t OnChangeNotice(void* block);
int32_t SpotPaletteCallback(void* record);
int32_t SpotHelpCallback(void* record);

} // namespace vettor
