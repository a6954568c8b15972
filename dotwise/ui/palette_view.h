// The floating palette's window steps: four buttons (bullets, numbers, level out, level in) and the
// action popup. What the buttons and rows do is the commands'.
#pragma once

#include <cstdint>

namespace dotwise {

inline constexpr int32_t kButtonCount = 4;
inline constexpr int32_t kActionPopup = 5;

/// The action popup's rows.
enum PopupRow : int32_t {
    RowSettings = 0,
    RowSeparator = 1,
    RowRemoveMarkers = 2,
    RowRemoveMarkersAndIndent = 3,
    RowZeroIndents = 4,
};

void initialisePaletteItems();
/// Gives the buttons their pictures and moves the palette to its saved place.
void paletteOpened();
/// Keeps the palette's place and frees the buttons' pictures.
void paletteClosing();

/// Shows `button` pressed while the mouse button is held.
void trackButton(int32_t button);
/// The row the user chose in the action popup, -1 for none.
int32_t chosenPopupRow();
/// Leaves the popup showing no row, ready for the next choice.
void clearPopupRow();

} // namespace dotwise
