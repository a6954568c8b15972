// The widths and the type of a tabbed table in fixed-width type, where every width can be counted: the
// type is fitted only when the text is wider than the box leaves room for, a column whose cells wrap is
// as wide as the wrap limit and its gutter, a new table of long cells is fitted to its even columns, and
// what the road adds to the text (leading TABs, the last paragraph end) takes the fitted size.
#include "cellora/tests/cellora_fixture.h"
#include "host/model/composer/font_metrics.h"

namespace cellora::testing {
namespace {

using host::model::testdoc::setTextFrame;
using host::model::testdoc::setType;

/// Courier is half an em wide for every character: 6 pt at 12 pt.
constexpr double kCourier12 = 6;

double points(xt::Fixed value)
{
    return value / 65536.0;
}

class TableFittingTest : public CelloraHostTest {
protected:
    /// A box `width` points wide without insets, its text in 12-pt Courier, all selected.
    void courierBox(std::string_view text, int32_t width)
    {
        textBox(text, rect(36, 36, 400, 36 + width));
        setTextFrame(layout(), m_box, 0);
        setType(layout(), m_box, host::model::kMonoFont, 12 * xt::kFixedOne);
        story().select(0, story().length());
    }

    void convert() { m_probe->formatTextAsTable(m_box); }

    /// The size of the character at `offset` itself.
    xt::Fixed sizeAt(int32_t offset) { return story().characterRuns().valueAt(offset).size; }
    const host::model::TabStops& tabsAt(int32_t offset) { return story().paragraphAttributesAt(offset).tabs; }
};

TEST_F(TableFittingTest, ATableThatFitsKeepsItsTypeAndItsColumnsShareTheRoomLeft)
{
    // Five columns of 36 characters: 216 pt of text, the gutters (twice at either edge) 84 pt and a
    // point, 301 pt in all, in a 360 pt box that leaves 348 pt between the 6 pt indents.
    settings().delimiter = DelimiterPipe;
    courierBox("aaaaaaa|bbbbbbb|ccccccc|ddddddd|eeeeeeee\rf|g|h|i|j\r", 360);
    convert();
    EXPECT_EQ(sizeAt(0), 12 * xt::kFixedOne) << "the table fits: its type stays as it was";
    const host::model::TabStops& tabs = tabsAt(0);
    ASSERT_EQ(tabs.size(), 5u);
    // Each column: its natural width and a fifth of the 47 pt left over (9.4 pt); a Left stop stands at
    // the column's right edge, plus half the gutter, less a point.
    const double extra = (348 - 301) / 5.0;
    const double natural[] = {7 * kCourier12 + 24, 7 * kCourier12 + 12, 7 * kCourier12 + 12, 7 * kCourier12 + 12,
        8 * kCourier12 + 24};
    double edge = 0;
    for (size_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        edge += natural[k] + extra;
        EXPECT_NEAR(points(tabs[k].position), edge + 6 - 1, 0.01);
    }
}

TEST_F(TableFittingTest, ATableWiderThanTheBoxIsFittedByTheRatioOfTheRoomToItsNaturalWidth)
{
    // Three columns of 20 characters: 360 pt of text, 60 pt of gutters and a point: 421 pt in 288 pt.
    courierBox("aaaaaaaaaaaaaaaaaaaa\tbbbbbbbbbbbbbbbbbbbb\tcccccccccccccccccccc\rx\ty\tz\r", 300);
    convert();
    const double ratio = (288.0 - 3 * 12) / (3 * 20 * kCourier12 + 60 + 1);
    EXPECT_NEAR(points(sizeAt(0)), 12 * ratio, 0.01);
    EXPECT_EQ(sizeAt(0), sizeAt(story().length() - 1)) << "every character of the table, the last row end too";
}

TEST_F(TableFittingTest, ACellTooLongToCarryIsToldAndStaysInItsRow)
{
    // A tail of 2,000 characters is more than a continuation row carries: the user hears of the limit,
    // and the table is still made.
    settings().maxColumnWidth = 72 * xt::kFixedOne;
    settings().maxCellTextWidth = 60 * xt::kFixedOne;
    courierBox("aa " + std::string(2000, 'x') + "\tbb\tcc\rx\ty\tz\r", 200);
    convert();
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Text wrap exceeds limit of 2000 characters"});
    EXPECT_EQ(paragraphs().size(), 2u) << "no continuation row";
    EXPECT_EQ(tabsAt(0).size(), 3u) << "the rows still became a table";
}

TEST_F(TableFittingTest, AWrappedColumnIsAsWideAsTheWrapLimitAndItsGutter)
{
    // "Maximum column width:" 72 pt: the first cell wraps at 60 pt into lines of 48 pt, and its column
    // counts 60 pt and twice the gutter in the table's natural width, whatever its lines measure.
    settings().maxColumnWidth = 72 * xt::kFixedOne;
    settings().maxCellTextWidth = 60 * xt::kFixedOne;
    courierBox("aaaaaaa aaaaaaa aaaaaaa\tbb\tcc\rx\ty\tz\r", 200);
    convert();
    EXPECT_EQ(sizeAt(0), 12 * xt::kFixedOne);
    EXPECT_EQ(shownText(), "aaaaaaa |bb|cc/aaaaaaa ||/aaaaaaa||/x|y|z/") << "the cell wrapped twice";
    const double natural[] = {60 + 24, 2 * kCourier12 + 12, 2 * kCourier12 + 24};
    const double extra = (188 - (natural[0] + natural[1] + natural[2] + 1)) / 3;
    const host::model::TabStops& tabs = tabsAt(0);
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_NEAR(points(tabs[0].position), 72 + 6 - 1, 0.01) << "the first column held at the widest a column may be";
    EXPECT_NEAR(points(tabs[1].position), 72 + natural[1] + extra + 6 - 1, 0.01);
}

TEST_F(TableFittingTest, AWrappedTableTooWideIsFittedByTheWrapLimitsWidth)
{
    // Four columns of 78 pt of text wrapped at 60 pt: 4 x 60 pt, the gutters and a point (313 pt) in
    // 188 pt between the indents.
    settings().maxCellTextWidth = 60 * xt::kFixedOne;
    courierBox("aaaaaa aaaaaa\tbbbbbb bbbbbb\tcccccc cccccc\tdddddd dddddd\rw\tx\ty\tz\r", 200);
    convert();
    const double natural = 4 * 60 + 24 + 12 + 12 + 24 + 1;
    EXPECT_NEAR(points(sizeAt(0)), 12 * (188.0 - 4 * 12) / natural, 0.01);
}

TEST_F(TableFittingTest, ANewTableOfLongCellsIsFittedToItsEvenColumns)
{
    // 2 x 3 cells of 40 characters without a space: 240 pt each, in a box of 300 pt.
    settings().newTableRows = 2;
    settings().newTableColumns = 3;
    setFillText(settings(), std::string(40, 'W'));
    courierBox("", 300);
    m_probe->createNewTable(m_box);
    m_box = newestTextBox();
    EXPECT_LT(sizeAt(0), 12 * xt::kFixedOne);
    const std::optional<host::model::ChainLayout> chain = host::model::chainLayoutOf(layout(), m_box);
    ASSERT_TRUE(chain.has_value());
    EXPECT_FALSE(chain->composition().overflows()) << "no overflow mark";
    EXPECT_EQ(chain->composition().lines.size(), 2u) << "a line per row: no cell runs into the next";
    // Each cell's text ends before the next column's stop.
    const host::model::TabStops& tabs = tabsAt(0);
    ASSERT_EQ(tabs.size(), 3u);
    const double cell = 40 * 0.5 * points(sizeAt(0));
    EXPECT_LT(cell, points(tabs[0].position));
    EXPECT_LT(points(tabs[0].position) + cell, points(tabs[1].position));
}

TEST_F(TableFittingTest, WhatTheRoadAddsToASelectionInsideAStoryTakesTheFittedSize)
{
    // Centred columns get a leading TAB in every row; the selection ends without a paragraph end.
    settings().defaultTabType = TabCenter;
    courierBox("Intro\raaaaaaaaaaaaaaaaaaaa\tbbbbbbbbbbbbbbbbbbbb\tcccc\rdddd\teeee\tffff gg\rOutro\r", 300);
    const int32_t start = 6;
    const int32_t end = static_cast<int32_t>(story().text().find(u" gg"));
    story().select(start, end);
    convert();
    const xt::Fixed fitted = sizeAt(start + 1);
    ASSERT_LT(fitted, 12 * xt::kFixedOne);
    EXPECT_EQ(sizeAt(0), 12 * xt::kFixedOne) << "the text before the table keeps its size";
    const std::u16string& text = story().text();
    const size_t addedEnd = text.find(u"\r gg");
    ASSERT_NE(addedEnd, std::u16string::npos) << shownText();
    for (size_t i = static_cast<size_t>(start); i <= addedEnd; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sizeAt(static_cast<int32_t>(i)), fitted);
    }
    EXPECT_EQ(text.substr(static_cast<size_t>(start), 1), u"\t") << "the first row starts with its leading TAB";
}

} // namespace
} // namespace cellora::testing
