// The colour walk's end, asked for twice.
#include "foundation/document/colour_walk.h"

#include "foundation/binding/calls/colours.h"
#include "xtapi/colour_records.h"

namespace foundation {

int32_t confirmedNextColour(int32_t list, int16_t colour)
{
    const int32_t next = xt::calls::ColorOp347(list, xt::kEveryColour, colour);
    return next != xt::kColourEnd ? next : xt::calls::ColorOp347(list, xt::kEveryColour, colour);
}

} // namespace foundation
