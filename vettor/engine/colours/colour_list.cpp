// Reading the colour list into the palette's two groups.
#include "vettor/engine/colours/colour_list.h"

#include "foundation/binding/calls/colours.h"
#include "vettor/engine/colours/colour_walk.h"
#include "foundation/text/text_helpers.h"
#include "xtapi/colour_records.h"

namespace vettor {
namespace {

/// The room the palette gives a colour's name, its terminating zero included.
constexpr int32_t kNameRoom = 256;

bool valueSet(int32_t list, int16_t colour, xt::ColourValueCode code)
{
    return xt::calls::GetColorValue369(list, colour, code) != 0;
}

/// Registration, the paper and colours of several inks are never listed.
bool hiddenKind(int32_t list, int16_t colour)
{
    return valueSet(list, colour, xt::kColourIsRegistration) || valueSet(list, colour, xt::kColourIsPaper)
        || valueSet(list, colour, xt::kColourIsMultiInk);
}

ListedColour describe(int32_t list, int16_t colour)
{
    ListedColour entry;
    entry.colour = colour;
    entry.name = foundation::takeText(xt::calls::ColorOp4869(list, colour, 0, kNameRoom), kNameRoom - 1);
    entry.convertible = valueSet(list, colour, xt::kColourIsConvertible);
    entry.spotValue = valueSet(list, colour, xt::kColourInSpotGroup);
    entry.spotGroup = entry.convertible && entry.spotValue;
    entry.process = valueSet(list, colour, xt::kColourIsProcess);
    return entry;
}

} // namespace

int32_t currentColourList()
{
    return xt::calls::ColorOp331();
}

std::vector<ListedColour> listedColours(int32_t list)
{
    std::vector<ListedColour> spot;
    std::vector<ListedColour> process;
    forEachColour(list, [&](int16_t colour) {
        if (hiddenKind(list, colour))
            return;
        ListedColour entry = describe(list, colour);
        if (entry.name.empty())
            return;
        (entry.spotGroup ? spot : process).push_back(std::move(entry));
    });
    spot.insert(spot.end(), process.begin(), process.end());
    return spot;
}

} // namespace vettor
