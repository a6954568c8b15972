// Column edges, tab stops by type, stripes by their counts and the fitting ratio.
#include <gtest/gtest.h>

#include "cellora/engine/table_layout.h"
#include "cellora/tests/engine/points.h"

namespace cellora::engine {
namespace {

TableColumns threeColumns(int16_t type)
{
    TableSettings settings{};
    std::array<xt::Fixed, kMaxColumns> widths{};
    widths[0] = pt(100);
    widths[1] = pt(50);
    widths[2] = pt(80);
    std::array<int16_t, kMaxColumns> types{};
    types.fill(type);
    return columnsFromWidths(settings, 3, widths, types);
}

TEST(TableColumns, EdgesAreTheRunningSumAndTheLimitHolds)
{
    const TableColumns columns = threeColumns(TabLeft);
    EXPECT_EQ(columns.positions[0], pt(100));
    EXPECT_EQ(columns.positions[1], pt(150));
    EXPECT_EQ(columns.positions[2], pt(230));

    TableSettings limited{};
    limited.limitColumnWidth = 1;
    limited.maxColumnWidth = pt(60);
    const TableColumns capped = columnsFromWidths(limited, 3, columns.widths, columns.tabTypes);
    EXPECT_EQ(capped.positions[2], pt(60 + 50 + 60));
    EXPECT_EQ(evenWidths(4, pt(200))[3], pt(50));
    EXPECT_EQ(evenWidths(4, pt(200))[4], 0);
}

struct StopCase {
    const char* name;
    int16_t type;
    int16_t alignment;
    char16_t alignOn;
    std::array<int32_t, 3> positions;
};

class TabStopTest : public ::testing::TestWithParam<StopCase> {};

TEST_P(TabStopTest, EachTypePlacesItsStop)
{
    const StopCase& c = GetParam();
    const std::vector<xt::TabEntry> stops = columnTabStops(threeColumns(c.type), pt(6), pt(250), false);
    ASSERT_EQ(stops.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(stops[k].alignment, c.alignment);
        EXPECT_EQ(stops[k].alignCharacter, c.alignOn);
        EXPECT_EQ(stops[k].position, pt(c.positions[k]));
        // Both fill characters spaces, where the host reads them.
        EXPECT_EQ(stops[k].fill[0], 32);
        EXPECT_EQ(stops[k].fill[1], 32);
    }
}

INSTANTIATE_TEST_SUITE_P(Types, TabStopTest,
    ::testing::Values(
        // Right edge plus half the gutter, less a point.
        StopCase{"Left", TabLeft, 0, 0, {105, 155, 235}},
        // Column middles; the last column runs to the usable width (250).
        StopCase{"Center", TabCenter, 1, 0, {50, 125, 200}},
        StopCase{"Right", TabRight, 2, 0, {94, 144, 244}},
        StopCase{"Decimal", TabDecimal, 3, u'.', {50, 125, 200}},
        StopCase{"Comma", TabComma, 3, u',', {50, 125, 200}}),
    [](const ::testing::TestParamInfo<StopCase>& param) { return std::string(param.param.name); });

TEST(TabStops, TheTopRowCanBeCentredWhateverTheColumnTypes)
{
    const std::vector<xt::TabEntry> stops = columnTabStops(threeColumns(TabRight), pt(6), pt(250), true);
    for (const xt::TabEntry& stop : stops)
        EXPECT_EQ(stop.alignment, 1);
}

TEST(Stripes, CountsTwoAndOneGiveOneOneTwoOneOne)
{
    const int expected[] = {1, 1, 2, 1, 1, 2};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(stripeOf(i, 2, 1), expected[i]) << i;
    // Counts below one count as one.
    EXPECT_EQ(stripeOf(1, 0, -3), 2);
}

TEST(FitRatio, ShrinksOnlyATableWiderThanTheRoomWhenAPositiveShrinkFits)
{
    EXPECT_DOUBLE_EQ(*fitRatio(pt(240), pt(10), 4, pt(400)), 0.5);
    // Narrower than the room, though with less than a gutter a column to spare: left as it is.
    EXPECT_FALSE(fitRatio(pt(420), pt(10), 4, pt(400)));
    EXPECT_FALSE(fitRatio(pt(400), pt(10), 4, pt(400)));
    // The gutters alone fill the box: no shrink can make the text fit.
    EXPECT_FALSE(fitRatio(pt(40), pt(10), 4, pt(400)));
    EXPECT_FALSE(fitRatio(pt(30), pt(10), 4, pt(400)));
    // Already narrow enough.
    EXPECT_FALSE(fitRatio(pt(500), pt(10), 4, pt(400)));
    EXPECT_FALSE(fitRatio(pt(500), pt(10), 4, 0));
}

TEST(FitRatio, EvenColumnsNeedTheWidestColumnTimesTheirCount)
{
    ColumnMeasure measure;
    measure.natural[0] = pt(30);
    measure.natural[1] = pt(90);
    measure.natural[2] = pt(40);
    measure.natural[3] = pt(500);  // beyond the three columns
    EXPECT_EQ(evenTableWidth(measure, 3), pt(3 * 90 + 1));
    EXPECT_EQ(evenTableWidth(measure, 0), pt(1));
}

TEST(TableColumns, EdgesPastWhatAFixedHoldsStayAtTheFarthest)
{
    TableSettings settings{};
    std::array<xt::Fixed, kMaxColumns> widths{};
    widths.fill(pt(3600));
    const TableColumns columns = columnsFromWidths(settings, 100, widths, {});
    EXPECT_EQ(columns.positions[8], pt(9 * 3600));
    EXPECT_EQ(columns.positions[9], INT32_MAX) << "36,000 pt is past what the host's numbers hold";
    EXPECT_EQ(columns.positions[99], INT32_MAX);
    ColumnMeasure measure;
    measure.natural.fill(pt(3600));
    EXPECT_EQ(measure.tableWidth(100), INT32_MAX);
    EXPECT_EQ(evenTableWidth(measure, 100), INT32_MAX);
}

TEST(SharedRoom, TheColumnsEndAtTheUsableWidthWhateverTheRoomLeft)
{
    ColumnMeasure measure;
    measure.natural[0] = pt(60);
    measure.natural[1] = pt(40);
    // 101 pt natural in 131 pt: 15 pt a column; in 81 pt, 10 pt less a column.
    EXPECT_EQ(sharedRoomWidths(measure, 2, pt(131))[0], pt(75));
    EXPECT_EQ(sharedRoomWidths(measure, 2, pt(131))[1], pt(55));
    EXPECT_EQ(sharedRoomWidths(measure, 2, pt(81))[0], pt(50));
    EXPECT_EQ(sharedRoomWidths(measure, 2, pt(131))[2], 0);
}

} // namespace
} // namespace cellora::engine
