// The view's geometry, from the layout's spreads, the view scale and the host window's size.
#include "host/api/view_geometry.h"

#include <algorithm>

#include "host/model/spread_layout.h"
#include "win32/standin.h"

namespace host::api {
namespace {

/// The strip each spread takes is its pasteboard, a page height above and below the tallest page (XdnOp518);
/// 2.5 pt of it hide under the next strip's shadow and 3 pixels part them.
constexpr int64_t kStripOverlap = 5 * xt::kFixedOne / 2;
constexpr int64_t kStripGap = 3 * int64_t{xt::kFixedOne};

int64_t pasteboardHeight(const model::Layout& layout)
{
    int64_t tallest = 0;
    for (const model::Page& page : layout.pages())
        tallest = std::max<int64_t>(tallest, page.size().height);
    return 3 * tallest;
}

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

int64_t scaled(int64_t fixed, xt::Fixed scale)
{
    return fixed * scale / xt::kFixedOne;
}

int32_t clampPixels(int64_t pixels)
{
    return static_cast<int32_t>(std::clamp<int64_t>(pixels, 0, INT32_MAX));
}

} // namespace

int32_t nearestPixel(int64_t fixed)
{
    const int64_t pixels = (fixed + xt::kFixedOne / 2) >> 16;
    return static_cast<int32_t>(std::clamp<int64_t>(pixels, INT32_MIN, INT32_MAX));
}

ViewGeometry viewGeometry(const model::Layout& layout)
{
    ViewGeometry geometry;
    const xt::Fixed scale = layout.view().scale();
    geometry.pitch = nearestPixel(scaled(pasteboardHeight(layout) - kStripOverlap, scale) + kStripGap);
    RECT host{};
    GetWindowRect(win32::hostWindow(), &host);
    geometry.visibleWidth = std::max(0, static_cast<int32_t>(host.right - host.left));
    geometry.visibleHeight = std::max(0, static_cast<int32_t>(host.bottom - host.top));
    // The master view shows one master spread; the document view every spread.
    const int64_t strips = layout.view().showsMasters() ? 1 : static_cast<int64_t>(model::spreadCount(layout));
    const int64_t width = nearestPixel(scaled(widestSpread(layout), scale));
    geometry.largest.x = clampPixels(width - geometry.visibleWidth);
    geometry.largest.y = clampPixels(strips * geometry.pitch - geometry.visibleHeight);
    return geometry;
}

xt::ViewPoint scrollPosition(const model::Layout& layout)
{
    const ViewGeometry geometry = viewGeometry(layout);
    return {std::clamp(layout.view().scrollX(), 0, geometry.largest.x), std::clamp(layout.view().scrollY(), 0, geometry.largest.y)};
}

} // namespace host::api
