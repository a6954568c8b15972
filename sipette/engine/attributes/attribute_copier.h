// Copies the attributes the pick-up flags choose from one item (the source) to another (the target):
// background colour and shade, frame colours and shades, angle, runaround, dimensions, and between two
// text boxes their text insets, vertical alignment and the paragraph style sheets in order.
#pragma once

#include <cstdint>

namespace sipette {

/// A copy that changes a document is one step of Edit > Undo; a host call that fails on the way is told.
void CopyItemAttributes(int32_t source, int32_t target);

} // namespace sipette
