// The geometry of a tabbed table, free of the host: column widths and right edges, the tab stops of a
// row, which stripe a row or column wears, and where the vertical rules stand.
#pragma once

#include <array>
#include <optional>
#include <cstdint>
#include <vector>

#include "cellora/engine/delimited_text.h"
#include "cellora/settings/table_settings.h"

namespace cellora::engine {

/// One tab stop as the host's tab records take it: 0 left, 1 centre, 2 right, 3 on `alignOn`.
struct TabStop {
    int16_t alignment = 0;
    char16_t alignOn = 0;
    xt::Fixed position = 0;
};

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

/// The stops of a row: one per column, placed by the column's tab type; `allCentred` for a top row
/// whose stops are all centred.
std::vector<TabStop> columnTabStops(const TableColumns& columns, xt::Fixed halfGutter, xt::Fixed usable, bool allCentred);

/// Which stripe row (or column) `index` wears: 1 for the first `count1`, 2 for the next `count2`, and so on.
int stripeOf(int32_t index, int32_t count1, int32_t count2);

/// The shrink that makes a table of `natural` width fit `usable` with its gutters; empty when no
/// positive shrink does (the text is left as it is).
std::optional<double> fitRatio(xt::Fixed usable, xt::Fixed gutter, int16_t columns, xt::Fixed natural);

} // namespace cellora::engine
