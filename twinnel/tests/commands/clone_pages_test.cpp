// Cloning listed pages into each kind of destination, checked on the layouts and on what was saved.
#include <gtest/gtest.h>

#include "host/model/document_file/document_json.h"
#include "twinnel/resources/dialog_resources.h"
#include "testing/temporary_folder.h"
#include "twinnel/tests/twinnel_fixture.h"

namespace twinnel::testing {
namespace {

using Marks = std::vector<std::vector<int>>;

// The expected marks show the source layout as four pages marked 10, 20, 30 and 40. The tests
// check clones by the marks on each page.
class ClonePagesTest : public TwinnelTest {
protected:
    /// Another project of `pages` pages, current while it is made; the source is current again after.
    host::model::Layout& otherProject(int32_t pages)
    {
        // Making the project makes it current, so the source is made current again for the clone
        // to read from.
        host::model::Layout& other = m_host->documents().newDocument({.pageCount = pages, .pageSize = {}, .name = "Other"});
        m_host->documents().setCurrent(&layout());
        return other;
    }
};

TEST_F(ClonePagesTest, CurrentLayoutTakesTheCopiesAfterTheListedPages)
{
    // Pages 2 and 3 are copied after page 3, the last listed page: 10, 20, 30, then the copies 20
    // and 30, then the original 40.
    answerPages("2-3", CurrentLayoutRow);
    ASSERT_TRUE(clone());
    EXPECT_EQ(marks(layout()), (Marks{{10}, {20}, {30}, {20}, {30}, {40}}));
    EXPECT_TRUE(messageTexts().empty());
}

TEST_F(ClonePagesTest, NewLayoutIsMadeInTheSourceProject)
{
    answerPages("1-2", NewLayoutRow);
    ASSERT_TRUE(clone());
    ASSERT_EQ(projectCount(), 1u);
    ASSERT_EQ(project(0).layoutCount(), 2u);
    // The new layout is named after the source project with "_clone" added.
    EXPECT_EQ(project(0).layout(1).name(), "Project1_clone");
    EXPECT_EQ(marks(project(0).layout(1)), (Marks{{10}, {20}}));
    EXPECT_EQ(currentId(), layout().id()) << "the source is current again";

    // Saving and reopening checks that the new layout and its copied pages survive the round trip
    // through the file.
    const auto file = outputFolder() / "saved.json";
    ASSERT_TRUE(host::model::saveDocument(project(0), file));
    host::model::Project& again = reopen(file);
    ASSERT_EQ(again.layoutCount(), 2u);
    EXPECT_EQ(marks(again.layout(1)), (Marks{{10}, {20}}));
}

TEST_F(ClonePagesTest, NewProjectHoldsOnlyTheClonedPagesWithTheSourceSetUp)
{
    // The typed order is kept: "3 1" gives pages marked 30 and then 10, with a space separating
    // the entries.
    answerPages("3 1", NewProjectRow);
    ASSERT_TRUE(clone());
    ASSERT_EQ(projectCount(), 2u);
    EXPECT_EQ(project(1).name(), "Project1_clone");
    const host::model::Layout& made = project(1).layout(0);
    EXPECT_EQ(marks(made), (Marks{{30}, {10}}));
    EXPECT_EQ(made.page(0).size(), layout().page(0).size());
    EXPECT_EQ(made.setup().margins(), layout().setup().margins());
    EXPECT_EQ(made.setup().facing(), layout().setup().facing());
}

TEST_F(ClonePagesTest, AProjectFileTakesThePagesAtTheToPage)
{
    host::model::DocumentModel elsewhere;
    // Target's second page is marked. With the to page at its default of 1, the copy of page 4
    // goes in before Target's first page, so the result is 40, blank, 20.
    host::model::Layout& target = elsewhere.newDocument({.pageCount = 2, .pageSize = {}, .name = "Target"});
    markPage(target, 1);
    const auto file = outputFolder() / "Target.json";
    ASSERT_TRUE(host::model::saveDocument(elsewhere.project(0), file));

    // answerFile supplies the file that the Project File destination asks for before the dialog is
    // answered.
    answerFile(file);
    answerPages("4", ProjectFileRow);
    ASSERT_TRUE(clone());
    ASSERT_EQ(projectCount(), 2u);
    EXPECT_EQ(marks(project(1).layout(0)), (Marks{{40}, {}, {20}}));
    EXPECT_EQ(currentId(), layout().id());
}

TEST_F(ClonePagesTest, AToPagePastTheEndPutsTheCopiesAfterTheLastPage)
{
    // Each pass makes a fresh two-page project. To page 2 puts the copy between its pages; 3 and 9
    // both append it after page 2.
    const struct {
        int32_t toPage;
        Marks after;
    } cases[] = {
        {3, {{}, {}, {40}}},  // the page after the last
        {9, {{}, {}, {40}}},  // far past the end: still after the last page, not one page early
        {2, {{}, {40}, {}}},
    };
    for (const auto& c : cases) {
        host::model::Layout& other = otherProject(2);
        user().setText(PageTextField, "4");
        user().setText(ToPageField, std::to_string(c.toPage));
        // &c - cases is the pass's index, and each pass opens one more project, so the row picks
        // the project made in this pass.
        user().choose(DestinationPopup, FirstOtherLayoutRow + static_cast<int32_t>(&c - cases));
        user().ok();
        ASSERT_TRUE(clone());
        EXPECT_EQ(marks(other), c.after) << "to page " << c.toPage;
    }
}

TEST_F(ClonePagesTest, TheUsersColoursGoWithThePagesWhenStyleSheetsDo)
{
    const auto brand = host::model::ColourValue::rgb({0x1000, 0x2000, 0xF000});
    ASSERT_TRUE(layout().colours().add("Brand Blue", brand, host::model::Ink::Spot));
    // Both passes copy page 2. With style sheets, the spot colour arrives once with its value;
    // without them, the destination's colour list keeps its size.
    for (const bool copyStyleSheets : {true, false}) {
        host::model::Layout& other = otherProject(1);
        const size_t before = other.colours().colours().size();
        user().setText(PageTextField, "2");
        user().check(CopyStyleSheetsCheck, copyStyleSheets);
        user().choose(DestinationPopup, FirstOtherLayoutRow + (copyStyleSheets ? 0 : 1));
        user().ok();
        ASSERT_TRUE(clone());
        ASSERT_EQ(marks(other), (Marks{{20}, {}}));
        const host::model::Colour* copied = other.colours().findByName("Brand Blue");
        if (!copyStyleSheets) {
            EXPECT_EQ(copied, nullptr) << "without the style sheets the colours stay behind";
            EXPECT_EQ(other.colours().colours().size(), before);
            continue;
        }
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(copied->value(), brand);
        EXPECT_TRUE(copied->isSpot());
        EXPECT_EQ(other.colours().colours().size(), before + 1) << "the host's own colours are not copied again";
    }
}

TEST_F(ClonePagesTest, TheDialogKeeps63CharactersOfThePageList)
{
    // 62 characters of "1 ", then "23": the list keeps the "2", and page 23, which the layout lacks,
    // is never read.
    std::string typed;
    // 31 times "1 " is 62 characters and "23" makes 64. Keeping 63 ends the list at "2", so there
    // are 31 copies of page 1 and one of page 2.
    for (int i = 0; i < 31; ++i)
        typed += "1 ";
    typed += "23";
    answerPages(typed, NewProjectRow);
    ASSERT_TRUE(clone());
    EXPECT_TRUE(messageTexts().empty());
    ASSERT_EQ(projectCount(), 2u);
    Marks expected(31, std::vector<int>{10});
    expected.push_back({20});
    EXPECT_EQ(marks(project(1).layout(0)), expected);
}

/// A project file that does not open, or opens with no layout, is said once, in its own words; the
/// source is left as it was.
TEST_F(ClonePagesTest, AProjectFileThatCannotBeUsedIsToldOnceAndNothingIsCopied)
{
    host::model::DocumentModel elsewhere;
    elsewhere.newDocument({.pageCount = 1, .pageSize = {}, .name = "Target"});
    const auto target = outputFolder() / "Target.json";
    ASSERT_TRUE(host::model::saveDocument(elsewhere.project(0), target));
    // A valid Target project is saved first for the third case. There the first XpkOp3172 call is
    // made to fail, so the file opens but gives no layout.
    const struct {
        const char* name;
        const char* contents; // null: the project above, whose layout the host then cannot give
        const char* message;
    } cases[] = {
        {"Damaged.json", "{ \"layouts\": [ { \"pages\": ", "The project file could not be opened, so nothing was copied."},
        {"NotAProject.json", "[1, 2, 3]", "The project file could not be opened, so nothing was copied."},
        {"Target.json", nullptr, "The project has no layout to copy into, so nothing was copied."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = outputFolder() / c.name;
        // Files written from these texts are not usable project files, so opening them fails.
        if (c.contents)
            xt_testing::writeFile(file, c.contents);
        else
            m_host->faults().failNth("XpkOp3172", 1);
        const Marks before = marks(layout());
        const size_t messagesBefore = messageTexts().size();

        answerFile(file);
        answerPages("4", ProjectFileRow);
        ASSERT_TRUE(clone());
        ASSERT_EQ(messageTexts().size(), messagesBefore + 1);
        EXPECT_EQ(messageTexts().back(), c.message);
        // Each refusal leaves the source's pages as they were, and exactly one message is added.
        EXPECT_EQ(marks(layout()), before);
        // Faults are cleared and every project but the source is closed, so the next case starts
        // again with one project.
        m_host->faults().clear();
        while (projectCount() > 1)
            m_host->documents().closeProject(project(projectCount() - 1));
    }
}

TEST_F(ClonePagesTest, AllOpenLayoutsAndOneOtherLayout)
{
    // Both other projects have one page. All Open Layouts copies page 4 into each of them before
    // their page 1, and not into the source.
    host::model::Layout& first = otherProject(1);
    host::model::Layout& second = otherProject(1);
    answerPages("4", AllOpenLayoutsRow);
    ASSERT_TRUE(clone());
    EXPECT_EQ(marks(first), (Marks{{40}, {}}));
    EXPECT_EQ(marks(second), (Marks{{40}, {}}));

    // FirstOtherLayoutRow + 1 is the second project made. Page 2 goes in before its first page,
    // giving 20, 40, blank, while the first project is left as it was.
    answerPages("2", FirstOtherLayoutRow + 1);
    ASSERT_TRUE(clone());
    EXPECT_EQ(marks(first), (Marks{{40}, {}}));
    EXPECT_EQ(marks(second), (Marks{{20}, {40}, {}}));
}

TEST_F(ClonePagesTest, APageTakesItsRulerGuidesAlong)
{
    xt::GuideEntry entry{};
    entry.position = pt(144);
    // A vertical guide at 144 points on the source's page 2. It is expected on the new project's
    // only page.
    layout().guides().add({xt::kGuidePageSet, layout().page(1).ref()}, host::model::GuideKind::Vertical, entry);
    answerPages("2", NewProjectRow);
    ASSERT_TRUE(clone());
    const host::model::Layout& made = project(1).layout(0);
    const auto guides = made.guides().guides({xt::kGuidePageSet, made.page(0).ref()}, host::model::GuideKind::Vertical);
    ASSERT_EQ(guides.size(), 1u);
    EXPECT_EQ(guides[0].position(), pt(144));
}

// With only the source open, All Open Layouts has no layout to copy into: the source saves the
// same and no project is made.
TEST_F(ClonePagesTest, AllOpenLayoutsWithNoOtherLayoutCopiesNothing)
{
    const std::string before = saved();
    answerPages("All", AllOpenLayoutsRow);
    ASSERT_TRUE(clone());
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(projectCount(), 1u);
}

TEST_F(ClonePagesTest, ABadPageListIsRefusedAndChangesNothing)
{
    // Each bad list gets its own message and leaves the saved source and the project count
    // unchanged.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"3-", "The range \"3-\" needs a page on both sides of the hyphen."},
        {"4-2", "The range \"4-2\" runs backwards: type the lower page first."},
        {"9", "No page of the layout is named \"9\"."},
        {",", "Type the pages to use: for example 1, 3-5 or All."},
    };
    const std::string before = saved();
    for (const auto& c : cases) {
        answerPages(c.text, NewProjectRow);
        ASSERT_TRUE(clone()) << c.text;
        ASSERT_FALSE(messageTexts().empty()) << c.text;
        EXPECT_EQ(messageTexts().back(), c.message);
        EXPECT_EQ(saved(), before) << c.text;
        EXPECT_EQ(projectCount(), 1u) << c.text;
    }
}

TEST_F(ClonePagesTest, MultipleSectionsStartAtEachBreakInTheList)
{
    // Raw item numbers: 9 is PageTextField, 18 MakeSectionsCheck, 20 MultipleSectionsRadio and 7
    // DestinationPopup.
    auto& user = m_host->windows().dialogUser();
    user.setText(9, "2, 3, 4");
    user.check(18, true);
    user.check(20, true);
    user.choose(7, NewProjectRow);
    user.ok();
    ASSERT_TRUE(clone());
    const host::model::Layout& made = project(1).layout(0);
    // "2, 3, 4" is one unbroken run, so it has one section start. "2, 3, 1" breaks at 1, so a
    // second start is added at the copy of page 1.
    EXPECT_EQ(made.sections().starts().size(), 1u) << "2, 3, 4 follow each other";

    user.setText(9, "2, 3, 1");
    user.check(18, true);
    user.check(20, true);
    user.choose(7, NewProjectRow);
    user.ok();
    ASSERT_TRUE(clone());
    // The second clone's new project is the third open project.
    EXPECT_EQ(project(2).layout(0).sections().starts().size(), 2u) << "at the copies of 2 and 1";
}

} // namespace
} // namespace twinnel::testing
