// Over-wide cells wrapped into continuation rows, free of the host: which tail of each cell of a row
// moves below it, and the continuation row those tails make.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cellora/settings/table_settings.h"
#include "xtapi/types.h"

namespace cellora::engine {

/// Carried text this long or longer is left in its cell (and the user told once).
inline constexpr size_t kMostCarriedCharacters = 2000;

/// The widest text each column's cells may hold before they wrap; 0 lets a column's cells grow.
using WrapLimits = std::array<xt::Fixed, kMaxColumns>;

struct CellTail {
    int32_t column = 0;
    int32_t start = 0;  // in the row: the first character that moves
    int32_t end = 0;    // the cell's end
};

struct RowWrap {
    std::vector<CellTail> tails;  // in column order
    /// A tail was kmostCarriedCharacters or longer and stayed where it was.
    bool tooLong = false;
};

/// For one row (its text without the row end, each character's width beside it): each cell wider than
/// its column's limit breaks after the last space or TAB before the character that passes the limit;
/// a break at a space that is not the cell's first character carries the rest of the cell below.
RowWrap planRowWrap(std::u16string_view row, const std::vector<xt::Fixed>& widths, const WrapLimits& limits);

/// What goes before the row's end: a cell break, then each column's carried text with a TAB between
/// columns, as many columns as the row has cells.
std::u16string continuationRow(std::u16string_view row, const RowWrap& plan);

/// The automatic columns' limits: the record's widest cell text (0: no wrapping) for every column, or
/// one even column's width less the gutter and a point when columns are spaced evenly and narrower.
WrapLimits automaticWrapLimits(const TableSettings& settings, xt::Fixed evenColumnWidth);

/// The custom columns' limits: each column's width less the gutter, less twice the gutter for the first
/// and the last column.
WrapLimits customWrapLimits(const TableSettings& settings, const std::array<xt::Fixed, kMaxColumns>& widths, int16_t columns);

} // namespace cellora::engine
