// The arithmetic of the harmony colours: the step between them round the hue circle (0 to 0xFFFF), where
// the series starts from for each direction, and each colour's hue. Pure, so that it is tested alone.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sipette/settings/sampled_color.h"
#include "xtapi/types.h"

namespace sipette {

/// The hue step: (65535 div count) parts of the range's share of the circle, rounded down. `share` is
/// range / 360 as the host's FixedDivide gives it; the product is taken in 64 bits, so that a count of 1
/// (65535 x 65536 passes the 32-bit Fixed range) steps round the circle like any other.
int32_t harmonyStep(xt::Fixed share, int16_t count);

/// Where the series starts, before the sampled hue: half the series back for Both, all of it for Warmer,
/// none for Cooler; a 16-bit value, as the colour builder has always kept it.
int16_t harmonyOffset(HarmonyDirection direction, int16_t count, int32_t step);

/// The hue of harmony colour `index` of an RGB sample: (index x step - offset + base) mod 65535, a
/// negative remainder taken round the 16-bit circle.
uint16_t rgbHarmonyHue(int32_t index, int32_t step, int16_t offset, uint16_t base);

/// True for a hue within 10 of the sampled one: that harmony colour would repeat the sample.
bool repeatsBaseHue(uint16_t hue, uint16_t base);

/// The hue of harmony colour `index` of a CMYK sample: (index x step + base) mod 65535.
uint16_t cmykHarmonyHue(int32_t index, int32_t step, uint16_t base);

/// "name H01": the harmony index in two digits below 10, as written above.
std::string harmonySuffix(int32_t index);

/// The base name with a suffix, the base cut so that the whole stays within the host's 255 characters.
std::string nameWithSuffix(std::string_view base, std::string_view suffix);

} // namespace sipette
