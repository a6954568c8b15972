// The drawing routines of Sipette's dialogs and windows: the hatched banner with the version text, and a
// bitmap copied into a device context.
#pragma once

#include <cstdint>

#include "win32/windows.h"

namespace sipette {

/// The banner's colour schemes; the attribute dialog draws scheme 3.
inline constexpr int32_t kBannerSchemeCount = 5;
inline constexpr int32_t kAttributeBannerScheme = 3;
inline constexpr int32_t kColourBannerScheme = 1;

/// Nine hatched one-pixel frames inside the rectangle, each a step lighter, and for every scheme but 0
/// the version text at the top right. Drawing stays inside the rectangle.
void DrawBanner(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t scheme);

/// Copies `bitmap` whole into `dc` at (x, y); the BitBlt result, or 0 when there is nothing to copy.
BOOL BlitBitmap(HDC dc, int32_t x, int32_t y, HBITMAP bitmap, DWORD operation);

/// Draws the banner over a dialog item's rectangle in the dialog whose callback is running.
void drawBannerOverItem(int32_t item, int32_t scheme);

} // namespace sipette
