// The geometry of a tabbed table, free of the host: column widths and right edges, the tab stops of a
// row, which stripe a row or column wears, and where the vertical rules stand.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "cellora/engine/delimited_text.h"
#include "cellora/settings/table_settings.h"
#include "xtapi/text_records.h"

namespace cellora::engine {

struct TableColumns {
    int16_t count = 0;
    std::array<xt::Fixed, kMaxColumns> widths{};
    /// The right edge of each column from the table's left: the running sum of the widths.
    std::array<xt::Fixed, kMaxColumns> positions{};
    std::array<int16_t, kMaxColumns> tabTypes{};
};

/// The columns from their widths, each limited to the maximum column width when that is on.
TableColumns columnsFromWidths(const TableSettings& settings, int16_t count,
    const std::array<xt::Fixed, kMaxColumns>& widths, const std::array<int16_t, kMaxColumns>& tabTypes);

/// Every column as wide as the others: the usable width shared out.
std::array<xt::Fixed, kMaxColumns> evenWidths(int16_t count, xt::Fixed usable);

/// The stops of a row, as the host's tab records: one per column, placed by the column's tab type (left,
/// centre, right, or on the decimal point or comma), each filled with spaces; `allCentred` for a top
/// row whose stops are all centred.
std::vector<xt::TabEntry> columnTabStops(const TableColumns& columns, xt::Fixed halfGutter, xt::Fixed usable, bool allCentred);

/// Which stripe row (or column) `index` wears: 1 for the first `count1`, 2 for the next `count2`, and so on.
int stripeOf(int32_t index, int32_t count1, int32_t count2);

/// The shrink of the type that makes a table of `natural` width fit `usable` with its gutters; empty
/// when the table fits as it is, or when no positive shrink makes it fit (the text is left as it is).
std::optional<double> fitRatio(xt::Fixed usable, xt::Fixed gutter, int16_t columns, xt::Fixed natural);

/// The natural width of a table whose columns are all as wide: the widest column's natural width for
/// each, and a point.
xt::Fixed evenTableWidth(const ColumnMeasure& measure, int16_t columns);

/// The farthest point the host's coordinates reach: 32,767 pt and all but the last fraction of a point.
inline constexpr int64_t kFarthestPoint = INT32_MAX;

/// Where a table box ends, down and across, in 64 bits since the answer may lie past what the host's
/// coordinates hold.
struct TableReach {
    int64_t bottom = 0;
    int64_t right = 0;
};

/// The reach of a table box of `rows` rows of `rowHeight` and columns of `widths`, its top-left corner
/// at (`top`, `left`).
TableReach tableReach(xt::Fixed top, xt::Fixed left, int32_t rows, xt::Fixed rowHeight, std::span<const xt::Fixed> widths);

} // namespace cellora::engine
