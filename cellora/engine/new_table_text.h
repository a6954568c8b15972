// The text of a new table: rows of the fill text the user typed, the cells between TABs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cellora::engine {

/// The characters a typed fill text puts into a story: UTF-8 read as such, any byte that is not part of
/// a well-formed sequence taken as the character of that number, and the characters that would end a
/// cell or a row (below the space) taken as spaces, so that the grid keeps its shape.
std::u16string storyCharacters(std::string_view typed);

/// A table needs a row and two columns: a grid of fewer is no table.
constexpr bool makesATable(int16_t rows, int16_t columns)
{
    return rows >= 1 && columns >= 2;
}

/// Each of `rows` rows: the fill text in each of `columns` cells, TAB between them, ended by a
/// paragraph end. No rows or no columns give no text.
std::u16string newTableText(int16_t rows, int16_t columns, std::string_view fill);

} // namespace cellora::engine
