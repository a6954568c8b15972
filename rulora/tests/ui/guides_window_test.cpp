// "Guides..." from the menu: the Guides window's range check on Apply, Apply and OK making the guides
// once, the Function tab's worker on OK, and the way between the Grids and Guides windows.
#include "rulora/tests/rulora_fixture.h"

namespace rulora::testing {
namespace guides_window_test {

using host::model::GuideKind;
using host::ui::ItemScope;

// The Guides window's menu command, opened by choose() after its actions are queued.
constexpr char kGuidesCommand[] = "VORNE > Grids and Guides > Guides...";
constexpr char kRangeTooLong[] = "Page range is greater than the number of pages in the current document.";

// Item numbers of the Guides window. The range controls and the Grids button are reached with
// ItemScope::Dialog, and the Function tab's items reuse numbers such as 3 to 10.
enum : int32_t {
    ApplyButton = 3,
    RangePopup = 8,
    FirstPage = 9,
    LastPage = 10,
    GridsButton = 14,
    HorizontalPosition = 4,
    HorizontalCount = 5,
    VerticalBox = 6,
    GridsGuidesButton = 15,
    CopyRadio = 3,
    ShiftRadio = 4,
    FlipRadio = 5,
    DeleteRadio = 6,
    ShiftY = 10,
    ToPage = 8,
};

constexpr int32_t kPagesRow = 1;
constexpr int32_t kFunctionTab = 2;

class GuidesWindowTest : public RuloraHostTest {
protected:
    void SetUp() override
    {
        RuloraHostTest::SetUp();
        *m_probe->guideSettings() = GuideSettings{};
        newDocument(3);
    }

    bool choose() { return m_host->chooseMenuItem(kGuidesCommand); }

    // Horizontal guides from 100 pt, two of them, vertical ones off; the tests read these back as
    // rows at 100 and 200.
    void askForTwoRows()
    {
        user().setText(HorizontalPosition, "100 pt");
        user().setText(HorizontalCount, "2");
        user().check(VerticalBox, false);
    }
};

TEST_F(GuidesWindowTest, ApplyPastTheLastPageIsToldCorrectedAndMakesNothingThatTime)
{
    askForTwoRows();
    user().choose(RangePopup, kPagesRow, ItemScope::Dialog);
    user().setText(FirstPage, "1", ItemScope::Dialog);
    user().setText(LastPage, "40", ItemScope::Dialog);
    // Apply with a last page of 40 shows the message, corrects lastPage to 3 and makes no guides.
    user().click(ApplyButton, ItemScope::Dialog);
    user().cancel();
    ASSERT_TRUE(choose());
    EXPECT_EQ(messageTexts(), std::vector<std::string>{kRangeTooLong});
    EXPECT_EQ(m_probe->guideSettings()->lastPage, 3);
    for (int32_t page = 1; page <= 3; ++page)
        EXPECT_TRUE(rows(page).empty()) << page;
    // The second session runs with the corrected range 1 to 3 kept in the guide settings, so every
    // page gets both rows.
    askForTwoRows();
    user().click(ApplyButton, ItemScope::Dialog);
    user().cancel();
    ASSERT_TRUE(choose());
    for (int32_t page = 1; page <= 3; ++page)
        EXPECT_EQ(rows(page), (std::vector<double>{100, 200})) << page;
}

TEST_F(GuidesWindowTest, ApplyThenOkMakesTheGuidesOnceAndAChangeBetweenTwice)
{
    askForTwoRows();
    // Row 0 of the range popup leaves only page 1 to check.
    user().choose(RangePopup, 0, ItemScope::Dialog);
    user().click(ApplyButton, ItemScope::Dialog);
    user().ok();
    ASSERT_TRUE(choose());
    EXPECT_EQ(rows(1), (std::vector<double>{100, 200}));
    user().click(ApplyButton, ItemScope::Dialog);
    // A change after Apply, so the following OK applies again.
    user().check(13, true);
    user().ok();
    ASSERT_TRUE(choose());
    EXPECT_EQ(rows(1).size(), 6u) << "the change after Apply makes OK apply again";
}

TEST_F(GuidesWindowTest, OkOnTheFunctionTabRunsItsWorker)
{
    addGuide(1, GuideKind::Horizontal, 50);
    user().tab(kFunctionTab);
    user().click(CopyRadio);
    // The Copy worker copies page 1's guide to page 3 and leaves page 1's guide in place.
    user().setText(ToPage, "3");
    user().ok();
    ASSERT_TRUE(choose());
    EXPECT_EQ(rows(3), std::vector<double>{50});
    EXPECT_EQ(rows(1), std::vector<double>{50});
}

/// A worker of the Function tab over "Pages:" 2 to 40 of the 3-page document.
struct PastTheLastPage {
    const char* name;
    int32_t radio;
    // Apply then Cancel when true, OK alone when false; the Flip worker is tried on OK only.
    bool apply;  // Apply, then Cancel; otherwise OK
};

constexpr PastTheLastPage kWorkersPastTheLastPage[] = {
    {"Shift on Apply", ShiftRadio, true},
    {"Shift on OK", ShiftRadio, false},
    {"Delete on Apply", DeleteRadio, true},
    {"Delete on OK", DeleteRadio, false},
    {"Flip on OK", FlipRadio, false},
};

TEST_F(GuidesWindowTest, AWorkersRangePastTheLastPageIsToldBeforeAnyChange)
{
    for (int32_t page = 1; page <= 3; ++page) {
        addGuide(page, GuideKind::Horizontal, 50);
        addGuide(page, GuideKind::Vertical, 60);
    }
    for (const PastTheLastPage& worker : kWorkersPastTheLastPage) {
        SCOPED_TRACE(worker.name);
        const std::string before = saved();
        const size_t shown = messageTexts().size();
        // Reset before each case so each one starts from a 3-page range.
        m_probe->guideSettings()->lastPage = 3;
        user().choose(RangePopup, kPagesRow, ItemScope::Dialog);
        user().setText(FirstPage, "2", ItemScope::Dialog);
        user().setText(LastPage, "40", ItemScope::Dialog);
        user().tab(kFunctionTab);
        user().click(worker.radio);
        // Set for every worker, though it is the shift distance.
        user().setText(ShiftY, "20 pt");
        if (worker.apply) {
            user().click(ApplyButton, ItemScope::Dialog);
            user().cancel();
        } else {
            user().ok();
        }
        ASSERT_TRUE(choose());
        const std::vector<std::string> messages = messageTexts();
        EXPECT_EQ(std::vector<std::string>(messages.begin() + static_cast<ptrdiff_t>(shown), messages.end()),
            std::vector<std::string>{kRangeTooLong});
        // Compared with a whole-document snapshot, so pages 2 and 3 inside the range must be
        // untouched as well.
        EXPECT_EQ(saved(), before) << "no page was changed, the pages within the range neither";
        EXPECT_EQ(m_probe->guideSettings()->lastPage, 3) << "the last page is corrected";
    }
}

TEST_F(GuidesWindowTest, TheGridsAndGuidesButtonsGoFromOneWindowToTheOther)
{
    user().click(GridsButton, ItemScope::Dialog);
    // Issued in the Grids window opened by the previous click; the cancel that follows closes the
    // third window, the Guides window reopened.
    user().click(GridsGuidesButton, ItemScope::Dialog);
    user().cancel();
    ASSERT_TRUE(choose());
    ASSERT_EQ(dialogs().size(), 3u);
    EXPECT_EQ(dialogs()[0].title, "VORNE Guides");
    EXPECT_EQ(dialogs()[1].title, "VORNE Grids");
    EXPECT_EQ(dialogs()[2].title, "VORNE Guides");
    EXPECT_TRUE(rows(1).empty());
}

} // namespace guides_window_test
} // namespace rulora::testing
