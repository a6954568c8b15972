// Rows, columns, delimiters and widths of delimited text.
#include "cellora/engine/delimited_text.h"

#include <algorithm>

namespace cellora::engine {
namespace {

// Cells past the hundredth all fall into this column.
constexpr int kLastColumn = kMaxColumns - 1;

xt::Fixed capped(const TableSettings& settings, xt::Fixed width)
{
    // The cap applies only when the option is on and the maximum is positive.
    if (settings.limitColumnWidth != 0 && settings.maxColumnWidth > 0)
        return std::min(width, settings.maxColumnWidth);
    return width;
}

} // namespace

TableShape countRowsAndColumns(std::u16string_view text)
{
    TableShape shape;
    int32_t columns = 0;
    int32_t tabs = 0;
    int32_t rows = 0;
    // `tabs` counts the TABs since the last row end or cell break. Text after the last row end is
    // never closed, so its TABs are ignored.
    for (const char16_t c : text) {
        if (c == kTab) {
            ++tabs;
            continue;
        }
        // Any other character does not affect the shape.
        if (!isRowEnd(c) && c != kCellBreak)
            continue;
        // A continuation row has cells of its own, but belongs to the row above it.
        columns = std::max(columns, tabs + 1);
        rows += c == kCellBreak ? 0 : 1;
        tabs = 0;
    }
    // The row count is held to int16, while the widest row is kept unclamped.
    shape.rows = static_cast<int16_t>(std::min<int32_t>(rows, INT16_MAX));
    shape.columns = static_cast<int16_t>(std::min(columns, kMaxColumns));
    shape.widestRow = columns;
    return shape;
}

int32_t countOf(std::u16string_view text, char16_t c)
{
    return static_cast<int32_t>(std::count(text.begin(), text.end(), c));
}

bool hasEnoughTabs(std::u16string_view text)
{
    // Example: "a\tb\tc" has two TABs and is refused; a third TAB makes it enough.
    return countOf(text, kTab) > 2;
}

std::u16string convertDelimiters(std::u16string_view text, char16_t delimiter, int32_t* replaced)
{
    std::u16string converted(text);
    int32_t count = 0;
    for (char16_t& c : converted) {
        // When the delimiter is TAB itself, nothing is replaced and the count stays 0.
        if (c != delimiter || c == kTab)
            continue;
        c = kTab;
        ++count;
    }
    if (replaced)
        *replaced = count;
    return converted;
}

bool rowsStartWithTab(std::u16string_view text)
{
    if (text.empty())
        return true;
    if (text.front() != kTab)
        return false;
    const auto end = static_cast<int32_t>(text.size());
    // `i` runs only to size − 4, so a row end among the last three characters is never checked.
    // This means a trailing row end does not make the test fail.
    for (int32_t i = 0; i + 1 < end - 2; ++i) {
        if (isRowEnd(text[static_cast<size_t>(i)]) && text[static_cast<size_t>(i + 1)] != kTab)
            return false;
    }
    return true;
}

bool firstColumnNeedsLeadingTab(const TableSettings& settings, ColumnMode mode, int16_t firstCustomType)
{
    if (mode == ColumnsCustom)
        return firstCustomType >= TabCenter && firstCustomType <= TabComma;
    return settings.defaultTabType >= TabCenter && settings.defaultTabType <= TabDecimal;
}

std::vector<int32_t> leadingTabPositions(std::u16string_view text, int32_t from)
{
    std::vector<int32_t> positions;
    const auto end = static_cast<int32_t>(text.size());
    // A `from` at or past the end gives no positions.
    if (from >= end)
        return positions;
    // A negative `from` counts as 0. The start position itself always takes a TAB.
    positions.push_back(std::max(from, 0));
    // The scan stops before the last character, so a row end closing the text adds no position
    // past the end.
    for (int32_t i = std::max(from, 0); i < end - 1; ++i) {
        const char16_t c = text[static_cast<size_t>(i)];
        if (isRowEnd(c) || c == kCellBreak)
            positions.push_back(i + 1);
    }
    return positions;
}

int32_t firstRowEnd(std::u16string_view text)
{
    const auto found = std::find_if(text.begin(), text.end(), isRowEnd);
    // The row end is included, hence the +1.
    return found == text.end() ? static_cast<int32_t>(text.size()) : static_cast<int32_t>(found - text.begin()) + 1;
}

xt::Fixed ColumnMeasure::tableWidth(int16_t columns) const
{
    // The sum starts at one point and is added in 64 bits, then saturated once at the end.
    int64_t sum = kOnePoint;
    for (int i = 0; i < std::min<int>(columns, kMaxColumns); ++i)
        sum += natural[static_cast<size_t>(i)];
    return saturated(sum);
}

xt::Fixed ColumnMeasure::widest(int16_t columns) const
{
    const auto end = natural.begin() + std::clamp<int>(columns, 0, kMaxColumns);
    // Zero columns give 0 rather than dereferencing an empty range.
    return natural.begin() == end ? 0 : *std::max_element(natural.begin(), end);
}

ColumnMeasure measureColumns(std::u16string_view text, const CharacterWidth& widthOf, xt::Fixed gutter,
    const std::array<xt::Fixed, kMaxColumns>* limits)
{
    ColumnMeasure measure;
    int column = 0;
    int64_t cell = 0;
    // Each column keeps the widest of its cells over all rows, and every close resets the running
    // cell width.
    const auto closeCell = [&](xt::Fixed margin) {
        const auto at = static_cast<size_t>(column);
        // A cell wider than its wrap limit counts as the limit: it wraps there (or runs on where no
        // space lets it).
        if (limits && (*limits)[at] > 0)
            cell = std::min<int64_t>(cell, (*limits)[at]);
        xt::Fixed& natural = measure.natural[at];
        natural = std::max(natural, saturated(cell + margin));
        cell = 0;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == kTab) {
            // A cell closed by a TAB in column 0 takes two gutters; later cells take one. Example:
            // gutter 6 pt, a first cell of 10 pt gives a natural width of 22 pt.
            closeCell(column == 0 ? 2 * gutter : gutter);
            column = std::min(column + 1, kLastColumn);
            continue;
        }
        if (isRowEnd(c) || c == kCellBreak) {
            // The cell before a row end takes two gutters in whatever column it ends.
            closeCell(2 * gutter);
            // A continuation row's cells fold into the same columns but do not add a row.
            measure.rows += c == kCellBreak ? 0 : 1;
            column = 0;
            continue;
        }
        if (isMeasured(c))
            cell += widthOf(static_cast<int32_t>(i), c);
    }
    return measure;
}

xt::Fixed usableWidth(const TableSettings& settings, xt::Fixed boxWidth, xt::Fixed inset)
{
    xt::Fixed usable = boxWidth - 2 * inset;
    if (settings.adjustIndents != 0)
        usable -= settings.leftIndent + settings.rightIndent;
    return usable;
}

ColumnWidths computeColumnWidths(const TableSettings& settings, const ColumnMeasure& measure, int16_t columns,
    xt::Fixed usable)
{
    ColumnWidths out;
    out.usableWidth = usable;
    const int count = std::clamp<int>(columns, 0, kMaxColumns);
    if (count == 0)
        return out;
    // Example: usable 500 pt and naturals 100, 100 and 89 pt make a table width of 290 pt, so each
    // column gets 210/3 = 70 pt extra. The widths are 170, 170 and 159 pt, using 499 pt.
    out.extraPerColumn = std::max(saturated((int64_t{usable} - measure.tableWidth(columns)) / count), settings.gutter);
    int64_t used = 0;
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<size_t>(i);
        out.widths[at] = capped(settings, saturated(int64_t{measure.natural[at]} + out.extraPerColumn));
        used += out.widths[at];
    }
    // Continuing the example, the 1 pt left over goes to the last column, making it 160 pt. When
    // the gutter floor or cap makes the columns overrun, nothing is taken back.
    const int64_t remaining = usable - used;
    if (remaining > 0) {
        xt::Fixed& last = out.widths[static_cast<size_t>(count - 1)];
        last = capped(settings, saturated(last + remaining));
    }
    return out;
}

std::array<xt::Fixed, kMaxColumns> sharedRoomWidths(const ColumnMeasure& measure, int16_t columns, xt::Fixed usable)
{
    std::array<xt::Fixed, kMaxColumns> widths{};
    const int count = std::clamp<int>(columns, 0, kMaxColumns);
    if (count == 0)
        return widths;
    // Unlike the working widths, the share has no gutter floor and no cap. It is negative when the
    // text is wider than the usable width.
    const int64_t share = (int64_t{usable} - measure.tableWidth(columns)) / count;
    for (int i = 0; i < count; ++i)
        widths[static_cast<size_t>(i)] = saturated(measure.natural[static_cast<size_t>(i)] + share);
    return widths;
}

} // namespace cellora::engine
