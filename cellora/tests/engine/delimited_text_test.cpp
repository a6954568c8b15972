// The analysis of delimited text: rows, columns, delimiters, leading tabs and widths, on texts written
// the way a story holds them ("\r" ends a row).
#include <gtest/gtest.h>

#include <string>

#include "cellora/engine/delimited_text.h"
#include "cellora/tests/engine/points.h"

namespace cellora::engine {
namespace {

/// Every character five points wide, whatever its code.
xt::Fixed fivePoints(int32_t, char16_t)
{
    return pt(5);
}

std::u16string repeated(std::u16string_view cell, char16_t separator, int count)
{
    std::u16string text;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += separator;
        text += cell;
    }
    return text;
}

struct ShapeCase {
    const char* name;
    std::u16string text;
    char16_t delimiter;
    int16_t rows;
    int16_t columns;
};

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTest, RowsAndColumnsAfterTheDelimitersBecameTabs)
{
    const ShapeCase& c = GetParam();
    const TableShape shape = countRowsAndColumns(convertDelimiters(c.text, c.delimiter));
    EXPECT_EQ(shape.rows, c.rows);
    EXPECT_EQ(shape.columns, c.columns);
}

INSTANTIATE_TEST_SUITE_P(Inputs, ShapeTest,
    ::testing::Values(
        ShapeCase{"Tab", u"a\tb\rc\td\te\r", u'\t', 2, 3},
        ShapeCase{"Comma", u"a,b,c\rd,e,f\r", u',', 2, 3},
        ShapeCase{"Semicolon", u"a;b\rc;d\r", u';', 2, 2},
        ShapeCase{"Pipe", u"a|b|c|d\r", u'|', 1, 4},
        // Commas inside a tab table are cell text.
        ShapeCase{"CommasUnderTab", u"1,5\t2,5\r", u'\t', 1, 2},
        ShapeCase{"Ragged", u"a\tb\tc\rd\re\tf\r", u'\t', 3, 3},
        // A last line without a row end is no row.
        ShapeCase{"NoFinalRowEnd", u"a\tb\rc\td", u'\t', 1, 2},
        ShapeCase{"EveryRowEnd", u"a\tb\x0B" u"c\td\x0C" u"e\tf\r", u'\t', 3, 2},
        ShapeCase{"EmptyCells", u"\t\t\r,\r", u'\t', 2, 3},
        ShapeCase{"AccentedAndNonLatin", u"caf\u00E9,na\u00EFve\r\u65E5\u672C,\u4E2D\u6587\r", u',', 2, 2},
        ShapeCase{"RowOf150Cells", repeated(u"x", u',', 150) + u"\r", u',', 1, 100},
        ShapeCase{"LongCells", std::u16string(3000, u'w') + u"\t" + std::u16string(2500, u'v') + u"\r", u'\t', 1, 2},
        ShapeCase{"Empty", u"", u',', 0, 0}),
    [](const ::testing::TestParamInfo<ShapeCase>& param) { return std::string(param.param.name); });

TEST(DelimiterConversion, EachDelimiterBecomesATabAndIsCounted)
{
    int32_t replaced = 0;
    EXPECT_EQ(convertDelimiters(u"a,b,,c\r", u',', &replaced), u"a\tb\t\tc\r");
    EXPECT_EQ(replaced, 3);
    // The tab delimiter leaves the text as it is.
    EXPECT_EQ(convertDelimiters(u"a\tb|c\r", u'\t', &replaced), u"a\tb|c\r");
    EXPECT_EQ(replaced, 0);
    // Converting twice changes nothing more.
    EXPECT_EQ(convertDelimiters(convertDelimiters(u"a;b\r", u';'), u';'), u"a\tb\r");
}

TEST(DelimiterConversion, ATableNeedsMoreThanTwoTabs)
{
    EXPECT_FALSE(hasEnoughTabs(u"a\tb\rc\td\r"));
    EXPECT_TRUE(hasEnoughTabs(u"a\tb\rc\td\re\tf\r"));
    // Commas count only once they became tabs.
    EXPECT_FALSE(hasEnoughTabs(u"a,b,c,d\r"));
    EXPECT_TRUE(hasEnoughTabs(convertDelimiters(u"a,b,c,d\r", u',')));
}

TEST(LeadingTabs, RowsStartWithATabOnlyWhenEveryRowDoes)
{
    EXPECT_TRUE(rowsStartWithTab(u""));
    EXPECT_TRUE(rowsStartWithTab(u"\ta\tb\r\tc\td\r"));
    EXPECT_FALSE(rowsStartWithTab(u"a\tb\r\tc\r"));
    EXPECT_FALSE(rowsStartWithTab(u"\ta\rb\tc\r\td\r"));
    // The last two characters are not looked at: a closing row end makes no row of its own.
    EXPECT_TRUE(rowsStartWithTab(u"\ta\tb\r\r"));
}

TEST(LeadingTabs, ATabGoesBeforeEachRowButAfterTheLastRowEnd)
{
    const std::u16string text = u"a\tb\rc\td\re\tf\r";
    EXPECT_EQ(leadingTabPositions(text, 0), (std::vector<int32_t>{0, 4, 8}));
    // From the end of the first row, when the first row is centred on its own.
    EXPECT_EQ(firstRowEnd(text), 4);
    EXPECT_EQ(leadingTabPositions(text, firstRowEnd(text)), (std::vector<int32_t>{4, 8}));
    // Wrapped cells start a continuation row after the cell break.
    EXPECT_EQ(leadingTabPositions(u"a\tb\x07" u"c\td\r", 0), (std::vector<int32_t>{0, 4}));
    EXPECT_TRUE(leadingTabPositions(u"", 0).empty());
}

TEST(LeadingTabs, TheFirstColumnNeedsOneWhenItIsNotLeftAligned)
{
    TableSettings settings{};
    settings.defaultTabType = TabLeft;
    EXPECT_FALSE(firstColumnNeedsLeadingTab(settings, ColumnsAuto, TabLeft));
    settings.defaultTabType = TabDecimal;
    EXPECT_TRUE(firstColumnNeedsLeadingTab(settings, ColumnsAuto, TabLeft));
    // Custom columns go by the first column's own type.
    EXPECT_TRUE(firstColumnNeedsLeadingTab(settings, ColumnsCustom, TabComma));
    EXPECT_FALSE(firstColumnNeedsLeadingTab(settings, ColumnsCustom, TabLeft));
}

TEST(MeasureColumns, EachColumnIsItsWidestCellWithItsGutters)
{
    // Cells: "ab" (10 pt), "cde" (15 pt); "x" (5 pt), "" (0 pt).
    const ColumnMeasure measure = measureColumns(u"ab\tcde\rx\t\r", &fivePoints, pt(12));
    EXPECT_EQ(measure.rows, 2);
    EXPECT_EQ(measure.natural[0], pt(10 + 24));  // the first column has twice the gutter
    EXPECT_EQ(measure.natural[1], pt(15 + 24));  // so has a row's last cell
    EXPECT_EQ(measure.natural[2], 0);
    EXPECT_EQ(measure.tableWidth(2), pt(34 + 39 + 1));
}

TEST(MeasureColumns, EveryCharacterAboveTheSpaceHasItsWidth)
{
    const ColumnMeasure accented = measureColumns(u"\u00E9\u00E9\t\u65E5\r", &fivePoints, 0);
    EXPECT_EQ(accented.natural[0], pt(10));
    EXPECT_EQ(accented.natural[1], pt(5));
}

TEST(MeasureColumns, CellsPastTheHundredthMeasureIntoTheLast)
{
    std::u16string row = repeated(u"x", u'\t', 99) + u"\t" + repeated(u"yyyy", u'\t', 51) + u"\r";
    const ColumnMeasure measure = measureColumns(row, &fivePoints, pt(1));
    EXPECT_EQ(measure.natural[98], pt(5 + 1));
    EXPECT_EQ(measure.natural[99], pt(20 + 2));
    EXPECT_EQ(measure.rows, 1);
}

TEST(MeasureColumns, ACellLongerThanTheHostsNumbersHoldStaysAtTheFarthest)
{
    // 8,000 characters of 5 pt: 40,000 pt, past 32,767 pt.
    const std::u16string row = std::u16string(8000, u'w') + u"\tx\r";
    const ColumnMeasure measure = measureColumns(row, &fivePoints, pt(12));
    EXPECT_EQ(measure.natural[0], INT32_MAX);
    EXPECT_EQ(measure.tableWidth(2), INT32_MAX);
}

TEST(MeasureColumns, TheWidthComesFromTheCharacterAtItsPlace)
{
    // The host measures the character in its own font: the offset given is where it lies.
    std::u16string seen;
    measureColumns(u"ab\tc\r", [&](int32_t offset, char16_t c) {
        seen += static_cast<char16_t>(u'0' + offset);
        seen += c;
        return 0;
    }, 0);
    EXPECT_EQ(seen, u"0a1b3c");
}

struct WidthCase {
    const char* name;
    int32_t usable;
    bool limit;
    std::array<int32_t, 2> widths;
};

class ColumnWidthTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(ColumnWidthTest, NaturalWidthsShareTheRoomLeft)
{
    const WidthCase& c = GetParam();
    TableSettings settings{};
    settings.gutter = pt(12);
    settings.maxColumnWidth = pt(100);
    settings.limitColumnWidth = c.limit ? 1 : 0;
    ColumnMeasure measure;
    measure.natural[0] = pt(34);
    measure.natural[1] = pt(39);
    const ColumnWidths widths = computeColumnWidths(settings, measure, 2, pt(c.usable));
    EXPECT_EQ(widths.widths[0], pt(c.widths[0]));
    EXPECT_EQ(widths.widths[1], pt(c.widths[1]));
    EXPECT_EQ(widths.widths[2], 0);
}

INSTANTIATE_TEST_SUITE_P(Rooms, ColumnWidthTest,
    ::testing::Values(
        // (200 - 74) / 2 = 63 each; the last point left goes to the last column.
        WidthCase{"Roomy", 200, false, {97, 103}},
        WidthCase{"RoomyLimited", 200, true, {97, 100}},
        // No room left: each column still gets the gutter.
        WidthCase{"Tight", 50, false, {46, 51}},
        WidthCase{"Exact", 98, false, {46, 52}}),
    [](const ::testing::TestParamInfo<WidthCase>& param) { return std::string(param.param.name); });

TEST(ColumnWidths, TheUsableWidthLeavesInsetsAndIndentsOut)
{
    TableSettings settings{};
    settings.leftIndent = pt(6);
    settings.rightIndent = pt(8);
    settings.adjustIndents = 1;
    EXPECT_EQ(usableWidth(settings, pt(300), pt(2)), pt(300 - 4 - 14));
    settings.adjustIndents = 0;
    EXPECT_EQ(usableWidth(settings, pt(300), pt(2)), pt(296));
}

} // namespace
} // namespace cellora::engine
