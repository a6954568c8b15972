// Showing what a search found: the item or the text selected, and the layout view scrolled to it.
#pragma once

#include <cstdint>

#include "vettor/engine/find/find_walk.h"
#include "vettor/engine/find/text_uses.h"

namespace vettor {

/// How much of a found item must be in view for the view to stay where it is.
enum class ScrollMode : int32_t {
    AnyOfIt = 2,
    AllOfIt = 3,
};

/// Makes the item the current one (as a click on it would), then scrolls it into view.
void selectFoundItem(const SearchStart& start, int32_t item);

/// Makes the box current with the characters of the hit selected, and scrolls the view to them (to the
/// box when the host cannot say where the characters are set).
void selectFoundText(const SearchStart& start, int32_t box, const TextHit& hit);

/// Scrolls the layout view so that the item is seen: centred on it unless it is in view already as `mode`
/// asks, held within 0 and the largest scroll position. Nothing when it is in view.
void scrollItemIntoView(const SearchStart& start, int32_t item, ScrollMode mode);

} // namespace vettor
