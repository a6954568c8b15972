// Walking a colour list with the host's first and next colour.
#pragma once

#include <cstdint>

namespace foundation {

/// The colour after `colour` in `list` (every colour), or xt::kColourEnd after the last. A failing call
/// answers the end mark as well, which would end a walk part-way unseen, so an end is confirmed by
/// asking again.
int32_t confirmedNextColour(int32_t list, int16_t colour);

} // namespace foundation
