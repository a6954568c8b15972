// The table-box road: a host table made from the selected text, its columns and rows sized, each cell's
// alignment, insets and stripe set, its grid lines drawn, its rows grown (or its type shrunk) until
// every cell's text fits. The mouse button held down stops it between cells, leaving what was built.
#include "cellora/commands/table_box.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "cellora/commands/selection_text.h"
#include "cellora/commands/table_rows.h"
#include "cellora/commands/text_place.h"
#include "cellora/engine/delimited_text.h"
#include "cellora/engine/table_layout.h"
#include "cellora/resources/strings.h"
#include "cellora/settings/table_settings.h"
#include "cellora/settings/working_columns.h"
#include "cellora/ui/progress_box.h"
#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/item_walk.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/text.h"
#include "foundation/binding/component_calls.h"
#include "foundation/binding/host_failures.h"
#include "foundation/document/box_record_lease.h"
#include "foundation/document/line_records.h"
#include "foundation/text/text_helpers.h"
#include "win32/windows.h"

namespace cellora {
namespace {

using namespace xt::calls;

constexpr int32_t kMostRowSteps = 30;
constexpr int32_t kMostFitPasses = 200;
constexpr double kFitStep = 0.85;
constexpr xt::Fixed kSmallestSize = 2 * xt::kFixedOne;
constexpr xt::Fixed kSmallestScale = xt::kFixedOne / 4;
constexpr xt::Fixed kCellInset = xt::kFixedOne;
constexpr xt::Fixed kNarrowColumnRoom = 6 * xt::kFixedOne;
constexpr int32_t kLineWidth = 0;
constexpr int32_t kLineShade = 1;
constexpr int32_t kLineStyle = 5;
constexpr int32_t kLineColour = 6;
constexpr xt::Fixed kDoubleLine = 5;
constexpr int16_t kNoColour = -3;
constexpr int16_t kBlack = 1;
constexpr int16_t kAlignRight = 2;
constexpr int32_t kDeleteItem = 1;

bool g_cancelled = false;

/// Whether the user holds the mouse button down; once seen, the road stops for the rest of the command.
bool cancelled()
{
    if (!g_cancelled && GetAsyncKeyState(VK_LBUTTON) < 0)
        g_cancelled = true;
    return g_cancelled;
}

struct Grid {
    int32_t table = 0;
    int16_t columns = 0;
    int16_t rows = 0;
};

/// Rows counted with a last row that has no row end.
int16_t rowsOf(const std::u16string& text)
{
    const engine::TableShape shape = engine::countRowsAndColumns(text);
    const bool open = !text.empty() && !engine::isRowEnd(text.back());
    return static_cast<int16_t>(std::min<int32_t>(shape.rows + (open ? 1 : 0), INT16_MAX));
}

std::vector<xt::Fixed> readHeights(const Grid& grid)
{
    xt::Fixed* widths = nullptr;
    xt::Fixed* heights = nullptr;
    if (foundation::watched(GetTableTrackSizes(grid.table, &widths, &heights)) != 0 || !heights)
        return {};
    return std::vector<xt::Fixed>(heights, heights + grid.rows);
}

std::vector<xt::Fixed> readWidths(const Grid& grid)
{
    xt::Fixed* widths = nullptr;
    xt::Fixed* heights = nullptr;
    if (foundation::watched(GetTableTrackSizes(grid.table, &widths, &heights)) != 0 || !widths)
        return {};
    return std::vector<xt::Fixed>(widths, widths + grid.columns);
}

int32_t cellAt(const Grid& grid, int32_t column, int32_t row)
{
    int32_t cell = 0;
    if (foundation::watched(GetTableCell(grid.table, column, row, &cell)) != 0)
        return 0;
    return cell;
}

bool cellOverflows(int32_t cell)
{
    const std::optional<std::vector<foundation::LineFacts>> lines = foundation::readLineRecords(cell);
    return lines && foundation::lastLineOverflows(*lines);
}

/// Adds a line's height to the row while the cell's text does not fit, at most 30 times.
void growRowToFit(const Grid& grid, int32_t cell, int32_t row, xt::Fixed step)
{
    if (step <= 0 || cell == 0)
        return;
    for (int32_t grown = 0; grown < kMostRowSteps && cellOverflows(cell); ++grown) {
        if (cancelled())
            return;
        const std::vector<xt::Fixed> heights = readHeights(grid);
        if (heights.size() <= static_cast<size_t>(row))
            return;
        // A row the host will not make taller leaves its cell's text overflowing: the user is told.
        if (foundation::watched(SetTableRowHeight(grid.table, 1, row, heights[static_cast<size_t>(row)] + step, 0)) != 0)
            return;
    }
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
    for (int32_t at = 0; at < length; ++at) {
        SetTextSelection(story, at, at + 1, 0);
        const xt::Fixed old = GetTextValue691(story, code, nullptr, 0);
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
    return std::min<int16_t>(tabType, kAlignRight);
}

void formatCell(int32_t cell, int32_t column, int32_t row, xt::Fixed width, const TableSettings& s,
    int16_t tabType)
{
    {
        foundation::BoxRecordLease record = foundation::BoxRecordLease::of(cell);
        if (!record)
            return;
        xt::TextFields& text = record->content.text;
        const xt::Fixed side = width < s.gutter + kNarrowColumnRoom ? kCellInset : s.halfGutter;
        text.insetsAcross[0] = side;
        text.insetsAcross[1] = side;
        text.insetTop = kCellInset;
        text.insetBottom = kCellInset;
        // The vertical alignment the host keeps for the cell at byte 423.
        text.reserved423[0] = static_cast<uint8_t>(std::clamp<int16_t>(s.verticalAlign, 0, 2));
        if (s.backgroundStripes != 0) {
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

/// Every row and column line, by their 16-bit numbers.
std::vector<int16_t> lineNumbers(int16_t tracks)
{
    std::vector<int16_t> numbers(static_cast<size_t>(tracks) + 1);
    std::iota(numbers.begin(), numbers.end(), int16_t{0});
    return numbers;
}

void setLines(const Grid& grid, const std::vector<int16_t>& rows, const std::vector<int16_t>& columns, xt::Fixed width,
    int16_t colour, xt::Fixed shade)
{
    const auto rowCount = static_cast<int32_t>(rows.size());
    const auto columnCount = static_cast<int32_t>(columns.size());
    foundation::watched(SetTableGridLines(grid.table, kLineWidth, width, rows.data(), columns.data(), rowCount, columnCount));
    foundation::watched(SetTableGridLines(grid.table, kLineColour, colour, rows.data(), columns.data(), rowCount, columnCount));
    if (colour != kNoColour)
        foundation::watched(SetTableGridLines(grid.table, kLineShade, shade, rows.data(), columns.data(), rowCount, columnCount));
}

void drawGridLines(const Grid& grid, const TableSettings& s)
{
    const std::vector<int16_t> rows = lineNumbers(grid.rows);
    const std::vector<int16_t> columns = lineNumbers(grid.columns);
    const bool horizontal = s.addRules != 0 && s.horizontalRules != 0;
    const bool vertical = s.addRules != 0 && s.verticalRules != 0;
    setLines(grid, rows, {}, horizontal ? s.horizontalRuleWidth : 0, horizontal ? s.ruleColour : kNoColour, s.ruleShade);
    setLines(grid, {}, columns, vertical ? s.verticalRuleWidth : 0, vertical ? s.ruleColour : kNoColour, s.ruleShade);
    if (s.doubleRuleFromBottom == 0 || grid.rows < 2)
        return;
    // The line above the last row.
    const int16_t above[] = {static_cast<int16_t>(grid.rows - 1)};
    foundation::watched(SetTableGridLines(grid.table, kLineStyle, kDoubleLine, above, nullptr, 1, 0));
    if (!horizontal)
        foundation::watched(SetTableGridLines(grid.table, kLineColour, kBlack, above, nullptr, 1, 0));
    foundation::watched(SetTableGridLines(grid.table, kLineWidth, 3 * s.horizontalRuleWidth, above, nullptr, 1, 0));
}

/// The columns' widths scaled so that the table is as wide as the box (or the "Fit to:" width).
void fitTableWidth(const Grid& grid, const TableSettings& s, xt::Fixed boxWidth)
{
    std::vector<xt::Fixed> widths = readWidths(grid);
    const std::vector<xt::Fixed> heights = readHeights(grid);
    const xt::Fixed current = std::accumulate(widths.begin(), widths.end(), xt::Fixed{0});
    const xt::Fixed target = s.fitToBox != 0 ? boxWidth : s.fitToWidth;
    if (widths.empty() || heights.empty() || current <= 0 || target <= 0)
        return;
    const double factor = static_cast<double>(target) / current;
    for (xt::Fixed& width : widths)
        width = std::max(static_cast<xt::Fixed>(static_cast<double>(width) * factor), xt::Fixed{1});
    foundation::watched(SetTableTracksLaidOut(grid.table, widths.data(), heights.data(), 0));
}

/// The cells whose text does not fit shrink until it does, at most 200 passes; a cell that fits is left,
/// and so is one whose type is as small as the road makes it.
void fitCells(const Grid& grid, const TableSettings& s)
{
    std::vector<int32_t> overflowing;
    for (int32_t c = 0; c < grid.columns; ++c) {
        for (int32_t r = 0; r < grid.rows; ++r) {
            const int32_t cell = cellAt(grid, c, r);
            if (cell != 0 && cellOverflows(cell))
                overflowing.push_back(cell);
        }
    }
    for (int32_t pass = 0; pass < kMostFitPasses && !overflowing.empty() && !cancelled(); ++pass) {
        std::vector<int32_t> still;
        // A cell at the smallest size already is left to overflow: no further pass changes it.
        for (const int32_t cell : overflowing) {
            if (shrinkCellText(cell, s) && cellOverflows(cell))
                still.push_back(cell);
        }
        overflowing = std::move(still);
    }
}

struct Source {
    Place place;
    xt::FixedRect bounds{};
    xt::Fixed insets = 0;
    bool wholeText = false;
    xt::Fixed textTop = 0;  // where the selection's first line stands
};

std::optional<Source> readSource(int32_t box)
{
    Source source;
    {
        foundation::BoxRecordLease record = foundation::BoxRecordLease::of(box);
        if (!record || record->shape != xt::shape::kRectangle)
            return std::nullopt;
        source.bounds = record->geometry.rect;
        source.insets = record->content.text.insetsAcross[0] + record->content.text.insetsAcross[1];
    }
    std::optional<SelectedText> selected = readSelection(box);
    if (!selected)
        return std::nullopt;
    source.place = Place{box, selected->story, selected->start, selected->end, std::move(selected->text)};
    source.wholeText = selected->start == 0 && selected->end == selected->storyLength;
    source.textTop = source.bounds.top;
    xt::TextRangeLines lines{};
    int32_t holder = 0;
    if (!source.wholeText && !source.place.text.empty() && TextOp690(selected->start, selected->end, &lines, &holder) == 0)
        source.textTop = lines.top;
    return source;
}

/// The columns' own widths: the custom ones, or each column's natural width with its share of the room.
std::vector<xt::Fixed> columnWidths(const Place& place, const TableSettings& s, int16_t columns, xt::Fixed usable)
{
    const WorkingColumns& working = workingColumns();
    engine::TableColumns placed;
    if (working.mode == ColumnsCustom) {
        placed = engine::columnsFromWidths(s, columns, working.widths, working.tabTypes);
    } else {
        const engine::ColumnMeasure measure = engine::measureColumns(place.text,
            [&](int32_t offset, char16_t c) { return measureAt(place, offset, c); }, s.gutter);
        std::array<int16_t, kMaxColumns> types{};
        placed = engine::columnsFromWidths(s, columns, engine::computeColumnWidths(s, measure, columns, usable).widths, types);
    }
    std::vector<xt::Fixed> widths;
    for (int c = 0; c < placed.count; ++c)
        widths.push_back(std::max(placed.widths[static_cast<size_t>(c)], xt::kFixedOne));
    return widths;
}

int16_t tabTypeOf(const TableSettings& s, int32_t column)
{
    if (workingColumns().mode == ColumnsCustom)
        return workingColumns().tabTypes[static_cast<size_t>(std::min(column, kMaxColumns - 1))];
    return s.defaultTabType;
}

/// The chosen delimiter made a TAB in the story; the places it was at.
std::vector<int32_t> convertDelimiters(Place& place, char16_t delimiter)
{
    std::vector<int32_t> converted;
    if (delimiter == engine::kTab)
        return converted;
    const uint16_t tab = engine::kTab;
    for (size_t i = 0; i < place.text.size(); ++i) {
        const int32_t at = place.start + static_cast<int32_t>(i);
        if (place.text[i] == delimiter && ReplaceTextChars(place.story, at, 1, &tab) == 0)
            converted.push_back(at);
    }
    reread(place);
    return converted;
}

void restoreDelimiters(Place& place, const std::vector<int32_t>& converted, char16_t delimiter)
{
    const uint16_t character = delimiter;
    for (const int32_t at : converted)
        ReplaceTextChars(place.story, at, 1, &character);
    reread(place);
}

} // namespace

void resetTableBoxCancel()
{
    g_cancelled = false;
}

bool tableBoxCancelled()
{
    return g_cancelled;
}

bool BuildTableBox(int32_t box, TableRun run)
{
    if (cancelled())
        return false;
    const TableSettings& s = tableSettings();
    std::optional<Source> source = readSource(box);
    if (!source)
        return false;
    Place& place = source->place;
    if (place.text.empty()) {
        foundation::WarningBox(kNoTextSelected);
        return false;
    }
    const ui::ProgressBox progress;
    const std::vector<int32_t> converted = convertDelimiters(place, static_cast<char16_t>(s.delimiter));
    const int16_t columns = engine::countRowsAndColumns(place.text + u'\r').columns;
    if (!engine::hasEnoughTabs(place.text) || columns <= 1) {
        foundation::WarningBox(kNoTabsDetected);
        return !converted.empty();
    }
    const Grid shape{0, columns, rowsOf(place.text)};
    const xt::Fixed boxWidth = source->bounds.right - source->bounds.left;
    const std::vector<xt::Fixed> widths = columnWidths(place, s, columns, boxWidth - source->insets);
    const xt::Fixed ruleWeight = s.addRules != 0 && s.horizontalRules != 0 ? s.horizontalRuleWidth : 0;
    // A row holds a line, the rule below it and the cell's top and bottom insets; without the insets
    // every row would overflow at once and grow by a whole line.
    const xt::Fixed rowHeight = lineHeight(place) + ruleWeight + 2 * kCellInset;
    SetTextSelection(place.story, place.start, place.end, 0);
    Grid grid = shape;
    if (MakeTableFromText(box, shape.rows, shape.columns, 0, 1, 0, &grid.table) != 0 || grid.table == 0) {
        foundation::WarningBox(kTableRefused);
        return true;
    }
    const std::vector<xt::Fixed> heights(static_cast<size_t>(grid.rows), rowHeight);
    foundation::watched(SetTableTracksLaidOut(grid.table, widths.data(), heights.data(), 0));
    for (int32_t r = 0; r < grid.rows && !cancelled(); ++r) {
        for (int32_t c = 0; c < grid.columns && !cancelled(); ++c) {
            const int32_t cell = cellAt(grid, c, r);
            if (cell == 0)
                continue;
            formatCell(cell, c, r, widths[static_cast<size_t>(c)], s, tabTypeOf(s, c));
            growRowToFit(grid, cell, r, rowHeight);
        }
    }
    drawGridLines(grid, s);
    if (cancelled()) {
        // The table stays as far as it was built; the text stays as it was, its delimiters too.
        restoreDelimiters(place, converted, static_cast<char16_t>(s.delimiter));
        return true;
    }
    if (run == TableRun::OneBox) {
        if (source->wholeText) {
            ItemOp198(box, kDeleteItem);
        } else {
            XhjOp3103(place.story, place.start, place.end);
        }
        SetCurrentBox(grid.table);
        // The table stands where the text it was made of stood.
        BoxOp1804(grid.table, 0, source->textTop - source->bounds.top, 0);
    }
    if (s.adjustTableWidth != 0 && !cancelled()) {
        fitTableWidth(grid, s, boxWidth);
        if (s.adjustText == 0) {
            for (int32_t r = 0; r < grid.rows && !cancelled(); ++r) {
                for (int32_t c = 0; c < grid.columns && !cancelled(); ++c)
                    growRowToFit(grid, cellAt(grid, c, r), r, rowHeight);
            }
        }
    }
    if (s.adjustText != 0)
        fitCells(grid, s);
    return true;
}

} // namespace cellora
