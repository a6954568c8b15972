// Vettor's one menu item, in the host menu that lists palettes: "Show Vettor" or "Hide Vettor".
#pragma once

#include <cstdint>

namespace vettor {

struct VettorMenu {
    int32_t hostMenu = 0;
    uint16_t item = 0;
};

VettorMenu& vettorMenu();

/// Opens the palette (its record handed to the host with it); nothing when it is open already.
void openPalette();
/// Closes the open palette as its close box would.
void closePalette();

} // namespace vettor
