// The palette's info line about one colour: its name and its cyan, magenta, yellow and black.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace vettor {

/// Cyan, magenta, yellow and black from 0 to 0xFFFF, whatever the colour's own model; empty when the host
/// cannot give them.
std::optional<std::array<uint16_t, 4>> colourCmyk(int32_t list, int16_t colour);

/// "C100 M50 Y0 K12.5": each component in percent as the host writes a percentage, without its sign.
std::string cmykText(const std::array<uint16_t, 4>& components);

/// The name, a line feed and the CMYK text; the name alone when the host gives no components.
std::string colourInfoText(int32_t list, int16_t colour);

} // namespace vettor
