// Draws a page as SVG (the page, its guides and its items, back to front) and writes the picture to a file.
#include "host/app/drawing/page_svg.h"


#include "host/app/drawing/page_chain_marks.h"
#include "host/app/drawing/page_svg_items.h"
#include "host/model/document_model.h"
#include "host/model/files/replacing_write.h"
#include "host/model/layers/layer_edits.h"
#include "host/model/spread_layout.h"

namespace host::app {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMarginColour = "#ff00ff";
constexpr const char* kColumnColour = "#8a2be2";
constexpr double kGuideWidth = 0.25;

// Every margin, column and ruler guide shares this stroke: unfilled, a quarter point wide, in the
// given colour.
SvgAttributes guideStroke(const char* colour)
{
    return {{"fill", "none"}, {"stroke", colour}, {"stroke-width", svgNumber(kGuideWidth)}};
}

// Builds the line's position attributes, then appends the guide stroke after them. drawHorizontal
// does the same across the page.
void drawVertical(SvgWriter& svg, const char* cls, const char* colour, double x, double top, double bottom)
{
    SvgAttributes line{{"class", cls}, {"x1", svgNumber(x)}, {"y1", svgNumber(top)}, {"x2", svgNumber(x)},
        {"y2", svgNumber(bottom)}};
    const SvgAttributes stroke = guideStroke(colour);
    line.insert(line.end(), stroke.begin(), stroke.end());
    svg.element("line", line);
}

void drawHorizontal(SvgWriter& svg, const char* cls, const char* colour, double y, double left, double right)
{
    SvgAttributes line{{"class", cls}, {"x1", svgNumber(left)}, {"y1", svgNumber(y)}, {"x2", svgNumber(right)},
        {"y2", svgNumber(y)}};
    const SvgAttributes stroke = guideStroke(colour);
    line.insert(line.end(), stroke.begin(), stroke.end());
    svg.element("line", line);
}

/// The margin rectangle, and a pair of lines for each gutter between columns.
void drawMarginsAndColumns(SvgWriter& svg, const model::PageSetup& setup, double width, double height)
{
    const model::PageMargins& margins = setup.margins();
    const double left = xt::toPoints(margins.left), top = xt::toPoints(margins.top);
    const double right = width - xt::toPoints(margins.right), bottom = height - xt::toPoints(margins.bottom);
    // Margins that meet or cross leave no area, so neither the margin rectangle nor any column
    // guide is drawn.
    if (right <= left || bottom <= top)
        return;
    SvgAttributes rect{{"class", "margins"}, {"x", svgNumber(left)}, {"y", svgNumber(top)},
        {"width", svgNumber(right - left)}, {"height", svgNumber(bottom - top)}};
    const SvgAttributes stroke = guideStroke(kMarginColour);
    rect.insert(rect.end(), stroke.begin(), stroke.end());
    svg.element("rect", rect);

    const int32_t count = setup.columns().count;
    const double gutter = xt::toPoints(setup.columns().gutter);
    // Each column gets the margin width less all gutters, divided by the count. With left 36,
    // right 576, 3 columns and a 12-point gutter, the column is (540 - 24) / 3 = 172.
    const double column = count > 1 ? (right - left - (count - 1) * gutter) / count : 0;
    // One column, or gutters that use up the whole width, leave no column guides to draw.
    if (count <= 1 || column <= 0)
        return;
    for (int32_t k = 1; k < count; ++k) {
        // Gutter k starts after k columns and k - 1 gutters. In the example, k = 1 gives lines at
        // 208 and 220, and k = 2 gives lines at 392 and 404.
        const double end = left + k * column + (k - 1) * gutter;
        drawVertical(svg, "column-guide", kColumnColour, end, top, bottom);
        drawVertical(svg, "column-guide", kColumnColour, end + gutter, top, bottom);
    }
}

/// "#rrggbb" of 16-bit components, each rounded to 8 bits.
std::string hexColour(const model::GuideRgb& rgb)
{
    static const char digits[] = "0123456789abcdef";
    std::string out = "#";
    for (uint16_t component : {rgb.red, rgb.green, rgb.blue}) {
        // Adding 128 and dividing by 257 rounds the 16-bit value to the nearest 8-bit one: 65535
        // gives 255 ("ff"), 0 gives 0, and 32896 gives 128.
        const int byte = (component + 128) / 257;
        out += digits[byte >> 4];
        out += digits[byte & 15];
    }
    return out;
}

/// The ruler guides of the page's own list and of its spread's, across the page, each in its kind's colour.
void drawRulerGuides(SvgWriter& svg, const model::Layout& layout, size_t pageIndex, const xt::PlaceRecord& place,
    double width, double height, const model::GuideKindColours& colours)
{
    // Guides are looked up by the page's slot in the document page list.
    const model::PageSlot slot{model::PageList::Document, pageIndex};
    // A spread's vertical guide over its other page is not this page's to show.
    for (int32_t set : {xt::kGuidePageSet, xt::kGuideSpreadSet}) {
        const auto key = model::guideListOfSlot(layout, slot, set);
        if (!key)
            continue;
        for (const model::Guide& guide : layout.guides().guides(*key, model::GuideKind::Vertical)) {
            // Guide positions are spread coordinates, so subtracting the page's place in its
            // spread gives page points.
            const double x = xt::toPoints(guide.position()) - xt::toPoints(place.pageLeft);
            if (x >= 0 && x <= width)
                drawVertical(svg, "guide", hexColour(colours.colourOf(guide.colour())).c_str(), x, 0, height);
        }
        for (const model::Guide& guide : layout.guides().guides(*key, model::GuideKind::Horizontal)) {
            const double y = xt::toPoints(guide.position()) - xt::toPoints(place.pageTop);
            if (y >= 0 && y <= height)
                drawHorizontal(svg, "guide", hexColour(colours.colourOf(guide.colour())).c_str(), y, 0, width);
        }
    }
}

} // namespace

// Uses default-constructed guide kind colours.
std::string drawPageSvg(const model::Layout& layout, size_t pageIndex)
{
    return drawPageSvg(layout, pageIndex, model::GuideKindColours{});
}

// The order of drawing sets the stacking: page, margins and columns, ruler guides, items, then
// chain marks. In SVG, each later element paints over the earlier ones. Only top-level items are
// walked here, because drawItem draws the members of groups and tables itself.
std::string drawPageSvg(const model::Layout& layout, size_t pageIndex, const model::GuideKindColours& guideColours)
{
    const model::Page& page = layout.page(pageIndex);
    const xt::PlaceRecord place = model::placeOf(layout, {model::PageList::Document, pageIndex});
    const double width = xt::toPoints(page.size().width), height = xt::toPoints(page.size().height);

    SvgWriter svg(width, height);
    svg.element("rect", {{"class", "page"}, {"x", "0"}, {"y", "0"}, {"width", svgNumber(width)},
                            {"height", svgNumber(height)}, {"fill", "#ffffff"}, {"stroke", "#000000"},
                            {"stroke-width", "0.5"}});
    drawMarginsAndColumns(svg, layout.setup(), width, height);
    drawRulerGuides(svg, layout, pageIndex, place, width, height, guideColours);

    // The canvas carries the page's top left corner in its spread, so item coordinates come out
    // relative to the page.
    const PageCanvas canvas{layout, svg, place.pageTop, place.pageLeft};
    for (int32_t ref : layout.items().topLevelOnPage(page.ref())) {
        const model::Item* item = layout.items().find(ref);
        if (item && model::isShown(layout, *item))
            drawItem(canvas, *item);
    }
    // Chain marks come last so that arrows and overflow marks lie over every item.
    drawChainMarks(canvas, chainMarksOf(layout, pageIndex));
    return svg.finish();
}

// The writing callback itself never reports a problem, so any failure comes from replaceFileWith.
// The returned message quotes the file's path ahead of that problem.
std::optional<std::string> writeSvgFile(const fs::path& file, const std::string& svg)
{
    const model::WriteProblem problem = model::replaceFileWith(file, [&svg](std::ostream& out) -> model::WriteProblem {
        out << svg;
        return std::nullopt;
    });
    if (problem)
        return "cannot write \"" + file.string() + "\": " + *problem;
    return std::nullopt;
}

} // namespace host::app
