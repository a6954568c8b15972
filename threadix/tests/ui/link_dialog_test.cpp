// The link dialog's opening state, the items that follow the action chosen, the help dialog, and the
// menu item's enabling. A click on a disabled item is what the dialog log notes as a problem.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/model/text/text_boxes.h"
#include "threadix/tests/threadix_fixture.h"

namespace threadix::testing {
namespace {

using host::ui::DialogAction;

// Fixture for the link dialog tests; its helpers drive the host through the plug-in's menu item
// the way a user would.
class LinkDialogTest : public ThreadixTest {
protected:
    /// Runs the dialog with `actions` then Cancel; the problems the link dialog noted.
    std::vector<std::string> problemsOf(const std::vector<DialogAction>& actions)
    {
        // Actions are queued before the menu item is chosen, because the modal dialog takes them
        // from the queue while it runs; the Cancel queued last ends every run without applying the
        // settings.
        for (const auto& action : actions)
            user().queue(action);
        user().cancel();
        EXPECT_TRUE(m_host->chooseMenuItem("VORNE > Threadix..."));
        // Searches from the newest record backwards, so the Threadix dialog read is the most
        // recent one, whatever was recorded before it.
        const auto link = std::find_if(dialogs().rbegin(), dialogs().rend(),
            [](const host::ui::DialogRecord& d) { return d.title == "Threadix"; });
        // A missing dialog comes back as a one-entry list, so it never reads as a run with no
        // problems.
        return link == dialogs().rend() ? std::vector<std::string>{"no dialog"} : link->problems;
    }

    bool menuShows(const std::string& line)
    {
        // Menus are refreshed first, so the enabling reflects the current document state and not
        // the state at the last update.
        m_host->updateMenus();
        // A disabled item's line shows its text in parentheses, as the last test expects.
        const auto lines = m_host->menuLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(LinkDialogTest, WhatTheUserMayChangeFollowsTheSelectionAndTheAction)
{
    // Each case gives whether a box is selected, the clicks and edits to make, and whether any of
    // them should land on a disabled item.
    struct Case {
        const char* name;
        bool boxSelected;
        std::vector<DialogAction> actions;
        bool refused;
    };
    const Case cases[] = {
        {"a box: the page field is off", true, {DialogAction::setText(kPageField, "2")}, true},
        {"a box: Pages turns the page field on", true, {DialogAction::click(kPages), DialogAction::setText(kPageField, "2")}, false},
        {"no box: Selection is off", false, {DialogAction::click(kSelection)}, true},
        {"no box: the page field is on", false, {DialogAction::setText(kPageField, "2")}, false},
        {"Unlink: keep text is off", false, {DialogAction::check(kKeepText, true)}, true},
        {"Link: keep text is on", false, {DialogAction::click(kLink), DialogAction::check(kKeepText, true)}, false},
        {"Link: the modes are off", false, {DialogAction::click(kLink), DialogAction::click(kFlowAround)}, true},
        {"Link then Unlink: the modes are on", false,
            {DialogAction::click(kLink), DialogAction::click(kUnlink), DialogAction::click(kCutAtStart)}, false},
    };
    // One text box on the first page serves every case; only the selection changes between runs.
    const int32_t box = lineBox(0, 0, "one");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With the box selected, the dialog opens in Selection scope, which turns the page field
        // off; with nothing selected it opens in Pages scope and Selection is off.
        select(c.boxSelected ? std::vector<int32_t>{box} : std::vector<int32_t>{});
        // Every run ends with Cancel, so one case's clicks are never applied to the layout before
        // the next case runs.
        EXPECT_EQ(!problemsOf(c.actions).empty(), c.refused);
    }
}

TEST_F(LinkDialogTest, ThePageFieldSaysAllAtEveryOpening)
{
    // First boxes of three two-box chains, one chain per page.
    std::vector<int32_t> firsts;
    for (size_t page = 0; page < 3; ++page) {
        firsts.push_back(lineBox(page, 0, "a\rb"));
        ASSERT_TRUE(host::model::linkTextBoxes(layout(), firsts.back(), lineBox(page, 1)));
    }
    select({});
    // With no selection the scope is Pages, and the text "2" limits the run to the second page:
    // the first page's chain stays linked while the chain starting at firsts[1] is cut.
    ASSERT_TRUE(runThreadix({DialogAction::setText(kPageField, "2")}));
    EXPECT_NE(layout().stories().nextBox(firsts[0]), 0);
    EXPECT_EQ(layout().stories().nextBox(firsts[1]), 0);
    // A second run with no edits must cut the first page's chain too, which only happens if the
    // field reopened showing All rather than the 2 typed before.
    ASSERT_TRUE(runThreadix({}));
    EXPECT_EQ(layout().stories().nextBox(firsts[0]), 0) << "\"All\" again";
}

TEST_F(LinkDialogTest, TheHelpButtonOpensTheHelp)
{
    select({});
    // Queued in order: Help opens the help dialog, OK closes it, then Cancel closes the link
    // dialog.
    user().click(kHelp);
    user().ok();
    user().cancel();
    ASSERT_TRUE(m_host->chooseMenuItem("VORNE > Threadix..."));
    // Records are in the order the dialogs opened: the link dialog first, then the help dialog it
    // opened.
    ASSERT_EQ(dialogs().size(), 2u);
    EXPECT_EQ(dialogs()[0].title, "Threadix");
    EXPECT_EQ(dialogs()[1].title, "Threadix Help");
    EXPECT_EQ(dialogs()[1].outcome, host::ui::DialogOutcome::Ok);
}

TEST_F(LinkDialogTest, TheItemIsEnabledWhileADocumentIsOpenWhateverIsSelected)
{
    select({});
    EXPECT_TRUE(menuShows("VORNE > Threadix..."));
    // Closing the project that holds the layout leaves no document open.
    m_host->documents().closeProject(*m_host->documents().projectOf(layout()));
    // The fixture's layout pointer is cleared, because its layout went away with the project.
    m_layout = nullptr;
    EXPECT_TRUE(menuShows("VORNE > (Threadix...)")) << "no document, nothing to link";
}

} // namespace
} // namespace threadix::testing
