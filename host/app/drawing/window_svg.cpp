// A window's drawing as an SVG picture, one element per drawing operation.
#include "host/app/drawing/window_svg.h"

#include <algorithm>
#include <cstdio>

#include "host/app/drawing/svg_writer.h"
#include "host/app/drawing/window_items_svg.h"

namespace host::app {
namespace {

// Turns the shapes a plug-in drew into an SVG picture. drawWindowPicture first sizes the canvas to
// the window's rectangle and to the farthest right and bottom any shape reaches. It then writes
// the host's window items beneath, followed by one element per shape in drawing order through
// drawShape, which uses colourText for colours and box for rectangles. The returned count is the
// item shapes plus the number of drawn shapes.
std::string colourText(COLORREF colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return text;
}

SvgAttributes box(const RECT& rect)
{
    return {{"x", svgNumber(rect.left)}, {"y", svgNumber(rect.top)}, {"width", svgNumber(rect.right - rect.left)},
        {"height", svgNumber(rect.bottom - rect.top)}};
}

void drawShape(SvgWriter& svg, const win32::DrawnShape& shape)
{
    using Kind = win32::DrawnShape::Kind;
    // A hatch of 0 or more marks a hatched brush, shown as its flat colour at half opacity; a
    // negative hatch means solid.
    const std::string opacity = shape.hatch >= 0 ? "0.5" : "1";
    switch (shape.kind) {
    case Kind::Fill:
        svg.element("rect", with(box(shape.rect), {{"class", "fill"}, {"fill", colourText(shape.colour)}, {"fill-opacity", opacity}}));
        return;
    case Kind::Frame: {
        // FrameRect paints a one-pixel border inside the rectangle.
        const RECT inner{shape.rect.left, shape.rect.top, std::max(shape.rect.left, shape.rect.right - 1),
            std::max(shape.rect.top, shape.rect.bottom - 1)};
        // Shrinking right and bottom by one and shifting half a unit puts the one-unit stroke on
        // exactly the pixels FrameRect covers: for 10,10 to 20,20 the stroke centres run from 10.5
        // to 19.5, covering pixels 10 to 19. The max keeps an empty rectangle from a negative
        // size.
        const SvgAttributes frame{{"class", "frame"}, {"fill", "none"}, {"stroke", colourText(shape.colour)},
            {"stroke-opacity", opacity}, {"stroke-width", "1"}, {"transform", "translate(0.5 0.5)"}};
        svg.element("rect", with(box(inner), frame));
        return;
    }
    case Kind::Text:
        // Opaque text first fills its rectangle with the background colour; the text's baseline
        // goes at the rectangle's bottom.
        if (!shape.transparent)
            svg.element("rect", with(box(shape.rect), {{"class", "text-background"}, {"fill", colourText(shape.background)}}));
        svg.textElement("text",
            {{"x", svgNumber(shape.rect.left)}, {"y", svgNumber(shape.rect.bottom)}, {"font-family", shape.fontFace},
                {"font-size", svgNumber(shape.fontHeight)}, {"font-weight", std::to_string(shape.fontWeight)},
                {"fill", colourText(shape.colour)}},
            shape.text);
        return;
    case Kind::Blit:
        svg.element("rect", with(box(shape.rect), {{"class", "bitmap"}, {"data-bitmap", std::to_string(shape.bitmap)},
                                                       {"fill", "#c0c0c0"}, {"stroke", "#808080"}}));
        return;
    }
}

} // namespace

WindowPicture drawWindowPicture(const std::vector<win32::DrawnShape>& shapes, const ui::Window* window)
{
    // Starting at 1 gives a 1 by 1 picture for an empty window with no shapes; only right and
    // bottom edges grow it, so shapes at negative coordinates fall outside the picture.
    LONG width = 1;
    LONG height = 1;
    if (window) {
        width = std::max<LONG>(width, window->rect().right - window->rect().left);
        height = std::max<LONG>(height, window->rect().bottom - window->rect().top);
    }
    for (const win32::DrawnShape& shape : shapes) {
        width = std::max(width, shape.rect.right);
        height = std::max(height, shape.rect.bottom);
    }
    SvgWriter svg(width, height);
    // Items are written before the shapes, so the plug-in's drawing lies over them.
    const size_t itemShapes = window ? drawWindowItems(svg, *window) : 0;
    for (const win32::DrawnShape& shape : shapes)
        drawShape(svg, shape);
    return {svg.finish(), itemShapes + shapes.size()};
}

std::string drawWindowSvg(const std::vector<win32::DrawnShape>& shapes, const ui::Window* window)
{
    return drawWindowPicture(shapes, window).svg;
}

} // namespace host::app
