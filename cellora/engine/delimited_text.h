// The analysis of delimited text, free of the host: rows, columns, delimiters, leading tabs and the
// natural and working widths of the columns. The host glue reads the selection into a string and
// measures characters; everything it decides from them is decided here.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "cellora/settings/table_settings.h"
#include "xtapi/types.h"

namespace cellora::engine {

inline constexpr char16_t kTab = 9;
inline constexpr char16_t kSpace = 32;
inline constexpr char16_t kCellBreak = 7;   // a cell break made by wrapping
inline constexpr xt::Fixed kOnePoint = xt::kFixedOne;

/// A length worked out in 64 bits, held to what the host's Fixed holds: long cells and wide custom
/// columns add up past it.
constexpr xt::Fixed saturated(int64_t value)
{
    return static_cast<xt::Fixed>(value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : value);
}

/// The characters 11, 12 and 13 end a row.
constexpr bool isRowEnd(char16_t c)
{
    return c == 11 || c == 12 || c == 13;
}

/// Every character from the space up is cell text; TAB, the cell break and the row ends are not.
constexpr bool isMeasured(char16_t c)
{
    return c >= 32;
}

struct TableShape {
    int16_t rows = 0;
    int16_t columns = 0;  // at most kMaxColumns
    int32_t widestRow = 0;  // the cells of the widest row, however many
};

/// Rows are counted at their row end (a last row without one is not a row); columns are the most
/// TABs in a row (or in a continuation row after a cell break) plus one, at most 100.
TableShape countRowsAndColumns(std::u16string_view text);

/// How often `c` occurs.
int32_t countOf(std::u16string_view text, char16_t c);

/// A table needs more than two TABs, the cells' separators once the delimiters became TABs.
bool hasEnoughTabs(std::u16string_view text);

/// `text` with every `delimiter` made a TAB; `replaced` says how many were.
std::u16string convertDelimiters(std::u16string_view text, char16_t delimiter, int32_t* replaced = nullptr);

/// True when every row starts with a TAB: the first character and each character after a row end
/// that is not among the last two. True for an empty text.
bool rowsStartWithTab(std::u16string_view text);

/// Whether the first column is set on a tab stop of its own, and so needs a TAB before each row.
bool firstColumnNeedsLeadingTab(const TableSettings& settings, ColumnMode mode, int16_t firstCustomType);

/// Where TABs go so that each row starts with one: the first position and after each row end or
/// cell break that is not the text's last character, from `from` on. Positions are in `text`.
std::vector<int32_t> leadingTabPositions(std::u16string_view text, int32_t from);

/// One past the end of the first row (its row end included); the text's length when there is none.
int32_t firstRowEnd(std::u16string_view text);

/// The width in points (Fixed) of the character at `position` of the text, in its own font.
using CharacterWidth = std::function<xt::Fixed(int32_t position, char16_t c)>;

struct ColumnMeasure {
    std::array<xt::Fixed, kMaxColumns> natural{};
    int16_t rows = 0;
    /// The sum of the natural widths of the `columns` columns, plus 1 pt.
    xt::Fixed tableWidth(int16_t columns) const;
    /// The widest natural width of the `columns` columns.
    xt::Fixed widest(int16_t columns) const;
};

/// The natural width of each column: its widest cell plus the gutter (twice the gutter for the first
/// column and for a row's last cell), a cell wider than its column's wrap limit counting as the limit
/// when `limits` are given (0: none), since it wraps there. Cells past the hundredth measure into the
/// last column. A cell break starts the cells of a continuation row.
ColumnMeasure measureColumns(std::u16string_view text, const CharacterWidth& widthOf, xt::Fixed gutter,
    const std::array<xt::Fixed, kMaxColumns>* limits = nullptr);

struct ColumnWidths {
    std::array<xt::Fixed, kMaxColumns> widths{};
    xt::Fixed extraPerColumn = 0;
    xt::Fixed usableWidth = 0;
};

/// What the box leaves for the table: its width less twice the inset, less the indents when
/// "Adjust Indents:" is on.
xt::Fixed usableWidth(const TableSettings& settings, xt::Fixed boxWidth, xt::Fixed inset);

/// The working widths the dialog shows: natural width plus an equal share of the room left (at least
/// the gutter), the rest of the room to the last column; each limited to the maximum column width when
/// that is on.
ColumnWidths computeColumnWidths(const TableSettings& settings, const ColumnMeasure& measure, int16_t columns,
    xt::Fixed usable);

/// The widths a conversion sets: each natural width and an equal share of what the usable width leaves
/// beside the table's natural width, so that the columns end at the usable width (a share below 0 when
/// the text is the wider).
std::array<xt::Fixed, kMaxColumns> sharedRoomWidths(const ColumnMeasure& measure, int16_t columns, xt::Fixed usable);

} // namespace cellora::engine
