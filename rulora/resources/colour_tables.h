// The two colour tables every Rulora guide takes its colour from: 13 grid colours ('GRD1'..'GRDC') and
// 23 guide colours ('WJK1'..'WJ22'), each entry the guide kind registered with the host for it and its
// colour, and the colour index that numbers an entry of either table in settings and guide files.
#pragma once

#include <array>
#include <cstdint>

#include "xtapi/types.h"

namespace rulora {

/// An entry's guide kind and colour; entry 0 of each table is the host's default guide colour, with no
/// kind of its own and its colour taken from the host.
struct ColourPreset {
    xt::FourLetterCode code;
    uint16_t red, green, blue;
};

inline constexpr int16_t kGridColourEntries = 13;
inline constexpr int16_t kGuideColourEntries = 23;
/// The colour index of one number for either table: 0..12 grid entries, 50..72 guide entries.
inline constexpr int16_t kFirstGuideColourIndex = 50;
inline constexpr int16_t kLastGuideColourIndex = kFirstGuideColourIndex + kGuideColourEntries - 1;

extern const std::array<ColourPreset, kGridColourEntries> kGridPresets;
extern const std::array<ColourPreset, kGuideColourEntries> kGuidePresets;

/// The guide kind of a table entry; 0 (the host's default colour) for an entry outside the table.
xt::FourLetterCode gridColourCode(int32_t entry);
xt::FourLetterCode guideColourCode(int32_t entry);

/// 0 for code 0; 1..12 for the grid kinds; 51..72 for the guide kinds of entries 1..22; 0 for any other.
int16_t ColorIndexOfCode(xt::FourLetterCode code);
/// The inverse: 0..12 a grid entry's kind, 50..72 a guide entry's; any other index names no entry and
/// gives 0, the host's default colour.
xt::FourLetterCode CodeOfColorIndex(int32_t index);
/// Whether an index names an entry of either table.
bool isColourIndex(int32_t index);

} // namespace rulora
