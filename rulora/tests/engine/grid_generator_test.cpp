// The grid generator on small documents: each grid compared guide by guide with where its settings put
// the guides, and the limit, the labels, the baseline grid and the masters' margins.
#include <functional>

#include "rulora/tests/rulora_fixture.h"

namespace rulora::testing {
namespace grid_generator_test {

using host::model::GuideKind;

constexpr Fixed kPt = 0x10000;

struct GridCase {
    const char* name;
    std::function<void(GridSettings&)> set;
    std::vector<double> rows;
    std::vector<double> columns;
};

/// Only the rows, or only the columns, of a grid: the other grid off.
void rowsOnly(GridSettings& s)
{
    s.VerticalOn = 0;
}

const GridCase kCases[] = {
    {"margin to margin", [](GridSettings&) {},
        {108, 120, 156, 168, 204, 216, 252, 264, 300, 312, 348, 360},
        {108, 120, 156, 168, 204, 216, 252, 264, 300, 312, 348, 360}},
    {"edge to edge", [](GridSettings& s) { s.AutoFit = FitEdgeToEdge; },
        {36, 48, 84, 96, 132, 144, 180, 192, 228, 240, 276, 288},
        {36, 48, 84, 96, 132, 144, 180, 192, 228, 240, 276, 288}},
    // A start adds a guide at the start and one a spacing after the last gutter.
    {"manual start", [](GridSettings& s) {
         s.AutoFit = FitManual;
         s.HStart = 18 * kPt;
         rowsOnly(s);
     },
        {18, 54, 66, 102, 114, 150, 162, 198, 210, 246, 258, 294, 306, 342}, {}},
    // A gutter of 0 puts no second guide where the row's first stands.
    {"zero gutter", [](GridSettings& s) {
         s.AutoFit = FitEdgeToEdge;
         s.HSpacing = 100 * kPt;
         s.HGutter = 0;
         s.HRepeat = 4;
         rowsOnly(s);
     },
        {100, 200, 300, 400}, {}},
    // A spacing of 0 puts the first guide on the edge itself.
    {"zero spacing", [](GridSettings& s) {
         s.AutoFit = FitEdgeToEdge;
         s.HSpacing = 0;
         s.HGutter = 50 * kPt;
         s.HRepeat = 3;
         rowsOnly(s);
     },
        {0, 50, 100, 150}, {}},
    // Guides at or past the far edge (less 10 raw units) are not made.
    {"past the edge", [](GridSettings& s) {
         s.AutoFit = FitEdgeToEdge;
         s.HSpacing = 300 * kPt;
         s.HGutter = 100 * kPt;
         s.HRepeat = 3;
         rowsOnly(s);
     },
        {300, 400, 700}, {}},
    {"a guide on the bottom margin", [](GridSettings& s) {
         s.HSpacing = 300 * kPt;
         s.HGutter = 48 * kPt;
         s.HRepeat = 2;
         rowsOnly(s);
     },
        {372, 420}, {}},
    // The far end counts as 10 raw units before the margin: a guide there is not made either.
    {"a guide 10 raw units before the bottom margin", [](GridSettings& s) {
         s.HSpacing = 648 * kPt - 10;
         s.HGutter = 24 * kPt;
         s.HRepeat = 2;
         rowsOnly(s);
     },
        {}, {}},
    // The fields show a fitted spacing to a thousandth of a point, so the far edge can come back that
    // much short of the margin: it still counts as on it.
    {"a guide short of the bottom margin by the fields' rounding", [](GridSettings& s) {
         s.HSpacing = 648 * kPt - 150;
         s.HGutter = 24 * kPt;
         s.HRepeat = 2;
         rowsOnly(s);
     },
        {}, {}},
    {"a guide short of the bottom margin by more than the rounding", [](GridSettings& s) {
         s.HSpacing = 648 * kPt - 200;
         s.HGutter = 24 * kPt;
         s.HRepeat = 2;
         rowsOnly(s);
     },
        {720 - 200.0 / kPt}, {}},
    {"one column", [](GridSettings& s) {
         s.AutoFit = FitEdgeToEdge;
         s.HorizontalOn = 0;
         s.VSpacing = 100 * kPt;
         s.VGutter = 10 * kPt;
         s.VRepeat = 1;
     },
        {}, {100, 110}},
};

class GridGeneratorTest : public RuloraHostTest {};
using GridsWindowFromTheMenuTest = GridGeneratorTest;

TEST_F(GridGeneratorTest, EachGridStandsWhereItsSettingsPutIt)
{
    for (const GridCase& grid : kCases) {
        SCOPED_TRACE(grid.name);
        newDocument(1);
        SetGridDefaults(settings());
        grid.set(settings());
        ASSERT_EQ(runGrid(1, 1).run, GridRun::Completed);
        EXPECT_EQ(rows(1), grid.rows);
        EXPECT_EQ(columns(1), grid.columns);
    }
    EXPECT_TRUE(messageTexts().empty()) << ::testing::PrintToString(messageTexts());
}

TEST_F(GridGeneratorTest, TheRoundingAllowanceNeverReachesAGuideHalfAStepBeforeTheEdge)
{
    // 1,584 rows of half a point from edge to edge: their roundings would add up to more than a row, but
    // only the guide on the far edge is left out.
    newDocument(1);
    SetGridDefaults(settings());
    settings().AutoFit = FitEdgeToEdge;
    settings().VerticalOn = 0;
    settings().HSpacing = kPt / 2;
    settings().HGutter = 0;
    settings().HRepeat = 1584;
    ASSERT_EQ(runGrid(1, 1).run, GridRun::Completed);
    const std::vector<double> at = rows(1);
    ASSERT_EQ(at.size(), 1583u);
    EXPECT_EQ(at.front(), 0.5);
    EXPECT_EQ(at.back(), 791.5);
}

TEST_F(GridGeneratorTest, AManualGridKeepsItsLastGuideJustShortOfTheEdge)
{
    // Typed by hand, the grid was never fitted: a guide a fraction of a point short of the edge is its own.
    struct ManualCase {
        const char* name;
        double width, height;
        Fixed start, spacing, gutter;
        int32_t repeat;
        size_t guides;
        double last;
    };
    const ManualCase cases[] = {
        {"0.6 pt above the edge", 612, 792, 39322, 11 * kPt, kPt, 1000, 132, 791.6},
        {"0.074 pt above the edge", 400, 600, 36 * kPt, 36 * kPt, 112001, 16383, 30, 599.926},
    };
    for (const ManualCase& grid : cases) {
        SCOPED_TRACE(grid.name);
        newDocument(1);
        // The rows down the page and the columns across it, the page turned for them.
        layout().page(0).resize({static_cast<Fixed>(grid.width * kPt), static_cast<Fixed>(grid.height * kPt)});
        SetGridDefaults(settings());
        settings().AutoFit = FitManual;
        settings().HStart = settings().VStart = grid.start;
        settings().HSpacing = settings().VSpacing = grid.spacing;
        settings().HGutter = settings().VGutter = grid.gutter;
        settings().HRepeat = settings().VRepeat = grid.repeat;
        ASSERT_EQ(runGrid(1, 1).run, GridRun::Completed);
        const std::vector<double> at = rows(1);
        EXPECT_EQ(at.size(), grid.guides);
        ASSERT_FALSE(at.empty());
        EXPECT_NEAR(at.back(), grid.last, 0.001);
        newDocument(1);
        layout().page(0).resize({static_cast<Fixed>(grid.height * kPt), static_cast<Fixed>(grid.width * kPt)});
        ASSERT_EQ(runGrid(1, 1).run, GridRun::Completed);
        const std::vector<double> across = columns(1);
        EXPECT_EQ(across.size(), grid.guides);
        ASSERT_FALSE(across.empty());
        EXPECT_NEAR(across.back(), grid.last, 0.001);
    }
}

TEST_F(GridGeneratorTest, GuidesTakeTheGridColourAndAreLockedUnlessMovable)
{
    newDocument(1);
    SetGridDefaults(settings());
    settings().HColour = 6;
    settings().VColour = 12;
    settings().VMovable = 1;
    runGrid(1, 1);
    const auto across = guides(1, GuideKind::Horizontal);
    const auto down = guides(1, GuideKind::Vertical);
    ASSERT_FALSE(across.empty());
    ASSERT_FALSE(down.empty());
    EXPECT_EQ(across[0].colour, 0x47524436u); // "GRD6"
    EXPECT_TRUE(across[0].locked);
    EXPECT_EQ(down[0].colour, 0x47524443u); // "GRDC"
    EXPECT_FALSE(down[0].locked);
}

TEST_F(GridGeneratorTest, OnFacingPagesTheInsideMarginFollowsThePage)
{
    newDocument(3);
    host::model::setFacingPages(layout(), true);
    SetGridDefaults(settings());
    settings().HorizontalOn = 0;
    settings().MarginInside = 72 * kPt;
    settings().MarginOutside = 36 * kPt;
    settings().VRepeat = 2;
    runGrid(1, 3);
    // Page 1 is a right-hand page alone; page 2 a left-hand page, page 3 the right one beside it.
    EXPECT_EQ(columns(1), (std::vector<double>{108, 120, 156, 168}));
    EXPECT_EQ(columns(2), (std::vector<double>{72, 84, 120, 132}));
    EXPECT_EQ(columns(3), (std::vector<double>{612 + 108, 612 + 120, 612 + 156, 612 + 168}));
}

TEST_F(GridGeneratorTest, ARunReplacesThePagesGuidesLockedOnesToo)
{
    newDocument(2);
    addGuide(1, GuideKind::Horizontal, 500, xt::kGuideLocked);
    addGuide(1, GuideKind::Vertical, 10);
    addGuide(2, GuideKind::Vertical, 20);
    SetGridDefaults(settings());
    settings().VerticalOn = 0;
    settings().HRepeat = 1;
    runGrid(1, 1);
    EXPECT_EQ(rows(1), (std::vector<double>{108, 120}));
    EXPECT_TRUE(columns(1).empty());
    EXPECT_EQ(columns(2), std::vector<double>{20}) << "a page outside the range keeps its guides";
}

TEST_F(GridGeneratorTest, AddToCurrentGuidesKeepsThem)
{
    newDocument(1);
    addGuide(1, GuideKind::Horizontal, 500);
    SetGridDefaults(settings());
    settings().VerticalOn = 0;
    settings().HRepeat = 1;
    m_probe->readRunContext();
    m_probe->runContext()->addToCurrentGuides = true;
    settings().FromPage = settings().ToPage = 1;
    m_probe->runGrid();
    EXPECT_EQ(rows(1), (std::vector<double>{500, 108, 120}));
}

/// Rows of 0.03 pt with 0.01 pt gutters from edge to edge: each row makes two guides, and all 16,383 rows
/// fit the page, so the grid makes 32,766 guides.
void tightRows(GridSettings& s)
{
    SetGridDefaults(s);
    s.AutoFit = FitEdgeToEdge;
    s.VerticalOn = 0;
    s.HSpacing = 3 * kPt / 100;
    s.HGutter = kPt / 100;
    s.HRepeat = 16383;
}

TEST_F(GridGeneratorTest, AGridCountsEachRowsGuidesAgainstThePagesLimit)
{
    // The grid alone fits a page; with page 2's own two guides kept it is one guide more than a page keeps.
    newDocument(2);
    tightRows(settings());
    addGuide(2, GuideKind::Vertical, 10);
    addGuide(2, GuideKind::Vertical, 20);
    const std::string before = saved();
    m_probe->readRunContext();
    m_probe->runContext()->addToCurrentGuides = true;
    settings().FromPage = 1;
    settings().ToPage = 2;
    const GridOutcome outcome = m_probe->runGrid();
    EXPECT_EQ(outcome.run, GridRun::RefusedAtGuideLimit);
    EXPECT_EQ(outcome.page, 2);
    EXPECT_EQ(outcome.guides, 32768);
    EXPECT_EQ(saved(), before) << "no page is changed, the one before the page that would pass the limit neither";
    EXPECT_TRUE(messageTexts().empty()) << "the command tells the user, not the grid";
}

TEST_F(GridGeneratorTest, AddToCurrentGuidesCountsThePagesGuidesWithTheGuidesTheGridAdds)
{
    // A page of 32,733 guides: 16 rows with gutters add 32 guides (32,765); 18 rows would add 36 (32,769).
    newDocument(1);
    for (int i = 0; i < 32733; ++i)
        addGuide(1, GuideKind::Vertical, 1 + i / 64.0);
    SetGridDefaults(settings());
    settings().AutoFit = FitEdgeToEdge;
    settings().VerticalOn = 0;
    settings().HSpacing = 30 * kPt;
    settings().HGutter = 10 * kPt;
    settings().HRepeat = 18;
    m_probe->readRunContext();
    m_probe->runContext()->addToCurrentGuides = true;
    settings().FromPage = settings().ToPage = 1;
    const GridOutcome passes = m_probe->runGrid();
    EXPECT_EQ(passes.run, GridRun::RefusedAtGuideLimit);
    EXPECT_EQ(passes.guides, 32769);
    EXPECT_TRUE(rows(1).empty());
    settings().HRepeat = 16;
    EXPECT_EQ(m_probe->runGrid().run, GridRun::Completed);
    EXPECT_EQ(rows(1).size(), 32u);
}

TEST_F(GridsWindowFromTheMenuTest, AGridPassingTheLimitIsToldAndMakesNothing)
{
    newDocument(1);
    tightRows(settings());
    settings().VerticalOn = 1;
    settings().AutoFit = FitManual;
    user().ok();
    ASSERT_TRUE(m_host->chooseMenuItem("VORNE > Grids and Guides > Grids..."));
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"With this grid page 1 would hold 32778 guides, more than the "
                                                       "32767 a page keeps: no grid was made."});
    EXPECT_TRUE(rows(1).empty());
    EXPECT_TRUE(columns(1).empty());
}

TEST_F(GridGeneratorTest, APageReachingTheGuideLimitExactlyGetsItsGrid)
{
    newDocument(1);
    addGuide(1, GuideKind::Vertical, 10);
    tightRows(settings());
    m_probe->readRunContext();
    m_probe->runContext()->addToCurrentGuides = true;
    settings().FromPage = 1;
    settings().ToPage = 1;
    EXPECT_EQ(m_probe->runGrid().run, GridRun::Completed) << "1 guide and 2 x 16383 make 32767, the most a page holds";
    EXPECT_EQ(rows(1).size(), 32766u);
    EXPECT_EQ(columns(1).front(), 10) << "the guide the page had is kept";
}

TEST_F(GridGeneratorTest, ARunOverARangeMakesTheGridOnEveryPageAndShowsTheFirstPageAgain)
{
    newDocument(4);
    SetGridDefaults(settings());
    runGrid(2, 3);
    EXPECT_TRUE(rows(1).empty());
    EXPECT_EQ(rows(2).size(), 12u);
    EXPECT_EQ(rows(3).size(), 12u);
    EXPECT_TRUE(rows(4).empty());
    EXPECT_EQ(host::model::currentSlot(layout()).index, 0u);
}

TEST_F(GridGeneratorTest, TheBaselineGridTakesTheLeadingAndStartsBelowTheTopMargin)
{
    newDocument(1);
    SetGridDefaults(settings());
    settings().BaselineGridOn = 1;
    settings().Leading = 14 * kPt;
    runGrid(1, 1);
    EXPECT_EQ(layout().setup().baselineGrid().increment, 14 * kPt);
    EXPECT_EQ(layout().setup().baselineGrid().start, 86 * kPt);
    settings().FirstLineSize = 20 * kPt;
    runGrid(1, 1);
    EXPECT_EQ(layout().setup().baselineGrid().start, 87 * kPt) << "three quarters of the first line's size";
}

TEST_F(GridGeneratorTest, MeasurementLabelsShowWhereEachBlockStarts)
{
    newDocument(1);
    SetGridDefaults(settings());
    settings().VRepeat = 3;
    settings().HRepeat = 2;
    settings().VMeasurement = 1;
    settings().HMeasurement = 1;
    runGrid(1, 1);
    const std::vector<int32_t> labels = labelsOn(1);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(textOf(labels[0]), "72 pt\t120 pt\t168 pt\t");
    EXPECT_EQ(textOf(labels[1]), "72 pt\r120 pt\r");
    // The column label's stops stand where each column after the first starts, from the label's left edge.
    const host::model::TabStops stops = host::model::storyOfTextBox(layout(), labels[0])->paragraphAttributesAt(0).tabs;
    const host::model::TabStops expected = {{0, 0, {32, 32}, 48 * kPt}, {0, 0, {32, 32}, 96 * kPt}};
    EXPECT_EQ(stops, expected);
    const xt::FixedRect column = boundsOf(labels[0]);
    EXPECT_TRUE(host::model::testdoc::sameRect(column, rect(59, 72, 71, 540))) << host::model::testdoc::describe(column);
    const xt::FixedRect row = boundsOf(labels[1]);
    EXPECT_TRUE(host::model::testdoc::sameRect(row, rect(72, 540, 720, 576))) << host::model::testdoc::describe(row);
}

TEST_F(GridGeneratorTest, LineCountsNumberTheBaselinesFromTheTop)
{
    newDocument(1);
    SetGridDefaults(settings());
    settings().HorizontalOn = 0;
    settings().VerticalOn = 0;
    settings().BaselineGridOn = 1;
    settings().LineCounts = 1;
    settings().Leading = 100 * kPt;
    runGrid(1, 1);
    const std::vector<int32_t> labels = labelsOn(1);
    ASSERT_EQ(labels.size(), 1u);
    // The grid starts at 172 pt (top margin and one leading): 620 pt below hold 6 lines of 100 pt.
    EXPECT_EQ(textOf(labels[0]), "1\r2\r3\r4\r5\r6\r");
}

TEST_F(GridGeneratorTest, ANewRunDeletesTheOldLabelsButNotABoxThatSaysMeasure)
{
    newDocument(1);
    const int32_t typed = host::model::testdoc::addTextBox(layout(), 0, rect(400, 72, 450, 300)).ref();
    host::model::testdoc::setText(layout(), typed, "measure");
    SetGridDefaults(settings());
    settings().VMeasurement = 1;
    runGrid(1, 1);
    ASSERT_EQ(labelsOn(1).size(), 1u);
    const int32_t first = labelsOn(1)[0];
    runGrid(1, 1);
    ASSERT_EQ(labelsOn(1).size(), 1u);
    EXPECT_NE(labelsOn(1)[0], first);
    EXPECT_NE(items().find(typed), nullptr);
}

TEST_F(GridGeneratorTest, ApplyMarginsWritesThemIntoThePagesMaster)
{
    newDocument(1);
    SetGridDefaults(settings());
    settings().ApplyMargins = 1;
    settings().MarginTop = 50 * kPt;
    settings().MarginBottom = 60 * kPt;
    settings().MarginInside = 40 * kPt;
    settings().MarginOutside = 30 * kPt;
    runGrid(1, 1);
    const host::model::PageMargins margins = layout().masters().page(0).margins();
    EXPECT_EQ(margins.top, 50 * kPt);
    EXPECT_EQ(margins.bottom, 60 * kPt);
    EXPECT_EQ(margins.left, 40 * kPt);
    EXPECT_EQ(margins.right, 30 * kPt);
}

} // namespace grid_generator_test
} // namespace rulora::testing
