// Lists and popups of Rulora's colours: each row an entry's name with a swatch of its colour.
#pragma once

#include <cstdint>

namespace rulora::ui {

enum class ColourTable : uint8_t { Grid, Guide };

/// Fills the list or popup `item` of the window whose items are being set with the table's entries in
/// index order, unless it holds them already.
void fillColourList(int32_t item, ColourTable table);

} // namespace rulora::ui
