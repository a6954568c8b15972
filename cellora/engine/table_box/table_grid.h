// A host table box as the table-box road builds it: each cell's alignment, insets and stripe, its rows
// grown until their cells' text fits (never past the farthest point the host places an item at), its grid
// lines, its width fitted to the box and its type shrunk; and the mouse button that stops the road
// between cells.
#pragma once

#include <cstdint>
#include <vector>

#include "cellora/settings/table_settings.h"
#include "xtapi/types.h"

namespace cellora {

/// The smallest type a fitted table is set in (by size, or by scale for a horizontal or vertical scale),
/// and the inset of a table box's cells above and below their text.
inline constexpr xt::Fixed kSmallestSize = 2 * xt::kFixedOne;
inline constexpr xt::Fixed kSmallestScale = xt::kFixedOne / 4;
inline constexpr xt::Fixed kCellInset = xt::kFixedOne;

/// A table the host made, as the road knows it: the heights it set, and where the table ends.
struct TableGrid {
    int32_t table = 0;
    int16_t columns = 0;
    int16_t rows = 0;
    std::vector<xt::Fixed> heights;
    /// Where the table's last row ends, in the spread, once the table stands where its text stood.
    int64_t bottom = 0;
    /// A row stopped growing where the table would have passed the farthest point of the host.
    bool heldAtReach = false;
};

/// Whether the user holds the mouse button down; once seen, the road stops for the rest of the command.
bool tableBoxStopRequested();
/// A new command starts with the mouse button's cancel forgotten.
void resetTableBoxCancel();
/// Whether the user held the mouse button down during this command's table-box road.
bool tableBoxCancelled();

/// The cell item at (column, row); 0 when the host gives none.
int32_t cellAt(const TableGrid& grid, int32_t column, int32_t row);

/// The cell's paragraph alignment by its column's tab type (Decimal and Comma to the right, the top row
/// centred on request), its insets (1 pt at the sides of a narrow column), vertical alignment and stripe.
void formatCell(int32_t cell, int32_t column, int32_t row, xt::Fixed width, const TableSettings& s, int16_t tabType);

/// Adds a line's height to the row while the cell's text does not fit, at most 30 times.
void growRowToFit(TableGrid& grid, int32_t cell, int32_t row, xt::Fixed step);

/// The grid lines of the rules, and the double line above the last row.
void drawGridLines(const TableGrid& grid, const TableSettings& s);

/// The columns' widths scaled so that the table is as wide as the box (or the "Fit to:" width).
void fitTableWidth(TableGrid& grid, const TableSettings& s, xt::Fixed boxWidth);

/// The cells whose text does not fit shrink until it does, at most 200 passes; a cell that fits is left,
/// and so is one whose type is as small as the road makes it.
void fitCells(const TableGrid& grid, const TableSettings& s);

} // namespace cellora
