// Chain arrows and overflow marks on a drawn page.
#include "host/app/drawing/page_chain_marks.h"

#include <algorithm>
#include <cmath>

#include "host/app/drawing/page_svg_items.h"
#include "host/model/composer/chain_layout.h"
#include "host/model/composer/composition_cache.h"
#include "host/model/document_model.h"
#include "host/model/layers/layer_edits.h"
#include "host/model/text/text_boxes.h"

namespace host::app {
namespace {

// The link colour is used for both an arrow's line and its head, so the two always match.
constexpr const char* kLinkColour = "#1f5fbf";
constexpr const char* kOverflowColour = "#d00000";
/// How far inside a box's corner an arrow starts or ends, and the size of the overflow mark.
constexpr double kInside = 4;
constexpr double kMarkSize = 7;
/// An arrow to a box on another page leaves its box by this much, down and to the right.
constexpr double kOffPageReach = 18;

// Builds the box's chain through the shared composition cache, taking each member's frame from
// textFrameOf. It reports overflow only when a chain could be built and its composition overflows,
// so a box whose chain cannot be laid out gets no mark.
bool overflowsHere(const model::Layout& layout, int32_t box)
{
    const auto chain = model::ChainLayout::of(layout.stories(), box,
        [&](int32_t member) { return model::textFrameOf(layout, member); }, &model::sharedCompositions());
    return chain && chain->composition().overflows();
}

// Draws the line first, then a triangular head. The head's tip is at (x2, y2), its base lies 6
// points back along the line, and the base reaches 3 points to each side. For example, an arrow
// from (0,0) to (10,0) gives ux = 1 and uy = 0, a base centre of (4,0), and head corners (4,3) and
// (4,-3).
void drawArrow(const PageCanvas& canvas, double x1, double y1, double x2, double y2, int32_t from, int32_t to)
{
    canvas.svg.element("line", {{"class", "chain-link"}, {"data-from", std::to_string(from)}, {"data-to", std::to_string(to)},
                                   {"x1", svgNumber(x1)}, {"y1", svgNumber(y1)}, {"x2", svgNumber(x2)}, {"y2", svgNumber(y2)},
                                   {"stroke", kLinkColour}, {"stroke-width", "1"}});
    const double length = std::hypot(x2 - x1, y2 - y1);
    // At zero length there is no direction to divide by, so the line is still written but no head
    // is drawn.
    if (length <= 0)
        return;
    const double ux = (x2 - x1) / length, uy = (y2 - y1) / length;
    const double bx = x2 - ux * 6, by = y2 - uy * 6;
    const std::string head = svgNumber(x2) + "," + svgNumber(y2) + " " + svgNumber(bx - uy * 3) + "," + svgNumber(by + ux * 3)
        + " " + svgNumber(bx + uy * 3) + "," + svgNumber(by - ux * 3);
    canvas.svg.element("polygon", {{"class", "chain-link-head"}, {"points", head}, {"fill", kLinkColour}});
}

// A white square with a cross through it. Its bottom right corner sits 1 point inside the box's
// bottom right corner. A box whose right edge is at 100 and bottom at 50 in page points gets a
// square from (92,42) to (99,49).
void drawOverflow(const PageCanvas& canvas, const xt::FixedRect& r, int32_t box)
{
    const double right = canvas.x(r.right) - 1, bottom = canvas.y(r.bottom) - 1;
    const double left = right - kMarkSize, top = bottom - kMarkSize;
    canvas.svg.element("rect", {{"class", "overflow"}, {"data-item", std::to_string(box)}, {"x", svgNumber(left)},
                                   {"y", svgNumber(top)}, {"width", svgNumber(kMarkSize)}, {"height", svgNumber(kMarkSize)},
                                   {"fill", "#ffffff"}, {"stroke", kOverflowColour}, {"stroke-width", "0.75"}});
    const SvgAttributes stroke{{"stroke", kOverflowColour}, {"stroke-width", "0.75"}};
    // The two pairs swap the ends, so one stroke runs from top left to bottom right and the other
    // from bottom left to top right.
    for (const auto& [y1, y2] : {std::pair{top, bottom}, std::pair{bottom, top}}) {
        SvgAttributes cross{{"class", "overflow-cross"}, {"x1", svgNumber(left)}, {"y1", svgNumber(y1)}, {"x2", svgNumber(right)},
            {"y2", svgNumber(y2)}};
        cross.insert(cross.end(), stroke.begin(), stroke.end());
        canvas.svg.element("line", cross);
    }
}

} // namespace

// Walks the page's items in the order onPage gives them. Missing items, items that are not text
// boxes and hidden items are skipped. Only a box with no next box is tested for overflow, so a box
// inside a chain never gets an overflow mark.
ChainMarks chainMarksOf(const model::Layout& layout, size_t pageIndex)
{
    ChainMarks marks;
    const model::StoryStore& stories = layout.stories();
    for (int32_t ref : layout.items().onPage(layout.page(pageIndex).ref())) {
        const model::Item* item = layout.items().find(ref);
        if (!item || !stories.isTextBox(ref) || !model::isShown(layout, *item))
            continue;
        // A next box of 0 counts as none.
        if (const int32_t next = stories.nextBox(ref))
            marks.links.emplace_back(ref, next);
        else if (overflowsHere(layout, ref))
            marks.overflows.push_back(ref);
    }
    return marks;
}

// Links are drawn before overflow marks, so a mark lies over any arrow that crosses it. A link or
// mark whose item can no longer be found is skipped.
void drawChainMarks(const PageCanvas& canvas, const ChainMarks& marks)
{
    const model::ItemStore& items = canvas.layout.items();
    for (const auto& [from, to] : marks.links) {
        const model::Item* source = items.find(from);
        const model::Item* target = items.find(to);
        if (!source || !target)
            continue;
        // From inside the bottom right corner of a box to inside the top left corner of the next one.
        const xt::FixedRect& s = source->rect();
        const double x1 = canvas.x(s.right) - kInside, y1 = canvas.y(s.bottom) - kInside;
        // A target on another page gets a short stub instead of an arrow to its rectangle. A start
        // of (96,46) ends at (114,64).
        if (target->pageRef() != source->pageRef()) {
            drawArrow(canvas, x1, y1, x1 + kOffPageReach, y1 + kOffPageReach, from, to);
            continue;
        }
        const xt::FixedRect& t = target->rect();
        drawArrow(canvas, x1, y1, canvas.x(t.left) + kInside, canvas.y(t.top) + kInside, from, to);
    }
    for (int32_t box : marks.overflows) {
        if (const model::Item* item = items.find(box))
            drawOverflow(canvas, item->rect(), box);
    }
}

// Labels each section and separates its entries with ", ". The two sections are joined by "; " and
// the whole is wrapped in " (" and ")". The leading space lets the text follow a report line
// directly.
std::string describeChainMarks(const ChainMarks& marks)
{
    if (marks.empty())
        return {};
    std::string text = " (";
    if (!marks.links.empty()) {
        text += "links:";
        // The first entry follows its label after a single space, and each later entry after a
        // comma and a space.
        for (size_t i = 0; i < marks.links.size(); ++i)
            text += (i ? ", " : " ") + std::to_string(marks.links[i].first) + " > " + std::to_string(marks.links[i].second);
    }
    if (!marks.overflows.empty()) {
        text += marks.links.empty() ? "overflows:" : "; overflows:";
        for (size_t i = 0; i < marks.overflows.size(); ++i)
            text += (i ? ", " : " ") + std::to_string(marks.overflows[i]);
    }
    return text + ")";
}

} // namespace host::app
