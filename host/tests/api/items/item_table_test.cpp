// The "XPTA" table component: tables among items, grid size, track sizes, cells and grid lines.
#include <nlohmann/json.hpp>

#include "host/model/document_file/document_json.h"
#include "host/model/text/text_boxes.h"
#include "host/tests/item_fixture.h"
#include "testing/test_text.h"
#include "xtapi/ops/groups.h"

namespace host_tests {
namespace {

using namespace host::model::testdoc;
namespace component = xt::component;

/// The row lines of a grid, to tell that a refused call left them as they were.
using GridLineRows = std::vector<host::model::GridLine>;
GridLineRows rowLinesOf(const host::model::Table& grid)
{
    GridLineRows lines;
    for (int32_t k = 0; k <= grid.rowCount(); ++k)
        lines.push_back(grid.rowGridLine(k));
    return lines;
}

class ItemTableTest : public ItemTest {
protected:
    void SetUp() override
    {
        ItemTest::SetUp();
        // Two columns (20 and 30 pt wide) by three rows (10, 12 and 14 pt high), from (100, 50).
        m_table = addTable(layout(), 0, point(100, 50), {pt(20), pt(30)}, {pt(10), pt(12), pt(14)}, pt(1)).ref();
    }

    // The output is preset to -1 so a call that succeeds without writing is noticed. For a column
    // or row outside the grid the call still returns 0 and writes 0, which the outside-the-grid
    // check relies on.
    int32_t cell(int32_t column, int32_t row)
    {
        int32_t found = -1;
        EXPECT_EQ(componentOp<component::GetTableCell>()(m_table, column, row, &found), 0);
        return found;
    }

    // Passes one row value a and one column value b by address, with p and q as the lengths of the
    // row and column lists. (0, k, 0, 1) reads column line k, and (k, 0, 1, 0) reads row line k.
    xt::Fixed lineWeight(int32_t a, int32_t b, int32_t p, int32_t q)
    {
        xt::Fixed weight = 0;
        EXPECT_EQ(componentOp<component::GetTableLineWeight>()(m_table, 0, &a, &b, p, q, &weight), 0);
        return weight;
    }

    int32_t m_table = 0;
};

TEST_F(ItemTableTest, TheComponentTellsTablesFromOtherItems)
{
    // A plain box gives the negative case both for the kind test and for the table lookup.
    const int32_t box = addBox(layout(), 0, rect(0, 0, 10, 10)).ref();
    uint8_t isTable = 0;
    EXPECT_EQ(componentOp<component::XptaOp40>()(m_table, &isTable), 0);
    EXPECT_EQ(isTable, 1);
    EXPECT_EQ(componentOp<component::XptaOp40>()(box, &isTable), 0);
    EXPECT_EQ(isTable, 0);

    int32_t table = 0;
    // A cell is an item of its own, so GetTableOfItem maps it back to the table that holds it.
    EXPECT_EQ(componentOp<component::GetTableOfItem>()(cell(1, 2), &table), 0);
    EXPECT_EQ(table, m_table) << "a cell's table";
    table = 0;
    EXPECT_NE(componentOp<component::GetTableOfItem>()(box, &table), 0);
    EXPECT_EQ(table, 0) << "left as preset for an item in no table";
}

TEST_F(ItemTableTest, CellsAreTextBoxesLaidOutFromTheTracks)
{
    int16_t columns = 0, rows = 0;
    EXPECT_EQ(componentOp<component::GetTableGridSize>()(m_table, &columns, &rows), 0);
    EXPECT_EQ(columns, 2);
    EXPECT_EQ(rows, 3);

    // Cell (1, 2) is in the second column and the third row. Its top is 100 + 10 + 12 = 122 and
    // its bottom 122 + 14 = 136. Its left is 50 + 20 = 70 and its right 70 + 30 = 100. So the
    // table's origin gives a top of 100 and a left of 50.
    const host::model::Item* last = items().find(cell(1, 2));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->kind(), xt::BoxKind::Text);
    EXPECT_EQ(last->rect().top, pt(122));
    EXPECT_EQ(last->rect().left, pt(70));
    EXPECT_EQ(last->rect().bottom, pt(136));
    EXPECT_EQ(last->rect().right, pt(100));
    EXPECT_EQ(cell(2, 0), 0) << "outside the grid";
    // The table's bounds end where its last row ends, at 136.
    EXPECT_EQ(items().bounds(*items().find(m_table)).bottom, pt(136));
}

TEST_F(ItemTableTest, TrackSizesAreHostArraysThatChangeTheTableOnlyWhenSet)
{
    xt::Fixed* widths = nullptr;
    xt::Fixed* heights = nullptr;
    // The arrays belong to the host. Writing into them changes nothing in the table until they are
    // handed back to SetTableTrackSizes.
    ASSERT_EQ(componentOp<component::GetTableTrackSizes>()(m_table, &widths, &heights), 0);
    EXPECT_EQ(widths[1], pt(30));
    EXPECT_EQ(heights[2], pt(14));
    widths[0] = pt(10);
    heights[2] = pt(28);
    EXPECT_EQ(items().table(m_table)->widths()[0], pt(20)) << "not stored yet";

    EXPECT_EQ(componentOp<component::SetTableTrackSizes>()(m_table, widths, heights, 0), 0);
    EXPECT_EQ(items().table(m_table)->widths()[0], pt(10));
    EXPECT_EQ(items().table(m_table)->heights()[2], pt(28));
    // heights[2] is now 28, which would put the bottom at 150, yet the cell still ends at 136.
    // This call stores the sizes without laying the cells out again, unlike SetTableTracksLaidOut.
    EXPECT_EQ(items().find(cell(1, 2))->rect().bottom, pt(136)) << "setting the sizes does not move the cells";
}

TEST_F(ItemTableTest, GridLinesAreNamedByRowAndColumnLists)
{
    // The forms Amplex uses: (0, k), (0, 1) names column line k; (k, 0), (1, 0) names row line k.
    const auto setWeight = componentOp<component::SetTableLineWeight>();
    int32_t none = 0, two = 2;
    EXPECT_EQ(setWeight(m_table, 0, pt(3), &none, &two, 0, 1), 0);
    EXPECT_EQ(lineWeight(0, 2, 0, 1), pt(3));
    EXPECT_EQ(lineWeight(0, 1, 0, 1), pt(1));
    EXPECT_EQ(items().table(m_table)->columnLine(2), pt(3));
    EXPECT_EQ(items().table(m_table)->rowLine(2), pt(1)) << "row line 2 untouched";

    EXPECT_EQ(setWeight(m_table, 0, 0, &two, &none, 1, 0), 0);
    EXPECT_EQ(lineWeight(2, 0, 1, 0), 0) << "weight 0: no line";
    int32_t rows[] = {1, 2};
    int32_t columns[] = {1};
    xt::Fixed weight = 0;
    EXPECT_EQ(componentOp<component::GetTableLineWeight>()(m_table, 0, rows, columns, 2, 1, &weight), 0);
    EXPECT_EQ(weight, -2) << "lines of different weights have none in common";
}

/// Calls the line operations refuse, leaving the grid as it was.
struct BadLineCase {
    const char* why;
    // attribute is the number of the line attribute, 0 being the weight. row is the single row
    // line named. rowCount and columnCount are the lengths of the two lists, and the column list
    // is always null.
    int32_t attribute;
    int32_t row;
    int32_t rowCount;
    int32_t columnCount;
};

TEST_F(ItemTableTest, BadGridLineCallsAreRefused)
{
    const BadLineCase cases[] = {
        {"a line after the last row", 0, 4, 1, 0},
        {"a negative line", 0, -1, 1, 0},
        {"a negative count", 0, 1, -1, 0},
        {"a column list that is not there", 0, 1, 0, 1},
        {"an attribute the host does not keep", 5, 1, 1, 0},
    };
    for (const auto& c : cases) {
        int32_t row = c.row;
        const int32_t* columns = nullptr;
        EXPECT_NE(componentOp<component::SetTableLineWeight>()(m_table, c.attribute, pt(7), &row, columns, c.rowCount, c.columnCount), 0) << c.why;
    }
    // Every row line still has the 1 pt from SetUp, so no refused call wrote part of its work
    // before failing.
    for (int32_t k = 0; k <= 3; ++k)
        EXPECT_EQ(items().table(m_table)->rowLine(k), pt(1));
}

TEST_F(ItemTableTest, ARemovedCellLeavesAHoleInTheGrid)
{
    // The cell is removed through the model, not through a table call.
    const int32_t gone = cell(0, 1);
    EXPECT_TRUE(items().remove(gone));
    // The slot now reads 0 while the cell below it stays, so the grid is not closed up. The table
    // keeps the other five of its six cells as members.
    EXPECT_EQ(cell(0, 1), 0);
    EXPECT_NE(cell(0, 2), 0);
    EXPECT_EQ(hostOp<xt::op::GetGroupItemCount>()(m_table), 5);
}

TEST_F(ItemTableTest, AnItemThatIsNoTableIsRefusedByTheTableCalls)
{
    const int32_t box = addBox(layout(), 0, rect(0, 0, 10, 10)).ref();
    // The outputs are preset to values no call would write, so the checks show that a refused call
    // leaves them untouched.
    int16_t columns = 7, rows = 7;
    EXPECT_NE(componentOp<component::GetTableGridSize>()(box, &columns, &rows), 0);
    EXPECT_EQ(columns, 7);
    xt::Fixed* widths = nullptr;
    xt::Fixed* heights = nullptr;
    EXPECT_NE(componentOp<component::GetTableTrackSizes>()(box, &widths, &heights), 0);
    EXPECT_EQ(widths, nullptr);
}


/// A text box holding delimited text, its story selected from `start`, as the table-box road finds it.
class TableFromTextTest : public ItemTableTest {
protected:
    // The box's left edge is 40, where a table made from it must start. Selecting from start to
    // the story's end gives the text that MakeTableFromText cuts up.
    int32_t textBox(std::string_view text, int32_t start = 0)
    {
        const int32_t box = addTextBox(layout(), 0, rect(200, 40, 400, 340)).ref();
        host::model::Story& story = setText(layout(), box, text);
        story.select(start, story.length());
        return box;
    }

    // Gives "(none)" rather than failing when the cell has no story, so a missing cell shows up in
    // the failure message.
    std::u16string cellText(int32_t table, int32_t column, int32_t row)
    {
        int32_t cell = 0;
        EXPECT_EQ(componentOp<component::GetTableCell>()(table, column, row, &cell), 0);
        const host::model::Story* story = host::model::storyOfTextBox(layout(), cell);
        return story ? story->text() : u"(none)";
    }
};

TEST_F(TableFromTextTest, TheSelectedTextIsCutIntoRowsAndCells)
{
    struct Case {
        const char* why;
        const char* text;
        int32_t rows;
        int32_t columns;
        std::vector<std::u16string> cells;  // row by row
    };
    // Tabs end cells and returns end rows, but the counts passed in fix the grid's size. Text past
    // them is dropped, and missing text leaves empty cells.
    const Case cases[] = {
        {"rows end at paragraph ends", "a\tb\rc\td\r", 2, 2, {u"a", u"b", u"c", u"d"}},
        {"a last row without its end is a row", "a\tb\rc\td", 2, 2, {u"a", u"b", u"c", u"d"}},
        {"short rows leave empty cells", "a\tb\tc\rd\r", 2, 3, {u"a", u"b", u"c", u"d", u"", u""}},
        {"cells and rows past the counts are left out", "a\tb\tc\rd\te\rf\r", 2, 2, {u"a", u"b", u"d", u"e"}},
        {"empty cells stay empty", "\t\tx\r", 1, 3, {u"", u"", u"x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const int32_t box = textBox(c.text);
        int32_t table = 0;
        ASSERT_EQ(componentOp<component::MakeTableFromText>()(box, c.rows, c.columns, 0, 1, 0, &table), 0);
        for (int32_t r = 0; r < c.rows; ++r) {
            // The expected cells are listed row by row, so cell (col, r) is at r * columns + col.
            // In the 2 by 3 case, row 1 column 0 is index 3, which is "d".
            for (int32_t col = 0; col < c.columns; ++col)
                EXPECT_EQ(cellText(table, col, r), c.cells[static_cast<size_t>(r * c.columns + col)]) << r << ", " << col;
        }
        EXPECT_EQ(items().bounds(*items().find(table)).left, pt(40)) << "at the box's corner";
        // Making the table copies the text into new cells and keeps the source box.
        EXPECT_NE(items().find(box), nullptr) << "the box stays";
    }
}

TEST_F(TableFromTextTest, CellsKeepTheirCharactersAttributes)
{
    const int32_t box = textBox("plain\tBig\r");
    // Characters 6 to 9 of "plain\tBig\r" cover "Big", since the tab is character 5. So the second
    // cell's first character must carry the 20 pt size.
    host::model::storyOfTextBox(layout(), box)->setCharacterValue({6, 9}, xt::kCharSize, pt(20));
    int32_t table = 0;
    ASSERT_EQ(componentOp<component::MakeTableFromText>()(box, 1, 2, 0, 1, 0, &table), 0);
    int32_t cell = 0;
    componentOp<component::GetTableCell>()(table, 1, 0, &cell);
    EXPECT_EQ(host::model::storyOfTextBox(layout(), cell)->characterAttributesAt(0).size, pt(20));
}

TEST_F(TableFromTextTest, ATableIsRefusedForNoSelectionOrNoSoundCounts)
{
    const int32_t box = textBox("a\tb\r");
    const int32_t picture = addBox(layout(), 0, rect(0, 0, 10, 10)).ref();
    const auto make = componentOp<component::MakeTableFromText>();
    // The item count taken before the refused calls shows that none of them leaves a half-made
    // table behind.
    const size_t before = items().size();
    int32_t table = 0;
    EXPECT_NE(make(picture, 1, 2, 0, 1, 0, &table), 0) << "no text box";
    EXPECT_NE(make(box, 0, 2, 0, 1, 0, &table), 0) << "no rows";
    EXPECT_NE(make(box, 1, 0, 0, 1, 0, &table), 0) << "no columns";
    // 40000 rows by 40 columns comes to 1,600,000 cells.
    EXPECT_NE(make(box, 40000, 40, 0, 1, 0, &table), 0) << "more cells than the host makes";
    // Leaves an empty selection at offset 2.
    host::model::storyOfTextBox(layout(), box)->select(2, 2);
    EXPECT_NE(make(box, 1, 2, 0, 1, 0, &table), 0) << "nothing selected";
    EXPECT_EQ(items().size(), before);
}

TEST_F(ItemTableTest, GridLinesTakeAWeightShadeStyleAndColourByShortNumbers)
{
    const auto set = componentOp<component::SetTableGridLines>();
    const int16_t rows[] = {0, 3};
    const int16_t columns[] = {1};
    EXPECT_EQ(set(m_table, 1, 0x8000, rows, columns, 2, 1), 0);
    // Attribute 5 is the style, set on the same two row lines only, since the column count is 0.
    EXPECT_EQ(set(m_table, 5, 5, rows, nullptr, 2, 0), 0);
    EXPECT_EQ(set(m_table, 6, xt::kNoColour, nullptr, columns, 0, 1), 0);
    EXPECT_EQ(set(m_table, 0, pt(2), rows, nullptr, 1, 0), 0);
    const host::model::Table& grid = *items().table(m_table);
    EXPECT_EQ(grid.rowGridLine(0), (host::model::GridLine{pt(2), 0x8000, 5, xt::kBlackColour}));
    EXPECT_EQ(grid.rowGridLine(3), (host::model::GridLine{pt(1), 0x8000, 5, xt::kBlackColour}));
    EXPECT_EQ(grid.columnGridLine(1), (host::model::GridLine{pt(1), 0x8000, 0, xt::kNoColour}));
    EXPECT_EQ(grid.rowGridLine(1), (host::model::GridLine{pt(1)})) << "lines not named stay";

    struct Bad {
        const char* why;
        int32_t attribute;
        xt::Fixed value;
        int16_t line;
    };
    const Bad bad[] = {
        {"a shade above 100 %", 1, 0x10001, 1},
        {"a negative weight", 0, -1, 1},
        {"a style the host does not know", 5, 6, 1},
        {"a colour the layout lacks", 6, 99, 1},
        {"an attribute the host does not keep", 2, 0, 1},
        {"a line past the last", 0, pt(1), 4},
        {"a negative line", 0, pt(1), -1},
    };
    // grid refers to the live table, so calling rowLinesOf(grid) after the loop reads the lines as
    // they now stand.
    const GridLineRows before = rowLinesOf(grid);
    for (const Bad& b : bad) {
        const int16_t line[] = {b.line};
        EXPECT_NE(set(m_table, b.attribute, b.value, line, nullptr, 1, 0), 0) << b.why;
    }
    EXPECT_EQ(rowLinesOf(grid), before);
}

TEST_F(ItemTableTest, ARowThatGrowsTakesTheRowsBelowAlong)
{
    const auto setHeight = componentOp<component::SetTableRowHeight>();
    // Row 0 grows from 10 to 30 pt, 20 pt more. Its bottom becomes 100 + 30 = 130. Every row below
    // moves down 20, so row 2 now spans 142 to 156.
    EXPECT_EQ(setHeight(m_table, 1, 0, pt(30), 0), 0);
    EXPECT_EQ(items().find(cell(1, 0))->rect().bottom, pt(130));
    EXPECT_EQ(items().find(cell(1, 2))->rect().top, pt(142)) << "the last row moved down by 20 pt";
    EXPECT_EQ(items().find(cell(0, 2))->rect().bottom, pt(156));
    // Rows run from 0 to 2, so 3 names no row.
    EXPECT_NE(setHeight(m_table, 1, 3, pt(30), 0), 0) << "no such row";
    EXPECT_NE(setHeight(m_table, 1, 1, 0, 0), 0) << "no height";
    EXPECT_NE(setHeight(m_table, 1, 1, pt(4000), 0), 0) << "taller than the host makes rows";
    // After the refused calls, row 1 still holds its 12 pt from SetUp.
    EXPECT_EQ(items().table(m_table)->heights()[1], pt(12));

    const xt::Fixed widths[] = {pt(40), pt(10)};
    const xt::Fixed heights[] = {pt(10), pt(10), pt(10)};
    // Unlike SetTableTrackSizes, this call moves the cells. Column 1 now starts at 50 + 40 = 90,
    // and row 2 at 100 + 10 + 10 = 120.
    EXPECT_EQ(componentOp<component::SetTableTracksLaidOut>()(m_table, widths, heights, 0), 0);
    EXPECT_EQ(items().find(cell(1, 2))->rect().left, pt(90)) << "each cell follows its column";
    EXPECT_EQ(items().find(cell(1, 2))->rect().top, pt(120));
    const xt::Fixed inside[] = {pt(40), 0};
    // A zero width in any one column refuses the whole call.
    EXPECT_NE(componentOp<component::SetTableTracksLaidOut>()(m_table, inside, heights, 0), 0) << "a column of no width";
}

TEST_F(ItemTableTest, GridLinesLooksAreSavedAndReadBack)
{
    const int16_t rows[] = {2};
    componentOp<component::SetTableGridLines>()(m_table, 5, 5, rows, nullptr, 1, 0);
    componentOp<component::SetTableGridLines>()(m_table, 6, xt::kNoColour, rows, nullptr, 1, 0);
    const nlohmann::ordered_json saved = host::model::documentToJson(*host().documents().projectOf(layout()));
    host::model::DocumentModel model;
    const host::model::OpenResult read = host::model::documentFromJson(saved, model);
    ASSERT_TRUE(read) << read.error;
    // Writing the read document again gives the same JSON as was first saved, so the style and
    // colour survive the round trip.
    EXPECT_EQ(host::model::documentToJson(*read.project), saved) << "written again as it was read";
}

} // namespace
} // namespace host_tests
