// Copying a table item: its grid first, then each cell as it was.
#include "host/model/pages/table_copy.h"

#include "host/model/text/text_piece.h"

namespace host::model {
namespace {

// A cell that is not yet a text box is made one first; if that fails, the cell's text is dropped.
// The text goes in at offset 0 of the box's story.
void putText(StoryStore& stories, int32_t box, const TextSnapshot& text)
{
    if (!stories.isTextBox(box) && !stories.addTextBox(box))
        return;
    if (Story* story = stories.storyOfBox(box))
        insertText(*story, 0, text);
}

} // namespace

std::optional<TableCopy> tableCopyOf(const Layout& layout, int32_t ref)
{
    const Item* item = layout.items().find(ref);
    // Only an item whose group role is Table and that has a grid is copied; anything else gives
    // nullopt.
    const Table* grid = item && item->groupRole() == GroupRole::Table ? layout.items().table(ref) : nullptr;
    if (!grid)
        return std::nullopt;
    TableCopy copy;
    copy.source = ref;
    copy.table.kind = item->kind();
    copy.table.shape = item->shape();
    copy.table.role = GroupRole::Table;
    copy.table.record = item->record();
    copy.table.locked = item->isLocked();
    copy.table.layer = item->layer();
    copy.table.name = item->name();
    copy.widths = grid->widths();
    copy.heights = grid->heights();
    // The grid lines include both outer edges, so n columns have n + 1 lines; the same holds for
    // rows.
    for (int32_t k = 0; k <= grid->columnCount(); ++k)
        copy.columnLines.push_back(grid->columnGridLine(k));
    for (int32_t k = 0; k <= grid->rowCount(); ++k)
        copy.rowLines.push_back(grid->rowGridLine(k));
    for (int32_t cell : grid->cells()) {
        // A cell reference of 0 marks a lost cell: it is kept as nullopt with source 0 so that
        // positions still line up with the cells the rebuilt grid makes.
        copy.cells.push_back(cell == 0 ? std::nullopt : snapshotOf(layout.items(), layout.stories(), cell));
        copy.cellSources.push_back(cell);
    }
    return copy;
}

// Builds the grid from the copied widths and heights, then pairs the cells it makes with the
// copied ones by position. `copy` is taken by value because the translation rewrites its
// snapshots.
int32_t rebuildTable(Layout& destination, Translation& translation, TableCopy copy, int32_t pageRef, xt::Fixed dv, xt::Fixed dh,
    std::map<int32_t, int32_t>& pairs)
{
    ItemStore& items = destination.items();
    Item& tableItem = items.addTable(pageRef, {0, 0}, copy.widths, copy.heights, 0);
    Table& grid = *items.table(tableItem.ref());
    for (size_t k = 0; k < copy.columnLines.size(); ++k)
        grid.setColumnGridLine(static_cast<int32_t>(k), copy.columnLines[k]);
    for (size_t k = 0; k < copy.rowLines.size(); ++k)
        grid.setRowGridLine(static_cast<int32_t>(k), copy.rowLines[k]);
    const std::vector<int32_t> made = grid.cells();
    // Bounded by both lists: cells past the end of either list are neither restored nor removed.
    for (size_t i = 0; i < made.size() && i < copy.cells.size(); ++i) {
        if (!copy.cells[i]) {
            // A cell lost in the source is removed from the new grid as well, and it gets no
            // pairing.
            items.remove(made[i]);
            continue;
        }
        ItemSnapshot& cell = *copy.cells[i];
        translation.apply(cell);
        Item& built = *items.find(made[i]);
        restoreAttributes(built, cell);
        // Each cell is moved by (dv, dh) after its attributes are restored.
        items.moveBy(built, dv, dh);
        if (cell.text)
            putText(destination.stories(), built.ref(), *cell.text);
        if (i < copy.cellSources.size())
            pairs[copy.cellSources[i]] = built.ref();
    }
    // The table's own record, lock, layer and name are restored after its cells, and the source
    // table is paired with the new one.
    translation.apply(copy.table);
    restoreAttributes(tableItem, copy.table);
    pairs[copy.source] = tableItem.ref();
    return tableItem.ref();
}

} // namespace host::model
