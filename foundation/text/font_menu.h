// The installed font families as a Windows menu, for the font popups of a plug-in's dialogs: enumerated
// (raster fonts left out), sorted by name with the user's collation and appended to the menu; the table
// of names lives until the plug-in frees it at quit.
#pragma once

#include <array>
#include <vector>

#include "win32/windows.h"

namespace foundation {

/// A family name as the table keeps it: up to 255 bytes and a terminating zero.
using FontName = std::array<char, 256>;

/// Enumerates the families again into a temporary menu, sorts them by lstrcmpA (names that compare
/// equal keep their enumeration order) and appends each to `menu`. Nothing is appended when no
/// temporary menu can be made.
void BuildFontMenu(HMENU menu);
/// Sorts the names by lstrcmpA, equal names in the order given.
void SortFontNames(std::vector<FontName>& names);
/// The names of the last BuildFontMenu, sorted.
const std::vector<FontName>& fontNames();
void freeFontNames();

} // namespace foundation
