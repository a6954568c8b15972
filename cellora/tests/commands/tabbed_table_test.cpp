// The tabbed-table road on small stories: delimiters become TABs, rows get their paragraph end, tab
// stops follow the columns, rules run below every row but the last, stripes alternate by their counts,
// and the refusals leave the text as it was.
#include <algorithm>

#include "cellora/tests/cellora_fixture.h"

namespace cellora::testing {
namespace {

// Fixture for tabbed-table conversions of the fixture's box; row() reads paragraph attributes by
// row number.
class TabbedTableTest : public CelloraHostTest {
protected:
    void convert() { m_probe->formatTextAsTable(m_box); }

    // Starts at offset 0 and, for each earlier row, moves one past the next carriage return:
    // row(1) of "a\tb\rc\td\r" reads at offset 4. The index must be below the number of rows.
    const host::model::ParagraphAttributes& row(size_t index)
    {
        int32_t at = 0;
        const std::u16string& text = story().text();
        for (size_t i = 0; i < index; ++i)
            at = static_cast<int32_t>(text.find(u'\r', static_cast<size_t>(at))) + 1;
        return story().paragraphAttributesAt(at);
    }

    // Fixed values are 16.16, so dividing by 65536 gives points: 393216 becomes 6.0, which lets
    // the indent checks below compare exactly.
    static double points(xt::Fixed value) { return value / 65536.0; }
};

TEST_F(TabbedTableTest, EachDelimiterBecomesATabAndTheTextGainsItsLastRowEnd)
{
    struct Case {
        int16_t delimiter;
        const char* text;
        const char* converted;
    };
    // shownText draws each TAB as '|' and each return as '/'. The TAB case has no final return yet
    // ends in '/'; the pipe case looks unchanged because its pipes became TABs; the semicolon case
    // keeps its short second row at two cells.
    const Case cases[] = {
        {DelimiterTab, "a\tb\tc\rd\te\tf", "a|b|c/d|e|f/"},
        {DelimiterComma, "a,b,c\rd,e,f\r", "a|b|c/d|e|f/"},
        {DelimiterSemicolon, "1;2;3\r4;5\r", "1|2|3/4|5/"},
        {DelimiterPipe, "x|y|z\rw|v|u\r", "x|y|z/w|v|u/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        settings().delimiter = c.delimiter;
        textBox(c.text);
        convert();
        EXPECT_EQ(shownText(), c.converted);
        EXPECT_TRUE(messageTexts().empty());
    }
}

TEST_F(TabbedTableTest, RowsGetOneTabStopPerColumnAndRulesBelowAllButTheLast)
{
    settings().delimiter = DelimiterComma;
    textBox("Name,Qty,Price\rApple,3,1.20\rPear,12,0.75\r");
    convert();
    // All three rows, the last included, get one space-filled stop per column and a 6-pt left
    // indent.
    for (size_t r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        const host::model::ParagraphAttributes& attributes = row(r);
        ASSERT_EQ(attributes.tabs.size(), 3u);
        EXPECT_TRUE(std::is_sorted(attributes.tabs.begin(), attributes.tabs.end(),
            [](const auto& a, const auto& b) { return a.position < b.position; }));
        EXPECT_EQ(attributes.ruleBelow.on, r < 2) << "the last row carries no rule";
        for (const host::model::TabStop& stop : attributes.tabs)
            EXPECT_EQ(stop.fill[0], 32) << "a stop is filled with spaces";
        EXPECT_EQ(points(attributes.leftIndent), 6.0);
    }
    // The rule's -6 pt indent offsets the paragraph's 6-pt indent, and its colour comes from
    // settings.
    EXPECT_EQ(points(row(0).ruleBelow.weight), 0.5);
    EXPECT_EQ(points(row(0).ruleBelow.leftIndent), -6.0);
    EXPECT_EQ(row(0).ruleBelow.colour, settings().ruleColour);
}

TEST_F(TabbedTableTest, EvenColumnsShareTheWidthWhateverTheirText)
{
    settings().spaceColumnsEvenly = 1;
    settings().adjustIndents = 0;
    // Under measured widths the 24-character middle cell would widen its column; evenly spaced,
    // all three get 100 pt. Indent adjustment is off, so the expected positions carry no indent
    // term.
    textBox("a\tbbbbbbbbbbbbbbbbbbbbbbbb\tc\rd\te\tf\r", rect(36, 36, 300, 336));
    convert();
    const host::model::TabStops& tabs = row(0).tabs;
    ASSERT_EQ(tabs.size(), 3u);
    // Left stops at each column's right edge, plus half the gutter, less a point: 100 pt columns.
    EXPECT_EQ(points(tabs[0].position), 100 + 6 - 1);
    EXPECT_EQ(points(tabs[1].position), 200 + 6 - 1);
}

TEST_F(TabbedTableTest, StripeCountsTwoAndOneAlternateDownTheRows)
{
    settings().backgroundStripes = 1;
    settings().stripe1Count = 2;
    settings().stripe2Count = 1;
    settings().stripe1Colour = 1;
    settings().stripe2Colour = 0;
    textBox("1\t1\r2\t2\r3\t3\r4\t4\r5\t5\r");
    convert();
    // Counts 2 and 1 repeat every three rows: rows 0 and 1 take the first colour, row 2 the
    // second, rows 3 and 4 the first again. The band is read from each row's rule above.
    const int16_t expected[] = {1, 1, 0, 1, 1};
    for (size_t r = 0; r < 5; ++r) {
        SCOPED_TRACE(r);
        EXPECT_TRUE(row(r).ruleAbove.on);
        EXPECT_EQ(row(r).ruleAbove.colour, expected[r]);
    }
}

TEST_F(TabbedTableTest, TheDoubleRuleSitsOneRowFromTheBottom)
{
    settings().doubleRuleFromBottom = 1;
    textBox("a\tb\rc\td\re\tf\r");
    convert();
    // With three rows, one from the bottom is row 1: its rule below is style 7, 3 pt thick with 2
    // pt after, while row 0 keeps style 0 and the last row has no rule.
    EXPECT_EQ(row(1).ruleBelow.style, 7);
    EXPECT_EQ(points(row(1).ruleBelow.weight), 3.0);
    EXPECT_EQ(points(row(1).spaceAfter), 2.0);
    EXPECT_EQ(row(0).ruleBelow.style, 0);
    EXPECT_FALSE(row(2).ruleBelow.on);
}

TEST_F(TabbedTableTest, CentredColumnsGetALeadingTabInEveryRow)
{
    settings().defaultTabType = TabCenter;
    textBox("a\tb\rc\td\re\tf\r");
    convert();
    // Every row starts with a TAB, and two cells get two stops; alignment 1 is centre, as the
    // custom-column test also reads it.
    EXPECT_EQ(shownText(), "|a|b/|c|d/|e|f/");
    ASSERT_EQ(row(0).tabs.size(), 2u);
    EXPECT_EQ(row(0).tabs.front().alignment, 1);
}

TEST_F(TabbedTableTest, RefusalsTellTheUserAndLeaveTheTextAsItWas)
{
    struct Case {
        const char* text;
        int16_t delimiter;
        const char* message;
    };
    // All three refusals share one message: the first text holds a single TAB, the second has
    // commas while TAB is the delimiter, the third has no comma at all.
    const Case cases[] = {
        {"a\tb\rc\r", DelimiterTab, "No TABS detected. Check your Delimiter setting."},
        // Commas are no TABs while the delimiter is the TAB.
        {"a,b,c\rd,e,f\r", DelimiterTab, "No TABS detected. Check your Delimiter setting."},
        {"single column\rof lines\r", DelimiterComma, "No TABS detected. Check your Delimiter setting."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        settings().delimiter = c.delimiter;
        textBox(c.text);
        // Text and message count are taken after the box is made, so the checks see only what the
        // conversion did.
        const std::string before = shownText();
        const size_t shown = messageTexts().size();
        convert();
        EXPECT_EQ(shownText(), before);
        ASSERT_EQ(messageTexts().size(), shown + 1);
        EXPECT_EQ(messageTexts().back(), c.message);
        // A refused run leaves the first row with no stops.
        EXPECT_TRUE(row(0).tabs.empty());
    }
    textBox("a\tb\tc\r");
    // A selection from 2 to 2 is a caret holding no characters, which draws its own message.
    story().select(2, 2);
    convert();
    EXPECT_EQ(messageTexts().back(), "No text selected.");
}

TEST_F(TabbedTableTest, CellsPastTheHundredthColumnKeepTheirText)
{
    std::string cells;
    // Builds "c1\tc2...\tc120"; the same row twice makes a two-row text of 120 columns.
    for (int c = 1; c <= 120; ++c)
        cells += (c > 1 ? "\t" : "") + ("c" + std::to_string(c));
    textBox((cells + "\r" + cells + "\r").c_str());
    const std::u16string before = story().text();
    convert();
    EXPECT_TRUE(messageTexts().empty()) << ::testing::PrintToString(messageTexts());
    // The text is already TAB-delimited, so it must match character for character after the run.
    EXPECT_EQ(story().text(), before) << "every cell's text, the 20 past the hundredth column too";
    EXPECT_EQ(row(0).tabs.size(), 100u) << "a tab stop for each column a table takes";
}

TEST_F(TabbedTableTest, ANewTableIsAGridOfTheFillText)
{
    settings().newTableRows = 2;
    settings().newTableColumns = 3;
    textBox("");
    // Items are counted before the run so the growth can be checked exactly.
    const size_t before = items().size();
    m_probe->createNewTable(m_box);
    // The box, a vertical rule between each two columns, and the group that holds them.
    ASSERT_EQ(items().size(), before + 1 + 2 + 1);
    // The new table lives in a new box, so m_box is pointed at it before its text and attributes
    // are read.
    const int32_t made = newestTextBox();
    ASSERT_NE(made, m_box);
    m_box = made;
    // Each cell holds "--", three to a row, two rows.
    EXPECT_EQ(shownText(), "--|--|--/--|--|--/");
    EXPECT_EQ(row(0).tabs.size(), 3u);
    EXPECT_EQ(boundsOf(m_box).left, pt(42));
}

TEST_F(TabbedTableTest, CustomColumnsTakeTheirOwnWidthsAndTypesAndWidenTheBox)
{
    // Custom columns with box fitting on and table-width adjustment off, so the box width follows
    // the given widths.
    settings().columnMode = ColumnsCustom;
    settings().fitBoxToTable = 1;
    settings().adjustTableWidth = 0;
    settings().verticalRules = 0;
    const xt::Fixed widths[] = {100, 140, 120};
    const int16_t types[] = {TabLeft, TabRight, TabCenter};
    for (size_t c = 0; c < 3; ++c) {
        settings().customWidths[c] = widths[c] * xt::kFixedOne;
        settings().customTabTypes[c] = types[c];
    }
    // Called once the widths and types are in settings and before the conversion.
    m_probe->useSettingsColumns();
    textBox("a\tb\tc\rd\te\tf\r", rect(36, 36, 300, 236));
    convert();
    const host::model::TabStops& tabs = row(0).tabs;
    ASSERT_EQ(tabs.size(), 3u);
    // Alignment codes read back: Left 0, Right 2, Centre 1.
    EXPECT_EQ(tabs[0].alignment, 0);
    EXPECT_EQ(tabs[1].alignment, 2);
    EXPECT_EQ(tabs[2].alignment, 1);
    // The second column's right edge is 100 + 140 = 240 pt; less the 6-pt half gutter, 234 pt.
    EXPECT_EQ(points(tabs[1].position), 100 + 140 - 6) << "a Right stop at its column's right edge less half the gutter";
    // 360 pt of columns, 12 pt of indents and the insets: the 200-pt box grows to hold them.
    const xt::Fixed insets = items().find(m_box)->text().insetsAcross[0] + items().find(m_box)->text().insetsAcross[1];
    EXPECT_EQ(points(boundsOf(m_box).right - boundsOf(m_box).left - insets), 360 + 6 + 6);
}

TEST_F(TabbedTableTest, CustomColumnsReadTheChosenDelimiterAsTheAutomaticOnesDo)
{
    settings().columnMode = ColumnsCustom;
    settings().delimiter = DelimiterPipe;
    for (size_t c = 0; c < 3; ++c)
        settings().customWidths[c] = 80 * xt::kFixedOne;
    m_probe->useSettingsColumns();
    textBox("Part|Bin|Count\rBolt|A1|1200\r");
    convert();
    EXPECT_EQ(shownText(), "Part|Bin|Count/Bolt|A1|1200/");
    // Two rows of three cells hold two TABs each, four in all; shownText draws them as pipes, so
    // the text looks as typed.
    EXPECT_EQ(std::count(story().text().begin(), story().text().end(), u'\t'), 4) << "every pipe a TAB";
    EXPECT_EQ(row(0).tabs.size(), 3u);
    EXPECT_TRUE(messageTexts().empty()) << ::testing::PrintToString(messageTexts());
}

} // namespace
} // namespace cellora::testing
