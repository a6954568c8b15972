// The palette's list of colours and its info line: filling the rows, the colour a row stands for, and the
// line about the selected colour.
#pragma once

#include <cstdint>
#include <optional>

#include "xtapi/types.h"

namespace vettor {

/// Empties the list and fills it again from the current colour list: the spot group, then the process
/// group, each row a swatch with the name and an icon that tells spot from process.
void fillColourList(xt::WindowRef window, int32_t listItem);

/// The colour row `row` stands for (-1: the selected row); none when no row is selected.
std::optional<int16_t> listColour(int32_t listItem, int32_t row);

/// The info line: "<no selection>", or the selected colour's name and its CMYK values.
void showColourInfo(xt::WindowRef window, int32_t listItem, int32_t infoItem);

} // namespace vettor
