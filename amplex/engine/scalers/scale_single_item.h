// An item anchored in a story scales about its own upper left.
#pragma once

#include <cstdint>

namespace amplex {

/// Scales an item anchored in a story about its own upper left. The current item, the origin and
/// the "Keep Proportional" switches are as before afterwards.
void ScaleSingleItem(int32_t item);

} // namespace amplex
