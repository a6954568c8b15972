// Where the layout window shows the page on the screen: the current page's spread drawn at the view's
// scale, its top-left corner at a fixed screen point, and the way back from a screen pixel to the
// spread's points (the layout window's own coordinates).
#pragma once

#include <cstdint>

#include "host/model/document_model.h"
#include "win32/windows.h"
#include "xtapi/box_record.h"

namespace host::ui {

inline constexpr int32_t kSpreadScreenLeft = 100;
inline constexpr int32_t kSpreadScreenTop = 100;

/// A point of the current spread, in points from its top-left corner.
struct SpreadPoint {
    double x = 0;
    double y = 0;
};

/// The view's scale as a factor (1.0 at 100 %); 1.0 with no layout, or a scale that shows nothing.
double viewScale(const model::Layout* layout);

/// The screen pixel under a point of the layout's current page (points from the page's top-left
/// corner); with no layout, the point as if a page sat at the spread's corner.
POINT screenPointOfPage(const model::Layout* layout, double x, double y);

/// The point of the current spread that the centre of screen pixel (x, y) shows.
SpreadPoint spreadPointOfScreen(const model::Layout* layout, int32_t x, int32_t y);

/// The layout window's coordinates of a screen pixel, in whole points of the spread (rounded down), as
/// ToolboxOp1941 and the host's mouse event record give them; held within 16 bits.
xt::MousePoint windowPointOfScreen(const model::Layout* layout, POINT at);

} // namespace host::ui
