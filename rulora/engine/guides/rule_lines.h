// Line items made from a new record: the crop marks and rules along guides, and the rules Print Guides
// puts in the guides' place.
#pragma once

#include <cstdint>

#include "xtapi/types.h"

namespace rulora {

using xt::Fixed;

struct RuleLine {
    Fixed fromV, fromH, toV, toH;  // spread coordinates
    Fixed width;
    int16_t colour;                // a number of the layout's colour table
    int16_t mark = 0;              // kept on the item (Print Guides keeps the guide's class there)
};

/// The line on the current page, its style solid and its colour at full shade; 0 when the host refused it.
int32_t addRuleLine(const RuleLine& line);

} // namespace rulora
