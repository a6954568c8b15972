// Column edges, tab stops, stripes and the fitting ratio of a tabbed table.
#include "cellora/engine/table_layout.h"

#include <algorithm>

#include "foundation/text/tab_block.h"

namespace cellora::engine {
namespace {

// The characters a Decimal or Comma column's stop aligns its text on.
constexpr char16_t kDecimalPoint = u'.';
constexpr char16_t kDecimalComma = u',';

using foundation::TabAlignment;

// Halves the difference instead of the sum, so two large positive positions never overflow when
// added; integer division truncates, e.g. middle(0, 101) is 50.
xt::Fixed middle(xt::Fixed a, xt::Fixed b)
{
    return a + (b - a) / 2;
}

} // namespace

TableColumns columnsFromWidths(const TableSettings& settings, int16_t count,
    const std::array<xt::Fixed, kMaxColumns>& widths, const std::array<int16_t, kMaxColumns>& tabTypes)
{
    TableColumns columns;
    // Clamped to 0..kMaxColumns so every index below stays inside the fixed-size arrays.
    columns.count = static_cast<int16_t>(std::clamp<int>(count, 0, kMaxColumns));
    // The running right edge is kept in 64 bits, so many wide columns cannot overflow before the
    // sum is narrowed back to a Fixed.
    int64_t edge = 0;
    for (int i = 0; i < columns.count; ++i) {
        const auto at = static_cast<size_t>(i);
        xt::Fixed width = std::max(widths[at], 0);
        // The cap applies only when the option is on and the maximum is positive; a zero or
        // negative maximum leaves widths uncapped.
        if (settings.limitColumnWidth != 0 && settings.maxColumnWidth > 0)
            width = std::min(width, settings.maxColumnWidth);
        columns.widths[at] = width;
        edge += width;
        // Widths of 100 pt and 200 pt give positions of 100 pt and 300 pt.
        columns.positions[at] = saturated(edge);
        columns.tabTypes[at] = std::clamp<int16_t>(tabTypes[at], TabLeft, kLastTabType);
    }
    return columns;
}

std::array<xt::Fixed, kMaxColumns> evenWidths(int16_t count, xt::Fixed usable)
{
    std::array<xt::Fixed, kMaxColumns> widths{};
    if (count <= 0)
        return widths;
    const int n = std::min<int>(count, kMaxColumns);
    // Truncating share: 300 pt over 4 columns gives 75 pt each. A negative usable width gives 0,
    // and slots past n stay 0.
    std::fill(widths.begin(), widths.begin() + n, std::max(usable / n, 0));
    return widths;
}

std::vector<xt::TabEntry> columnTabStops(const TableColumns& columns, xt::Fixed halfGutter, xt::Fixed usable, bool allCentred)
{
    std::vector<xt::TabEntry> stops;
    for (int k = 0; k < columns.count; ++k) {
        const auto at = static_cast<size_t>(k);
        const bool last = k == columns.count - 1;
        const xt::Fixed left = k == 0 ? 0 : columns.positions[at - 1];
        // Only the last column reaches out to the usable width when the table is narrower, so its
        // right and centred stops use the whole measure.
        const xt::Fixed right = last ? std::max(usable, columns.positions[at]) : columns.positions[at];
        const int16_t type = allCentred ? static_cast<int16_t>(TabCenter) : columns.tabTypes[at];
        switch (type) {
        case TabLeft:
            // This stop stands half a gutter past this column's right edge, less one point.
            stops.push_back(foundation::spaceFilledStop(TabAlignment::Left, columns.positions[at] + halfGutter - kOnePoint));
            break;
        case TabRight:
            stops.push_back(foundation::spaceFilledStop(TabAlignment::Right, right - halfGutter));
            break;
        case TabCenter:
            stops.push_back(foundation::spaceFilledStop(TabAlignment::Centre, middle(left, right)));
            break;
        // Decimal, Comma and any other type land here. Only TabComma aligns on the comma; every
        // other type aligns on the point.
        default:
            stops.push_back(foundation::spaceFilledStop(
                TabAlignment::OnCharacter, middle(left, right), type == TabComma ? kDecimalComma : kDecimalPoint));
            break;
        }
    }
    return stops;
}

int stripeOf(int32_t index, int32_t count1, int32_t count2)
{
    count1 = std::max(count1, 1);
    count2 = std::max(count2, 1);
    // With counts 2 and 1, indices 0 and 1 give stripe 1, index 2 gives stripe 2, and index 3
    // gives stripe 1 again. Raising both counts to at least 1 keeps the modulus nonzero.
    return index % (count1 + count2) < count1 ? 1 : 2;
}

std::optional<double> fitRatio(xt::Fixed usable, xt::Fixed gutter, int16_t columns, xt::Fixed natural)
{
    // A zero or negative natural width would divide by zero, so it is refused along with a table
    // that already fits.
    if (natural <= 0 || usable >= natural)
        return std::nullopt;
    // Worked in double so the gutter product cannot overflow. Usable 300 pt, gutter 10 pt, 3
    // columns and natural 400 pt give (300 − 30) / 400 = 0.675.
    const double room = (static_cast<double>(usable) - static_cast<double>(gutter) * columns) / natural;
    // The gutters alone use up all the usable width.
    if (room <= 0)
        return std::nullopt;
    return room;
}

xt::Fixed evenTableWidth(const ColumnMeasure& measure, int16_t columns)
{
    // The product is taken in 64 bits. A widest width of 50 pt across 4 columns gives 4 × 50 + 1 =
    // 201 pt.
    return saturated(int64_t{std::clamp<int>(columns, 0, kMaxColumns)} * measure.widest(columns) + kOnePoint);
}

TableReach tableReach(xt::Fixed top, xt::Fixed left, int32_t rows, xt::Fixed rowHeight, std::span<const xt::Fixed> widths)
{
    TableReach reach;
    // Negative row counts count as zero. Top 100 pt with 1,000 rows of 40 pt reaches 40,100 pt,
    // past what an int32 Fixed holds.
    reach.bottom = int64_t{top} + int64_t{std::max(rows, 0)} * rowHeight;
    reach.right = left;
    for (const xt::Fixed width : widths)
        reach.right += width;
    return reach;
}

} // namespace cellora::engine
