// The table box and the vertical lines of a tabbed table: what the host's table holds once the road has
// run (rows, cells, widths, alignment, insets, stripes, grid lines), what becomes of the text, the mouse
// button that stops the road, and the rules and stripes drawn down the columns.
#include <algorithm>
#include <string>
#include <vector>

#include "cellora/tests/cellora_fixture.h"
#include "host/app/drawing/page_svg.h"
#include "host/model/items/table.h"
#include "win32/standin.h"
#include "win32/windows.h"

namespace cellora::testing {
namespace {

// Fixture whose every conversion makes a host table box rather than a tabbed table; the helpers
// reach the newest table, its cells and their stories.
class TableBoxTest : public CelloraHostTest {
protected:
    void SetUp() override
    {
        CelloraHostTest::SetUp();
        settings().tableType = TableTypeTableBox;
    }

    void convert() { m_probe->formatTextAsTable(m_box); }

    /// The table made last; null when there is none.
    const host::model::Item* table()
    {
        // Walks the whole stacking order and keeps the last table met, so when a test makes two
        // tables the later one in that order wins.
        const host::model::Item* newest = nullptr;
        for (const int32_t ref : items().stackingOrder()) {
            if (items().table(ref))
                newest = items().find(ref);
        }
        return newest;
    }

    // Dereferences table(), so a table must exist; tests assert that first.
    const host::model::Table& grid() { return *items().table(table()->ref()); }
    // Column comes before row here and in the helpers below.
    const host::model::Item& cell(int32_t column, int32_t row) { return *items().find(grid().cell(column, row)); }
    // Reads the full story of the given cell's text box.
    std::u16string cellText(int32_t column, int32_t row) { return host::model::storyOfTextBox(layout(), grid().cell(column, row))->text(); }
    int16_t cellAlignment(int32_t column, int32_t row)
    {
        // Reads the alignment of the cell's first paragraph, where the column's tab type shows up.
        return static_cast<int16_t>(host::model::storyOfTextBox(layout(), grid().cell(column, row))->paragraphAttributesAt(0).alignment);
    }
};

TEST_F(TableBoxTest, TheWholeTextBecomesATableInPlaceOfItsBox)
{
    settings().delimiter = DelimiterComma;
    // The whole text is converted: the box must give way and the table take its top-left corner
    // and its width.
    textBox("Name,Qty,Price\rApple,3,1.20\rPear,12,0.75\r");
    const xt::FixedRect box = boundsOf(m_box);
    convert();
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(items().find(m_box), nullptr) << "the text box held nothing else and gave way";
    EXPECT_EQ(grid().columnCount(), 3);
    EXPECT_EQ(grid().rowCount(), 3);
    EXPECT_EQ(cellText(0, 0), u"Name");
    EXPECT_EQ(cellText(2, 2), u"0.75");
    // The new table becomes the current item.
    EXPECT_EQ(items().current(), table()->ref());
    EXPECT_EQ(items().bounds(*table()).left, box.left);
    EXPECT_EQ(items().bounds(*table()).top, box.top);
    // "Fit to box": the columns share the box's width.
    xt::Fixed width = 0;
    for (const xt::Fixed w : grid().widths())
        width += w;
    // Column widths sum to the box width within 4 Fixed units, a tiny fraction of a point,
    // allowing for rounding when the width is shared.
    EXPECT_NEAR(width, box.right - box.left, 4);
    EXPECT_TRUE(messageTexts().empty()) << ::testing::PrintToString(messageTexts());
}

TEST_F(TableBoxTest, PartOfTheTextBecomesATableAndTheRestStays)
{
    textBox("Intro\ra\tb\tc\rd\te\tf\r");
    // "Intro\r" is 6 characters, so the selection begins at "a" and only the two tabbed rows
    // become the table.
    story().select(6, story().length());
    convert();
    ASSERT_NE(table(), nullptr);
    ASSERT_NE(items().find(m_box), nullptr);
    EXPECT_EQ(shownText(), "Intro/");
    EXPECT_EQ(grid().rowCount(), 2);
    // The table sits below the box top because the kept "Intro" paragraph stays above it.
    EXPECT_GT(items().bounds(*table()).top, boundsOf(m_box).top) << "the table stands where its text stood";
}

TEST_F(TableBoxTest, CellsAreAlignedInsetAndStripedByTheSettings)
{
    settings().addRules = 1;
    settings().horizontalRules = 1;
    settings().verticalRules = 0;
    settings().backgroundStripes = 1;
    settings().stripe1Colour = 1;
    settings().stripe2Colour = 0;
    settings().stripe1Shade = 0x3333;
    settings().topRowCenterTabs = 1;
    settings().doubleRuleFromBottom = 1;
    settings().columnMode = ColumnsCustom;
    // Column 1 is 15 pt, narrower than the gutter plus 6 pt, which the inset check below relies
    // on; the four tab types each map to a cell alignment.
    const xt::Fixed widths[] = {60, 15, 50, 50};
    const int16_t types[] = {TabLeft, TabRight, TabDecimal, TabComma};
    for (size_t c = 0; c < 4; ++c) {
        settings().customWidths[c] = widths[c] * xt::kFixedOne;
        settings().customTabTypes[c] = types[c];
    }
    m_probe->useSettingsColumns();
    textBox("h1\th2\th3\ta\rb\tc\td\te\rf\tg\th\ti\r");
    convert();
    ASSERT_NE(table(), nullptr);
    // Column 3 is a Comma column, yet its top-row cell reads centred because topRowCenterTabs is
    // on.
    EXPECT_EQ(cellAlignment(3, 0), 1) << "the top row is centred";
    EXPECT_EQ(cellAlignment(0, 1), 0) << "Left";
    EXPECT_EQ(cellAlignment(1, 1), 2) << "Right";
    EXPECT_EQ(cellAlignment(2, 1), 2) << "Decimal reads as Right";
    EXPECT_EQ(cellAlignment(3, 1), 2) << "Comma reads as Right";
    // insetsAcross[0] is a cell's left inset: the 15-pt column drops to 1 pt while the 60-pt
    // column takes the half gutter.
    EXPECT_EQ(cell(1, 1).text().insetsAcross[0], xt::kFixedOne) << "a column narrower than the gutter and 6 pt";
    EXPECT_EQ(cell(0, 1).text().insetsAcross[0], settings().halfGutter);
    EXPECT_EQ(cell(0, 1).text().insetTop, xt::kFixedOne);
    // Colours alternate 1, 0, 1 down the three rows from stripe1Colour and stripe2Colour.
    EXPECT_EQ(cell(0, 0).background().colour, 1) << "rows take the stripes in turn";
    EXPECT_EQ(cell(0, 1).background().colour, 0);
    EXPECT_EQ(cell(3, 2).background().colour, 1);
    // Row grid lines take the horizontal rule width and colour; column lines have no colour while
    // vertical rules are off.
    EXPECT_EQ(grid().rowGridLine(1).weight, settings().horizontalRuleWidth);
    EXPECT_EQ(grid().rowGridLine(1).colour, settings().ruleColour);
    EXPECT_EQ(grid().columnGridLine(1).colour, xt::kNoColour) << "vertical rules off";
    EXPECT_EQ(grid().rowGridLine(2).style, host::model::kDoubleGridLine) << "the line above the last row";
    EXPECT_EQ(grid().rowGridLine(2).weight, 3 * settings().horizontalRuleWidth);
}

TEST_F(TableBoxTest, ARowGrowsUntilItsCellsTextFits)
{
    // With width and text adjustment off, the long cell can fit only by its row growing taller.
    settings().adjustTableWidth = 0;
    settings().adjustText = 0;
    textBox("a\tb\rthis cell holds a long run of words that cannot fit on one line of its column\tc\rd\te\r",
        rect(36, 36, 400, 200));
    convert();
    ASSERT_NE(table(), nullptr);
    EXPECT_GT(grid().heights()[1], grid().heights()[0]);
    // The chain layout of the long cell's box reports whether its composition still overflows.
    const std::optional<host::model::ChainLayout> chain = host::model::chainLayoutOf(layout(), grid().cell(0, 1));
    ASSERT_TRUE(chain.has_value());
    EXPECT_FALSE(chain->composition().overflows()) << "the row grew until the text fit";
    // Row 1's two cells end at the same bottom, so the growth applied to the whole row.
    EXPECT_EQ(cell(0, 2 - 1).rect().bottom, cell(1, 1).rect().bottom) << "the row's cells grew together";
}

TEST_F(TableBoxTest, EachCellsTextIsDrawnAtTheChosenVerticalAlignment)
{
    // The long cell grows its row: the short cell beside it has room above or below its one line.
    settings().adjustTableWidth = 0;
    settings().adjustText = 0;
    std::vector<double> baselines;
    for (const uint8_t alignment : {xt::kVerticalAlignTop, xt::kVerticalAlignCentre, xt::kVerticalAlignBottom}) {
        SCOPED_TRACE(alignment);
        settings().verticalAlign = alignment;
        // Each pass starts a new document, so the single table and the single "short" text in the
        // page SVG belong to this pass.
        newDocument(1);
        textBox("a\tb\rthis cell holds a long run of words that cannot fit on one line of its column\tshort\rd\te\r",
            rect(36, 36, 400, 200));
        convert();
        ASSERT_NE(table(), nullptr);
        EXPECT_EQ(cell(1, 1).text().verticalAlign, alignment);
        const xt::FixedRect row = cell(1, 1).rect();
        const std::string svg = host::app::drawPageSvg(layout(), 0);
        // The short cell's text is found in the drawn SVG by its closing tag.
        const size_t text = svg.find(">short</text>");
        ASSERT_NE(text, std::string::npos) << svg;
        // Searches back from the text for its y attribute; adding 4 steps past the space, 'y', '='
        // and the opening quote.
        const size_t y = svg.rfind(" y=\"", text) + 4;
        // The number runs to the next quote: for y="123.5" this reads 123.5.
        const double baseline = std::stod(svg.substr(y, svg.find('"', y) - y));
        // The baseline must lie inside the cell's row, in points, whatever the alignment.
        EXPECT_GT(baseline, xt::toPoints(row.top));
        EXPECT_LT(baseline, xt::toPoints(row.bottom));
        baselines.push_back(baseline);
    }
    ASSERT_EQ(baselines.size(), 3u);
    // Top, centre and bottom baselines must each stand more than 6 pt apart, with centre halfway
    // between the others within 0.01 pt.
    EXPECT_GT(baselines[1], baselines[0] + 6) << "centred stands well below the top";
    EXPECT_GT(baselines[2], baselines[1] + 6) << "the bottom stands well below the centre";
    EXPECT_NEAR(baselines[1], (baselines[0] + baselines[2]) / 2, 0.01);
}

TEST_F(TableBoxTest, ARowGrowsAtMostThirtyLinesAndTypeShrinksNoFurtherThanReadable)
{
    // Twelve thousand characters in a column a few characters wide: no row of 30 lines holds them, even
    // in 2-pt type.
    const std::string flood(12000, 'w');
    settings().adjustTableWidth = 0;
    settings().adjustText = 0;
    settings().columnMode = ColumnsCustom;
    // The first column is 30 pt, so the flood cell wraps into far more than thirty lines.
    const xt::Fixed widths[] = {30, 200, 200};
    for (size_t c = 0; c < 3; ++c)
        settings().customWidths[c] = widths[c] * xt::kFixedOne;
    m_probe->useSettingsColumns();
    textBox(("a\tb\tc\r" + flood + "\tx\ty\r").c_str());
    convert();
    ASSERT_NE(table(), nullptr);
    // Row 0 holds one line, so its height is one line's step; row 1 may add thirty steps, 31 steps
    // in all.
    const xt::Fixed step = grid().heights()[0];
    EXPECT_EQ(grid().heights()[1], step + 30 * step) << "thirty steps of one line, no more";

    // Text adjustment on, a second table is made from a new box placed elsewhere; grid() now
    // reaches this later table.
    settings().adjustText = 1;
    textBox(("a\tb\tc\r" + flood + "\tx\ty\r").c_str(), rect(400, 36, 700, 436));
    convert();
    const host::model::Story& flooded = *host::model::storyOfTextBox(layout(), grid().cell(0, 1));
    // First and last of the 12,000 characters both end at 2 pt, so shrinking covered the whole
    // cell.
    EXPECT_EQ(flooded.characterAttributesAt(0).size, 2 * xt::kFixedOne) << "shrunk to the smallest readable size and left";
    EXPECT_EQ(flooded.characterAttributesAt(11999).size, 2 * xt::kFixedOne);
    // Column 1 of the same row holds "x" and keeps 12 pt, so shrinking is decided cell by cell.
    EXPECT_EQ(host::model::storyOfTextBox(layout(), grid().cell(1, 1))->characterAttributesAt(0).size, 12 * xt::kFixedOne)
        << "a cell that fits keeps its type";
}

TEST_F(TableBoxTest, HoldingTheMouseButtonStopsTheRoadAndLeavesTheText)
{
    settings().delimiter = DelimiterComma;
    textBox("a,b,c\rd,e,f\rg,h,i\r");
    win32::queueKeyChange(VK_LBUTTON, true, 3);
    convert();
    win32::setAsyncKeyState(VK_LBUTTON, 0);
    ASSERT_NE(items().find(m_box), nullptr);
    // The commas are back too, so no delimiter replacement outlives the stop.
    EXPECT_EQ(shownText(), "a,b,c/d,e,f/g,h,i/") << "the text is as it was, its commas too";
}

TEST_F(TableBoxTest, TextWithoutTabsMakesNoTable)
{
    textBox("one\rtwo\r");
    // The item count must not change: no table made, no box removed.
    const size_t before = items().size();
    convert();
    EXPECT_EQ(items().size(), before);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"No TABS detected. Check your Delimiter setting."});
}

/// One row of `count` cells, "c1" to "cN", and a second row like it.
std::string rowsOfCells(int count)
{
    // rowsOfCells(3) gives "c1\tc2\tc3\rc1\tc2\tc3\r": two identical rows.
    std::string row;
    for (int c = 1; c <= count; ++c)
        row += (c > 1 ? "\t" : "") + ("c" + std::to_string(c));
    return row + "\r" + row + "\r";
}

TEST_F(TableBoxTest, TextOfMoreColumnsThanATableTakesIsRefusedAndStays)
{
    textBox(rowsOfCells(120).c_str());
    const std::string before = saved();
    convert();
    // EXPECT_TRUE compares the saved documents without printing both on failure; the whole saved
    // state must be unchanged.
    EXPECT_TRUE(saved() == before) << "the text box and its text as they were";
    EXPECT_EQ(table(), nullptr);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Cellora made no table box: the text has 120 columns, more than "
                                                        "a table takes (100). Nothing was changed."});
}

TEST_F(TableBoxTest, TextOfAHundredColumnsMakesATableOfThemAll)
{
    // A hundred columns, the limit itself, in a tall box; the last cell of the second row, column
    // index 99, must hold "c100".
    textBox(rowsOfCells(100).c_str(), rect(36, 36, 300, 2036));
    convert();
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(grid().columnCount(), 100);
    EXPECT_EQ(cellText(99, 1), u"c100");
}

// Fixture for tabbed tables whose vertical rules and stripes are separate items grouped with the
// text box; it keeps the fixture's table type.
class VerticalLinesTest : public CelloraHostTest {
protected:
    void convert() { m_probe->formatTextAsTable(m_box); }
};

TEST_F(VerticalLinesTest, RulesStandBetweenTheColumnsGroupedWithTheText)
{
    settings().verticalRuleWidth = 2 * xt::kFixedOne;
    settings().ruleColour = 1;
    textBox("a\tb\tc\rd\te\tf\r");
    const xt::FixedRect box = boundsOf(m_box);
    convert();
    // Plain items shaped as downward lines are the rules the run made.
    const auto lines = itemsOf(xt::BoxKind::Plain, xt::shape::kLineDown);
    ASSERT_EQ(lines.size(), 2u) << "one rule between each two of three columns";
    const host::model::ParagraphAttributes& row = story().paragraphAttributesAt(0);
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i]->weight(), 2 * xt::kFixedOne);
        // Equal left and right make the rule a vertical line.
        EXPECT_EQ(lines[i]->rect().left, lines[i]->rect().right) << "upright";
        EXPECT_GE(lines[i]->rect().top, box.top);
        EXPECT_LE(lines[i]->rect().bottom, box.bottom);
        // Between the text of the column before and the tab stop of the column after.
        EXPECT_LT(lines[i]->rect().left, box.left + row.tabs[i + 1].position + xt::kFixedOne);
        // A nonzero parent means the rule is in a group, and it must be the text box's group.
        EXPECT_NE(lines[i]->parent(), 0);
        EXPECT_EQ(lines[i]->parent(), items().find(m_box)->parent()) << "in one group with the text box";
    }
}

TEST_F(VerticalLinesTest, StripesStandBehindTheColumnsInTurn)
{
    settings().verticalRules = 0;
    settings().backgroundStripes = 1;
    // Direction 1 puts stripes behind columns rather than rows; three columns give three
    // rectangles alternating 1, 0, 1.
    settings().stripeDirection = 1;
    settings().stripe1Colour = 1;
    settings().stripe2Colour = 0;
    textBox("a\tb\tc\rd\te\tf\r");
    convert();
    const auto stripes = itemsOf(xt::BoxKind::Plain, xt::shape::kRectangle);
    ASSERT_EQ(stripes.size(), 3u) << "one box per column";
    EXPECT_EQ(stripes[0]->background().colour, 1);
    EXPECT_EQ(stripes[1]->background().colour, 0);
    EXPECT_EQ(stripes[2]->background().colour, 1);
    EXPECT_EQ(stripes[0]->rect().right, stripes[1]->rect().left) << "side by side";
    EXPECT_EQ(stripes[2]->rect().right, boundsOf(m_box).right) << "the last column reaches the table's right edge";
    // Members earlier in the group's list than the text box stand behind it.
    const host::model::Item& group = *items().find(items().find(m_box)->parent());
    const auto& members = group.members();
    const auto textAt = std::find(members.begin(), members.end(), m_box);
    ASSERT_NE(textAt, members.end());
    for (const host::model::Item* stripe : stripes)
        EXPECT_LT(std::find(members.begin(), members.end(), stripe->ref()), textAt) << "behind the text";
    EXPECT_TRUE(items().find(m_box)->record().itemFlags & 1) << "the box lets the stripes show";
    // Row bands stay off while stripes run down the columns.
    EXPECT_TRUE(story().paragraphAttributesAt(0).ruleAbove.on == false) << "no row bands with vertical stripes";
}

TEST_F(VerticalLinesTest, ASecondRunReplacesTheFirstRunsRulesWithItsOwnStripesAndRules)
{
    // The first run makes rules only; the second adds column stripes and rules.
    settings().backgroundStripes = 0;
    textBox("a\tb\tc\rd\te\tf\r");
    convert();
    ASSERT_EQ(itemsOf(xt::BoxKind::Plain, xt::shape::kLineDown).size(), 2u);
    // The user runs it again on the same text, now with vertical stripes.
    settings().backgroundStripes = 1;
    settings().stripeDirection = 1;
    story().select(0, story().length());
    convert();
    EXPECT_TRUE(messageTexts().empty()) << ::testing::PrintToString(messageTexts());
    const auto lines = itemsOf(xt::BoxKind::Plain, xt::shape::kLineDown);
    const auto stripes = itemsOf(xt::BoxKind::Plain, xt::shape::kRectangle);
    // Two rules, not four: the first run's pair gave way before the second's were added.
    EXPECT_EQ(lines.size(), 2u) << "the first run's rules gave way to the second's";
    EXPECT_EQ(stripes.size(), 3u);
    const int32_t group = items().find(m_box)->parent();
    ASSERT_NE(group, 0);
    // Six members: three stripes, the text box and two rules, all in the table's one group.
    EXPECT_EQ(items().find(group)->members().size(), 6u) << "three stripes, the text, two rules";
    for (const auto* made : {&lines, &stripes}) {
        for (const host::model::Item* item : *made)
            EXPECT_EQ(item->parent(), group) << "no item left outside the table's group";
    }
}

TEST_F(VerticalLinesTest, ASecondRunWithoutVerticalLinesTakesTheFirstRunsAwayAndUngroupsTheBox)
{
    // The first run groups the box with stripes and rules; the second run turns both off.
    settings().backgroundStripes = 1;
    settings().stripeDirection = 1;
    textBox("a\tb\tc\rd\te\tf\r");
    convert();
    ASSERT_NE(items().find(m_box)->parent(), 0);
    settings().backgroundStripes = 0;
    settings().verticalRules = 0;
    story().select(0, story().length());
    convert();
    EXPECT_TRUE(messageTexts().empty()) << ::testing::PrintToString(messageTexts());
    EXPECT_TRUE(itemsOf(xt::BoxKind::Plain, xt::shape::kLineDown).empty());
    EXPECT_TRUE(itemsOf(xt::BoxKind::Plain, xt::shape::kRectangle).empty());
    EXPECT_EQ(items().find(m_box)->parent(), 0) << "the box stands alone, as after one run";
    EXPECT_FALSE(items().find(m_box)->record().itemFlags & 1) << "its own background shows again";
    // One item left, the text box: the group and every stripe and rule are gone.
    EXPECT_EQ(items().size(), 1u);
}

TEST_F(VerticalLinesTest, ABoxGroupedWithTheUsersItemsIsRefusedBeforeAnythingChanges)
{
    textBox("a\tb\tc\rd\te\tf\r");
    // Groups the text box with an unrelated box before the run; the run must refuse without
    // touching either.
    const int32_t picture = host::model::testdoc::addBox(layout(), 0, rect(400, 36, 500, 136)).ref();
    ASSERT_NE(items().addGroup({m_box, picture}), nullptr);
    story().select(0, story().length());
    const std::string before = saved();
    convert();
    // The whole saved document is compared, so no rule, stripe or text change goes unseen.
    EXPECT_TRUE(saved() == before) << "no rule, no change to the text";
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Cellora changed nothing: the text box is grouped with other items, "
                                                        "and a table's rules and stripes are grouped with its text box alone. "
                                                        "Ungroup the box, then run Cellora again."});
}

} // namespace
} // namespace cellora::testing
