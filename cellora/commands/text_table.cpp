// The tabbed table: delimiters made TABs, rows given a paragraph end, columns measured and placed, tab
// stops, indents, rules below and stripe bands above each row. One undo step, closed on every way out.
#include "cellora/commands/text_table.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "cellora/commands/selection_text.h"
#include "cellora/engine/delimited_text.h"
#include "cellora/engine/table_layout.h"
#include "cellora/resources/strings.h"
#include "cellora/settings/table_settings.h"
#include "cellora/settings/working_columns.h"
#include "foundation/binding/calls/cursor.h"
#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/pages.h"
#include "foundation/binding/calls/text.h"
#include "foundation/binding/host_failures.h"
#include "foundation/document/box_record_lease.h"
#include "foundation/text/text_helpers.h"
#include "xtapi/text_records.h"

namespace cellora {
namespace {

using namespace xt::calls;
using engine::kTab;

constexpr int32_t kContentTool = 1;
constexpr int32_t kWatchCursor = -1;
constexpr int32_t kArrowCursor = 0;
constexpr int32_t kRefreshDocument = 3;
// Floors for fitTableText: a size is never shrunk below 2 points, and a horizontal scale never
// below a quarter of kFixedOne.
constexpr xt::Fixed kSmallestSize = 2 * xt::kFixedOne;
constexpr xt::Fixed kSmallestScale = xt::kFixedOne / 4;
constexpr int16_t kDoubleRuleStyle = 7;

// Multiplies a Fixed by a double and truncates toward zero on the way back. For example, 10 *
// kFixedOne with a factor of 0.5 gives 5 * kFixedOne.
xt::Fixed scaled(xt::Fixed value, double factor)
{
    return static_cast<xt::Fixed>(static_cast<double>(value) * factor);
}

/// The conversion's watch cursor and the window's refresh, however the road ends. (The command holds the
/// undo step: the host's UndoOp2958 bracket makes a change that cannot be undone.)
class ConversionStep {
public:
    // The watch cursor and the content tool are set before any text is touched. The destructor
    // puts the arrow back only after the refresh.
    ConversionStep()
    {
        SetCursorKind(kWatchCursor);
        SetCurrentTool(kContentTool);
    }
    ~ConversionStep()
    {
        // The id starts at -1, so the refresh runs only when a non-negative document id comes
        // back.
        int16_t id = -1;
        GetCurrentDocument(&id);
        if (id >= 0) {
            const xt::DocumentRef document = GetDocumentRef(id);
            DocumentOp455(document, kRefreshDocument);
            DocumentOp870(document, 0);
        }
        SetCursorKind(kArrowCursor);
    }
    // Copies are deleted so the refresh and the arrow cursor happen exactly once, when the one
    // step object leaves scope.
    ConversionStep(const ConversionStep&) = delete;
    ConversionStep& operator=(const ConversionStep&) = delete;
};

// The selection being converted. text[i] is story position start + i, so every insertion must also
// move end (insertCharacter does this) and be followed by a reread.
struct Place {
    int32_t box = 0;
    int32_t story = 0;
    int32_t start = 0;
    int32_t end = 0;
    std::u16string text;
};

// Replaces text with the story's current [start, end) after an edit. On failure the old copy stays
// and false comes back; the callers here go on either way.
bool reread(Place& place)
{
    std::optional<std::u16string> text = readStoryText(place.story, place.start, place.end);
    if (!text)
        return false;
    place.text = std::move(*text);
    return true;
}

/// The chosen delimiter made a TAB in the document, each keeping its attributes.
void convertDelimitersInStory(Place& place, char16_t delimiter)
{
    // A TAB delimiter needs no replacing: the text already holds TABs.
    if (delimiter == kTab)
        return;
    const uint16_t tab = kTab;
    // Each replacement swaps one character for one, so the stale copy's offsets and end stay valid
    // throughout the loop. The reread afterwards picks up the TABs.
    for (size_t i = 0; i < place.text.size(); ++i) {
        if (place.text[i] == delimiter)
            ReplaceTextChars(place.story, place.start + static_cast<int32_t>(i), 1, &tab);
    }
    reread(place);
}

// end grows only when the host answers 0; place.text is left stale, so callers reread.
void insertCharacter(Place& place, int32_t at, char16_t c)
{
    const uint16_t character = c;
    if (InsertTextChars(place.story, at, 1, &character, 0) == 0)
        ++place.end;
}

/// Leading TABs where the first column sits on a tab stop of its own, and before the centred top row.
void insertLeadingTabs(Place& place, const TableSettings& s, ColumnSource source)
{
    // A leading TAB is needed only when the option is on, the first column's tab type calls for
    // one, and the rows do not already start with a TAB. With a centred top row, the first row's
    // end is passed in place of 0.
    const WorkingColumns& columns = workingColumns();
    const ColumnMode mode = source == ColumnSource::Custom ? ColumnsCustom : ColumnsAuto;
    const bool needed = s.insertTabsWhereNeeded != 0 && engine::firstColumnNeedsLeadingTab(s, mode, columns.tabTypes[0])
        && !engine::rowsStartWithTab(place.text);
    std::vector<int32_t> positions;
    if (needed)
        positions = engine::leadingTabPositions(place.text, s.topRowCenterTabs != 0 ? engine::firstRowEnd(place.text) : 0);
    // The centred top row gets its own TAB at offset 0 unless it already starts with one.
    if (s.topRowCenterTabs != 0 && !place.text.empty() && place.text.front() != kTab)
        positions.insert(positions.begin(), 0);
    // unique drops only adjacent repeats. For example, {0, 0, 12} becomes {0, 12}, so offset 0 is
    // not given two TABs.
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    // From the end, so that the positions still to come stay where they were.
    for (auto at = positions.rbegin(); at != positions.rend(); ++at)
        insertCharacter(place, place.start + *at, kTab);
    reread(place);
}

// Turns a text offset into a story position for the host's measurement.
xt::Fixed measureAt(const Place& place, int32_t offset, char16_t c)
{
    return measureStoryCharacter(place.box, place.story, place.start + offset, c);
}

/// A character value of the selection; the host answers a refusal with -1, which no size, scale or
/// leading can be, so it is noted as the failure it is and read as 0.
xt::Fixed textValue(const Place& place, xt::CharacterCode code)
{
    // Any negative answer, not only -1, counts as a refusal here.
    const xt::Fixed value = GetTextValue691(place.story, code, nullptr, 0);
    if (value >= 0)
        return value;
    foundation::noteHostFailure();
    return 0;
}

/// The height of a row: its leading (auto: size x the auto factor + size) and its space before and after.
xt::Fixed lineHeight(const Place& place)
{
    // The caret is put at the row's first character, so size and leading are read from there.
    SetTextSelection(place.story, place.start, place.start, 0);
    const xt::Fixed size = textValue(place, xt::kCharSize);
    xt::Fixed leading = textValue(place, xt::kCharLeading);
    // Leading of 0 or less is auto leading. For example, a 10pt size with a factor of 0.25 gives
    // 10 + 2.5 = 12.5pt.
    if (leading <= 0) {
        int16_t id = -1;
        GetCurrentDocument(&id);
        // factor holds a value before the call, so the computation never reads it uninitialised.
        xt::Fixed factor = 0x3333;
        GetAutoLeadingFactor(GetDocumentRef(id), &factor);
        // Dividing by 65536.0 turns the Fixed factor into the double that scaled takes.
        leading = size + scaled(size, factor / 65536.0);
    }
    xt::ParagraphRecord paragraph{};
    xt::Fixed value = 0;
    // The paragraph record is read at the first character, and its space before and after join the
    // row's height.
    GetTextRunAttribute(place.story, place.start, place.start, xt::kParaAttributes, &paragraph, &value);
    return leading + paragraph.spaceBefore + paragraph.spaceAfter;
}

/// Shrinks the text's size (or its width) so that the table fits; never below a readable size. Each
/// stretch of one value is written once, so a long story is not cut into a run per character.
void fitTableText(const Place& place, const TableSettings& s, double ratio)
{
    // Size is shrunk for every fitting mode except FitHorizontalScale, which shrinks the
    // horizontal scale instead.
    const bool bySize = s.textFitting != FitHorizontalScale;
    const xt::CharacterCode code = bySize ? xt::kCharSize : xt::kCharHorizontalScale;
    const auto valueAt = [&](int32_t at) {
        SetTextSelection(place.story, at, at + 1, 0);
        return textValue(place, code);
    };
    const auto count = static_cast<int32_t>(place.text.size());
    // Walks runs of equal value, one selected character at a time. For example, 20 characters at
    // 12pt followed by 10 at 9pt give two writes, not 30.
    for (int32_t from = 0; from < count;) {
        const xt::Fixed old = valueAt(place.start + from);
        int32_t to = from + 1;
        while (to < count && valueAt(place.start + to) == old)
            ++to;
        // A value of 0 (a refused read) is skipped, so a refusal never writes the floor over the
        // text.
        if (old > 0) {
            SetTextSelection(place.story, place.start + from, place.start + to, 0);
            // Each run is scaled by ratio and held at the floor. For example, 9pt with a ratio of
            // 0.2 would be 1.8pt, so it is written as 2pt.
            SetStoryValue3094(place.story, xt::negativeCharacterCode(code),
                std::max(scaled(old, ratio), bySize ? kSmallestSize : kSmallestScale));
        }
        from = to;
    }
}

void setParagraphValue(const Place& place, int32_t start, int32_t end, int32_t code, xt::Fixed value)
{
    SetTextRunAttribute(place.story, start, end, code, value, 0);
}

void setTabStops(const Place& place, int32_t start, int32_t end, const std::vector<engine::TabStop>& stops)
{
    // One TabEntry per stop. If the allocation fails, no tab stops are set at all.
    xt::Handle handle = AllocateHandle1869(static_cast<int32_t>(stops.size() * sizeof(xt::TabEntry)));
    if (!handle)
        return;
    for (size_t i = 0; i < stops.size(); ++i) {
        xt::TabEntry entry{};
        entry.alignment = stops[i].alignment;
        entry.alignCharacter = stops[i].alignOn;
        entry.position = stops[i].position;
        // Entries are copied byte by byte into the handle at i * sizeof entry, packed back to
        // back.
        std::memcpy(*handle + i * sizeof entry, &entry, sizeof entry);
    }
    // The handle travels as an integer value and is disposed once the attribute call returns.
    SetTextRunAttribute(place.story, start, end, xt::kParaTabs, reinterpret_cast<intptr_t>(handle), 0);
    DisposeHandle(handle);
}

/// The rows as [start, end) story ranges, each with its paragraph end.
std::vector<std::pair<int32_t, int32_t>> rowRanges(const Place& place)
{
    // Each range ends just past its row-end character. For example, "a\tb\rc\td\r" starting at 100
    // gives [100, 104) and [104, 108). Text after the last row end forms no row.
    std::vector<std::pair<int32_t, int32_t>> rows;
    int32_t from = place.start;
    for (size_t i = 0; i < place.text.size(); ++i) {
        if (!engine::isRowEnd(place.text[i]))
            continue;
        const int32_t end = place.start + static_cast<int32_t>(i) + 1;
        rows.emplace_back(from, end);
        from = end;
    }
    return rows;
}

// The reach of rules and stripes: the table's indents, the rule-below offset, and the row height
// that sets the stripe band's weight.
struct RuleGeometry {
    xt::Fixed leftIndent = 0;
    xt::Fixed rightIndent = 0;
    xt::Fixed offset = 0;
    xt::Fixed lineHeight = 0;
};

void ruleBelow(const Place& place, std::pair<int32_t, int32_t> row, const TableSettings& s, const RuleGeometry& g,
    bool on)
{
    // Turning the rule off writes only the on flag. Its other values stay as they were.
    const auto [start, end] = row;
    setParagraphValue(place, start, end, xt::kParaRuleBelowOn, on ? 1 : 0);
    if (!on)
        return;
    setParagraphValue(place, start, end, xt::kParaRuleBelowOffsetIsPercent, 0);
    setParagraphValue(place, start, end, xt::kParaRuleBelowWeight, s.horizontalRuleWidth);
    setParagraphValue(place, start, end, xt::kParaRuleBelowColour, s.ruleColour);
    setParagraphValue(place, start, end, xt::kParaRuleBelowShade, s.ruleShade);
    setParagraphValue(place, start, end, xt::kParaRuleBelowOffset, g.offset);
    // The indents are written as the negatives of the paragraph indents.
    setParagraphValue(place, start, end, xt::kParaRuleBelowLeftIndent, -g.leftIndent);
    setParagraphValue(place, start, end, xt::kParaRuleBelowRightIndent, -g.rightIndent);
}

void stripeBand(const Place& place, std::pair<int32_t, int32_t> row, const TableSettings& s, const RuleGeometry& g,
    int stripe)
{
    const auto [start, end] = row;
    setParagraphValue(place, start, end, xt::kParaRuleAboveOn, 1);
    setParagraphValue(place, start, end, xt::kParaRuleAboveOffsetIsPercent, 0);
    setParagraphValue(place, start, end, xt::kParaRuleAboveColour, stripe == 1 ? s.stripe1Colour : s.stripe2Colour);
    setParagraphValue(place, start, end, xt::kParaRuleAboveShade, stripe == 1 ? s.stripe1Shade : s.stripe2Shade);
    // The band fills the row less the rule's width, and never goes below 0. For example, a 14pt
    // row with a 1pt rule gives a 13pt band.
    setParagraphValue(place, start, end, xt::kParaRuleAboveWeight, std::max(g.lineHeight - s.horizontalRuleWidth, 0));
    // The band's offset is the negative of the rule-below offset.
    setParagraphValue(place, start, end, xt::kParaRuleAboveOffset, -g.offset);
    setParagraphValue(place, start, end, xt::kParaRuleAboveLeftIndent, -g.leftIndent);
    setParagraphValue(place, start, end, xt::kParaRuleAboveRightIndent, -g.rightIndent);
}

void drawRows(const Place& place, const TableSettings& s, const RuleGeometry& g)
{
    const auto rows = rowRanges(place);
    if (rows.empty())
        return;
    // Bands are drawn here only for stripe direction 0; other directions draw no band in this
    // function.
    const bool horizontalStripes = s.backgroundStripes != 0 && s.stripeDirection == 0;
    const bool rules = s.addRules != 0 && s.horizontalRules != 0;
    // Every row wears the same rule, set once over the table, and the last row none: a call per row
    // would make the paragraph runs split and join once per row.
    ruleBelow(place, {place.start, place.end}, s, g, rules);
    // Set after the whole-table call, so it overrides the last row only.
    ruleBelow(place, rows.back(), s, g, false);
    if (horizontalStripes) {
        // stripeOf picks stripe 1 or 2 for each row index from the two stripe counts.
        for (size_t r = 0; r < rows.size(); ++r)
            stripeBand(place, rows[r], s, g, engine::stripeOf(static_cast<int32_t>(r), s.stripe1Count, s.stripe2Count));
    }
    // The double rule goes under the second-to-last row, so it needs at least two rows.
    if (s.doubleRuleFromBottom == 0 || rows.size() < 2)
        return;
    const auto [start, end] = rows[rows.size() - 2];
    setParagraphValue(place, start, end, xt::kParaRuleBelowOn, 1);
    // For example, a 0.5pt rule width gives a 3pt double rule.
    setParagraphValue(place, start, end, xt::kParaRuleBelowWeight, 6 * s.horizontalRuleWidth);
    setParagraphValue(place, start, end, xt::kParaRuleBelowStyle, kDoubleRuleStyle);
    // With rules off, the whole-table call set no colour or shade, so this row gets them here.
    if (!rules) {
        setParagraphValue(place, start, end, xt::kParaRuleBelowColour, s.ruleColour);
        setParagraphValue(place, start, end, xt::kParaRuleBelowShade, s.ruleShade);
    }
    xt::ParagraphRecord paragraph{};
    xt::Fixed value = 0;
    GetTextRunAttribute(place.story, start, start, xt::kParaAttributes, &paragraph, &value);
    // Space after is read from the row's first character and grows by 2pt.
    setParagraphValue(place, start, end, xt::kParaSpaceAfter, paragraph.spaceAfter + 2 * xt::kFixedOne);
}

engine::TableColumns placeColumns(const Place& place, const TableSettings& s, ColumnSource source, bool even,
    int16_t count, xt::Fixed usable)
{
    // Custom widths take the user's tab types. Every other case gives each column the default tab
    // type, with widths either split evenly over usable or measured from the text.
    const WorkingColumns& working = workingColumns();
    if (source == ColumnSource::Custom)
        return engine::columnsFromWidths(s, count, working.widths, working.tabTypes);
    std::array<int16_t, kMaxColumns> types{};
    types.fill(s.defaultTabType);
    if (even)
        return engine::columnsFromWidths(s, count, engine::evenWidths(count, usable), types);
    const engine::ColumnMeasure measure = engine::measureColumns(place.text,
        [&](int32_t offset, char16_t c) { return measureAt(place, offset, c); }, s.gutter);
    return engine::columnsFromWidths(s, count, engine::computeColumnWidths(s, measure, count, usable).widths, types);
}

} // namespace

bool FormatTabbedTable(int32_t box, ColumnSource source, bool even)
{
    const TableSettings& s = tableSettings();
    xt::FixedRect bounds{};
    xt::Fixed insets = 0;
    {
        // The lease is scoped so the record is released before any text is changed.
        foundation::BoxRecordLease record = foundation::BoxRecordLease::of(box);
        // Only a rectangular text box holds a table.
        if (!record || record->shape != xt::shape::kRectangle)
            return false;
        bounds = record->geometry.rect;
        // The insets of both sides are summed and taken off the usable width.
        insets = record->content.text.insetsAcross[0] + record->content.text.insetsAcross[1];
    }
    std::optional<SelectedText> selected = readSelection(box);
    if (!selected)
        return false;
    // An empty selection warns and reports no change: nothing has been touched yet.
    if (selected->text.empty()) {
        foundation::WarningBox(kNoTextSelected);
        return false;
    }
    Place place{box, selected->story, selected->start, selected->end, std::move(selected->text)};
    // The step starts only after the early checks, so a refused selection never shows the watch
    // cursor.
    ConversionStep step;
    if (source == ColumnSource::Measured)
        convertDelimitersInStory(place, static_cast<char16_t>(s.delimiter));
    // Returns true because the delimiters may already have become TABs in the story.
    if (source == ColumnSource::Measured && !engine::hasEnoughTabs(place.text)) {
        foundation::WarningBox(kNoTabsDetected);
        return true;
    }
    // The text is non-empty here, so back() is valid. Every row must end in a row-end character
    // for rowRanges and the row count.
    if (!engine::isRowEnd(place.text.back())) {
        insertCharacter(place, place.end, xt::kParagraphEndCharacter);
        reread(place);
    }
    const engine::TableShape shape = engine::countRowsAndColumns(place.text);
    // Returns true: delimiters or a paragraph end may already have been written.
    if (shape.columns <= 1) {
        foundation::WarningBox(kNoTabsDetected);
        return true;
    }
    // For example, a box from 36pt to 300pt with a fit-to-width of 200pt ends the table at 236pt,
    // and the right indent grows by 64pt.
    xt::Fixed right = bounds.right;
    if (s.adjustTableWidth != 0)
        right = s.fitToBox != 0 ? bounds.right : bounds.left + s.fitToWidth;
    // When indents are adjusted, the left indent is never less than half a gutter.
    const xt::Fixed leftIndent = s.adjustIndents != 0 ? std::max(s.leftIndent, s.halfGutter) : 0;
    const xt::Fixed rightIndent = s.adjustIndents != 0 ? s.rightIndent : 0;
    setParagraphValue(place, place.start, place.end, xt::kParaLeftIndent, leftIndent);
    setParagraphValue(place, place.start, place.end, xt::kParaRightIndent, rightIndent + (bounds.right - right));
    // For example, a 264pt box, 12pt of insets and indents of 10pt and 6pt leave 236pt.
    const xt::Fixed usable = right - bounds.left - insets - leftIndent - rightIndent;

    engine::TableColumns columns = placeColumns(place, s, source, even, shape.columns, usable);
    const xt::Fixed tableWidth = columns.positions[static_cast<size_t>(columns.count - 1)];
    // Text is shrunk only for measured, uneven columns wider than usable. The text is measured
    // again, and the columns are placed again at the new size. When fitRatio gives no ratio,
    // nothing changes.
    if (s.adjustText != 0 && !even && tableWidth > usable) {
        const engine::ColumnMeasure measure = engine::measureColumns(place.text,
            [&](int32_t offset, char16_t c) { return measureAt(place, offset, c); }, s.gutter);
        if (const std::optional<double> ratio = engine::fitRatio(usable, s.gutter, columns.count, measure.tableWidth(columns.count))) {
            fitTableText(place, s, *ratio);
            columns = placeColumns(place, s, source, even, shape.columns, usable);
        }
    }
    // Leading TABs are added after the widths are measured. The row ranges are taken afterwards,
    // so they include the inserted TABs.
    insertLeadingTabs(place, s, source);
    const auto rows = rowRanges(place);
    if (s.adjustTabs != 0 && !rows.empty()) {
        // Every row gets the column stops first; the centred top row's stops then replace them on
        // that row alone.
        setTabStops(place, place.start, place.end, engine::columnTabStops(columns, s.halfGutter, usable, false));
        if (s.topRowCenterTabs != 0)
            setTabStops(place, rows.front().first, rows.front().second, engine::columnTabStops(columns, s.halfGutter, usable, true));
    }
    RuleGeometry geometry;
    geometry.leftIndent = leftIndent;
    // The rules reach in by the same gap the paragraph's right indent took from the box edge when
    // the table is narrowed.
    geometry.rightIndent = rightIndent + (s.fitToBox == 0 ? bounds.right - right : 0);
    geometry.lineHeight = lineHeight(place);
    SetTextSelection(place.story, place.start, place.start + 1, 0);
    const xt::Fixed size = textValue(place, xt::kCharSize);
    // For example, a 14pt row with 10pt text gives an offset of (14 - 10) * 1.44 = 5.76pt.
    geometry.offset = scaled(std::max(geometry.lineHeight - size, 0), 1.44);
    drawRows(place, s, geometry);
    StoryMode1375(1);
    // The whole table, with its inserted characters, is left selected.
    SetTextSelection(place.story, place.start, place.end, 1);
    return true;
}

} // namespace cellora
