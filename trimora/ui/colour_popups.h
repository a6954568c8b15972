// Colour popups over the document's colours, by name; and the font popup over the font menu.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace trimora::ui {

/// Fills the popup with the current document's colour names and selects `name` (searched from the
/// last entry to the first); nothing is selected when the document has no colour of that name.
void fillColourPopup(int32_t popup, std::string_view name);
/// The chosen row's colour name; empty when nothing is chosen.
std::string chosenColourName(int32_t popup);

/// Shows the font menu in the popup and selects `name`, or "Helvetica" when the menu lacks it, or nothing.
void fillFontPopup(int32_t popup, std::string_view name);
/// The chosen font's name; empty when nothing is chosen.
std::string chosenFontName(int32_t popup);

/// The row of `name` among `count` rows read by `rowName`, searched from the last; -1 when absent.
template <class RowName>
int32_t rowNamed(int32_t count, std::string_view name, RowName rowName)
{
    for (int32_t row = count - 1; row >= 0; --row) {
        if (rowName(row) == name)
            return row;
    }
    return -1;
}

} // namespace trimora::ui
