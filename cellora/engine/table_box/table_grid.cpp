// The cells, rows and grid lines of a host table box, grown or shrunk until every cell's text fits.
#include "cellora/engine/table_box/table_grid.h"

#include <algorithm>
#include <numeric>

#include "cellora/engine/table_layout.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/text.h"
#include "foundation/binding/component_calls.h"
#include "foundation/binding/host_failures.h"
#include "foundation/document/box_record_lease.h"
#include "foundation/document/line_records.h"
#include "win32/windows.h"
#include "xtapi/colour_records.h"
#include "xtapi/components.h"

namespace cellora {
namespace {

using namespace xt::calls;

// Each overflowing cell grows its row by at most this many steps, so a cell whose text never fits
// cannot hold the build in a loop.
constexpr int32_t kMostRowSteps = 30;
// The most shrinking passes over the still-overflowing cells.
constexpr int32_t kMostFitPasses = 200;
// Each pass scales a character's size or width by this factor, e.g. 12 points becomes 10.2, then
// about 8.7, never below the smallest allowed.
constexpr double kFitStep = 0.85;
// A column narrower than the gutter plus this room takes the small cell inset on both sides
// instead of half the gutter.
constexpr xt::Fixed kNarrowColumnRoom = 6 * xt::kFixedOne;
constexpr xt::Fixed kDoubleLine = 5;
constexpr int16_t kAlignRight = 2;

// Sticky: set by the first check that sees the left button down, it stays set until
// resetTableBoxCancel clears it, so one press stops every loop that checks it.
bool g_cancelled = false;

// An empty result stands for a failed read; fitTableWidth then leaves the table as it is.
std::vector<xt::Fixed> readWidths(const TableGrid& grid)
{
    xt::Fixed* widths = nullptr;
    xt::Fixed* heights = nullptr;
    if (foundation::watched(GetTableTrackSizes(grid.table, &widths, &heights)) != 0 || !widths)
        return {};
    return std::vector<xt::Fixed>(widths, widths + grid.columns);
}

// A cell whose line records cannot be read counts as fitting, so it is neither grown nor shrunk.
bool cellOverflows(int32_t cell)
{
    const std::optional<std::vector<foundation::LineFacts>> lines = foundation::readLineRecords(cell);
    return lines && foundation::lastLineOverflows(*lines);
}

/// Each character's size (or width) shrunk by 15 %, never below a readable size; false when every
/// character was at that size already.
bool shrinkCellText(int32_t cell, const TableSettings& s)
{
    int32_t story = 0;
    int32_t length = 0;
    if (GetBoxTextInfo(cell, &story, nullptr, nullptr, &length) != 0 || story == 0)
        return false;
    const bool bySize = s.textFitting != FitHorizontalScale;
    const xt::CharacterCode code = bySize ? xt::kCharSize : xt::kCharHorizontalScale;
    const xt::Fixed smallest = bySize ? kSmallestSize : kSmallestScale;
    bool shrunk = false;
    // Characters are selected one at a time so each keeps its own size, shrunk from its own value;
    // the selection ends on the cell's last character.
    for (int32_t at = 0; at < length; ++at) {
        SetTextSelection(story, at, at + 1, 0);
        const xt::Fixed old = GetTextValue691(story, code, nullptr, 0);
        // A character already at or below the floor is left alone and does not count as shrunk.
        if (old <= smallest)
            continue;
        SetStoryValue3094(story, xt::negativeCharacterCode(code),
            std::max(static_cast<xt::Fixed>(static_cast<double>(old) * kFitStep), smallest));
        shrunk = true;
    }
    return shrunk;
}

/// The tab type a cell's paragraph alignment follows: Decimal and Comma read as Right.
int16_t cellAlignment(const TableSettings& s, int16_t tabType, int32_t row)
{
    if (row == 0 && s.topRowCenterTabs != 0)
        return TabCenter;
    // Any tab type above kAlignRight is read as Right.
    return std::min<int16_t>(tabType, kAlignRight);
}

/// Every row and column line, by their 16-bit numbers.
std::vector<int16_t> lineNumbers(int16_t tracks)
{
    std::vector<int16_t> numbers(static_cast<size_t>(tracks) + 1);
    std::iota(numbers.begin(), numbers.end(), int16_t{0});
    return numbers;
}

// Weight and colour are always set, so rules turned off are cleared to weight 0 and no colour;
// shade is set only when there is a colour.
void setLines(const TableGrid& grid, const std::vector<int16_t>& rows, const std::vector<int16_t>& columns, xt::Fixed width,
    int16_t colour, xt::Fixed shade)
{
    const auto rowCount = static_cast<int32_t>(rows.size());
    const auto columnCount = static_cast<int32_t>(columns.size());
    foundation::watched(SetTableGridLines(grid.table, xt::kGridLineWeight, width, rows.data(), columns.data(), rowCount, columnCount));
    foundation::watched(SetTableGridLines(grid.table, xt::kGridLineColour, colour, rows.data(), columns.data(), rowCount, columnCount));
    if (colour != xt::kNoColour)
        foundation::watched(SetTableGridLines(grid.table, xt::kGridLineShade, shade, rows.data(), columns.data(), rowCount, columnCount));
}

} // namespace

bool tableBoxStopRequested()
{
    // A negative state means the left button is down at the moment of the call.
    if (!g_cancelled && GetAsyncKeyState(VK_LBUTTON) < 0)
        g_cancelled = true;
    return g_cancelled;
}

void resetTableBoxCancel()
{
    g_cancelled = false;
}

// Reads the flag without polling the mouse.
bool tableBoxCancelled()
{
    return g_cancelled;
}

int32_t cellAt(const TableGrid& grid, int32_t column, int32_t row)
{
    int32_t cell = 0;
    // A failed lookup gives 0, which callers skip.
    if (foundation::watched(GetTableCell(grid.table, column, row, &cell)) != 0)
        return 0;
    return cell;
}

// Grows row `row` by `step` until `cell` stops overflowing; grid.bottom follows the table's bottom
// so each step is checked against the host's reach. With a step of 14 points, three overflowing
// steps make the row 42 points taller.
void growRowToFit(TableGrid& grid, int32_t cell, int32_t row, xt::Fixed step)
{
    const auto at = static_cast<size_t>(row);
    if (step <= 0 || cell == 0 || at >= grid.heights.size())
        return;
    for (int32_t grown = 0; grown < kMostRowSteps && cellOverflows(cell); ++grown) {
        if (tableBoxStopRequested())
            return;
        // Past the farthest point the host places an item at, the rows below would wrap round to the
        // top of its coordinates: the row stays as it is and the user is told.
        if (grid.bottom + step > engine::kFarthestPoint) {
            // BuildTableBox turns this into the RowsHeldAtReach notice.
            grid.heldAtReach = true;
            return;
        }
        // A row the host will not make taller leaves its cell's text overflowing: the user is told.
        if (foundation::watched(SetTableRowHeight(grid.table, 1, row, grid.heights[at] + step, 0)) != 0)
            return;
        // Height and bottom change only after the host has taken the new height.
        grid.heights[at] += step;
        grid.bottom += step;
    }
}

void formatCell(int32_t cell, int32_t column, int32_t row, xt::Fixed width, const TableSettings& s,
    int16_t tabType)
{
    {
        // The record is stored and its lease closed before the cell's story is touched below.
        foundation::BoxRecordLease record = foundation::BoxRecordLease::of(cell);
        if (!record)
            return;
        xt::TextFields& text = record->content.text;
        // With a 12-point gutter, a 15-point column is under 18 points and takes kCellInset on
        // each side.
        const xt::Fixed side = width < s.gutter + kNarrowColumnRoom ? kCellInset : s.halfGutter;
        text.insetsAcross[0] = side;
        text.insetsAcross[1] = side;
        text.insetTop = kCellInset;
        text.insetBottom = kCellInset;
        text.verticalAlign = static_cast<uint8_t>(std::clamp<int16_t>(s.verticalAlign, xt::kVerticalAlignTop, xt::kVerticalAlignBottom));
        if (s.backgroundStripes != 0) {
            // Stripes run across columns when stripeDirection is set, otherwise down the rows.
            const int stripe = engine::stripeOf(s.stripeDirection != 0 ? column : row, s.stripe1Count, s.stripe2Count);
            record->backgroundColour = stripe == 1 ? s.stripe1Colour : s.stripe2Colour;
            record->backgroundShade = stripe == 1 ? s.stripe1Shade : s.stripe2Shade;
        }
        record.store();
    }
    int32_t story = 0;
    int32_t length = 0;
    if (GetBoxTextInfo(cell, &story, nullptr, nullptr, &length) == 0 && story != 0)
        SetTextRunAttribute(story, 0, length, xt::kParaAlignmentShortCode, cellAlignment(s, tabType, row), 0);
}

void drawGridLines(const TableGrid& grid, const TableSettings& s)
{
    const std::vector<int16_t> rows = lineNumbers(grid.rows);
    const std::vector<int16_t> columns = lineNumbers(grid.columns);
    const bool horizontal = s.addRules != 0 && s.horizontalRules != 0;
    const bool vertical = s.addRules != 0 && s.verticalRules != 0;
    setLines(grid, rows, {}, horizontal ? s.horizontalRuleWidth : 0, horizontal ? s.ruleColour : xt::kNoColour, s.ruleShade);
    setLines(grid, {}, columns, vertical ? s.verticalRuleWidth : 0, vertical ? s.ruleColour : xt::kNoColour, s.ruleShade);
    // With one row the line above the last row would be the table's top edge, so no double line is
    // drawn.
    if (s.doubleRuleFromBottom == 0 || grid.rows < 2)
        return;
    // The line above the last row.
    const int16_t above[] = {static_cast<int16_t>(grid.rows - 1)};
    foundation::watched(SetTableGridLines(grid.table, xt::kGridLineStyle, kDoubleLine, above, nullptr, 1, 0));
    // With horizontal rules off that line would have no colour: it is made black.
    if (!horizontal)
        foundation::watched(SetTableGridLines(grid.table, xt::kGridLineColour, xt::kBlackColour, above, nullptr, 1, 0));
    // The double line is three times the horizontal rule's weight.
    foundation::watched(SetTableGridLines(grid.table, xt::kGridLineWeight, 3 * s.horizontalRuleWidth, above, nullptr, 1, 0));
}

// Scales every column by target over the current total: widths 100 and 200 with a target of 150
// become 50 and 100; each keeps at least one unit, and the rows keep grid.heights.
void fitTableWidth(TableGrid& grid, const TableSettings& s, xt::Fixed boxWidth)
{
    std::vector<xt::Fixed> widths = readWidths(grid);
    const xt::Fixed current = std::accumulate(widths.begin(), widths.end(), xt::Fixed{0});
    // fitToBox fits the table to the text box's width; otherwise the width set in the settings is
    // used.
    const xt::Fixed target = s.fitToBox != 0 ? boxWidth : s.fitToWidth;
    if (widths.empty() || grid.heights.empty() || current <= 0 || target <= 0)
        return;
    const double factor = static_cast<double>(target) / current;
    for (xt::Fixed& width : widths)
        width = std::max(static_cast<xt::Fixed>(static_cast<double>(width) * factor), xt::Fixed{1});
    foundation::watched(SetTableTracksLaidOut(grid.table, widths.data(), grid.heights.data(), 0));
}

void fitCells(const TableGrid& grid, const TableSettings& s)
{
    // Overflowing cells are gathered once; later passes revisit only those that still overflow.
    std::vector<int32_t> overflowing;
    for (int32_t c = 0; c < grid.columns; ++c) {
        for (int32_t r = 0; r < grid.rows; ++r) {
            const int32_t cell = cellAt(grid, c, r);
            if (cell != 0 && cellOverflows(cell))
                overflowing.push_back(cell);
        }
    }
    // Stops when no cell overflows, after kMostFitPasses passes, or when the user stops the build.
    for (int32_t pass = 0; pass < kMostFitPasses && !overflowing.empty() && !tableBoxStopRequested(); ++pass) {
        std::vector<int32_t> still;
        // A cell at the smallest size already is left to overflow: no further pass changes it.
        for (const int32_t cell : overflowing) {
            if (shrinkCellText(cell, s) && cellOverflows(cell))
                still.push_back(cell);
        }
        overflowing = std::move(still);
    }
}

} // namespace cellora
