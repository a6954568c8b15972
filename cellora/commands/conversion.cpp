// The conversions, by road: the tabbed table (measured, even or custom columns), the table box, a linked
// chain box by box, and a new table.
#include "cellora/commands/conversion.h"

#include <string>
#include <vector>

#include "cellora/commands/command_state.h"
#include "cellora/commands/table_box.h"
#include "cellora/commands/text_table.h"
#include "cellora/engine/delimited_text.h"
#include "cellora/settings/table_settings.h"
#include "cellora/settings/working_columns.h"
#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/new_items.h"
#include "foundation/binding/calls/text.h"
#include "foundation/document/box_record_lease.h"
#include "xtapi/text_records.h"

namespace cellora {
namespace {

using namespace xt::calls;

// Tool number passed to SetCurrentTool once the new table box is current; tool 0 is chosen before
// the box is made.
constexpr int32_t kContentTool = 1;
// How far the new table is moved down and right from the current box's rectangle: all four edges
// shift by six whole Fixed units, so the new box keeps the current box's size.
constexpr xt::Fixed kNewTableOffset = 6 * xt::kFixedOne;

/// The new table's text: each row the fill text between TABs, ended by a paragraph end.
std::u16string newTableText(int16_t rows, int16_t columns, std::string_view fill)
{
    // Each byte of the fill text becomes one char16_t. For example, rows 2, columns 3 and fill "x"
    // give x TAB x TAB x, a paragraph end, then the same again. Rows of zero or less give empty
    // text; columns of zero give one bare paragraph end per row.
    const std::u16string cell(fill.begin(), fill.end());
    std::u16string text;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (c > 0)
                text += engine::kTab;
            text += cell;
        }
        text += static_cast<char16_t>(xt::kParagraphEndCharacter);
    }
    return text;
}

} // namespace

// Picks the road from the settings. A table-box type builds a host table. Any other type formats
// tabs, from the custom widths when the working columns are custom, otherwise measured; even
// spacing applies only to measured columns.
void FormatTextAsTable(int32_t box)
{
    const TableSettings& s = tableSettings();
    if (s.tableType == TableTypeTableBox) {
        BuildTableBox(box);
        return;
    }
    const bool custom = workingColumns().mode == ColumnsCustom;
    FormatTabbedTable(box, custom ? ColumnSource::Custom : ColumnSource::Measured, !custom && s.spaceColumnsEvenly != 0);
}

// Walks back from `last` through the previous linked boxes, stopping at `first` or when the chain
// runs out (box 0), then formats the boxes in that order, last box first.
void FormatLinkedChain(int32_t last, int32_t first)
{
    std::vector<int32_t> boxes;
    for (int32_t box = last; box != 0; box = GetPreviousLinkedBox(box)) {
        boxes.push_back(box);
        if (box == first)
            break;
    }
    for (const int32_t box : boxes)
        FormatTextAsTable(box);
}

// Returns the new table box, or 0 when the lease, the new record, the insertion or the text info
// fails.
int32_t CreateNewTable(int32_t box)
{
    TableSettings& s = tableSettings();
    xt::FixedRect bounds{};
    xt::BoxRecord made{};
    {
        // The current box's record is copied inside this block, so the lease ends before the tool
        // changes and the new box is made.
        foundation::BoxRecordLease current = foundation::BoxRecordLease::of(box);
        if (!current)
            return 0;
        made = *current.get();
        bounds = current->geometry.rect;
    }
    SetCurrentTool(0);
    void* fresh = nullptr;
    if (NewBoxRecord(0, static_cast<int32_t>(xt::BoxKind::Text), xt::shape::kRectangle, &fresh) != 0 || !fresh)
        return 0;
    auto* record = static_cast<xt::BoxRecord*>(fresh);
    // The new box wears the current box's frame and insets.
    record->weight = made.weight;
    record->style = made.style;
    record->frameColour = made.frameColour;
    record->frameShade = made.frameShade;
    record->content.text.insetTop = made.content.text.insetTop;
    record->content.text.insetsAcross[0] = made.content.text.insetsAcross[0];
    record->content.text.insetsAcross[1] = made.content.text.insetsAcross[1];
    record->content.text.insetBottom = made.content.text.insetBottom;
    xt::FixedRect moved{bounds.top + kNewTableOffset, bounds.left + kNewTableOffset, bounds.bottom + kNewTableOffset,
        bounds.right + kNewTableOffset};
    // When the table is not fitted to the box but its width is adjusted, the "Fit to:" width sets
    // the right edge.
    if (s.fitToBox == 0 && s.adjustTableWidth != 0)
        moved.right = moved.left + s.fitToWidth;
    record->geometry.rect = moved;
    int16_t id = -1;
    GetCurrentDocument(&id);
    int32_t table = 0;
    const int32_t inserted = InsertBox(GetDocumentRef(id), record, 0, 0, 1, &table);
    // The record is released whether or not the insertion succeeded, and before its result is
    // checked.
    ReleaseBoxRecord(record, 1);
    if (inserted != 0 || table == 0)
        return 0;
    SetCurrentBox(table);
    SetCurrentTool(kContentTool);
    int32_t story = 0;
    if (GetBoxTextInfo(table, &story, nullptr, nullptr, nullptr) != 0)
        return 0;
    const std::u16string text = newTableText(s.newTableRows, s.newTableColumns, fillText(s));
    // Empty text, from zero rows, inserts nothing, but the selection and formatting below still
    // run.
    if (!text.empty()) {
        const std::vector<uint16_t> characters(text.begin(), text.end());
        InsertTextChars(story, 0, static_cast<int32_t>(characters.size()), characters.data(), 0);
    }
    StoryMode1375(1);
    SetTextSelection(story, 0, static_cast<int32_t>(text.size()), 1);
    // The new text is selected in full, so the tabbed road formats all of it, measured and spaced
    // evenly.
    FormatTabbedTable(table, ColumnSource::Measured, true);
    return table;
}

} // namespace cellora
