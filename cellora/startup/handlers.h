// Cellora's message handlers and window callbacks.
#pragma once

#include <cstdint>

namespace cellora {

int32_t OnQuit(void* block);
int32_t OnBuildMenus(void* block);
int32_t OnMenuUpdate(void* block);
/// "Cellora...": the analysis, the main dialog, then the conversion or the new table.
int32_t OnMenuCommand(void* block);

int32_t MainDialogCallback(void* record);
int32_t NewTableCallback(void* record);
int32_t TablePageCallback(void* record);
int32_t ColumnsPageCallback(void* record);
int32_t PresetsPageCallback(void* record);
int32_t ProgressCallback(void* record);

} // namespace cellora
