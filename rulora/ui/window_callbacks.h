// Rulora's window callbacks, one per window it registers: the host calls each with its event record.
#pragma once

#include <cstdint>

namespace rulora {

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

} // namespace rulora
