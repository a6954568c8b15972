// Event 24 through a plug-in's callbacks: a dialog and its tab pages are drawn when they come on screen, and
// told which of their items has the keyboard focus whenever the scripted user moves it.
#include <gtest/gtest.h>

#include "host/tests/dialog_fixture.h"

namespace host_tests {
namespace {

using Lines = std::vector<std::string>;
using host::ui::ItemScope;

class DialogFocusTest : public DialogTest {
protected:
    /// The event-24 lines of the last run, with the hits among them to show their order.
    Lines drawsAndHits()
    {
        Lines found;
        for (const auto& line : events()) {
            if (line.find(": draw 24") != std::string::npos || line.find(": hit ") != std::string::npos)
                found.push_back(line);
        }
        return found;
    }
};

TEST_F(DialogFocusTest, TheDialogAndItsFrontPageAreDrawnOnceTheyAreOpenWithNoFocus)
{
    user().ok();
    openFromMenu();
    const Lines seen = events();
    const auto open = std::find(seen.begin(), seen.end(), "pageA: open");
    ASSERT_NE(open, seen.end());
    EXPECT_EQ(Lines(open + 1, open + 3), (Lines{"main: draw 24 item 0", "pageA: draw 24 item 0"}));
}

TEST_F(DialogFocusTest, EachWindowHearsWhichOfItsItemsHasTheFocusBeforeTheItemIsHit)
{
    user().focus(7);                  // the Tab key: the field takes the focus and nothing is typed
    user().setText(7, "12");          // typing where the focus is moves nothing
    user().setText(8, "50%");
    user().focus(3, ItemScope::Dialog);
    user().click(4);
    user().ok();
    openFromMenu();
    EXPECT_EQ(drawsAndHits(), (Lines{"main: draw 24 item 0", "pageA: draw 24 item 0",     // opened
                                  "main: draw 24 item 0", "pageA: draw 24 item 7",        // focus 7
                                  "pageA: hit 7 detail 1",                                // set 7
                                  "main: draw 24 item 0", "pageA: draw 24 item 8", "pageA: hit 8 detail 1",
                                  "main: draw 24 item 3", "pageA: draw 24 item 0",        // the dialog's "Apply"
                                  "main: draw 24 item 0", "pageA: draw 24 item 4", "pageA: hit 4 detail 1",
                                  "main: hit 1 detail 1"}));
    EXPECT_TRUE(dialogs().back().problems.empty());
}

TEST_F(DialogFocusTest, AnItemThatCannotHoldTheFocusRefusesItAndTheFocusStays)
{
    struct Case {
        int32_t item;
        const char* problem;
    };
    const Case cases[] = {
        {13, "focus 13: item 13 takes no focus"},  // a label
        {15, "focus 15: item 15 takes no focus"},  // a frame
        {14, "focus 14: item 14 is disabled"},
        {99, "focus 99: there is no item 99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        user().focus(12);
        user().focus(c.item);
        user().cancel();
        openFromMenu();
        // The host cancels the dialog at the refused focus: no Cancel button is hit, and the focus stays on 12.
        EXPECT_EQ(drawsAndHits(), (Lines{"main: draw 24 item 0", "pageA: draw 24 item 0", "main: draw 24 item 0",
                                      "pageA: draw 24 item 12"}));
        EXPECT_EQ(dialogs().back().problems, Lines{c.problem});
        user().clear();
    }
}

TEST_F(DialogFocusTest, APageSentToTheBackTakesTheFocusWithItAndAPageShownIsDrawn)
{
    user().focus(7);
    user().tab(1);
    user().focus(1);   // page B's check box, now in front
    user().tab(0);
    user().ok();
    openFromMenu();
    EXPECT_EQ(drawsAndHits(), (Lines{"main: draw 24 item 0", "pageA: draw 24 item 0",
                                  "main: draw 24 item 0", "pageA: draw 24 item 7",                      // focus 7
                                  "main: draw 24 item 0", "pageA: draw 24 item 0",                      // page A leaves
                                  "pageB: draw 24 item 0",                                               // page B shown
                                  "main: draw 24 item 0", "pageA: draw 24 item 0", "pageB: draw 24 item 1",
                                  "main: draw 24 item 0", "pageA: draw 24 item 0", "pageB: draw 24 item 0",
                                  "pageA: draw 24 item 0",                                               // page A again
                                  "main: hit 1 detail 1"}));
}

TEST_F(DialogFocusTest, AFieldTheHostRefusesKeepsTheFocusUntilItTakesItsText)
{
    user().setText(7, "2000 pt");  // beyond the field's 1000 pt
    user().focus(8);               // taken up by the refusal: the focus stays on 7
    user().setText(7, "12");
    user().focus(8);
    user().ok();
    openFromMenu();
    EXPECT_EQ(drawsAndHits(), (Lines{"main: draw 24 item 0", "pageA: draw 24 item 0", "main: draw 24 item 0",
                                  "pageA: draw 24 item 7", "pageA: hit 7 detail 1", "pageA: hit 7 detail 1",
                                  "main: draw 24 item 0", "pageA: draw 24 item 8", "main: hit 1 detail 1"}));
    EXPECT_EQ(dialogs().back().refusedFields, (Lines{"item 7 \"2000 pt\""}));
}

} // namespace
} // namespace host_tests
