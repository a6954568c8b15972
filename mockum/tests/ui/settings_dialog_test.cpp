// "Mockum Settings...": the dialog edits a copy that only OK hands back, then greeks in the chosen scope.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mockum/tests/mockum_fixture.h"
#include "xtapi/text_records.h"
#include "xtapi/tools.h"

namespace mockum::testing {
namespace {


// Each test scripts the dialog user before it chooses the menu item: clicks, typed texts and OK or
// Cancel are played once the item opens the dialog.
class SettingsDialogTest : public MockumTest {
protected:
    /// "large" at 18 pt and "small" at 10 pt, the box current with the item tool.
    int32_t twoSizes(size_t page = 0)
    {
        // The box starts in 10 pt type. The two size runs give the threshold something to split,
        // and the item tool makes the Selection scope take the whole box.
        const int32_t box = textBox(page, rect(0, 0, 200, 400), "large small");
        storyOf(box).setCharacterValue({0, 5}, xt::kCharSize, pt(18));
        storyOf(box).setCharacterValue({6, 11}, xt::kCharSize, pt(10));
        select({box});
        useTool(xt::kItemTool);
        return box;
    }
};

TEST_F(SettingsDialogTest, CancelKeepsTheSettingsAndTheText)
{
    const int32_t box = twoSizes();
    const std::string before = saved();
    // 1006 turns on the size rule and 1002 is its threshold field; Cancel must drop both.
    user().click(1006);
    user().setText(1002, "12");
    user().cancel();

    ASSERT_TRUE(choose("Mockum Settings..."));
    // Cancel still counts as one dialog run, and it leaves no Undo step.
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(dialogs()[0].outcome, host::ui::DialogOutcome::Cancelled);
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(m_host->undoText(), "");

    // "Greek any selected text" is still on: both words change.
    ASSERT_TRUE(choose("Greek-Ungreek Text"));
    EXPECT_EQ(textOf(box), "legra sllam");
}

TEST_F(SettingsDialogTest, OkKeepsTheChoiceForTheNextCommand)
{
    const int32_t box = twoSizes();
    user().click(1006);
    user().setText(1002, "12");
    user().ok();
    // OK greeks at once, in the Selection scope, which with the item tool is the whole box: only
    // "small", at 10 pt, lies below 12 pt.
    ASSERT_TRUE(choose("Mockum Settings..."));
    EXPECT_EQ(textOf(box), "large sllam") << "greeked at once, below 12 pt only";

    // The greek item keeps the accepted rule, so greeking again turns "sllam" back into "small"
    // and leaves "large", at 18 pt, alone once more.
    ASSERT_TRUE(choose("Greek-Ungreek Text"));
    EXPECT_EQ(textOf(box), "large small") << "the greek item keeps the size rule";
}

// Mockum keeps no settings, preference or preset file: the choice lives until the host quits, and each
// start begins from the factory settings with no file to read or to find damaged.
TEST_F(SettingsDialogTest, EachStartBeginsFromTheFactorySettingsAndNoFileIsKept)
{
    twoSizes();
    user().click(1006);
    user().setText(1002, "12");
    user().ok();
    ASSERT_TRUE(choose("Mockum Settings..."));
    m_host->quit();
    // Quitting leaves nothing in the system folder, so the next session cannot read back the 12 pt
    // rule.
    EXPECT_EQ(systemFolderEntries(), std::vector<std::string>{});

    ASSERT_NO_FATAL_FAILURE(startSessionWithDocument(1));
    const int32_t box = twoSizes();
    ASSERT_TRUE(choose("Greek-Ungreek Text"));
    EXPECT_EQ(textOf(box), "legra sllam") << "no size rule: every word is greeked";
    EXPECT_TRUE(messageTexts().empty());
}

// item is the dialog item that gets the bad text (1000 From, 1001 To, 1002 Greek text below);
// message is the warning the dialog must show for it.
struct BadField {
    int32_t item;
    const char* typed;
    const char* message;
};

// The fields take any text (unit 1000); Mockum reads it and refuses what is no value.
const BadField kBadFields[] = {
    {1000, "abc", "From: \"abc\" is no page number. Type a whole number from 1 to 1000."},
    {1000, "3-", "From: \"3-\" is no page number. Type a whole number from 1 to 1000."},
    {1000, "0", "From: \"0\" is no page number. Type a whole number from 1 to 1000."},
    {1001, "", "To: the field is empty. Type a whole number from 1 to 1000."},
    {1001, "1001", "To: \"1001\" is no page number. Type a whole number from 1 to 1000."},
    {1001, "99999999999", "To: \"99999999999\" is no page number. Type a whole number from 1 to 1000."},
    {1002, "tiny", "Greek text below: \"tiny\" is no size. Type a number of points above 0 and up to 1000."},
    {1002, "-4", "Greek text below: \"-4\" is no size. Type a number of points above 0 and up to 1000."},
    {1002, "0", "Greek text below: \"0\" is no size. Type a number of points above 0 and up to 1000."},
};

TEST_F(SettingsDialogTest, EachFieldRefusesTextThatIsNoValueWithAMessageAndChangesNothing)
{
    for (const BadField& bad : kBadFields) {
        SCOPED_TRACE(std::string(bad.typed) + " in " + std::to_string(bad.item));
        // A fresh two-page document for each case; the message and dialog counts are taken as
        // rises over what came before.
        newDocument(2);
        const int32_t box = twoSizes();
        const std::string before = saved();
        const size_t messagesBefore = messageTexts().size();
        const size_t dialogsBefore = dialogs().size();
        // All three fields are checked on OK whatever the scope, so a bad page number is refused
        // even with the size rule chosen.
        user().click(1006);
        user().setText(bad.item, bad.typed);
        user().ok();

        ASSERT_TRUE(choose("Mockum Settings..."));
        ASSERT_EQ(dialogs().size(), dialogsBefore + 1);
        // No second OK follows the refused one, so the dialog ends as cancelled and the settings
        // stay as they were.
        EXPECT_EQ(dialogs().back().outcome, host::ui::DialogOutcome::Cancelled) << "OK kept the dialog open";
        ASSERT_EQ(messageTexts().size(), messagesBefore + 1);
        EXPECT_EQ(messageTexts().back(), bad.message);
        EXPECT_EQ(saved(), before);

        // "Greek any selected text" is still on: both words change.
        ASSERT_TRUE(choose("Greek-Ungreek Text"));
        EXPECT_EQ(textOf(box), "legra sllam");
    }
}

// Only the first OK is refused. Its one message is counted, and the second OK, with 12 typed,
// closes the dialog and greeks below 12 pt.
TEST_F(SettingsDialogTest, AfterARefusedOkTheUserCanMendTheFieldAndGoOn)
{
    const int32_t box = twoSizes();
    user().click(1006);
    user().setText(1002, "tiny");
    user().ok();
    user().setText(1002, "12");
    user().ok();

    ASSERT_TRUE(choose("Mockum Settings..."));
    EXPECT_EQ(dialogs().back().outcome, host::ui::DialogOutcome::Ok);
    EXPECT_EQ(messageTexts().size(), 1u);
    EXPECT_EQ(textOf(box), "large sllam");
}

TEST_F(SettingsDialogTest, AThresholdIsReadWithDecimalsAndComparedStrictly)
{
    const struct {
        const char* typed;
        const char* text;
    } cases[] = {{"10", "large small"}, {"10.5", "large sllam"}, {"18", "large sllam"}, {"18.25", "legra sllam"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        newDocument(2);
        const int32_t box = twoSizes();
        user().click(1006);
        user().setText(1002, c.typed);
        user().ok();
        ASSERT_TRUE(choose("Mockum Settings..."));
        EXPECT_EQ(textOf(box), c.text);
    }
}

TEST_F(SettingsDialogTest, ABackwardPageRangeIsRefused)
{
    // The box is on page 2 of the two-page document from SetUp. The backward check comes before
    // the past-the-last-page check, so only this message is shown.
    const int32_t box = twoSizes(1);
    user().click(1005);
    user().setText(1000, "2");
    user().setText(1001, "1");
    user().ok();

    ASSERT_TRUE(choose("Mockum Settings..."));
    ASSERT_EQ(messageTexts().size(), 1u);
    EXPECT_EQ(messageTexts()[0], "The page range runs backwards: From 2 comes after To 1.");
    EXPECT_EQ(textOf(box), "large small");
}

/// A range that starts past the last page greeks nothing and names From; one that only ends past it runs
/// to the last page.
TEST_F(SettingsDialogTest, ARangeStartingPastTheLastPageIsRefused)
{
    const struct {
        const char* from;
        const char* to;
        const char* message; // none: accepted
        const char* text;
    } cases[] = {
        {"8", "9", "From: the layout has 6 pages, so page 8 is past its last. Type a whole number from 1 to 6.",
            "large small"},
        {"7", "7", "From: the layout has 6 pages, so page 7 is past its last. Type a whole number from 1 to 6.",
            "large small"},
        {"6", "9", nullptr, "legra sllam"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        // Six pages, with the box on the last (index 5, page 6). From 8 and From 7 are refused;
        // From 6 with To 9 is taken, and To comes back to 6.
        newDocument(6);
        const int32_t box = twoSizes(5);
        const std::string before = saved();
        const size_t messagesBefore = messageTexts().size();
        user().click(1005);
        user().setText(1000, c.from);
        user().setText(1001, c.to);
        user().ok();

        ASSERT_TRUE(choose("Mockum Settings..."));
        EXPECT_EQ(textOf(box), c.text);
        if (c.message) {
            ASSERT_EQ(messageTexts().size(), messagesBefore + 1);
            EXPECT_EQ(messageTexts().back(), c.message);
            // A refused range leaves the whole document unchanged, not just this box.
            EXPECT_EQ(saved(), before);
        } else {
            EXPECT_EQ(messageTexts().size(), messagesBefore);
        }
    }
}

TEST_F(SettingsDialogTest, WithoutACurrentBoxOnlyThePageRangeIsOffered)
{
    twoSizes();
    select({});
    // Without a current box the scope radios for Selection and Entire Item are disabled, so the
    // scripted click on 1003 finds a disabled item and is recorded as the dialog's one problem.
    user().click(1003);
    user().cancel();
    ASSERT_TRUE(choose("Mockum Settings..."));
    ASSERT_EQ(dialogs().size(), 1u);
    ASSERT_EQ(dialogs()[0].problems.size(), 1u);
    EXPECT_NE(dialogs()[0].problems[0].find("disabled"), std::string::npos) << dialogs()[0].problems[0];
}

} // namespace
} // namespace mockum::testing
