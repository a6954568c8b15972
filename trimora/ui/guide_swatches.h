// The Crops page's three guide colour swatches: drawn in their guide kinds' colours, and a click asks
// the host's colour picker for a new colour.
#pragma once

#include <cstdint>

#include "win32/windows.h"

namespace trimora::ui {

/// Draws the three swatches on the page whose callback runs.
void drawGuideSwatches();
/// For a swatch's item: asks for a colour and, on OK, keeps it and redraws the swatch. False for any
/// other item.
bool pickGuideColour(int32_t item);

/// A swatch as the page shows it: a black frame, a white frame inside it and the colour inside that.
void DrawColorSwatch(HDC dc, const RECT& rect, COLORREF colour);

} // namespace trimora::ui
