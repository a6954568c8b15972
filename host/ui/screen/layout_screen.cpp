// Where the layout window shows the page on the screen, at the view's scale.
#include "host/ui/screen/layout_screen.h"

#include <algorithm>
#include <cmath>

#include "host/model/spread_layout.h"

namespace host::ui {
namespace {

int16_t wholePoints(double value)
{
    // Rounded down, then pinned to the 16-bit range, so a far-off point gives -32768 or 32767
    // instead of wrapping; -3.2 gives -4.
    return static_cast<int16_t>(std::clamp(std::floor(value), double{INT16_MIN}, double{INT16_MAX}));
}

} // namespace

double viewScale(const model::Layout* layout)
{
    if (!layout)
        return 1.0;
    const double scale = static_cast<double>(layout->view().scale()) / xt::kFixedOne;
    // A scale of zero or below would divide by zero in spreadPointOfScreen, so it falls back to
    // 1.0.
    return scale > 0 ? scale : 1.0;
}

POINT screenPointOfPage(const model::Layout* layout, double x, double y)
{
    double left = 0;
    double top = 0;
    if (layout) {
        // The current page's place in its spread shifts the page point before scaling.
        const xt::PlaceRecord place = model::placeOf(*layout, model::currentSlot(*layout));
        left = place.pageLeft / static_cast<double>(xt::kFixedOne);
        top = place.pageTop / static_cast<double>(xt::kFixedOne);
    }
    const double scale = viewScale(layout);
    return POINT{kSpreadScreenLeft + static_cast<LONG>(std::floor((left + x) * scale)),
        kSpreadScreenTop + static_cast<LONG>(std::floor((top + y) * scale))};
}

SpreadPoint spreadPointOfScreen(const model::Layout* layout, int32_t x, int32_t y)
{
    const double scale = viewScale(layout);
    // The + 0.5 samples the pixel's centre: pixel 100 at scale 2 shows spread point 0.25.
    return {(x - kSpreadScreenLeft + 0.5) / scale, (y - kSpreadScreenTop + 0.5) / scale};
}

xt::MousePoint windowPointOfScreen(const model::Layout* layout, POINT at)
{
    const SpreadPoint point = spreadPointOfScreen(layout, at.x, at.y);
    return {wholePoints(point.x), wholePoints(point.y)};
}

} // namespace host::ui
