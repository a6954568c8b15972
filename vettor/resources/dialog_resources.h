// Vettor's two windows: the palette with its buttons, info line and colour list, and the help dialog.
#pragma once

#include <cstdint>

#include "xtapi/dialogs.h"

namespace vettor {

/// The palette's items.
enum PaletteItem : int32_t {
    ColourList = 1,
    ColoursTitle = 2,
    ModeTitle = 3,
    InfoLine = 4,
    SpotButtonItem = 5,
    ProcessButtonItem = 6,
    FindAnyButton = 7,
    FindSameButton = 8,
    HelpButton = 9,
};
inline constexpr int32_t kPaletteItemCount = 9;

/// The help dialog's pictures; its texts follow them.
enum HelpItem : int32_t {
    HelpOk = 1,
    HelpBanner = 2,
    HelpSpotButton = 3,
    HelpProcessButton = 4,
    HelpSpotIcon = 5,
    HelpProcessIcon = 6,
};
inline constexpr int32_t kHelpItemCount = 17;

extern const xt::DialogResource<kPaletteItemCount> kPaletteTemplate;
extern const xt::DialogResource<kHelpItemCount> kHelpTemplate;

} // namespace vettor
