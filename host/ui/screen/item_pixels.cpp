// The colour an item shows at a point: text, picture, frame and background, turned with the item.
#include "host/ui/screen/item_pixels.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "host/model/composer/chain_layout.h"
#include "host/model/composer/composition_cache.h"
#include "host/model/composer/font_metrics.h"
#include "host/model/composer/line_breaker.h"
#include "host/model/composer/vertical_drop.h"
#include "host/model/items/outline/line_geometry.h"
#include "host/model/text/text_boxes.h"
#include "host/ui/screen/picture_pixels.h"

namespace host::ui {
namespace {

using model::Item;

/// Bit 0 of the item record's byte 4: the item shows no background whatever its colour.
/// Groups inside groups deeper than this are damaged data (a loop), not a drawing.
constexpr int kMaxNesting = 64;

// An axis-aligned rectangle in spread points. holds is half-open: it takes the top and left edges
// but not the bottom and right, so a point on an edge shared by two touching rectangles falls in
// only one of them.
struct Rect {
    double top, left, bottom, right;

    static Rect of(const xt::FixedRect& r) { return {xt::toPoints(r.top), xt::toPoints(r.left), xt::toPoints(r.bottom), xt::toPoints(r.right)}; }
    // A negative d shrinks the rectangle; onStroke uses the shrunk one as the inner edge of a
    // frame's stroke.
    Rect grownBy(double d) const { return {top - d, left - d, bottom + d, right + d}; }
    bool holds(SpreadPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

// Projects p onto the line through a and b, clamps the projection to the segment's ends and
// measures to that point; a segment of zero length measures to a. Example: a (0,0), b (10,0), p
// (15,3) gives t 1.5, clamped to 1, so the distance is hypot(5, 3), about 5.83.
double distanceToSegment(SpreadPoint p, SpreadPoint a, SpreadPoint b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = dx * dx + dy * dy;
    const double t = length > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

SpreadPoint spreadPoint(const xt::FixedPoint& point)
{
    return {xt::toPoints(point.h), xt::toPoints(point.v)};
}

/// The point in the item's own, unturned frame: the drawing turns the item counter-clockwise about the
/// centre of its rectangle, so the point is turned the other way.
SpreadPoint unturned(const Item& item, const Rect& bounds, SpreadPoint at)
{
    if (item.angle() == 0)
        return at;
    // Example: at 90 degrees, a point 10 right of the centre (dx 10, dy 0) maps to (cx, cy + 10).
    const double radians = xt::toPoints(item.angle()) * std::numbers::pi / 180;
    const double cx = (bounds.left + bounds.right) / 2, cy = (bounds.top + bounds.bottom) / 2;
    const double dx = at.x - cx, dy = at.y - cy;
    return {cx + dx * std::cos(radians) - dy * std::sin(radians), cy + dx * std::sin(radians) + dy * std::cos(radians)};
}

/// Inside the ellipse that fills `r`, grown by `d` on every side.
bool inOval(const Rect& r, SpreadPoint p, double d)
{
    // Grown semi-axes of zero or less hold no point, so a stroke wider than a thin oval leaves no
    // inner ellipse and the whole oval counts as stroke; an oval 4 wide with d of -3 gives rx -1.
    const double rx = r.width() / 2 + d, ry = r.height() / 2 + d;
    if (rx <= 0 || ry <= 0)
        return false;
    const double nx = (p.x - (r.left + r.right) / 2) / rx, ny = (p.y - (r.top + r.bottom) / 2) / ry;
    return nx * nx + ny * ny < 1;
}

// An even-odd crossing test along a ray to the right of p. Each edge that straddles p's height and
// is crossed right of p flips the answer. j starts at the last corner so the closing edge counts,
// and a straddling edge never has equal y values, so the division is never by zero.
bool inPolygon(const std::vector<SpreadPoint>& corners, SpreadPoint p)
{
    bool inside = false;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const SpreadPoint a = corners[i], b = corners[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool nearOutline(const std::vector<SpreadPoint>& corners, SpreadPoint p, double half, bool closed)
{
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        if (distanceToSegment(p, corners[i], corners[i + 1]) <= half)
            return true;
    }
    // The closing segment counts only for a closed outline with more than two corners; with two it
    // would repeat the only segment.
    return closed && corners.size() > 2 && distanceToSegment(p, corners.back(), corners.front()) <= half;
}

/// Where the item's outline and its frame's stroke lie.
struct Outline {
    // A reference, so an Outline must not outlive its item; boxPixel builds and uses one within a
    // single call.
    const Item& item;
    Rect bounds;
    std::vector<SpreadPoint> corners; // a shaped item's points
    // False for a shaped item other than a polygon or Bézier: it encloses no point, so it gets no
    // background, and its stroke leaves out the closing segment.
    bool closed = true;

    bool encloses(SpreadPoint p) const
    {
        if (item.hasShapeData())
            return closed && corners.size() > 2 && inPolygon(corners, p);
        if (item.shape() == xt::shape::kOval)
            return inOval(bounds, p, 0);
        return bounds.holds(p);
    }

    /// On the stroke of a frame `weight` wide, centred on the outline as the drawing strokes it.
    bool onStroke(SpreadPoint p, double weight) const
    {
        // The stroke straddles the outline, half inside and half outside: a box from left 0 to
        // right 100 with weight 4 paints the bands from -2 to 2 and from 98 to 102.
        const double half = weight / 2;
        if (item.hasShapeData())
            return nearOutline(corners, p, half, closed);
        if (item.shape() == xt::shape::kOval)
            return inOval(bounds, p, half) && !inOval(bounds, p, -half);
        return bounds.grownBy(half).holds(p) && !bounds.grownBy(-half).holds(p);
    }
};

// A shaped item takes its bounds and corners from its shape data, not from its item rectangle.
Outline outlineOf(const Item& item)
{
    if (!item.hasShapeData())
        return {item, Rect::of(item.rect()), {}, true};
    Outline outline{item, Rect::of(item.shapeData()->rect()), {}, true};
    for (const xt::FixedPoint& point : item.shapeData()->points())
        outline.corners.push_back(spreadPoint(point));
    outline.closed = item.shape() == xt::shape::kPolygon || item.shape() == xt::shape::kBezier;
    return outline;
}

std::optional<COLORREF> framePixel(const model::Layout& layout, const Item& item, const Outline& outline, SpreadPoint p)
{
    const double weight = xt::toPoints(item.weight());
    // A frame of no weight, no colour or a colour the layout lacks paints nothing, so the
    // background or what lies behind shows.
    if (weight <= 0 || item.frame().colour == xt::kNoColour || !layout.colours().find(item.frame().colour))
        return std::nullopt;
    if (!outline.onStroke(p, weight))
        return std::nullopt;
    return shownColour(layout, item.frame().colour, item.frame().shade);
}

std::optional<COLORREF> backgroundPixel(const model::Layout& layout, const Item& item, const Outline& outline, SpreadPoint p)
{
    const model::ColourUse& background = item.background();
    // Filled only with a colour the layout has, a shade above zero and the record's no-background
    // flag clear.
    const bool filled = background.colour != xt::kNoColour && background.shade > 0
        && (item.record().itemFlags & xt::kNoBackground) == 0 && layout.colours().find(background.colour);
    if (!filled || !outline.encloses(p))
        return std::nullopt;
    return shownColour(layout, background.colour, background.shade);
}

/// A picture file shows from the box's top left at its own size, cut off at the box's edges.
std::optional<COLORREF> picturePixel(const Item& item, const Outline& outline, SpreadPoint p)
{
    const model::PictureFile* picture = item.pictureFile();
    if (item.kind() != xt::BoxKind::Picture || !picture || !outline.bounds.holds(p))
        return std::nullopt;
    // Offsets from the bounds' top left, never negative once holds has passed; beyond the file's
    // size, the frame or background beneath decides.
    const double x = p.x - outline.bounds.left, y = p.y - outline.bounds.top;
    if (x >= xt::toPoints(picture->size.width) || y >= xt::toPoints(picture->size.height))
        return std::nullopt;
    return pictureFilePixel(*picture, x, y);
}

/// The character whose cell, from its baseline up by its type's ascent, holds the point: its colour.
std::optional<COLORREF> characterPixel(const model::Layout& layout, const model::Story& story,
    const model::ComposedLine& line, double left, double baseline, SpreadPoint p)
{
    const std::u16string& text = story.text();
    const auto size = static_cast<int32_t>(text.size());
    // Clamped so that line bounds outside the story's text cannot index past it.
    const int32_t end = std::clamp<int32_t>(line.end, 0, size);
    // Each character's span runs from the width of the text before it to the width including it,
    // measured from the line's start with its tab origin. The first span holding p.x decides; a
    // point past the line's last character shows nothing.
    for (int32_t offset = std::clamp<int32_t>(line.start, 0, size); offset < end; ++offset) {
        const double from = left + xt::toPoints(model::measure(story, line.start, offset, line.tabOrigin));
        const double to = left + xt::toPoints(model::measure(story, line.start, offset + 1, line.tabOrigin));
        if (p.x < from || p.x >= to)
            continue;
        const char16_t c = text[static_cast<size_t>(offset)];
        const model::CharacterAttributes& type = story.characterRuns().valueAt(offset);
        // The ascent is in thousandths of the type size: 12 point type with ascent 750 reaches 9
        // points above the baseline. Spaces and control characters (codes up to space) show
        // nothing.
        const double ascent = xt::toPoints(type.size) * model::fontMetrics(type.font).ascent / 1000.0;
        if (c <= u' ' || p.y < baseline - ascent || p.y >= baseline || type.colour == xt::kNoColour
            || !layout.colours().find(type.colour))
            return std::nullopt;
        return shownColour(layout, type.colour, type.shade);
    }
    return std::nullopt;
}

std::optional<COLORREF> textPixel(const model::Layout& layout, const Item& item, SpreadPoint p)
{
    if (item.kind() != xt::BoxKind::Text)
        return std::nullopt;
    const auto chain = model::ChainLayout::of(layout.stories(), item.ref(),
        [&](int32_t box) { return model::textFrameOf(layout, box); }, &model::sharedCompositions());
    if (!chain)
        return std::nullopt;
    const auto& boxes = chain->boxes();
    const auto at = std::find(boxes.begin(), boxes.end(), item.ref());
    if (at == boxes.end())
        return std::nullopt;
    // The item's place in its chain is the index its composed lines carry in boxIndex.
    const auto boxIndex = static_cast<size_t>(at - boxes.begin());
    const std::optional<model::TextFrame> frame = model::textFrameOf(layout, item.ref());
    if (!frame)
        return std::nullopt;
    const model::VerticalDrop drop(chain->composition(), boxIndex, *frame, item.text().verticalAlign);
    const Rect box = Rect::of(item.rect());
    for (const model::ComposedLine& composed : chain->composition().lines) {
        if (composed.boxIndex != boxIndex || composed.overset || composed.start == composed.end)
            continue;
        // Shifted by the offset the VerticalDrop gives for the box's vertical alignment before its
        // top and baseline are compared.
        const model::ComposedLine line = model::dropped(composed, drop.of(composed));
        // Line positions are relative to the box's top left, in the item's unturned frame.
        const double baseline = box.top + xt::toPoints(line.baseline);
        if (p.y >= baseline || p.y < box.top + xt::toPoints(line.top))
            continue;
        if (auto colour = characterPixel(layout, chain->story(), line, box.left + xt::toPoints(line.left), baseline, p))
            return colour;
    }
    return std::nullopt;
}

std::optional<COLORREF> linePixel(const model::Layout& layout, const Item& line, SpreadPoint p)
{
    const double weight = xt::toPoints(line.weight());
    if (weight <= 0 || line.frame().colour == xt::kNoColour || !layout.colours().find(line.frame().colour))
        return std::nullopt;
    // A line's ends already include its angle, so the point is measured as given, unlike a box's.
    const model::LineEnds ends = model::lineEnds(line.rect(), line.angle());
    if (distanceToSegment(p, spreadPoint(ends.first), spreadPoint(ends.second)) > weight / 2)
        return std::nullopt;
    return shownColour(layout, line.frame().colour, line.frame().shade);
}

std::optional<COLORREF> boxPixel(const model::Layout& layout, const Item& item, SpreadPoint at)
{
    const Outline outline = outlineOf(item);
    // The point is unturned once, then the layers are tried front to back (text, picture, frame,
    // background); the first that paints wins.
    const SpreadPoint p = unturned(item, outline.bounds, at);
    if (auto colour = textPixel(layout, item, p))
        return colour;
    if (auto colour = picturePixel(item, outline, p))
        return colour;
    if (auto colour = framePixel(layout, item, outline, p))
        return colour;
    return backgroundPixel(layout, item, outline, p);
}

std::optional<COLORREF> nestedPixel(const model::Layout& layout, const Item& item, SpreadPoint at, int depth)
{
    if (!item.isGroupKind()) {
        if (item.isLine())
            return linePixel(layout, item, at);
        return boxPixel(layout, item, at);
    }
    // Nesting deeper than kMaxNesting shows nothing, so a group that holds itself cannot recurse
    // without end.
    if (depth >= kMaxNesting)
        return std::nullopt;
    const auto& members = item.members();
    // Members are tried last to first, so a later member covers an earlier one; a reference that
    // finds no item is skipped.
    for (auto ref = members.rbegin(); ref != members.rend(); ++ref) {
        const Item* member = layout.items().find(*ref);
        if (auto colour = member ? nestedPixel(layout, *member, at, depth + 1) : std::nullopt)
            return colour;
    }
    return std::nullopt;
}

} // namespace

COLORREF shownColour(const model::Layout& layout, int16_t colour, xt::Fixed shade)
{
    const model::Colour* found = layout.colours().find(colour);
    // A colour the layout lacks shows as black.
    const model::Rgb shown = found ? found->value().shownAt(shade) : model::Rgb{0, 0, 0};
    // Each 16-bit channel is scaled to a byte with rounding: 65535 gives 255 and 32768 gives 128.
    // The bytes are packed red lowest, then green, then blue, as COLORREF holds them.
    const auto byte = [](uint16_t value) { return static_cast<COLORREF>((value + 128) / 257); };
    return byte(shown[0]) | byte(shown[1]) << 8 | byte(shown[2]) << 16;
}

std::optional<COLORREF> itemPixel(const model::Layout& layout, const model::Item& item, SpreadPoint at)
{
    return nestedPixel(layout, item, at, 0);
}

} // namespace host::ui
