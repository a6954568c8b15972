// The palette's two bitmap buttons: the pressed picture while the mouse button is held.
#pragma once

#include <cstdint>

namespace vettor {

/// Shows `pressed` in the item while the mouse button stays down, then `normal` again; every press is a
/// click, so the action follows the release whatever the pointer did.
void pressPaletteButton(int32_t item, int32_t picture, int32_t normal, int32_t pressed);

/// A picture object holding one of the module's bitmaps; 0 when the host could not make one.
int32_t bitmapPicture(int32_t bitmap);

} // namespace vettor
