// The two colour tables every Rulora guide takes its colour from: 13 grid colours ('GRD1'..'GRDC') and
// 23 guide colours ('WJK1'..'WJ22'), each entry a colour, the guide kind registered with the host for
// it and a name, and one host colour list of swatches per table for the colour popups.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "xtapi/types.h"

namespace rulora {

struct ColourEntry {
    uint16_t red = 0;
    uint16_t green = 0;
    uint16_t blue = 0;
    xt::FourLetterCode code = 0;  // 0 for entry 0: the host's default guide colour
    std::string name;
    int16_t swatch = 0;
};

inline constexpr int16_t kGridColourEntries = 13;
inline constexpr int16_t kGuideColourEntries = 23;
/// The colour index of one number for either table: 0..12 grid entries, 50..72 guide entries.
inline constexpr int16_t kFirstGuideColourIndex = 50;
inline constexpr int16_t kLastGuideColourIndex = kFirstGuideColourIndex + kGuideColourEntries - 1;

/// Builds both tables: takes the host's default guide colour for entry 0, registers each entry's guide
/// kind with its colour, loads the names and makes the two swatch lists. Run at menu build.
void BuildColorTables();
/// Disposes the two swatch lists (at quit).
void DisposeColorLists();

const ColourEntry& gridColour(int16_t entry);
const ColourEntry& guideColour(int16_t entry);
/// The guide kind of a table entry; 0 (the host's default colour) for an entry outside the table.
xt::FourLetterCode gridColourCode(int32_t entry);
xt::FourLetterCode guideColourCode(int32_t entry);
int32_t gridColourList();
int32_t guideColourList();

/// 0 for code 0; 1..12 for the grid kinds; 51..72 for the guide kinds of entries 1..22; 0 for any other.
int16_t ColorIndexOfCode(xt::FourLetterCode code);
/// The inverse: 0..12 a grid entry's kind, 50..72 a guide entry's; any other index names no entry and
/// gives 0, the host's default colour.
xt::FourLetterCode CodeOfColorIndex(int32_t index);
/// Whether an index names an entry of either table.
bool isColourIndex(int32_t index);

} // namespace rulora
