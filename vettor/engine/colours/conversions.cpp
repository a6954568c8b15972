// The conversions write the two values that say spot and process, as the host's colour records hold both.
#include "vettor/engine/colours/conversions.h"

#include "foundation/binding/calls/colours.h"
#include "vettor/engine/colours/colour_walk.h"
#include "xtapi/colour_records.h"

namespace vettor {
namespace {

void setKind(int32_t list, int16_t colour, bool spot)
{
    xt::calls::ColorOp370(list, colour, xt::kColourIsProcess, spot ? 0 : 1);
    xt::calls::ColorOp370(list, colour, xt::kColourIsSpot, spot ? 1 : 0);
}

/// Every colour that may be switched and is of the other kind becomes `spot`.
void makeAll(int32_t list, bool spot)
{
    forEachColour(list, [&](int16_t colour) {
        const bool isProcess = confirmedValue(list, colour, xt::kColourIsProcess);
        if (canSwitch(list, colour) && isProcess == spot)
            setKind(list, colour, spot);
    });
}

} // namespace

bool canSwitch(int32_t list, int16_t colour)
{
    return confirmedValue(list, colour, xt::kColourIsConvertible) && xt::calls::GetColorValue369(list, colour, xt::kColourIsLocked) == 0;
}

void makeAllSpot(int32_t list)
{
    makeAll(list, true);
}

void makeAllProcess(int32_t list)
{
    makeAll(list, false);
}

bool switchColourKind(int32_t list, int16_t colour)
{
    if (!canSwitch(list, colour))
        return false;
    const bool process = confirmedValue(list, colour, xt::kColourIsProcess);
    const bool spot = confirmedValue(list, colour, xt::kColourIsSpot);
    xt::calls::ColorOp370(list, colour, xt::kColourIsProcess, process ? 0 : 1);
    xt::calls::ColorOp370(list, colour, xt::kColourIsSpot, spot ? 0 : 1);
    return true;
}

} // namespace vettor
