// The Function tab's workers over a page range: Copy (mirrored between left and right pages), Shift
// (page guides moved off their page deleted), Flip, and Delete (asked first over the whole document).
#include "rulora/tests/rulora_fixture.h"

namespace rulora::testing {
namespace guide_workers_test {

using host::model::GuideKind;

// One point as a Fixed value; the tests scale point offsets by it, so 200 * kPt asks for a
// 200-point shift.
constexpr Fixed kPt = 0x10000;

// Values the tests put into functionGuides to pick which guide lists a worker touches; the numbers
// between them are not named here.
enum Selection : int16_t {
    HorizontalPage = 0,
    VerticalPage = 1,
    BothPage = 2,
    BothSpread = 5,
    AllGuides = 8,
};

class GuideWorkersTest : public RuloraHostTest {
protected:
    // The record belongs to the loaded module, so whatever a test assigns here is what the workers
    // read.
    GuideSettings& settingsOfGuides() { return *m_probe->guideSettings(); }

    void SetUp() override
    {
        RuloraHostTest::SetUp();
        // The record outlives a single test, so it is reset to a default-constructed one before
        // each test; otherwise a range, offset or mirror flag from an earlier test would carry
        // over.
        settingsOfGuides() = GuideSettings{};
        newDocument(4);
        // Facing pages put pages 2 and 3 side by side in one spread, which is what Copy mirrors
        // across and Flip measures from.
        host::model::setFacingPages(layout(), true);
    }

    // Sets the range kind all these tests use, the first and last page, and the selection, all in
    // one step.
    void range(int32_t first, int32_t last, int16_t selection)
    {
        settingsOfGuides().rangeKind = 1;
        settingsOfGuides().firstPage = first;
        settingsOfGuides().lastPage = last;
        settingsOfGuides().functionGuides = selection;
    }
};

TEST_F(GuideWorkersTest, CopyMirrorsVerticalGuidesBetweenLeftAndRightPages)
{
    // Page 2 is a left-hand page, page 3 the right one beside it, page 4 a left-hand page again.
    addGuide(2, GuideKind::Vertical, 36);
    addGuide(2, GuideKind::Horizontal, 100);
    // Copy takes the window page as its source, so the guides on page 2 are what get copied.
    m_probe->setWindowPage(2);
    range(1, 1, BothPage);
    settingsOfGuides().autoMirror = 1;
    settingsOfGuides().copyToPage = 3;
    m_probe->copyGuides();
    // Page 3 spans 612 to 1224 in the spread. A column 36 pt in from page 2's left edge, mirrored,
    // lands 36 pt in from page 3's right edge: 1224 - 36 = 1188.
    EXPECT_EQ(columns(3), std::vector<double>{612 + 612 - 36});
    EXPECT_EQ(rows(3), std::vector<double>{100});
    settingsOfGuides().copyToPage = 4;
    m_probe->copyGuides();
    EXPECT_EQ(columns(4), std::vector<double>{36}) << "from a left page to another left page the guide keeps its place";
    settingsOfGuides().autoMirror = 0;
    settingsOfGuides().copyToPage = 3;
    // Page 3's page list is emptied first, so only the unmirrored copy is left to check.
    layout().guides().clear(*host::model::guideListOf(layout(), 3, 0));
    m_probe->copyGuides();
    // Without mirroring, the guide keeps its 36 pt offset from its own page's left edge, which on
    // page 3 is 612 + 36.
    EXPECT_EQ(columns(3), std::vector<double>{612 + 36});
}

TEST_F(GuideWorkersTest, ShiftDeletesExactlyThePageGuidesItMovesOffThePage)
{
    for (const double at : {100.0, 650.0, 700.0})
        addGuide(1, GuideKind::Horizontal, at, at == 650.0 ? xt::kGuideLocked : 0);
    addGuide(1, GuideKind::Vertical, 50);
    range(1, 1, AllGuides);
    settingsOfGuides().shiftY = 200 * kPt;
    m_probe->shiftGuides();
    // With the shift, 100 moves to 300 and stays. 650 moves to 850 and 700 moves to 900, both past
    // 792, so they are deleted.
    EXPECT_EQ(rows(1), std::vector<double>{300}) << "the last two leave the 792 pt page, the locked one too, and no other guide goes";
    EXPECT_EQ(columns(1), std::vector<double>{50});
}

TEST_F(GuideWorkersTest, ShiftMovesASpreadsGuidesOnceForAllItsPages)
{
    // A single guide in page 2's spread list, which page 3 shares.
    addGuide(2, GuideKind::Vertical, 700, 0, 0, xt::kGuideSpreadSet);
    range(2, 3, BothSpread);
    settingsOfGuides().shiftX = 10 * kPt;
    m_probe->shiftGuides();
    // Pages 2 and 3 are both in the range, yet the shared list moves once: 700 + 10 = 710, not
    // 720.
    EXPECT_EQ(positions(2, GuideKind::Vertical, xt::kGuideSpreadSet), std::vector<double>{710});
}

TEST_F(GuideWorkersTest, FlipTurnsVerticalGuidesAboutThePagesMiddle)
{
    // Page 3 is the right-hand page, so 612 + 100 is 100 pt in from its left edge.
    addGuide(3, GuideKind::Vertical, 612 + 100);
    addGuide(3, GuideKind::Horizontal, 100);
    range(3, 3, HorizontalPage);
    m_probe->flipGuides();
    EXPECT_EQ(columns(3), std::vector<double>{712}) << "\"Horizontal page\" flips nothing";
    range(3, 3, AllGuides);
    m_probe->flipGuides();
    // Flipping about the middle of the 612 pt page puts the column 100 pt in from the right edge:
    // 612 + (612 - 100) = 1124. Rows are left where they are.
    EXPECT_EQ(columns(3), std::vector<double>{612 + 512});
    EXPECT_EQ(rows(3), std::vector<double>{100});
}

TEST_F(GuideWorkersTest, DeleteOverPartOfTheDocumentAsksNothingAndTakesTheLabels)
{
    addGuide(2, GuideKind::Horizontal, 100, xt::kGuideLocked);
    addGuide(3, GuideKind::Vertical, 700);
    addGuide(4, GuideKind::Vertical, 10);
    const int32_t label = host::model::testdoc::addTextBox(layout(), 2, rect(10, 10, 50, 50)).ref();
    m_probe->tagMeasureBox(label);
    // Pages 2 to 3 are not the whole document, so no question is asked. HorizontalPage takes only
    // the page lists' rows.
    range(2, 3, HorizontalPage);
    m_probe->deleteGuides();
    EXPECT_TRUE(rows(2).empty()) << "locked guides go too";
    EXPECT_EQ(columns(3), std::vector<double>{700}) << "a list the selection leaves alone";
    EXPECT_EQ(items().find(label), nullptr) << "labels go with every page of the range";
    EXPECT_EQ(columns(4), std::vector<double>{10});
    EXPECT_TRUE(messageTexts().empty());
}

TEST_F(GuideWorkersTest, DeleteOverTheWholeDocumentAsksFirst)
{
    addGuide(1, GuideKind::Horizontal, 100);
    range(1, 4, AllGuides);
    // The answer is queued before the call, so the confirmation the delete asks for is cancelled
    // and nothing is removed.
    m_host->user().answer(host::ui::Button::Cancel);
    m_probe->deleteGuides();
    EXPECT_EQ(rows(1), std::vector<double>{100});
    ASSERT_EQ(messageTexts().size(), 1u);
    EXPECT_EQ(messageTexts()[0], "Delete guides in entire document?");
    // Asked again with Ok queued, the same range now deletes the row.
    m_host->user().answer(host::ui::Button::Ok);
    m_probe->deleteGuides();
    EXPECT_TRUE(rows(1).empty());
}

} // namespace guide_workers_test
} // namespace rulora::testing
