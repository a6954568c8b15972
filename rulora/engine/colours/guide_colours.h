// The colour tables as Rulora runs with them: entry 0 takes the host's default guide colour, each
// other entry's guide kind is registered with the host with its colour, each entry gets its name, and
// each table one host colour list of swatches.
#pragma once

#include <cstdint>
#include <string>

#include "rulora/resources/colour_tables.h"

namespace rulora {

struct ColourEntry {
    uint16_t red = 0;
    uint16_t green = 0;
    uint16_t blue = 0;
    xt::FourLetterCode code = 0;  // 0 for entry 0: the host's default guide colour
    std::string name;
    int16_t swatch = 0;
};

/// Builds both tables: takes the host's default guide colour for entry 0, registers each entry's guide
/// kind with its colour, loads the names and makes the two swatch lists. Run at menu build.
void BuildColorTables();
/// Disposes the two swatch lists (at quit).
void DisposeColorLists();

/// An entry of the built tables; entry 0 for an entry outside the table.
const ColourEntry& gridColour(int16_t entry);
const ColourEntry& guideColour(int16_t entry);

} // namespace rulora
