// Vettor's numbers: its id, its windows by their offset from the first reserved id, and its resources.
#pragma once

#include <cstdint>

#include "xtapi/types.h"

namespace vettor {

/// The bytes "BBRs" in memory.
inline constexpr xt::PluginId kVettorId = 0x73524242;

enum WindowOffset : int32_t {
    PaletteWindow = 0,
    HelpWindow = 1,
};
inline constexpr int32_t kWindowIdCount = 2;

enum StringId : int32_t {
    StringShowPalette = 20001,
    StringHidePalette = 20002,
};

enum DialogId : int32_t {
    PaletteDialog = 20007,
    HelpDialog = 20911,
};

enum BitmapId : int32_t {
    ProcessIcon = 20000,         // a process colour's row
    SpotIcon = 20001,            // a spot colour's row
    NotConvertibleMark = 20002,  // beside the icon of a colour that cannot be switched
    NotSpotGroupMark = 20003,    // over the icon of a process-group colour
    ProcessButton = 20010,
    SpotButton = 20011,
    ProcessButtonPressed = 20012,
    SpotButtonPressed = 20013,
    // The wide palette's buttons: the narrow ones' numbers + 1000.
    WideButtonStep = 1000,
    HelpPicture = 22000,
};

} // namespace vettor
