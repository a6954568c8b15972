// The item under the eyedropper: the front item of the window's current page whose outline holds the
// cursor point the host's mouse event record keeps, and inside a group the group's item that holds it.
#pragma once

#include <cstdint>

#include "xtapi/box_record.h"

namespace sipette {

/// Which items ItemUnderCursor looks at: any (0), or those its bits name.
enum ItemFilter : int32_t {
    AnyItem = 0,
    PictureItems = 1,  // bit 0: items ItemTypeOp767 calls pictures
    TextItems = 2,     // bit 1: text boxes
};

/// The cursor point from the host's mouse event record, in the layout window's coordinates.
xt::MousePoint cursorPoint();
/// Writes the point into the host's mouse event record, where ItemUnderCursor reads it.
void setCursorPoint(xt::MousePoint point);

/// The front item whose outline holds the cursor point, or 0. A group (or a table) is entered, nested
/// groups too: the answer is the first of its items, in the group's order, whose outline holds the point,
/// or the group itself when the host cannot say which.
int32_t ItemUnderCursor(int32_t filter);

/// Whether the item is a group or a table, whose own record shows nothing of its items.
bool isGroupItem(int32_t item);

/// True when the host's shape holds the point. The shape is grown by 12 pt and tested again to tell a
/// point near its edge; the answer is the first test's.
bool ItemContainsPoint(xt::MousePoint point, int32_t shape);

} // namespace sipette
