// The table-box road: a host table made from the selected text, its columns and rows sized, each cell's
// alignment, insets and stripe set, its grid lines drawn, its rows grown (or its type shrunk) until
// every cell's text fits. What the table will be is worked out first: a table the host cannot hold is
// refused before anything changes. The mouse button held down stops it between cells, leaving what was
// built.
#include "cellora/engine/table_box/table_box.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "cellora/engine/delimited_text.h"
#include "cellora/engine/rules_stripes/table_rows.h"
#include "cellora/engine/selection_text.h"
#include "cellora/engine/tabbed_text/text_place.h"
#include "cellora/engine/table_box/table_grid.h"
#include "cellora/engine/table_layout.h"
#include "cellora/settings/table_settings.h"
#include "cellora/settings/working_columns.h"
#include "foundation/binding/calls/item_walk.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/text.h"
#include "foundation/binding/component_calls.h"
#include "foundation/binding/host_failures.h"
#include "foundation/document/box_record_lease.h"

namespace cellora {
namespace {

using namespace xt::calls;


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

/// Rows counted with a last row that has no row end.
int16_t rowsOf(const std::u16string& text)
{
    const engine::TableShape shape = engine::countRowsAndColumns(text);
    const bool open = !text.empty() && !engine::isRowEnd(text.back());
    return static_cast<int16_t>(std::min<int32_t>(shape.rows + (open ? 1 : 0), INT16_MAX));
}

/// The columns' own widths: the custom ones, or each column's natural width with its share of the room.
/// `cells` is the place's text with its delimiters read as TABs.
std::vector<xt::Fixed> columnWidths(const Place& place, const std::u16string& cells, const TableSettings& s,
    int16_t columns, xt::Fixed usable)
{
    const WorkingColumns& working = workingColumns();
    engine::TableColumns placed;
    if (working.mode == ColumnsCustom) {
        placed = engine::columnsFromWidths(s, columns, working.widths, working.tabTypes);
    } else {
        const engine::ColumnMeasure measure = engine::measureColumns(cells,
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

void restoreDelimiters(Place& place, const std::vector<int32_t>& converted, char16_t delimiter)
{
    const uint16_t character = delimiter;
    for (const int32_t at : converted)
        ReplaceTextChars(place.story, at, 1, &character);
    reread(place);
}

/// What the table will be, worked out before anything changes.
struct TablePlan {
    int16_t columns = 0;
    int16_t rows = 0;
    std::vector<xt::Fixed> widths;
    /// A row holds a line, the rule below it and the cell's top and bottom insets; without the insets
    /// every row would overflow at once and grow by a whole line.
    xt::Fixed rowHeight = 0;
    /// Where the table's top will stand: where its text stood, or the box's top in a chain run.
    xt::Fixed top = 0;
};

/// The refusal of a table reaching past the host's farthest point; empty for one that fits.
std::optional<engine::TableNotice> reachRefusal(const TablePlan& plan, const Source& source)
{
    const engine::TableReach reach = engine::tableReach(plan.top, source.bounds.left, plan.rows, plan.rowHeight, plan.widths);
    if (reach.bottom > engine::kFarthestPoint)
        return engine::TableNotice{engine::Notice::TooFarDown, plan.rows, 0, reach.bottom};
    if (reach.right > engine::kFarthestPoint)
        return engine::TableNotice{engine::Notice::TooFarAcross, plan.columns, 0, reach.right};
    return std::nullopt;
}

void growEveryRow(TableGrid& grid, xt::Fixed step)
{
    for (int32_t r = 0; r < grid.rows && !tableBoxStopRequested(); ++r) {
        for (int32_t c = 0; c < grid.columns && !tableBoxStopRequested(); ++c)
            growRowToFit(grid, cellAt(grid, c, r), r, step);
    }
}

/// Notes the refusal, and says so, when a row of `cells` has more cells than a table takes: the cells past
/// the last column would have nowhere to go.
bool refusedForItsColumns(const std::u16string& cells, engine::TableNotices& notices)
{
    const int32_t widest = engine::countRowsAndColumns(cells + u'\r').widestRow;
    if (widest <= kMaxColumns)
        return false;
    notices.push_back({engine::Notice::TooManyColumns, widest, kMaxColumns});
    return true;
}

} // namespace

bool TableBoxRefusesColumnsOf(int32_t story, int32_t start, int32_t end, engine::TableNotices& notices)
{
    const std::optional<std::u16string> text = readStoryText(story, start, end);
    return text && refusedForItsColumns(engine::convertDelimiters(*text, static_cast<char16_t>(tableSettings().delimiter)), notices);
}

bool BuildTableBox(int32_t box, engine::RoadReport& report, TableRun run)
{
    if (tableBoxStopRequested())
        return false;
    const TableSettings& s = tableSettings();
    std::optional<Source> source = readSource(box);
    if (!source)
        return false;
    Place& place = source->place;
    if (place.text.empty()) {
        report.notices.push_back({engine::Notice::NoTextSelected});
        return false;
    }
    const auto delimiter = static_cast<char16_t>(s.delimiter);
    const std::u16string cells = engine::convertDelimiters(place.text, delimiter);
    TablePlan plan;
    plan.columns = engine::countRowsAndColumns(cells + u'\r').columns;
    if (!engine::hasEnoughTabs(cells) || plan.columns <= 1) {
        report.notices.push_back({engine::Notice::NoTabsDetected});
        return false;
    }
    if (refusedForItsColumns(cells, report.notices))
        return false;
    plan.rows = rowsOf(cells);
    const xt::Fixed boxWidth = source->bounds.right - source->bounds.left;
    plan.widths = columnWidths(place, cells, s, plan.columns, boxWidth - source->insets);
    const xt::Fixed ruleWeight = s.addRules != 0 && s.horizontalRules != 0 ? s.horizontalRuleWidth : 0;
    plan.rowHeight = lineHeight(place) + ruleWeight + 2 * kCellInset;
    plan.top = run == TableRun::OneBox ? source->textTop : source->bounds.top;
    // Measuring moved the selection over the text: it is the user's again.
    SetTextSelection(place.story, place.start, place.end, 1);
    if (const std::optional<engine::TableNotice> refusal = reachRefusal(plan, *source)) {
        report.notices.push_back(*refusal);
        return false;
    }

    const engine::ShownWhileBuilding shown(report.shown);
    const std::vector<int32_t> converted = convertDelimiters(place, delimiter);
    SetTextSelection(place.story, place.start, place.end, 0);
    TableGrid grid{0, plan.columns, plan.rows, std::vector<xt::Fixed>(static_cast<size_t>(plan.rows), plan.rowHeight)};
    if (MakeTableFromText(box, grid.rows, grid.columns, 0, 1, 0, &grid.table) != 0 || grid.table == 0) {
        restoreDelimiters(place, converted, delimiter);
        report.notices.push_back({engine::Notice::TableRefused});
        return false;
    }
    grid.bottom = engine::tableReach(plan.top, 0, plan.rows, plan.rowHeight, {}).bottom;
    foundation::watched(SetTableTracksLaidOut(grid.table, plan.widths.data(), grid.heights.data(), 0));
    for (int32_t r = 0; r < grid.rows && !tableBoxStopRequested(); ++r) {
        for (int32_t c = 0; c < grid.columns && !tableBoxStopRequested(); ++c) {
            const int32_t cell = cellAt(grid, c, r);
            if (cell == 0)
                continue;
            formatCell(cell, c, r, plan.widths[static_cast<size_t>(c)], s, tabTypeOf(s, c));
            growRowToFit(grid, cell, r, plan.rowHeight);
        }
    }
    drawGridLines(grid, s);
    if (tableBoxStopRequested()) {
        // The table stays as far as it was built; the text stays as it was, its delimiters too.
        restoreDelimiters(place, converted, delimiter);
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
        BoxOp1804(grid.table, 0, plan.top - source->bounds.top, 0);
    }
    if (s.adjustTableWidth != 0 && !tableBoxStopRequested()) {
        fitTableWidth(grid, s, boxWidth);
        if (s.adjustText == 0)
            growEveryRow(grid, plan.rowHeight);
    }
    if (s.adjustText != 0)
        fitCells(grid, s);
    if (grid.heldAtReach)
        report.notices.push_back({engine::Notice::RowsHeldAtReach});
    return true;
}

} // namespace cellora
