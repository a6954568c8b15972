// Drawing a window's item table: each kind of item as a person would recognise it on screen.
#include "host/app/drawing/window_items_svg.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace host::app {
namespace {

// Draws each visible window item as SVG from its rectangle. Lists and popup menus become a box
// with the rows that fit and their cell pictures, and picture items become a bitmap placeholder.
// Static text becomes stacked lines, frames and tab panes become outlines, and any other kind
// becomes a labelled button. Bitmaps are never painted, only grey rectangles tagged with their id.
// The count drawWindowItems returns adds up only the shapes of the plug-in's cell pictures
// (swatch, bitmap and marks), not the host's own boxes and labels.
constexpr int32_t kRowHeight = 14;
// Text is 10 units high; lines() steps 12 units (size plus 2) from one baseline to the next.
constexpr int32_t kTextSize = 10;
constexpr int32_t kBitmapWidth = 12;
constexpr int32_t kBitmapHeight = 10;

// A negative width or height, from a rectangle whose right or bottom lies before its left or top,
// is written as 0.
SvgAttributes box(int32_t left, int32_t top, int32_t width, int32_t height)
{
    return {{"x", svgNumber(left)}, {"y", svgNumber(top)}, {"width", svgNumber(std::max(0, width))},
        {"height", svgNumber(std::max(0, height))}};
}

void text(SvgWriter& svg, int32_t x, int32_t baseline, const std::string& line, const std::string& colour = "#000000")
{
    svg.textElement("text", {{"x", svgNumber(x)}, {"y", svgNumber(baseline)}, {"font-family", "Arial"},
                                {"font-size", svgNumber(kTextSize)}, {"fill", colour}},
        line);
}

/// Each line of the text under the one before it.
void lines(SvgWriter& svg, int32_t x, int32_t top, const std::string& all)
{
    size_t start = 0;
    // Rows count from 1, so the first baseline sits a full line below the top: with top 20 the
    // baselines are 32, 44 and 56. Text with no newline still writes one line, and a trailing
    // newline adds an empty text element.
    for (int32_t row = 1;; ++row) {
        const size_t end = all.find('\n', start);
        text(svg, x, top + row * (kTextSize + 2), all.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return;
        start = end + 1;
    }
}

// The defaults give the 12 by 10 placeholder used inside list cells; a picture item passes its own
// rectangle size instead.
void bitmap(SvgWriter& svg, int32_t left, int32_t top, int32_t id, int32_t width = kBitmapWidth, int32_t height = kBitmapHeight)
{
    svg.element("rect", with(box(left, top, width, height),
                            {{"class", "bitmap"}, {"data-bitmap", std::to_string(id)}, {"fill", "#c0c0c0"}, {"stroke", "#808080"}}));
}

// Takes the high byte of each 16-bit channel, so 0xFFFF becomes ff and 0x8000 becomes 80.
std::string colourOf(const ui::PictureFill& fill)
{
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%02x%02x%02x", fill.red >> 8, fill.green >> 8, fill.blue >> 8);
    return colour;
}

/// Text over a swatch stays readable: white on a dark colour.
std::string textColourOver(const ui::PictureFill& fill)
{
    // Weighted brightness on the same 16-bit scale, with below half (0x8000) counting as dark:
    // pure blue gives 0.114 × 65535 ≈ 7471 and white text, while pure green gives ≈ 38469 and
    // black text.
    const double light = 0.299 * fill.red + 0.587 * fill.green + 0.114 * fill.blue;
    return light < 0x8000 ? "#ffffff" : "#000000";
}

/// The cell's picture; gives how many shapes it holds.
size_t cell(SvgWriter& svg, const ui::Picture& picture, int32_t left, int32_t top, int32_t width)
{
    // Layers go in this order: the swatch, then the picture's bitmap one unit in and two down,
    // then the marks on top.
    if (picture.fill)
        svg.element("rect", with(box(left, top, width, kRowHeight), {{"class", "swatch"}, {"fill", colourOf(*picture.fill)}}));
    if (picture.bitmap != 0)
        bitmap(svg, left + 1, top + 2, picture.bitmap);
    const std::string ink = picture.fill ? textColourOver(*picture.fill) : "#000000";
    // Marks are drawn in their stored order at offsets from the cell's corner; a text mark's
    // baseline is capped at 12, two units above the row's bottom, while bitmap marks are placed as
    // given.
    for (const ui::PictureMark& mark : picture.marks) {
        if (mark.bitmap != 0)
            bitmap(svg, left + mark.x, top + mark.y, mark.bitmap);
        else
            text(svg, left + mark.x, top + std::min(mark.y, kRowHeight - 2), mark.text, ink);
    }
    // One per swatch, one per bitmap and one per mark, matching the elements drawn above.
    return (picture.fill ? 1 : 0) + (picture.bitmap != 0 ? 1 : 0) + picture.marks.size();
}

/// The list with the rows that fit in it; gives how many shapes its cells' pictures hold.
size_t list(SvgWriter& svg, const ui::WindowItem& item)
{
    size_t shapes = 0;
    const xt::WindowRect& r = item.rect();
    svg.element("rect", with(box(r.left, r.top, r.right - r.left, r.bottom - r.top),
                            {{"class", "list"}, {"fill", "#ffffff"}, {"stroke", "#808080"}}));
    const int32_t columns = item.columnCount();
    for (int32_t row = 0; row < item.rowCount(); ++row) {
        const int32_t top = r.top + row * kRowHeight;
        // Stops at the first row whose bottom would pass the list's bottom: in a list 50 high,
        // rows end at 14, 28 and 42, and row 3 would end at 56, so drawing stops there and no
        // partial row is drawn.
        if (top + kRowHeight > r.bottom)
            return shapes;
        // The highlight is written before the cells, so it lies under them.
        if (row == item.selection())
            svg.element("rect", with(box(r.left, top, r.right - r.left, kRowHeight), {{"class", "selected-row"}, {"fill", "#c8d8f0"}}));
        int32_t left = r.left;
        for (int32_t column = 0; column < columns; ++column) {
            // With no column widths, a single column spans the list; otherwise column i takes
            // columns()[i], so columnCount() must not exceed columns().size().
            const int32_t width = item.columns().empty() ? r.right - r.left : item.columns()[static_cast<size_t>(column)].width;
            // A picture cell is narrowed to what is left of the list's width; a cell without a
            // picture shows the row's text only in column 0, with its baseline 3 above the row's
            // bottom.
            if (const ui::Picture* picture = item.cell(row, column))
                shapes += cell(svg, *picture, left, top, std::min(width, r.right - left));
            else if (column == 0)
                text(svg, left + 2, top + kRowHeight - 3, item.row(row));
            left += width;
        }
    }
    return shapes;
}

/// The item; gives how many shapes of the plug-in's pictures it drew.
size_t drawItem(SvgWriter& svg, const ui::WindowItem& item)
{
    const xt::WindowRect& r = item.rect();
    const int32_t width = r.right - r.left;
    const int32_t height = r.bottom - r.top;
    // Disabled items draw their label grey; only the button branch below uses this ink.
    const std::string ink = item.enabled() ? "#000000" : "#808080";
    switch (item.kind()) {
    case ui::ItemKind::List:
    case ui::ItemKind::PopupMenu:
        return list(svg, item);
    case ui::ItemKind::Picture:
        // A picture item with bitmap 0 draws nothing.
        if (item.bitmap() != 0)
            bitmap(svg, r.left, r.top, item.bitmap(), width, height);
        return 0;
    case ui::ItemKind::StaticText:
        lines(svg, r.left, r.top, item.text());
        return 0;
    case ui::ItemKind::Frame:
    case ui::ItemKind::TabPane:
        svg.element("rect", with(box(r.left, r.top, width, height), {{"class", "frame"}, {"fill", "none"}, {"stroke", "#808080"}}));
        return 0;
    default:
        svg.element("rect", with(box(r.left, r.top, width, height), {{"class", "button"}, {"fill", "#e0e0e0"}, {"stroke", "#606060"}}));
        // The label's baseline is 13 below the top, or the item's height when that is smaller, so
        // a short item keeps its text at its bottom edge.
        text(svg, r.left + 4, r.top + std::min(height, kTextSize + 3), item.text(), ink);
        return 0;
    }
}

} // namespace

size_t drawWindowItems(SvgWriter& svg, const ui::Window& window)
{
    size_t shapes = 0;
    // Invisible items add neither shapes nor count.
    for (const auto& [number, item] : window.items()) {
        if (item.visible())
            shapes += drawItem(svg, item);
    }
    return shapes;
}

} // namespace host::app
