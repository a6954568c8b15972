// The guide generator and guide placement on small documents: spaced guides, a box's edges, a box
// divided into rows and columns, tab stops for a divided text box, crop marks and rules, and which
// guides go to the spread.
#include "rulora/tests/rulora_fixture.h"

namespace rulora::testing {
namespace guide_generator_test {

using host::model::GuideKind;

// One point in Fixed raw units.
constexpr Fixed kPt = 0x10000;
// Guide colours as four-letter codes: the tests show kWjk1 on spaced and main guides and kWjk2 on
// gutter guides.
constexpr xt::FourLetterCode kWjk1 = 0x574A4B31;
constexpr xt::FourLetterCode kWjk2 = 0x574A4B32;
// Guides in kWjk8 get no crop marks or rules.
constexpr xt::FourLetterCode kWjk8 = 0x574A4B38;

class GuideGeneratorTest : public RuloraHostTest {
protected:
    // Returns the probe's guide settings by reference, so edits made here are what runGuides and
    // placeGuide read.
    GuideSettings& settingsOfGuides() { return *m_probe->guideSettings(); }

    // The base SetUp runs first so that m_probe exists. Each test then starts from
    // value-initialised guide settings with rangeKind 0, whatever an earlier test left behind.
    void SetUp() override
    {
        RuloraHostTest::SetUp();
        settingsOfGuides() = GuideSettings{};
        settingsOfGuides().rangeKind = 0;
    }

    // A run covers firstPage to lastPage, so setting both to the same page keeps it to that page.
    void onPage(int32_t page)
    {
        settingsOfGuides().firstPage = settingsOfGuides().lastPage = page;
    }

    // Positions of the guides that carry the spread flag, which are the ones placed off the page.
    std::vector<double> spread(int32_t page, GuideKind kind) { return positions(page, kind, xt::kGuideSpreadSet); }

    /// The lines and groups the marks made: items that are no boxes.
    size_t lines()
    {
        // Walks the stacking order and counts only the items that report isLine, so the groups
        // holding the marks are left out.
        size_t count = 0;
        for (const int32_t ref : items().stackingOrder()) {
            const host::model::Item* item = items().find(ref);
            if (item && item->isLine())
                ++count;
        }
        return count;
    }
};

// The counts are Fixed as well, 3 and 5 in points. The columns fall at 72, 144 and 216 on the 612
// pt width. Only 300 and 600 fit the 792 pt height, so the later rows at 900 pt and beyond are
// left out.
TEST_F(GuideGeneratorTest, SpacedGuidesStandAtEachSpacingAndStopAtThePageEdge)
{
    newDocument(1);
    onPage(1);
    settingsOfGuides().verticalSpacing = 72 * kPt;
    settingsOfGuides().verticalCount = 3 * kPt;
    settingsOfGuides().horizontalSpacing = 300 * kPt;
    settingsOfGuides().horizontalCount = 5 * kPt;
    m_probe->runGuides();
    EXPECT_EQ(columns(1), (std::vector<double>{72, 144, 216}));
    EXPECT_EQ(rows(1), (std::vector<double>{300, 600})) << "a guide at or past the edge is skipped, not made up";
    EXPECT_EQ(guides(1, GuideKind::Vertical)[0].colour, kWjk1);
}

// A spacing of 0 with a count of 5 still gives no guides on either axis.
TEST_F(GuideGeneratorTest, ASpacingOfZeroMakesNoGuidesWhateverTheCount)
{
    newDocument(1);
    onPage(1);
    settingsOfGuides().verticalSpacing = 0;
    settingsOfGuides().verticalCount = 5 * kPt;
    m_probe->runGuides();
    EXPECT_TRUE(columns(1).empty());
    EXPECT_TRUE(rows(1).empty());
}

TEST_F(GuideGeneratorTest, ABoxIsDividedWithGuidesInTheMiddleOfEachGutter)
{
    newDocument(1);
    // rect takes top, left, bottom and right in points, as the crop mark expectations show; this
    // box spans 400 pt down, from 100 to 500.
    const int32_t box = host::model::testdoc::addBox(layout(), 0, rect(100, 100, 500, 400)).ref();
    select({box});
    onPage(1);
    settingsOfGuides().distributeDown = 1;
    settingsOfGuides().down = 4;
    settingsOfGuides().useGutters = 1;
    settingsOfGuides().gutterWidth = 12 * kPt;
    m_probe->runGuides();
    // Rows of 91 pt: guides at top - 1, top + 96, + 199, + 302 and bottom - 1; gutter guides 6 pt either side.
    const std::vector<SeenGuide> made = guides(1, GuideKind::Horizontal);
    std::vector<double> main;
    std::vector<double> gutters;
    // Main and gutter guides are told apart only by colour: those in kWjk2 are the gutter guides.
    for (const SeenGuide& guide : made)
        (guide.colour == kWjk2 ? gutters : main).push_back(guide.position);
    EXPECT_EQ(main, (std::vector<double>{99, 196, 299, 402, 499}));
    EXPECT_EQ(gutters, (std::vector<double>{190, 202, 293, 305, 396, 408}));
    EXPECT_TRUE(columns(1).empty());
}

TEST_F(GuideGeneratorTest, WithoutGuttersTheRowsAreEvenAndOneRowHasNoHalfGutter)
{
    newDocument(1);
    const int32_t box = host::model::testdoc::addBox(layout(), 0, rect(100, 100, 500, 400)).ref();
    select({box});
    onPage(1);
    settingsOfGuides().distributeDown = 1;
    settingsOfGuides().down = 4;
    settingsOfGuides().gutterWidth = 12 * kPt;
    m_probe->runGuides();
    // Without gutters the rows are 400 / 4 = 100 pt. Each guide lands 1 pt above its division, the
    // last at 499 for the bottom at 500.
    EXPECT_EQ(rows(1), (std::vector<double>{99, 199, 299, 399, 499}));
    // Page 1's guide list is cleared so that the second run's guides are not mixed with the first
    // run's.
    layout().guides().clear(*host::model::guideListOf(layout(), 1, 0));
    settingsOfGuides().down = 1;
    settingsOfGuides().useGutters = 1;
    m_probe->runGuides();
    EXPECT_EQ(rows(1), (std::vector<double>{99, 499})) << "one row ends on the box's bottom - 1";
}

TEST_F(GuideGeneratorTest, MoreThan99RowsAreCutTo99InTheSettings)
{
    newDocument(1);
    const int32_t box = host::model::testdoc::addBox(layout(), 0, rect(100, 100, 500, 400)).ref();
    select({box});
    onPage(1);
    settingsOfGuides().distributeDown = 1;
    // 150 rows are asked for, and the run writes 99 back into the settings.
    settingsOfGuides().down = 150;
    m_probe->runGuides();
    EXPECT_EQ(settingsOfGuides().down, 99);
    // 99 rows give 100 guides: one at each end and 98 between.
    EXPECT_EQ(rows(1).size(), 100u);
}

TEST_F(GuideGeneratorTest, TheSelectedBoxsEdgesGetGuides)
{
    newDocument(2);
    // The box is on the second page, while the run is set to page 1.
    const int32_t box = host::model::testdoc::addBox(layout(), 1, rect(100, 150, 300, 350)).ref();
    select({box});
    onPage(1);
    settingsOfGuides().boxLeft = settingsOfGuides().boxTop = settingsOfGuides().boxRight = settingsOfGuides().boxBottom = 1;
    m_probe->runGuides();
    // Guides stand 1 pt outside each edge: left 150 and right 350 give 149 and 351, top 100 and
    // bottom 300 give 99 and 301.
    EXPECT_EQ(columns(2), (std::vector<double>{149, 351}));
    EXPECT_EQ(rows(2), (std::vector<double>{99, 301}));
    EXPECT_TRUE(rows(1).empty()) << "the guides go to the box's page";
}

TEST_F(GuideGeneratorTest, ColumnsOfADividedTextBoxGetTabStops)
{
    // placement 0 centres each stop between the guides; 1 sets a left stop offset from the
    // column's guide.
    struct Case {
        uint8_t placement;
        Fixed offset;
        std::vector<double> stops;
    };
    // The box is 400 pt wide with 4 columns of 100 pt each. Stops count from the box's left edge,
    // so centred ones fall at 50, 150, 250 and 350, and left ones at 6, 106, 206 and 306.
    const Case cases[] = {
        {0, 0, {50, 150, 250, 350}},      // centred between the guides
        {1, 6 * kPt, {6, 106, 206, 306}}, // left, 6 pt from each column's guide
    };
    for (const Case& c : cases) {
        newDocument(1);
        const int32_t box = host::model::testdoc::addTextBox(layout(), 0, rect(100, 100, 300, 500)).ref();
        host::model::testdoc::setText(layout(), box, "a\tb\tc\td\r");
        select({box});
        onPage(1);
        settingsOfGuides().distributeAcross = 1;
        settingsOfGuides().across = 4;
        settingsOfGuides().setTabs = 1;
        settingsOfGuides().tabPlacement = c.placement;
        settingsOfGuides().tabOffset = c.offset;
        m_probe->runGuides();
        std::vector<double> stops;
        for (const auto& tab : host::model::storyOfTextBox(layout(), box)->paragraphAttributesAt(0).tabs) {
            // Tab positions are Fixed; dividing by 65536 gives points.
            stops.push_back(tab.position / 65536.0);
            EXPECT_EQ(tab.alignment, c.placement == 0 ? 1 : 0) << "centred between the guides, or left";
            EXPECT_EQ(tab.fill[0], 32) << "the gap before the stop is filled with spaces";
            EXPECT_EQ(tab.fill[1], 32);
        }
        EXPECT_EQ(stops, c.stops);
    }
}

TEST_F(GuideGeneratorTest, AGuideOffThePageGoesToTheSpread)
{
    newDocument(1);
    // The last argument says whether the guide is horizontal. The row at 900 pt is below the 792
    // pt page and the column at -20 pt is left of it, so both go to the spread and page 1 gets no
    // rows.
    m_probe->placeGuide(900 * kPt, kWjk1, 1, true);
    m_probe->placeGuide(-20 * kPt, kWjk1, 1, false);
    EXPECT_TRUE(rows(1).empty());
    EXPECT_EQ(spread(1, GuideKind::Horizontal), std::vector<double>{900});
    EXPECT_EQ(spread(1, GuideKind::Vertical), std::vector<double>{-20});
}

TEST_F(GuideGeneratorTest, OnASpreadOfTwoPagesTheLeftPageReachesAcrossTheRightOne)
{
    newDocument(3);
    host::model::setFacingPages(layout(), true);
    // Page 2 is a left-hand page with page 3 beside it. 700 pt is past page 2's 612 pt width but
    // within the 1224 pt of both pages, while 1300 pt is beyond both.
    EXPECT_TRUE(m_probe->isOnPage(2, 700 * kPt, false));
    EXPECT_FALSE(m_probe->isOnPage(2, 1300 * kPt, false));
    EXPECT_TRUE(m_probe->isOnPage(2, 0, false)) << "a vertical guide on the page's own edge";
    EXPECT_TRUE(m_probe->isOnPage(2, 0, true)) << "a horizontal guide on the page's top edge";
    // A horizontal guide at 800 pt is below the 792 pt page height.
    EXPECT_FALSE(m_probe->isOnPage(2, 800 * kPt, true));
}

TEST_F(GuideGeneratorTest, CropMarksAtBothEndsOfAVerticalGuide)
{
    newDocument(1);
    settingsOfGuides().addCrops = 1;
    m_probe->placeGuide(100 * kPt, kWjk1, 1, false);
    std::vector<xt::FixedRect> made;
    std::vector<int32_t> groups;
    // Lines and groups are sorted apart in stacking order, so the four lines come in the order
    // they were made.
    for (const int32_t ref : items().stackingOrder()) {
        const host::model::Item* item = items().find(ref);
        if (item && item->isLine())
            made.push_back(items().bounds(*item));
        else if (item)
            groups.push_back(ref);
    }
    ASSERT_EQ(made.size(), 4u);
    // The guide at 100 pt gets one pair of marks at the top, from -36 to 1 and from -9 to 2, and
    // one pair at the bottom, from 791 to 828 and from 790 to 801. Each mark is a zero-width
    // vertical line at x 100.
    const xt::FixedRect expected[] = {rect(-36, 100, 1, 100), rect(-9, 100, 2, 100), rect(791, 100, 828, 100), rect(790, 100, 801, 100)};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(host::model::testdoc::sameRect(made[i], expected[i])) << i << ": " << host::model::testdoc::describe(made[i]);
    EXPECT_EQ(groups.size(), 2u) << "each end's two lines are one group";
}

TEST_F(GuideGeneratorTest, NoMarksNorRulesForWjk8ASpreadGuideOrAMasterPage)
{
    newDocument(1);
    settingsOfGuides().addCrops = 1;
    settingsOfGuides().addRules = 1;
    // Neither the kWjk8 guide nor the one at 2000 pt, which falls off the page, adds a line.
    m_probe->placeGuide(100 * kPt, kWjk8, 1, false);
    m_probe->placeGuide(2000 * kPt, kWjk1, 1, false);
    EXPECT_EQ(lines(), 0u);
    m_probe->placeGuide(100 * kPt, kWjk1, 1, false);
    EXPECT_EQ(lines(), 5u) << "four crop lines and a rule";
    // The master spread is shown before a guide is placed on the first master; that guide adds no
    // lines, so the count stays at 5.
    ASSERT_TRUE(host::model::showMasterSpread(layout(), 1));
    m_probe->placeGuide(200 * kPt, kWjk1, xt::kFirstMasterIndex, false);
    EXPECT_EQ(lines(), 5u);
}

TEST_F(GuideGeneratorTest, GuideClassesFollowTheirColour)
{
    // guideClassOf maps a colour to a class: 0 gives 1, kWjk1 gives 3 and 0x50544D31 gives 4.
    EXPECT_EQ(m_probe->guideClassOf(0), 1);
    EXPECT_EQ(m_probe->guideClassOf(0x47524433), 2);
    EXPECT_EQ(m_probe->guideClassOf(kWjk1), 3);
    EXPECT_EQ(m_probe->guideClassOf(0x50544D31), 4) << "a colour none of Rulora's: Trimora's";
}

} // namespace guide_generator_test
} // namespace rulora::testing
