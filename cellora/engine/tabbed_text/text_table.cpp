// The tabbed table: delimiters made TABs, rows given a paragraph end, over-wide cells wrapped, columns
// measured and placed, tab stops, indents, rules below and stripe bands above each row, vertical rules and
// stripes beside the text. The command holds the undo step.
#include "cellora/engine/tabbed_text/text_table.h"

#include <algorithm>
#include <vector>

#include "cellora/engine/cell_wrap.h"
#include "cellora/engine/delimited_text.h"
#include "cellora/engine/rules_stripes/table_rows.h"
#include "cellora/engine/rules_stripes/vertical_lines.h"
#include "cellora/engine/selection_text.h"
#include "cellora/engine/tabbed_text/continuation_rows.h"
#include "cellora/engine/tabbed_text/text_place.h"
#include "cellora/engine/table_layout.h"
#include "cellora/settings/table_settings.h"
#include "cellora/settings/working_columns.h"
#include "foundation/binding/calls/cursor.h"
#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/pages.h"
#include "foundation/binding/calls/text.h"
#include "foundation/document/box_record_lease.h"
#include "foundation/text/tab_block.h"
#include "foundation/text/text_helpers.h"
#include "xtapi/tools.h"

namespace cellora {
namespace {

using namespace xt::calls;
using engine::kTab;

constexpr int32_t kRefreshDocument = 3;
constexpr double kRuleOffsetFactor = 1.44;

/// The conversion's watch cursor and the window's refresh, however the road ends.
class ConversionStep {
public:
    ConversionStep()
    {
        SetCursorKind(xt::kWatchCursor);
        SetCurrentTool(xt::kContentTool);
    }
    ~ConversionStep()
    {
        int16_t id = -1;
        GetCurrentDocument(&id);
        if (id >= 0) {
            const xt::DocumentRef document = GetDocumentRef(id);
            DocumentOp455(document, kRefreshDocument);
            DocumentOp870(document, 0);
        }
        SetCursorKind(xt::kArrowCursor);
    }
    ConversionStep(const ConversionStep&) = delete;
    ConversionStep& operator=(const ConversionStep&) = delete;
};

struct BoxGeometry {
    xt::FixedRect bounds{};
    xt::Fixed insetLeft = 0;
    xt::Fixed insets = 0;  // both sides
};

/// A rectangular text box's edges and insets; empty for any other item.
std::optional<BoxGeometry> boxGeometry(int32_t box)
{
    foundation::BoxRecordLease record = foundation::BoxRecordLease::of(box);
    if (!record || record->shape != xt::shape::kRectangle)
        return std::nullopt;
    const xt::Fixed left = record->content.text.insetsAcross[0];
    return BoxGeometry{record->geometry.rect, left, left + record->content.text.insetsAcross[1]};
}

/// Leading TABs where the first column sits on a tab stop of its own, and before the centred top row.
void insertLeadingTabs(Place& place, const TableSettings& s, ColumnSource source, bool rowsStartedWithTab)
{
    const WorkingColumns& columns = workingColumns();
    const ColumnMode mode = source == ColumnSource::Custom ? ColumnsCustom : ColumnsAuto;
    const bool needed = s.adjustTabs != 0 && s.insertTabsWhereNeeded != 0
        && engine::firstColumnNeedsLeadingTab(s, mode, columns.tabTypes[0]) && !rowsStartedWithTab;
    std::vector<int32_t> positions;
    if (needed)
        positions = engine::leadingTabPositions(place.text, s.topRowCenterTabs != 0 ? engine::firstRowEnd(place.text) : 0);
    if (s.topRowCenterTabs != 0 && !place.text.empty() && place.text.front() != kTab)
        positions.insert(positions.begin(), 0);
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    // From the end, so that the positions still to come stay where they were.
    for (auto at = positions.rbegin(); at != positions.rend(); ++at) {
        const int32_t tab = place.start + *at;
        const int32_t before = place.end;
        insertCharacter(place, tab, kTab);
        if (place.end != before)
            takeTypeOf(place, tab, tab + 1);
    }
    reread(place);
}

/// Where the rows stand: the host's lines of the range (the box's top when the range starts the story),
/// or the box's own edges in a chain run or when the host cannot say.
TableFrame rowsFrame(const Place& place, const BoxGeometry& box, TableRun run)
{
    TableFrame frame{box.bounds.top, box.bounds.left + box.insetLeft, box.bounds.right, box.bounds.bottom};
    if (run == TableRun::ChainBox)
        return frame;
    xt::TextRangeLines lines{};
    int32_t holder = 0;
    if (TextOp690(place.start, place.end, &lines, &holder) != 0)
        return frame;
    frame.top = place.start == 0 ? box.bounds.top : lines.top;
    frame.bottom = lines.bottom;
    frame.right = lines.right;
    return frame;
}

/// The columns' natural widths as the range reads now, each cell past its column's wrap limit counting
/// as the limit.
engine::ColumnMeasure measureCells(const Place& place, const TableSettings& s, const engine::WrapLimits& limits)
{
    return engine::measureColumns(place.text, [&](int32_t offset, char16_t c) { return measureAt(place, offset, c); },
        s.gutter, &limits);
}

/// Shrinks the type when the table's natural width is more than the usable width; whether it did.
bool fitTypeToRoom(const Place& place, const TableSettings& s, xt::Fixed usable, xt::Fixed natural, int16_t columns)
{
    const std::optional<double> ratio = engine::fitRatio(usable, s.gutter, columns, natural);
    if (!ratio)
        return false;
    fitTableText(place, s, *ratio);
    return true;
}

engine::TableColumns placeColumns(const TableSettings& s, ColumnSource source, bool even, int16_t count, xt::Fixed usable,
    const engine::ColumnMeasure& natural)
{
    const WorkingColumns& working = workingColumns();
    if (source == ColumnSource::Custom)
        return engine::columnsFromWidths(s, count, working.widths, working.tabTypes);
    std::array<int16_t, kMaxColumns> types{};
    types.fill(s.defaultTabType);
    const std::array<xt::Fixed, kMaxColumns> widths = even ? engine::evenWidths(count, usable)
                                                           : engine::sharedRoomWidths(natural, count, usable);
    return engine::columnsFromWidths(s, count, widths, types);
}

/// Custom columns wider than the box, with "Fit box to table" on: the box's right edge moves out to hold them.
void fitBoxToColumns(int32_t box, BoxGeometry& geometry, const TableSettings& s, xt::Fixed indents, int16_t count)
{
    xt::Fixed table = geometry.insets + indents;
    for (int c = 0; c < std::min<int>(count, kMaxColumns); ++c)
        table += workingColumns().widths[static_cast<size_t>(c)];
    if (s.fitBoxToTable == 0 || geometry.bounds.right - geometry.bounds.left >= table)
        return;
    foundation::BoxRecordLease record = foundation::BoxRecordLease::of(box);
    if (!record)
        return;
    record->geometry.rect.right = record->geometry.rect.left + table;
    if (record.store())
        geometry.bounds.right = geometry.bounds.left + table;
}

} // namespace

bool FormatTabbedTable(int32_t box, ColumnSource source, bool even, engine::TableNotices& notices, TableRun run)
{
    const TableSettings& s = tableSettings();
    std::optional<BoxGeometry> geometry = boxGeometry(box);
    // Only a rectangular text box holds a table.
    if (!geometry)
        return false;
    std::optional<SelectedText> selected = readSelection(box);
    if (!selected)
        return false;
    if (selected->text.empty()) {
        notices.push_back({engine::Notice::NoTextSelected});
        return false;
    }
    // What the table draws beside its text replaces what an earlier run drew there; a box grouped with
    // other items cannot be grouped with its rules and stripes, and is refused before anything changes.
    const bool verticalStripes = s.backgroundStripes != 0 && s.stripeDirection != 0;
    const xt::Fixed verticalWeight = s.addRules != 0 && s.verticalRules != 0 ? s.verticalRuleWidth : 0;
    const std::optional<EarlierDrawing> earlier = FindEarlierDrawing(box);
    if (!earlier)
        return false;
    if (earlier->othersGrouped && (verticalStripes || verticalWeight > 0 || !earlier->drawn.empty())) {
        notices.push_back({engine::Notice::GroupedWithOthers});
        return false;
    }
    Place place{box, selected->story, selected->start, selected->end, std::move(selected->text)};
    ConversionStep step;
    // Custom columns read the same cells as the measured ones: the chosen delimiter, now TABs. Only the
    // measured road asks for enough of them; custom columns were set for this text by hand, and a new
    // grid holds the TABs it was made with.
    convertDelimiters(place, static_cast<char16_t>(s.delimiter));
    if (source == ColumnSource::Measured) {
        if (!engine::hasEnoughTabs(place.text)) {
            notices.push_back({engine::Notice::NoTabsDetected});
            return true;
        }
    }
    const bool rowsStartedWithTab = engine::rowsStartWithTab(place.text);
    if (!engine::isRowEnd(place.text.back())) {
        insertCharacter(place, place.end, xt::kParagraphEndCharacter);
        reread(place);
    }
    const engine::TableShape shape = engine::countRowsAndColumns(place.text);
    if (shape.columns <= 1) {
        notices.push_back({engine::Notice::NoTabsDetected});
        return true;
    }
    const xt::Fixed leftIndent = s.adjustIndents != 0 ? std::max(s.leftIndent, s.halfGutter) : 0;
    const xt::Fixed rightIndent = s.adjustIndents != 0 ? s.rightIndent : 0;
    if (source == ColumnSource::Custom)
        fitBoxToColumns(box, *geometry, s, leftIndent + rightIndent, shape.columns);
    TableFrame frame = rowsFrame(place, *geometry, run);
    xt::Fixed right = run == TableRun::ChainBox ? geometry->bounds.right : frame.right;
    if (s.adjustTableWidth != 0)
        right = s.fitToBox != 0 ? geometry->bounds.right : geometry->bounds.left + s.fitToWidth;
    setParagraphValue(place, place.start, place.end, xt::kParaLeftIndent, leftIndent);
    setParagraphValue(place, place.start, place.end, xt::kParaRightIndent, rightIndent + (geometry->bounds.right - right));
    const xt::Fixed usable = right - geometry->bounds.left - geometry->insets - leftIndent - rightIndent;

    // The columns measure as the text reads before over-wide cells wrap into continuation rows: a
    // wrapped column is as wide as its wrap limit.
    const int16_t count = shape.columns;
    const engine::WrapLimits limits = source == ColumnSource::Custom
        ? engine::customWrapLimits(s, workingColumns().widths, count)
        : engine::automaticWrapLimits(s, usable / count);
    engine::ColumnMeasure natural = measureCells(place, s, limits);
    bool wrapped = false;
    if (s.wrapText != 0) {
        const WrapOutcome outcome = wrapCells(place, limits);
        wrapped = outcome.wrapped;
        if (outcome.tooLong)
            notices.push_back({engine::Notice::WrapLimit});
    }
    if (s.adjustText != 0 && fitTypeToRoom(place, s, usable, natural.tableWidth(count), count))
        natural = measureCells(place, s, limits);
    // Even columns hold their cells only when the widest fits one of them.
    if (even && s.adjustText != 0)
        fitTypeToRoom(place, s, usable, engine::evenTableWidth(natural, count), count);
    const engine::TableColumns columns = placeColumns(s, source, even, count, usable, natural);
    insertLeadingTabs(place, s, source, rowsStartedWithTab);
    const auto rows = rowRanges(place);
    if (s.adjustTabs != 0 && !rows.empty()) {
        foundation::setTabStops(place.story, place.start, place.end, engine::columnTabStops(columns, s.halfGutter, usable, false));
        if (s.topRowCenterTabs != 0 && run == TableRun::OneBox)
            foundation::setTabStops(place.story, rows.front().first, rows.front().second, engine::columnTabStops(columns, s.halfGutter, usable, true));
    }
    RuleGeometry rowRules;
    rowRules.leftIndent = leftIndent;
    rowRules.rightIndent = rightIndent + (s.fitToBox == 0 ? geometry->bounds.right - right : 0);
    rowRules.lineHeight = lineHeight(place);
    rowRules.ruleWeight = s.addRules != 0 && s.horizontalRules != 0 ? s.horizontalRuleWidth : 0;
    SetTextSelection(place.story, place.start, place.start + 1, 0);
    const xt::Fixed size = textValue(place, xt::kCharSize);
    rowRules.offset = static_cast<xt::Fixed>(static_cast<double>(std::max(rowRules.lineHeight - size, 0)) * kRuleOffsetFactor);
    drawRows(place, s, rowRules);
    const bool striped = s.backgroundStripes != 0;
    if (wrapped)
        splitContinuations(place, striped && s.stripeDirection == 0);
    StoryMode1375(1);
    SetTextSelection(place.story, place.start, place.end, 1);

    // The rows' lines again, now that wrapping, fitting or the space under the double rule moved them:
    // the vertical lines run down to the last.
    if (run == TableRun::OneBox)
        frame.bottom = rowsFrame(place, *geometry, run).bottom;
    frame.right = right;
    // The columns' edges count from where the tab stops do: the box's left edge inside its inset.
    DrawVerticalLines(box, frame, columns, s, verticalWeight, verticalStripes, *earlier);
    return true;
}

} // namespace cellora
