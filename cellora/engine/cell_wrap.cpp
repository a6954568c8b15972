// Planning continuation rows.
#include "cellora/engine/cell_wrap.h"

#include <algorithm>

#include "cellora/engine/delimited_text.h"

namespace cellora::engine {
namespace {

/// Where the cell [start, end) breaks, or `end` when it fits or cannot break at a space.
int32_t breakOf(std::u16string_view row, const std::vector<xt::Fixed>& widths, int32_t start, int32_t end, xt::Fixed limit)
{
    // A limit of 0 or less leaves the column's cells free to grow, so such a cell never breaks.
    if (limit <= 0)
        return end;
    xt::Fixed width = 0;
    // The widths are indexed by position in the row, so `widths` needs an entry for each character
    // of the row.
    for (int32_t i = start; i < end; ++i) {
        const auto at = static_cast<size_t>(i);
        // TABs, row ends and cell breaks add no width. Only characters from the space up count
        // toward the limit.
        if (!isMeasured(row[at]))
            continue;
        width += widths[at];
        if (width <= limit)
            continue;
        // Back from the character that passed the limit to the nearest space; the cell's first
        // character never starts a continuation (the cell would leave nothing behind).
        for (int32_t back = i + 1; back > start; --back) {
            if (row[static_cast<size_t>(back - 1)] == kSpace)
                return back - 1 > start ? back : end;
        }
        return end;
    }
    return end;
}

} // namespace

RowWrap planRowWrap(std::u16string_view row, const std::vector<xt::Fixed>& widths, const WrapLimits& limits)
{
    RowWrap plan;
    const auto length = static_cast<int32_t>(row.size());
    int32_t column = 0;
    int32_t start = 0;
    // The loop runs to `length` itself so that the last cell, which has no TAB after it, is also
    // checked.
    for (int32_t i = 0; i <= length; ++i) {
        if (i < length && row[static_cast<size_t>(i)] != kTab)
            continue;
        // Columns past the last limit all use the last column's limit.
        const xt::Fixed limit = limits[static_cast<size_t>(std::min(column, kMaxColumns - 1))];
        const int32_t at = breakOf(row, widths, start, i, limit);
        if (at < i) {
            // A tail this long is not carried at all. The whole cell stays where it is and only
            // the flag records it.
            if (static_cast<size_t>(i - at) >= kMostCarriedCharacters)
                plan.tooLong = true;
            else
                plan.tails.push_back({column, at, i});
        }
        ++column;
        start = i + 1;
    }
    return plan;
}

std::u16string continuationRow(std::u16string_view row, const RowWrap& plan)
{
    const int32_t cells = countOf(row, kTab) + 1;
    // Opening with a cell break makes the row counters and the measurer treat these cells as part
    // of the row above rather than as a new row.
    std::u16string continuation(1, kCellBreak);
    auto tail = plan.tails.begin();
    // Every column gets its TAB, even an empty one, so carried text stays under its own column.
    // The tails are in column order, so one forward pass over them is enough.
    for (int32_t column = 0; column < cells; ++column) {
        if (column > 0)
            continuation += kTab;
        if (tail != plan.tails.end() && tail->column == column) {
            continuation += row.substr(static_cast<size_t>(tail->start), static_cast<size_t>(tail->end - tail->start));
            ++tail;
        }
    }
    return continuation;
}

WrapLimits automaticWrapLimits(const TableSettings& settings, xt::Fixed evenColumnWidth)
{
    // A negative maximum becomes 0, which means no wrapping.
    xt::Fixed limit = std::max(settings.maxCellTextWidth, 0);
    // Example: maximum 200 pt, even column 150 pt, gutter 6 pt gives a limit of 150 − 6 − 1 = 143
    // pt.
    if (limit > 0 && settings.spaceColumnsEvenly != 0 && evenColumnWidth < limit)
        limit = std::max(evenColumnWidth - settings.gutter - kOnePoint, 0);
    WrapLimits limits;
    limits.fill(limit);
    return limits;
}

WrapLimits customWrapLimits(const TableSettings& settings, const std::array<xt::Fixed, kMaxColumns>& widths, int16_t columns)
{
    WrapLimits limits{};
    const int count = std::clamp<int>(columns, 0, kMaxColumns);
    for (int c = 0; c < count; ++c) {
        // The edge columns lose two gutters, just as the measurer gives the first column and a
        // row's last cell two. Columns past `count` keep limit 0, so they never wrap.
        const bool edge = c == 0 || c == count - 1;
        const auto at = static_cast<size_t>(c);
        limits[at] = std::max(widths[at] - (edge ? 2 * settings.gutter : settings.gutter), 0);
    }
    return limits;
}

} // namespace cellora::engine
