// The palette's size and place: a fixed width, whole list rows, and a rectangle that stays on the screen.
#pragma once

#include <cstdint>

#include "vettor/settings/palette_prefs.h"
#include "xtapi/dialogs.h"

namespace vettor {

inline constexpr int32_t kListRowHeight = 14;
inline constexpr int32_t kNarrowPaletteWidth = 248;
inline constexpr int32_t kWidePaletteWidth = 332;
/// A host window wider than this gets the wide palette.
inline constexpr int32_t kWideHostWidth = 260;
inline constexpr int32_t kMinimumPaletteHeight = 180;

/// The palette's width for a host window this wide.
int32_t paletteWidth(int32_t hostWidth);

/// A height whose list, from `listTop` down, holds whole rows: listTop + ((h - listTop) + 7) / 14 x 14 + 1,
/// the difference taken as a 16-bit value and the division truncating toward zero.
int32_t snapListRows(int32_t listTop, int32_t height);

/// Where the palette opens: the record's left and top with the palette's own width and a height of whole
/// rows (72, 200 and 207 pixels high without a saved place), held on the host's screen and within the
/// palette's size limits, so that a record from another screen never puts it out of reach.
xt::WindowRect palettePlace(const SpotPalettePrefs& prefs, int32_t listTop, int32_t width, const xt::WindowRect& screen);

} // namespace vettor
