// The guide primitives and the colour tables: guides added on a page, its spread or an anchor box's
// page, pages cleared of guides and labels, and the colour index of either table.
#include "host/model/guides/guide_kind_colours.h"
#include "rulora/tests/rulora_fixture.h"

namespace rulora::testing {
namespace guides_and_colours_test {

using host::model::GuideKind;

// One point as a Fixed value, used to scale the points passed to the probe.
constexpr Fixed kPt = 0x10000;
// The code the colour-table test maps to index 1; used here as a guide colour.
constexpr xt::FourLetterCode kGrd1 = 0x47524431;

class GuidePrimitivesTest : public RuloraHostTest {};

TEST_F(GuidePrimitivesTest, AGuideGoesToThePageOrItsSpreadWithItsColourAndLock)
{
    newDocument(3);
    host::model::setFacingPages(layout(), true);
    // The arguments are position, colour, lock, page, whether horizontal, and the list set. This
    // one is a locked 100 pt row in page 2's own list.
    m_probe->addGuide(100 * kPt, kGrd1, true, 2, true, xt::kGuidePageSet);
    // A 700 pt column given for page 3 but placed in the spread list that page 3 shares with page
    // 2.
    m_probe->addGuide(700 * kPt, 0, false, 3, false, xt::kGuideSpreadSet);
    EXPECT_EQ(guides(2, GuideKind::Horizontal), (std::vector<SeenGuide>{{100, kGrd1, true}}));
    // The row went to page 2's own list, so page 3 has none of its own.
    EXPECT_TRUE(guides(3, GuideKind::Horizontal).empty());
    EXPECT_EQ(positions(2, GuideKind::Vertical, xt::kGuideSpreadSet), std::vector<double>{700})
        << "pages 2 and 3 share their spread's list";
}

TEST_F(GuidePrimitivesTest, WithAnAnchorBoxEveryGuideGoesToItsPage)
{
    newDocument(2);
    const int32_t box = host::model::testdoc::addBox(layout(), 1, rect(10, 10, 50, 50)).ref();
    // While an anchor is set, the guide goes to the anchor box's page instead of page 1 given in
    // the call. The test expects it on page 2.
    m_probe->setAnchor(box);
    m_probe->addGuide(100 * kPt, 0, false, 1, true, xt::kGuidePageSet);
    // The anchor lives in run state and stays in effect until it is set again, so it is put back
    // to 0.
    m_probe->setAnchor(0);
    EXPECT_TRUE(rows(1).empty());
    EXPECT_EQ(rows(2), std::vector<double>{100});
}

TEST_F(GuidePrimitivesTest, ClearingAPageTakesItsLockedGuidesItsSpreadsAndItsLabels)
{
    newDocument(3);
    host::model::setFacingPages(layout(), true);
    addGuide(2, GuideKind::Horizontal, 100, xt::kGuideLocked);
    // A vertical guide with another flag bit set, checked below to go as well.
    addGuide(2, GuideKind::Vertical, 50, 0x2);
    addGuide(2, GuideKind::Vertical, 60, 0, 0, xt::kGuideSpreadSet);
    addGuide(1, GuideKind::Vertical, 70);
    const int32_t label = host::model::testdoc::addTextBox(layout(), 1, rect(10, 10, 50, 50)).ref();
    m_probe->tagMeasureBox(label);
    const int32_t plain = host::model::testdoc::addTextBox(layout(), 1, rect(60, 10, 90, 50)).ref();
    host::model::testdoc::setText(layout(), plain, "measure");
    // Clearing page 2 takes its locked row, its flagged column and its spread list, but not page
    // 1's column at 70.
    m_probe->clearPageGuides(2);
    EXPECT_TRUE(rows(2).empty());
    EXPECT_TRUE(columns(2).empty());
    EXPECT_TRUE(positions(2, GuideKind::Vertical, xt::kGuideSpreadSet).empty());
    EXPECT_EQ(columns(1), std::vector<double>{70});
    EXPECT_EQ(items().find(label), nullptr);
    // Labels are known by the tag tagMeasureBox gives them, not by the text in the box.
    EXPECT_NE(items().find(plain), nullptr) << "a box that says \"measure\" is no label";
}

TEST_F(GuidePrimitivesTest, OnAMasterPageNewGuidesAreMarkedAsTheMastersOwn)
{
    newDocument(1);
    ASSERT_TRUE(host::model::showMasterSpread(layout(), 1));
    // The probe's addGuide refreshes the master flag first, so a guide added while the master
    // spread is shown gets marked as the master's.
    m_probe->addGuide(100 * kPt, 0, false, xt::kFirstMasterIndex, true, xt::kGuidePageSet);
    const auto key = host::model::guideListOf(layout(), xt::kFirstMasterIndex, xt::kGuidePageSet);
    ASSERT_TRUE(key);
    const auto made = layout().guides().guides(*key, GuideKind::Horizontal);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(made[0].isOnMaster());
}

class ColourTablesTest : public RuloraHostTest {};

TEST_F(ColourTablesTest, AnIndexNamesAnEntryOfEitherTable)
{
    struct Case {
        xt::FourLetterCode code;
        int16_t index;
    };
    // Code 0 and codes in neither table both give index 0. Grid entries run from 1 and guide
    // entries up to 72.
    const Case cases[] = {
        {0, 0},
        {0x47524431, 1},  // GRD1
        {0x47524443, 12}, // GRDC
        {0x574A4B31, 51}, // WJK1
        {0x574A3232, 72}, // WJ22
        {0x50544D31, 0},  // PTM1: Trimora's kind
        {0x12345678, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m_probe->colourIndexOfCode(c.code), c.index) << std::hex << c.code;
        // Index 0 stands for several codes, so only nonzero indices are checked in reverse.
        if (c.index != 0) {
            EXPECT_EQ(m_probe->codeOfColourIndex(c.index), c.code);
        }
    }
}

TEST_F(ColourTablesTest, AnIndexOutsideBothTablesGivesTheDefaultColour)
{
    // These values probe both sides of each table edge (12/13, 50/51, 72/73) plus values further
    // out. Each gives code 0.
    for (const int32_t index : {0, 50, 13, 49, 73, 99, -1})
        EXPECT_EQ(m_probe->codeOfColourIndex(index), 0u) << index;
}

TEST_F(ColourTablesTest, RuloraRegistersItsOwnGuideKindsOnly)
{
    // The guide colours the host holds, keyed by four-letter code.
    const auto& registered = m_host->documents().guideColours().registered();
    EXPECT_EQ(registered.count(0x47524436), 1u);
    EXPECT_EQ(registered.count(0x574A3232), 1u);
    for (const xt::FourLetterCode trimora : {0x50544D31u, 0x50544D32u, 0x50544D33u})
        EXPECT_EQ(registered.count(trimora), 0u) << "Trimora's kinds keep the colours Trimora gives them";
    // Channels are 16-bit, so 0xFFFF is full red.
    const host::model::GuideRgb red{0xFFFF, 0, 0};
    EXPECT_EQ(registered.at(0x47524436), red);
}

} // namespace guides_and_colours_test
} // namespace rulora::testing
