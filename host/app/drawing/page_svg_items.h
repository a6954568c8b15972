// Draws a page's items into an SVG writer (used by page_svg.cpp).
#pragma once

#include <cstdint>

#include "host/app/drawing/svg_writer.h"
#include "xtapi/types.h"

namespace host::model {
class Item;
class Layout;
}

namespace host::app {

/// What drawing the items of one page needs: where the page lies in its spread, and where to write.
struct PageCanvas {
    const model::Layout& layout;
    SvgWriter& svg;
    xt::Fixed pageTop = 0;
    xt::Fixed pageLeft = 0;

    /// Spread coordinates in Fixed to page coordinates in points.
    double x(xt::Fixed h) const;
    double y(xt::Fixed v) const;
};

/// The stroke's dashes for a line style (1 to xt::kMostLineStyle, in multiples of the weight, at least a
/// point); nothing for a solid line or a style the host does not draw.
SvgAttributes strokeDashes(uint8_t style, double weight);

/// Draws the item and, for a group or table, its members.
void drawItem(const PageCanvas& canvas, const model::Item& item);

} // namespace host::app
