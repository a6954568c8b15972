// Turns the sampled colour into new named colours of the current document's list (the application's
// while no document is open): the base colour, and on request a darker tint, the complementary colour and
// a series of harmony colours, all in the sample's model.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "sipette/settings/sampled_color.h"

namespace sipette {

/// One colour the builder makes: its name and components in the sample's model (three for RGB).
struct PlannedColour {
    std::string name;
    std::array<uint16_t, 4> components{};
};

/// What CreateSampledColors makes, in the order the host sees them named: the harmony colours first,
/// then the base colour, its " Dark" and its " Comp". Reads the host's colour conversions; in the CMYK
/// model the sample's RGB becomes the CMYK colour's, as the harmony series needs it.
std::vector<PlannedColour> planSampledColours(SampledColor& colour);

/// Makes the colours of the plan; one the host refuses (a name the list has already) is not made, and
/// the user is told once at the end. A document's new colours are one step of Edit > Undo.
void CreateSampledColors();

} // namespace sipette
