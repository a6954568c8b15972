// The "XPTA" table component: which items are tables, their grid, track sizes, cells and grid lines.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "host/api/items/item_room.h"
#include "host/api/layout_access.h"
#include "host/api/operation_areas.h"
#include "host/model/items/table.h"
#include "host/model/text/text_boxes.h"
#include "host/model/text/text_piece.h"
#include "xtapi/colour_records.h"
#include "xtapi/components.h"
#include "xtapi/text_records.h"

namespace host::api {
namespace {

constexpr xt::Fixed kNoWeight = -2;  // the named lines have no single weight
// Character 9 is the tab: in cellRanges it ends one cell and starts the next cell in the same row.
constexpr char16_t kTab = 9;
/// A table made from text holds at most this many cells: each is a text box with a story of its own.
constexpr int64_t kMostCells = 1'000'000;
// SetTableRowHeight refuses any height above this, which is 3600 in whole Fixed units.
constexpr xt::Fixed kMostRowHeight = 3600 * xt::kFixedOne;
// MakeTableFromText adds this to the leading for each row's height: leading 12 gives rows 14 high.
constexpr xt::Fixed kRowPadding = 2 * xt::kFixedOne;
// Every grid line of a table made by MakeTableFromText starts with a weight of 1.
constexpr xt::Fixed kMadeLineWeight = xt::kFixedOne;

// Null both when no document is open and when `ref` is not a table, so callers cannot tell the two
// apart.
model::Table* findTable(int32_t ref)
{
    model::ItemStore* items = currentItems();
    return items ? items->table(ref) : nullptr;
}

// A cell of a table is not a table here: only the item itself is looked up. A null out-pointer or
// an item outside the current layout gives -1 and writes nothing.
int32_t XptaOp40(int32_t item, uint8_t* isTable)
{
    if (!isTable || !findItem(item))
        return -1;
    *isTable = findTable(item) ? 1 : 0;
    return 0;
}

/// Answered for the scalers, which only call it; the byte is left as the caller set it.
int32_t XptaOp44(int32_t item, uint8_t*)
{
    // Success depends only on the item being in the current layout.
    return findItem(item) ? 0 : -1;
}

/// The table of a table item or of one of its cells; `table` is left alone for any other item.
int32_t GetTableOfItem(int32_t item, int32_t* table)
{
    const model::Item* found = findItem(item);
    if (!found || !table)
        return -1;
    // The item is tried as a table first, then its parent, and only one level up. An item whose
    // parent is not a table is refused.
    if (findTable(item)) {
        *table = item;
        return 0;
    }
    if (!findTable(found->parent()))
        return -1;
    *table = found->parent();
    return 0;
}

int32_t GetTableGridSize(int32_t table, int16_t* columns, int16_t* rows)
{
    const model::Table* grid = findTable(table);
    if (!grid || !columns || !rows)
        return -1;
    *columns = grid->columnCount();
    *rows = grid->rowCount();
    return 0;
}

int32_t GetTableTrackSizes(int32_t table, xt::Fixed** widths, xt::Fixed** heights)
{
    model::Table* grid = findTable(table);
    if (!grid || !widths || !heights)
        return -1;
    // The first pointer of the pair that scratchTrackSizes returns goes to *widths, the second to
    // *heights.
    std::tie(*widths, *heights) = grid->scratchTrackSizes();
    return 0;
}

/// Stores the sizes; the cells stay where they are.
int32_t SetTableTrackSizes(int32_t table, const xt::Fixed* widths, const xt::Fixed* heights, int32_t)
{
    model::Table* grid = findTable(table);
    if (!grid)
        return -1;

    // The trailing argument is ignored, and null arrays are passed on as given.
    // SetTableTracksLaidOut checks the sizes before it calls this.
    grid->setTrackSizes(widths, heights);
    return 0;
}

int32_t GetTableCell(int32_t table, int32_t column, int32_t row, int32_t* cell)
{
    const model::Table* grid = findTable(table);
    if (!grid || !cell)
        return -1;
    *cell = grid->cell(column, row);
    return 0;
}

/// The lines a call names: `rowCount` row lines and `columnCount` column lines, numbered by 32-bit numbers
/// (the line weights) or 16-bit ones (the grid lines).
template <class Number>
struct NamedLines {
    const Number* rows;
    const Number* columns;
    int32_t rowCount;
    int32_t columnCount;

    bool valid(const model::Table& grid) const
    {
        if (rowCount < 0 || columnCount < 0 || (rowCount > 0 && !rows) || (columnCount > 0 && !columns))
            return false;
        const auto within = [](const Number* lines, int32_t count, int32_t last) {
            return count == 0 || std::all_of(lines, lines + count, [last](Number line) { return line >= 0 && line <= last; });
        };
        return within(rows, rowCount, grid.rowCount()) && within(columns, columnCount, grid.columnCount());
    }
};

/// The weight the named lines share, or -2 when they have none in common (or none are named).
int32_t GetTableLineWeight(int32_t table, int32_t attribute, const int32_t* rows, const int32_t* columns,
    int32_t rowCount, int32_t columnCount, xt::Fixed* weight)
{
    const model::Table* grid = findTable(table);
    const NamedLines<int32_t> lines{rows, columns, rowCount, columnCount};
    // Only the weight attribute is answered; any other attribute gives -1.
    if (!grid || !weight || attribute != xt::kGridLineWeight || !lines.valid(*grid))
        return -1;
    std::optional<xt::Fixed> shared;
    bool mixed = false;
    // `shared` keeps the last weight seen, and `mixed` stays set once any two differ. Weights 1,
    // 1, 2 give -2, while 1, 1 give 1.
    auto meet = [&](xt::Fixed value) {
        mixed = mixed || (shared && *shared != value);
        shared = value;
    };
    for (int32_t i = 0; i < rowCount; ++i)
        meet(grid->rowLine(rows[i]));
    for (int32_t i = 0; i < columnCount; ++i)
        meet(grid->columnLine(columns[i]));
    *weight = shared && !mixed ? *shared : kNoWeight;
    return 0;
}

int32_t SetTableLineWeight(int32_t table, int32_t attribute, xt::Fixed weight, const int32_t* rows,
    const int32_t* columns, int32_t rowCount, int32_t columnCount)
{
    model::Table* grid = findTable(table);
    const NamedLines<int32_t> lines{rows, columns, rowCount, columnCount};
    // Every named line is checked before any is changed, so a single bad index leaves the whole
    // grid as it was.
    if (!grid || attribute != xt::kGridLineWeight || weight < 0 || !lines.valid(*grid))
        return -1;
    for (int32_t i = 0; i < rowCount; ++i)
        grid->setRowLine(rows[i], weight);
    for (int32_t i = 0; i < columnCount; ++i)
        grid->setColumnLine(columns[i], weight);
    return 0;
}

/// The text of each cell, column by column, cut out of `selection`.
std::vector<model::TextRange> cellRanges(const model::Story& story, model::TextRange selection, int32_t rows, int32_t columns)
{
    // Cells are stored column by column, at index column * rows + row. With 2 rows and 3 columns,
    // the cell at column 1, row 1 is index 3.
    std::vector<model::TextRange> cells(static_cast<size_t>(rows) * static_cast<size_t>(columns));
    int32_t row = 0;
    int32_t column = 0;
    int32_t start = selection.start;
    // A cell is stored only inside the grid, so tabs past the last column and paragraphs past the
    // last row are dropped. `start` then skips the separator character.
    const auto close = [&](int32_t end) {
        if (row < rows && column < columns)
            cells[static_cast<size_t>(column) * static_cast<size_t>(rows) + static_cast<size_t>(row)] = {start, end};
        start = end + 1;
    };
    for (int32_t i = selection.start; i < selection.end && row < rows; ++i) {
        const char16_t c = story.charAt(i);
        if (c == kTab) {
            close(i);
            ++column;
        } else if (xt::isParagraphEnd(c)) {
            close(i);
            ++row;
            column = 0;
        }
    }
    // This closes the last cell when the selection does not end on a paragraph end. For "a\tb" at
    // 0–3 in 1 row and 2 columns, the tab closes {0,1} and this closes {2,3}.
    if (row < rows && start < selection.end)
        close(selection.end);
    return cells;
}

int32_t MakeTableFromText(int32_t box, int32_t rows, int32_t columns, int32_t, int32_t, int32_t, int32_t* table)
{
    model::Layout* layout = currentLayout();
    if (!table || !layout || !model::isTextItem(*layout, box))
        return -1;
    // Each count must fit the grid's 16-bit counts. The product is taken in 64 bits: 1000 × 1000
    // passes, while 1001 × 1000 goes over kMostCells.
    if (rows < 1 || columns < 1 || rows > INT16_MAX || columns > INT16_MAX || int64_t{rows} * columns > kMostCells)
        return -1;
    model::Story* story = model::storyOfTextBox(*layout, box);
    const model::Item* item = layout->items().find(box);
    if (!story || !item || story->selection().empty())
        return -1;
    // The cells and the table itself.
    if (!roomForItems(layout->items(), static_cast<size_t>(rows) * static_cast<size_t>(columns) + 1))
        return -1;
    const model::TextRange selection = story->selection();
    const std::vector<model::TextRange> cells = cellRanges(*story, selection, rows, columns);
    const xt::FixedRect bounds = item->rect();
    const model::CharacterAttributes& first = story->characterAttributesAt(selection.start);
    // A leading of 0 falls back to 6/5 of the font size, worked out in 64 bits, so size 10 gives
    // 12.
    const xt::Fixed leading = first.leading != 0 ? first.leading : static_cast<xt::Fixed>(int64_t{first.size} * 6 / 5);
    // The box's width is shared out evenly among the columns, with no column narrower than 1. A
    // box 300 wide with 4 columns gives columns of 75.
    const std::vector<xt::Fixed> widths(static_cast<size_t>(columns), std::max<xt::Fixed>((bounds.right - bounds.left) / columns, xt::kFixedOne));
    const std::vector<xt::Fixed> heights(static_cast<size_t>(rows), leading + kRowPadding);
    // The table goes on the box's page at the box's top-left corner; the text box itself is not
    // removed.
    model::Item& made = layout->items().addTable(item->pageRef(), {bounds.top, bounds.left}, widths, heights, kMadeLineWeight);
    // cellItems[i] is paired with cells[i], so the order of cells() is taken to match the
    // column-by-column order of cellRanges.
    const std::vector<int32_t> cellItems = layout->items().table(made.ref())->cells();
    for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].empty())
            continue;
        const model::TextSnapshot piece = model::copyText(*story, cells[i]);
        // Each cell's text is inserted at position 0 of that cell's story. A cell with no story is
        // skipped without failing the call.
        if (model::Story* cellStory = model::storyOfTextBox(*layout, cellItems[i]))
            model::insertText(*cellStory, 0, piece);
    }
    *table = made.ref();
    return 0;
}

/// The line with `attribute` set to `value`; empty when the value is not one the attribute takes.
std::optional<model::GridLine> withAttribute(model::GridLine line, int32_t attribute, xt::Fixed value, const model::Layout& layout)
{
    // Only the one field that matches the attribute changes. Shade runs from 0 to 1 in Fixed, and
    // style from 0 to kDoubleGridLine. A colour must be kNoColour or a colour the layout holds.
    switch (attribute) {
    case xt::kGridLineWeight:
        if (value < 0)
            return std::nullopt;
        line.weight = value;
        return line;
    case xt::kGridLineShade:
        if (value < 0 || value > xt::kFixedOne)
            return std::nullopt;
        line.shade = value;
        return line;
    case xt::kGridLineStyle:
        if (value < 0 || value > model::kDoubleGridLine)
            return std::nullopt;
        line.style = static_cast<uint8_t>(value);
        return line;
    case xt::kGridLineColour:
        if (value != xt::kNoColour && !layout.colours().find(static_cast<int16_t>(value)))
            return std::nullopt;
        line.colour = static_cast<int16_t>(value);
        return line;
    default:
        return std::nullopt;
    }
}

int32_t SetTableGridLines(int32_t table, int32_t attribute, xt::Fixed value, const int16_t* rows, const int16_t* columns,
    int32_t rowCount, int32_t columnCount)
{
    model::Layout* layout = currentLayout();
    model::Table* grid = findTable(table);
    const NamedLines<int16_t> lines{rows, columns, rowCount, columnCount};
    // Whether a value fits depends only on the attribute, the value and the layout, never on the
    // line. Checking it once on a default line therefore means every later *withAttribute holds a
    // value, and nothing changes unless all of it fits.
    if (!layout || !grid || !lines.valid(*grid) || !withAttribute({}, attribute, value, *layout))
        return -1;
    for (int32_t i = 0; i < rowCount; ++i)
        grid->setRowGridLine(rows[i], *withAttribute(grid->rowGridLine(rows[i]), attribute, value, *layout));
    for (int32_t i = 0; i < columnCount; ++i)
        grid->setColumnGridLine(columns[i], *withAttribute(grid->columnGridLine(columns[i]), attribute, value, *layout));
    return 0;
}

int32_t SetTableRowHeight(int32_t table, int32_t, int32_t row, xt::Fixed height, int32_t)
{
    model::Table* grid = findTable(table);
    // The row must already exist, and the height must be above 0 and at most kMostRowHeight. The
    // second and last arguments are ignored.
    if (!grid || row < 0 || row >= grid->rowCount() || height <= 0 || height > kMostRowHeight)
        return -1;
    grid->setRowHeight(row, height);
    // currentItems() cannot be null here, because findTable only finds the table through it.
    currentItems()->layOutTable(table);
    return 0;
}

/// Sizes of 0 or less would turn cells inside out: refused whole.
int32_t SetTableTracksLaidOut(int32_t table, const xt::Fixed* widths, const xt::Fixed* heights, int32_t)
{
    const model::Table* grid = findTable(table);
    if (!grid)
        return -1;
    // A null array counts as passing, and SetTableTrackSizes receives it as is. Each count is
    // taken from the grid, not from the caller.
    const auto positive = [](const xt::Fixed* sizes, int16_t count) {
        return !sizes || std::all_of(sizes, sizes + count, [](xt::Fixed size) { return size > 0; });
    };
    if (!positive(widths, grid->columnCount()) || !positive(heights, grid->rowCount()))
        return -1;
    // This looks the table up again; it fails only if the table is no longer found.
    if (SetTableTrackSizes(table, widths, heights, 0) != 0)
        return -1;
    currentItems()->layOutTable(table);
    return 0;
}

} // namespace

// Binds each of the thirteen operations above to its component slot.
void registerTableComponent(OperationRegistry& registry)
{
    registry.addComponent<xt::component::GetTableOfItem, &GetTableOfItem>();
    registry.addComponent<xt::component::GetTableGridSize, &GetTableGridSize>();
    registry.addComponent<xt::component::GetTableTrackSizes, &GetTableTrackSizes>();
    registry.addComponent<xt::component::SetTableTrackSizes, &SetTableTrackSizes>();
    registry.addComponent<xt::component::GetTableCell, &GetTableCell>();
    registry.addComponent<xt::component::GetTableLineWeight, &GetTableLineWeight>();
    registry.addComponent<xt::component::SetTableLineWeight, &SetTableLineWeight>();
    registry.addComponent<xt::component::XptaOp40, &XptaOp40>();
    registry.addComponent<xt::component::XptaOp44, &XptaOp44>();
    registry.addComponent<xt::component::MakeTableFromText, &MakeTableFromText>();
    registry.addComponent<xt::component::SetTableGridLines, &SetTableGridLines>();
    registry.addComponent<xt::component::SetTableRowHeight, &SetTableRowHeight>();
    registry.addComponent<xt::component::SetTableTracksLaidOut, &SetTableTracksLaidOut>();
}

} // namespace host::api
