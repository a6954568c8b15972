// Delimited stories of every shape turned into tabbed tables: what the rows read once converted, how
// many tab stops each row gets, and the continuation rows over-wide cells wrap into.
#include <algorithm>

#include "cellora/tests/cellora_fixture.h"

namespace cellora::testing {
namespace {

// Fixture that converts the fixture's box and reads paragraph attributes back by row number.
class DelimitedInputsTest : public CelloraHostTest {
protected:
    void SetUp() override
    {
        CelloraHostTest::SetUp();
        // Tables of text alone: the vertical rules have a test of their own.
        settings().verticalRules = 0;
    }

    void convert() { m_probe->formatTextAsTable(m_box); }

    // Finds where paragraph index starts by stepping one past each of the first index carriage
    // returns, each search resuming where the last left off. For "a\rb\rc\r" and index 2 the
    // searches find 1, then 3, so attributes are read at offset 4, the "c". The index must be
    // below the number of paragraphs.
    const host::model::ParagraphAttributes& paragraph(size_t index)
    {
        int32_t at = 0;
        const std::u16string& text = story().text();
        for (size_t i = 0; i < index; ++i)
            at = static_cast<int32_t>(text.find(u'\r', static_cast<size_t>(at))) + 1;
        return story().paragraphAttributesAt(at);
    }
};

// Joins count copies of cell with between; the first copy gets no separator, so ("c", 3, ',')
// gives "c,c,c" and a count of 0 gives an empty string.
std::u16string repeated(std::u16string_view cell, int count, char16_t between)
{
    std::u16string row;
    for (int i = 0; i < count; ++i)
        row += (i ? std::u16string(1, between) : u"") + std::u16string(cell);
    return row;
}

TEST_F(DelimitedInputsTest, EachInputGivesItsRowsAndAStopPerColumn)
{
    struct Case {
        const char* why;
        int16_t delimiter;
        std::u16string text;
        std::vector<std::u16string> rows;  // as they read once converted
        // Tab stops expected in every row: the widest row's cell count, capped at 100 as the last
        // case shows. The ragged case's rows of 3, 1 and 2 cells all get 3.
        size_t stops;
    };
    // 150 comma-joined cells, more columns than the 100 stops a row takes.
    const std::u16string wide = repeated(u"c", 150, u',');
    const Case cases[] = {
        {"tabs", DelimiterTab, u"a\tb\tc\rd\te\tf\r", {u"a\tb\tc", u"d\te\tf"}, 3},
        {"commas in ragged rows", DelimiterComma, u"a,b,c\rd\re,f\r", {u"a\tb\tc", u"d", u"e\tf"}, 3},
        {"semicolons around empty cells", DelimiterSemicolon, u"a;;c\r;b;\r", {u"a\t\tc", u"\tb\t"}, 3},
        {"pipes round accented and non-Latin text", DelimiterPipe, u"café|naïve|Ζωή\r日本|東京|x\r",
            {u"café\tnaïve\tΖωή", u"日本\t東京\tx"}, 3},
        {"a last row without its end gets one", DelimiterComma, u"1,2,3\r4,5,6", {u"1\t2\t3", u"4\t5\t6"}, 3},
        // Cells past the hundredth stay in the text and sit in the last column.
        {"a row of 150 cells", DelimiterComma, wide + u"\rx,y\r", {repeated(u"c", 150, u'\t'), u"x\ty"}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The delimiter is set before the box is made and converted, since the cases use different
        // ones.
        settings().delimiter = c.delimiter;
        textBox(std::u16string_view(c.text));
        convert();
        // Two cases differ only in whether the last row ends with a return, and both expect rows
        // without a trailing empty one, so conversion supplies the missing end.
        EXPECT_EQ(paragraphs(), c.rows);
        for (size_t r = 0; r < c.rows.size(); ++r) {
            const host::model::TabStops& tabs = paragraph(r).tabs;
            // ASSERT ends the whole test on a wrong count, so front() below is never read from an
            // empty stop list.
            ASSERT_EQ(tabs.size(), c.stops) << "row " << r;
            EXPECT_TRUE(std::is_sorted(tabs.begin(), tabs.end(), [](const auto& a, const auto& b) { return a.position < b.position; }));
            EXPECT_GT(tabs.front().position, 0) << "the first column has a width: its text was measured";
        }
        // No case, the 150-cell row included, may bring up a message.
        EXPECT_TRUE(messageTexts().empty()) << ::testing::PrintToString(messageTexts());
    }
}

TEST_F(DelimitedInputsTest, AnOverWideCellWrapsIntoContinuationRowsThatKeepTheirRowsBand)
{
    // The long cell is wider than 60 pt, so it must wrap; stripes use colours 1 and 0 so each
    // line's band can be read back.
    settings().maxCellTextWidth = 60 * xt::kFixedOne;
    settings().backgroundStripes = 1;
    settings().stripe1Colour = 1;
    settings().stripe2Colour = 0;
    const std::u16string longCell = u"alpha beta gamma delta epsilon zeta";
    textBox(u"Short\t" + longCell + u"\tz\r1\t2\t3\r");
    convert();
    const std::vector<std::u16string> rows = paragraphs();
    ASSERT_GT(rows.size(), 2u) << "the long cell went on below its row";
    std::u16string carried;
    // Visits every line except the last, which is the second source row; all the visited lines
    // belong to the first row.
    for (size_t r = 0; r + 1 < rows.size(); ++r) {
        SCOPED_TRACE(r);
        const size_t tab = rows[r].find(u'\t');
        ASSERT_NE(tab, std::u16string::npos);
        EXPECT_EQ(rows[r].substr(0, tab), r == 0 ? u"Short" : u"") << "a continuation leaves the first cell empty";
        const size_t lastTab = rows[r].rfind(u'\t');
        // Takes the text between the first and last TAB, the middle cell of a three-cell line;
        // joined across lines this must rebuild the long cell exactly.
        carried += rows[r].substr(tab + 1, lastTab - tab - 1);
        EXPECT_EQ(paragraph(r).ruleAbove.colour, 1) << "every line of the first row wears the first stripe";
        // The first row's last line is left out, since its rule below may mark the row's end.
        if (r + 2 < rows.size()) {
            EXPECT_EQ(paragraph(r).ruleBelow.colour, paragraph(r).ruleAbove.colour) << "no rule shows inside the row";
        }
    }
    EXPECT_EQ(carried, longCell) << "every character moved, none lost or doubled";
    EXPECT_EQ(rows.back(), u"1\t2\t3");
    EXPECT_EQ(paragraph(rows.size() - 1).ruleAbove.colour, 0) << "the next row wears the second stripe";
    EXPECT_EQ(std::count(story().text().begin(), story().text().end(), u'\x07'), 0) << "no cell break is left";
}

TEST_F(DelimitedInputsTest, WithoutStripesAContinuationHasNoRuleAboveIt)
{
    // 40 pt forces the middle cell to wrap; with stripes off, a rule below marks where a row ends.
    settings().maxCellTextWidth = 40 * xt::kFixedOne;
    textBox("head\tone two three four\tz\rx\ty\tw\r");
    convert();
    const std::vector<std::u16string> rows = paragraphs();
    ASSERT_GT(rows.size(), 2u);
    for (size_t r = 0; r + 2 < rows.size(); ++r)
        EXPECT_FALSE(paragraph(r).ruleBelow.on) << "line " << r << " of the first row";
    EXPECT_TRUE(paragraph(rows.size() - 2).ruleBelow.on) << "the rule comes after the whole row";
}

TEST_F(DelimitedInputsTest, ACellThatCannotBreakAtASpaceStaysWhole)
{
    // The long word is wider than 20 pt, yet with no space to break at, the row keeps one line,
    // and the second row's leading spaces stay.
    settings().maxCellTextWidth = 20 * xt::kFixedOne;
    textBox("a\tunbreakablewordthatiswide\tz\r b\t c\ty\r");
    convert();
    EXPECT_EQ(paragraphs(), (std::vector<std::u16string>{u"a\tunbreakablewordthatiswide\tz", u" b\t c\ty"}));
}

} // namespace
} // namespace cellora::testing
