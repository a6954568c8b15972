// The layout window's view as the view operations exchange it: points and rectangles in view pixels.
#pragma once

#include <cstddef>
#include <cstdint>

namespace xt {

/// A place in the view, in whole pixels from the top-left corner of the pasteboard as the window scrolls it:
/// a scroll position (XdnOp3553, XdnOp3555, PlatformOp1172).
struct ViewPoint {
    int32_t x;
    int32_t y;
    bool operator==(const ViewPoint&) const = default;
};
static_assert(offsetof(ViewPoint, y) == 4 && sizeof(ViewPoint) == 8);

/// A rectangle in view pixels (DocumentOp625, XfsOp615, XfsOp618, XfsOp619, XfsOp621), in the order of the
/// Windows RECT. It is empty only when its edges cross: a line's box, no wider than its line, is not empty.
struct ViewRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
    bool operator==(const ViewRect&) const = default;
};
static_assert(offsetof(ViewRect, top) == 4 && offsetof(ViewRect, bottom) == 12 && sizeof(ViewRect) == 16);

} // namespace xt
