// The view's geometry, from the layout's spreads, the view scale and the host window's size.
#include "host/api/view/view_geometry.h"

#include <algorithm>

#include "host/model/spread_layout.h"
#include "win32/standin.h"

namespace host::api {
namespace {

/// The strip each spread takes is its pasteboard, a page height above and below the tallest page (XdnOp518);
/// 2.5 pt of it hide under the next strip's shadow and 3 pixels part them.
constexpr int64_t kStripOverlap = 5 * xt::kFixedOne / 2;
// The overlap is subtracted before scaling, so it shrinks and grows with the zoom; this gap is
// added after scaling, so spreads stay 3 whole pixels apart at every scale.
constexpr int64_t kStripGap = 3 * int64_t{xt::kFixedOne};

// Uses the tallest page of the whole layout, not of each spread, so every strip has the same
// height and one pitch serves all spreads.
int64_t pasteboardHeight(const model::Layout& layout)
{
    int64_t tallest = 0;
    for (const model::Page& page : layout.pages())
        tallest = std::max<int64_t>(tallest, page.size().height);
    return 3 * tallest;
}

// Sums the page widths of each spread and keeps the largest sum; a layout with no spreads gives 0.
int64_t widestSpread(const model::Layout& layout)
{
    int64_t widest = 0;
    for (size_t spread = 0; spread < model::spreadCount(layout); ++spread) {
        int64_t width = 0;
        for (size_t page : model::pagesOfSpread(layout, spread))
            width += layout.page(page).size().width;
        widest = std::max(widest, width);
    }
    return widest;
}

// Multiplies in 64 bits so that large edges at high zoom cannot overflow; the division truncates
// toward zero.
int64_t scaled(int64_t fixed, xt::Fixed scale)
{
    return fixed * scale / xt::kFixedOne;
}

// A negative result means the content is smaller than the window, so the largest scroll position
// becomes 0.
int32_t clampPixels(int64_t pixels)
{
    return static_cast<int32_t>(std::clamp<int64_t>(pixels, 0, INT32_MAX));
}

} // namespace

int32_t nearestPixel(int64_t fixed)
{
    // The shift floors, so halves round up on both sides: -0.5 gives 0 and -0.6 gives -1.
    const int64_t pixels = (fixed + xt::kFixedOne / 2) >> 16;
    return static_cast<int32_t>(std::clamp<int64_t>(pixels, INT32_MIN, INT32_MAX));
}

ViewGeometry viewGeometry(const model::Layout& layout)
{
    ViewGeometry geometry;
    const xt::Fixed scale = layout.view().scale();
    // Example: tallest page 842 pt at scale 1 gives 2526 - 2.5 + 3 = 2526.5, which rounds to a
    // pitch of 2527 pixels.
    geometry.pitch = nearestPixel(scaled(pasteboardHeight(layout) - kStripOverlap, scale) + kStripGap);
    RECT host{};
    // The window's outer rectangle in screen coordinates, frame included, sets the visible size.
    GetWindowRect(win32::hostWindow(), &host);
    geometry.visibleWidth = std::max(0, static_cast<int32_t>(host.right - host.left));
    geometry.visibleHeight = std::max(0, static_cast<int32_t>(host.bottom - host.top));
    // The master view shows one master spread; the document view every spread.
    const int64_t strips = layout.view().showsMasters() ? 1 : static_cast<int64_t>(model::spreadCount(layout));
    const int64_t width = nearestPixel(scaled(widestSpread(layout), scale));
    // Example: a widest spread of 1190 pixels in a 1000-pixel window gives 190; a 1400-pixel
    // window gives 0.
    geometry.largest.x = clampPixels(width - geometry.visibleWidth);
    // Example: 4 spreads at pitch 2527 in an 800-pixel window give 10108 - 800 = 9308.
    geometry.largest.y = clampPixels(strips * geometry.pitch - geometry.visibleHeight);
    return geometry;
}

xt::ViewPoint scrollPosition(const model::Layout& layout)
{
    const ViewGeometry geometry = viewGeometry(layout);
    // std::clamp needs low <= high, which holds because clampPixels never leaves the largest
    // position below 0.
    return {std::clamp(layout.view().scrollX(), 0, geometry.largest.x), std::clamp(layout.view().scrollY(), 0, geometry.largest.y)};
}

xt::ViewRect viewRectOf(const model::Layout& layout, size_t spread, const xt::FixedRect& rect)
{
    const ViewGeometry geometry = viewGeometry(layout);
    const xt::Fixed scale = layout.view().scale();
    // The master view puts its one spread at the top, so the spread index adds nothing there.
    const int64_t strip = layout.view().showsMasters() ? 0 : static_cast<int64_t>(spread) * geometry.pitch;
    // Adds the strip offset after rounding, so vertical edges shift by whole pitches.
    const auto down = [&](xt::Fixed edge) {
        return static_cast<int32_t>(std::clamp<int64_t>(strip + nearestPixel(scaled(edge, scale)), INT32_MIN, INT32_MAX));
    };
    // Horizontal edges take no offset, because every spread starts at the view's left edge.
    return {nearestPixel(scaled(rect.left, scale)), down(rect.top), nearestPixel(scaled(rect.right, scale)), down(rect.bottom)};
}

std::optional<xt::ViewPoint> positionShowing(const model::Layout& layout, const xt::ViewRect& rect, SeenWhen seen)
{
    const ViewGeometry geometry = viewGeometry(layout);
    const xt::ViewPoint at = scrollPosition(layout);
    const xt::ViewRect visible{at.x, at.y, at.x + geometry.visibleWidth, at.y + geometry.visibleHeight};
    // The comparisons include equality, so a rectangle that only touches the visible edge counts
    // as meeting it.
    const bool meets = rect.left <= visible.right && rect.right >= visible.left && rect.top <= visible.bottom
        && rect.bottom >= visible.top;
    const bool inside = rect.left >= visible.left && rect.right <= visible.right && rect.top >= visible.top
        && rect.bottom <= visible.bottom;
    if (seen == SeenWhen::AnyOfItShows ? meets : inside)
        return std::nullopt;
    // Puts the rectangle's middle at the window's middle. Example: left 500, size 200, room 1000
    // gives 500 - 400 = 100. The result is then held within 0 and the largest position.
    const auto centred = [](int64_t near, int64_t size, int64_t room, int32_t largest) {
        return static_cast<int32_t>(std::clamp<int64_t>(near - (room - size) / 2, 0, largest));
    };
    // The size is taken in 64 bits so that right minus left cannot overflow.
    return xt::ViewPoint{centred(rect.left, int64_t{rect.right} - rect.left, geometry.visibleWidth, geometry.largest.x),
        centred(rect.top, int64_t{rect.bottom} - rect.top, geometry.visibleHeight, geometry.largest.y)};
}

} // namespace host::api
