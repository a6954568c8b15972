// The conversions, by road: the tabbed table (measured, even or custom columns), the table box, a linked
// chain box by box, and a new table.
#include "cellora/engine/conversion.h"

#include <algorithm>
#include <string>
#include <vector>

#include "cellora/engine/delimited_text.h"
#include "cellora/engine/new_table_text.h"
#include "cellora/engine/tabbed_text/text_table.h"
#include "cellora/engine/table_box/table_box.h"
#include "cellora/settings/table_settings.h"
#include "cellora/settings/working_columns.h"
#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/item_walk.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/new_items.h"
#include "foundation/binding/calls/text.h"
#include "foundation/binding/host_failures.h"
#include "foundation/document/box_record_lease.h"
#include "foundation/document/text_box.h"
#include "xtapi/text_records.h"
#include "xtapi/tools.h"

namespace cellora {
namespace {

using namespace xt::calls;

constexpr xt::Fixed kNewTableOffset = 6 * xt::kFixedOne;

void formatBox(int32_t box, TableRun run, engine::RoadReport& report)
{
    const TableSettings& s = tableSettings();
    if (s.tableType == TableTypeTableBox) {
        BuildTableBox(box, report, run);
        return;
    }
    const bool custom = workingColumns().mode == ColumnsCustom;
    FormatTabbedTable(box, custom ? ColumnSource::Custom : ColumnSource::Measured, !custom && s.spaceColumnsEvenly != 0, report.notices, run);
}

/// The boxes from `last` back to `first` through the chain (or to its start when `first` is not on it).
std::vector<int32_t> chainBoxes(int32_t last, int32_t first)
{
    std::vector<int32_t> boxes;
    for (int32_t box = last; box != 0; box = GetPreviousLinkedBox(box)) {
        boxes.push_back(box);
        if (box == first)
            break;
    }
    return boxes;
}

/// A table box per box of the chain, each of the part of the selection that box shows; each box then
/// gives way to its table, its part of the text going with it.
void tableBoxPerChainBox(const std::vector<int32_t>& boxes, int32_t story, int32_t start, int32_t end,
    engine::RoadReport& report)
{
    // The whole selection is looked at before the first box gives way to its table.
    if (TableBoxRefusesColumnsOf(story, start, end, report.notices))
        return;
    for (const int32_t box : boxes) {
        const std::optional<int32_t> first = foundation::firstOffsetOf(box);
        const std::optional<foundation::BoxText> text = foundation::boxText(box);
        if (!first || !text || tableBoxCancelled())
            return;
        // Later boxes are gone by now, so the box shows the story to the end of what is left of the selection.
        const int32_t from = std::max(*first, start);
        const int32_t to = std::min(end, text->length);
        if (to <= from)
            continue;
        SetCurrentBox(box);
        SetTextSelection(story, from, to, 1);
        if (!BuildTableBox(box, report, TableRun::ChainBox))
            continue;
        XhjOp3103(story, from, to);
        end = from;
        const int32_t previous = GetPreviousLinkedBox(box);
        if (previous != 0)
            SetCurrentBox(previous);
        ItemOp198(box, kDeleteItem);
    }
}

} // namespace

void FormatTextAsTable(int32_t box, engine::RoadReport& report)
{
    formatBox(box, TableRun::OneBox, report);
}

void FormatLinkedChain(int32_t last, int32_t first, engine::RoadReport& report)
{
    SetCurrentBox(last);
    const std::optional<foundation::BoxText> selection = foundation::boxText(last);
    if (!selection)
        return;
    const std::vector<int32_t> boxes = chainBoxes(last, first);
    // Both ends lie in the one story, so the walk back reaches the first box unless the host lost the
    // chain on the way: then nothing is formatted rather than part of the selection.
    if (boxes.back() != first) {
        foundation::noteHostFailure();
        return;
    }
    if (tableSettings().tableType == TableTypeTableBox) {
        tableBoxPerChainBox(boxes, selection->story, selection->selectionStart, selection->selectionEnd, report);
        return;
    }
    // Each box formats the whole selection, its rows' edges its own.
    for (const int32_t box : boxes) {
        SetCurrentBox(box);
        formatBox(box, TableRun::ChainBox, report);
    }
}

int32_t CreateNewTable(int32_t box, engine::RoadReport& report)
{
    TableSettings& s = tableSettings();
    // Sizes that make no table are told before anything is made: no box is left behind.
    if (!engine::makesATable(s.newTableRows, s.newTableColumns)) {
        report.notices.push_back({engine::Notice::NewTableRefused, s.newTableRows, s.newTableColumns});
        return 0;
    }
    xt::FixedRect bounds{};
    xt::BoxRecord made{};
    {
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
    if (s.fitToBox == 0 && s.adjustTableWidth != 0)
        moved.right = moved.left + s.fitToWidth;
    record->geometry.rect = moved;
    int16_t id = -1;
    GetCurrentDocument(&id);
    int32_t table = 0;
    const int32_t inserted = InsertBox(GetDocumentRef(id), record, 0, 0, 1, &table);
    ReleaseBoxRecord(record, 1);
    if (inserted != 0 || table == 0)
        return 0;
    SetCurrentBox(table);
    SetCurrentTool(xt::kContentTool);
    int32_t story = 0;
    if (GetBoxTextInfo(table, &story, nullptr, nullptr, nullptr) != 0)
        return 0;
    const std::u16string text = engine::newTableText(s.newTableRows, s.newTableColumns, fillText(s));
    if (!text.empty()) {
        const std::vector<uint16_t> characters(text.begin(), text.end());
        InsertTextChars(story, 0, static_cast<int32_t>(characters.size()), characters.data(), 0);
    }
    StoryMode1375(1);
    SetTextSelection(story, 0, static_cast<int32_t>(text.size()), 1);
    // A new table is always a tabbed table with even columns, whatever kind of table the settings ask for.
    FormatTabbedTable(table, ColumnSource::NewGrid, true, report.notices);
    return table;
}

} // namespace cellora
