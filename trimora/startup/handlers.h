// Trimora's message handlers and window callbacks.
#pragma once

#include <cstdint>

namespace trimora {

int32_t OnMenuCommand(void* block);
int32_t OnMenuUpdate(void* block);
int32_t OnBuildMenus(void* block);
int32_t OnQuit(void* block);
/// Message 609, which Trimora answers and otherwise leaves alone.
int32_t OnMessage609(void* block);

int32_t CropDialogCallback(void* record);
int32_t CropsTabCallback(void* record);
int32_t PositionsTabCallback(void* record);
int32_t FoldsTabCallback(void* record);
int32_t RegMarksTabCallback(void* record);
int32_t PresetsTabCallback(void* record);

/// The end of the level-200 set-up: settings, preferences, guide colours and the font menu.
int32_t trimoraStartUp();

} // namespace trimora
