// The screen's pixels: the layout window's current spread at the view's scale, sampled at a pixel's centre.
#include "host/ui/screen/screen_pixels.h"

#include <vector>

#include "host/host_context.h"
#include "host/model/spread_layout.h"
#include "host/ui/screen/item_pixels.h"
#include "host/ui/screen/layout_screen.h"

namespace host::ui {
namespace {

/// The desktop around the layout window, the pasteboard around the pages and the paper.
constexpr COLORREF kDesktop = 0x808080;
constexpr COLORREF kPasteboard = 0xE6E6E6;
constexpr COLORREF kPaper = 0xFFFFFF;

/// The pages the window shows around the current one: its spread's document pages, or the master alone.
std::vector<model::PageSlot> shownPages(const model::Layout& layout)
{
    const model::PageSlot current = model::currentSlot(layout);
    if (current.list != model::PageList::Document)
        return {current};
    std::vector<model::PageSlot> pages;
    for (size_t index : model::pagesOfSpread(layout, static_cast<size_t>(model::placeOf(layout, current).spread)))
        pages.push_back({model::PageList::Document, index});
    return pages;
}

bool onPaper(const model::Layout& layout, model::PageSlot slot, SpreadPoint at)
{
    const xt::PlaceRecord place = model::placeOf(layout, slot);
    const model::PageSize size = model::sizeOf(layout, slot);
    const double left = xt::toPoints(place.pageLeft), top = xt::toPoints(place.pageTop);
    return at.x >= left && at.x < left + xt::toPoints(size.width) && at.y >= top && at.y < top + xt::toPoints(size.height);
}

COLORREF layoutPixel(const model::Layout& layout, SpreadPoint at)
{
    // An item that hangs over its page's edge shows on the pasteboard too; a later page's items lie in front.
    const std::vector<model::PageSlot> pages = shownPages(layout);
    for (auto slot = pages.rbegin(); slot != pages.rend(); ++slot) {
        const std::vector<int32_t> items = layout.items().topLevelOnPage(model::refOf(layout, *slot));
        for (auto ref = items.rbegin(); ref != items.rend(); ++ref) {
            const model::Item* item = layout.items().find(*ref);
            if (auto colour = item ? itemPixel(layout, *item, at) : std::nullopt)
                return *colour;
        }
    }
    for (const model::PageSlot& slot : pages) {
        if (onPaper(layout, slot, at))
            return kPaper;
    }
    return kPasteboard;
}

} // namespace

COLORREF screenPixel(int x, int y)
{
    const model::Layout* layout = context().documents().current();
    if (!layout)
        return kDesktop;
    if (x < kSpreadScreenLeft || y < kSpreadScreenTop)
        return kPasteboard;
    return layoutPixel(*layout, spreadPointOfScreen(layout, x, y));
}

} // namespace host::ui
