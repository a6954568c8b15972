// The Table page's colour popups: the document's colours, matched to the record by colour number.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace cellora::ui {

/// Fills each popup with the current document's colours, in the colour table's order.
void fillColourPopups(std::initializer_list<int32_t> popups);

/// The row of `colour`, searched from the last row; 0 when the document lacks it.
int32_t colourRow(int32_t popup, int16_t colour);

/// The colour of the popup's chosen row; `kept` when nothing is chosen.
int16_t colourOfRow(int32_t popup, int16_t kept);

} // namespace cellora::ui
