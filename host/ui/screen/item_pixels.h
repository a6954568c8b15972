// The colour an item shows at a point of its spread, as the page drawing paints it: its text over its
// picture over its frame over its background, each in the layout's colours at their shades.
#pragma once

#include <optional>

#include "host/model/document_model.h"
#include "host/ui/screen/layout_screen.h"

namespace host::ui {

/// The colour `item` shows at `at` (spread points), or nullopt where what lies behind it shows through.
/// Hairlines (a frame or line of no weight or no colour) and an empty picture box's cross are too fine
/// to sample and let the point through.
std::optional<COLORREF> itemPixel(const model::Layout& layout, const model::Item& item, SpreadPoint at);

/// A colour of the layout at a shade as the screen shows it.
COLORREF shownColour(const model::Layout& layout, int16_t colour, xt::Fixed shade);

} // namespace host::ui
