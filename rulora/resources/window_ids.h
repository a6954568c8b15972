// Rulora's thirteen windows, by their offset from the first window id it reserves.
#pragma once

#include <cstdint>

namespace rulora {

enum WindowOffset : int32_t {
    GridsWindow = 0,
    GridsTabWindow = 1,
    BaselinesTabWindow = 2,
    MarginsTabWindow = 3,
    PresetsTabWindow = 4,
    GridsHelpWindow = 5,
    GuidesHelpWindow = 6,
    GuidesWindow = 7,
    GuidesTabWindow = 8,
    OptionsTabWindow = 9,
    FunctionTabWindow = 10,
    PrintGuidesWindow = 11,
    EditGuidesWindow = 12,
};
inline constexpr int32_t kWindowIdCount = 13;

} // namespace rulora
