// The walk over a colour list, by the host's first and next colour.
#pragma once

#include <cstdint>
#include <unordered_set>

#include "foundation/binding/calls/colours.h"
#include "xtapi/colour_records.h"

namespace vettor {

/// The colour after `colour`. A failing host answers the end mark too, which would end a walk part-way
/// unseen, so an end is confirmed by asking again.
inline int32_t confirmedNextColour(int32_t list, int16_t colour)
{
    const int32_t next = xt::calls::ColorOp347(list, xt::kEveryColour, colour);
    return next != xt::kColourEnd ? next : xt::calls::ColorOp347(list, xt::kEveryColour, colour);
}

/// A yes-or-no value of a colour. A failing host answers 0, so a 0 is confirmed by asking again: a change
/// the user asked for is never left out because one answer went astray.
inline bool confirmedValue(int32_t list, int16_t colour, xt::ColourValueCode code)
{
    return xt::calls::GetColorValue369(list, colour, code) != 0 || xt::calls::GetColorValue369(list, colour, code) != 0;
}

/// Calls `visit` with each colour the list defines, in its order. The walk stops at the end mark, and also
/// where a failing host answers a colour it gave before, so that it never goes round for ever.
template <class Visit>
void forEachColour(int32_t list, Visit visit)
{
    std::unordered_set<int32_t> seen;
    for (int32_t colour = xt::calls::ColorOp344(list, xt::kEveryColour); colour != xt::kColourEnd && colour >= INT16_MIN
         && colour <= INT16_MAX && seen.insert(colour).second;
         colour = confirmedNextColour(list, static_cast<int16_t>(colour))) {
        const auto id = static_cast<int16_t>(colour);
        if (xt::calls::ColorOp342(list, id) != 0)
            visit(id);
    }
}

} // namespace vettor
