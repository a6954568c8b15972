// The greek item on a document: the selection with the text tool, the item with the item tool, chains,
// groups, sizes and mixed attributes; greeking twice gives the text back, and Undo does too.
#include <gtest/gtest.h>

#include "mockum/tests/mockum_fixture.h"
#include "testing/replaced_operation.h"
#include "xtapi/text_records.h"
#include "win32/standin.h"
#include "xtapi/tools.h"

namespace mockum::testing {
namespace {


class GreekCommandTest : public MockumTest {};

TEST_F(GreekCommandTest, TheMenuOffersBothItems)
{
    m_host->updateMenus();
    const auto lines = m_host->menuLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "VORNE > (Greek-Ungreek Text)"), lines.end()) << "no box: disabled";
    EXPECT_NE(std::find(lines.begin(), lines.end(), "VORNE > Mockum Settings..."), lines.end());
}

TEST_F(GreekCommandTest, TheItemToolGreeksTheWholeBoxAndASecondRunGivesItBack)
{
    const int32_t box = textBox(0, rect(0, 0, 200, 400), "Lorem ipsum dolor\rab1234 x");
    select({box});
    useTool(xt::kItemTool);
    const std::string before = saved();

    ASSERT_TRUE(choose("Greek-Ungreek Text"));
    EXPECT_EQ(textOf(box), "Lmero imusp drolo\rab1243 x");
    EXPECT_EQ(m_host->undoText(), "Undo Mockum");

    ASSERT_TRUE(choose("Greek-Ungreek Text"));
    EXPECT_EQ(textOf(box), "Lorem ipsum dolor\rab1234 x");
    EXPECT_EQ(saved(), before);
}

TEST_F(GreekCommandTest, UndoAndRedoPutTheTextBack)
{
    const int32_t box = textBox(0, rect(0, 0, 200, 400), "Lorem ipsum dolor sit amet");
    select({box});
    useTool(xt::kItemTool);
    const std::string before = saved();
    ASSERT_TRUE(choose("Greek-Ungreek Text"));
    const std::string after = saved();
    ASSERT_NE(after, before);

    ASSERT_TRUE(m_host->undo());
    EXPECT_EQ(saved(), before);
    ASSERT_TRUE(m_host->redo());
    EXPECT_EQ(saved(), after);
}

/// Two documents open, each changed by the same road: Undo in each takes back its own change only.
TEST_F(GreekCommandTest, EachDocumentUndoesItsOwnCommand)
{
    struct Road {
        const char* item;
        const char* text; // the box's text before; empty for a box to fill
    };
    const Road roads[] = {
        {"Greek-Ungreek Text", "Lorem ipsum dolor sit amet"},
        {"Fill With Placeholder Text", ""},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.item);
        const auto prepare = [&] {
            select({textBox(0, rect(0, 0, 122, 197), road.text)});
            useTool(xt::kItemTool);
        };
        ASSERT_NO_FATAL_FAILURE(expectEachDocumentUndoesItsOwnCommand(1, prepare, [&] { ASSERT_TRUE(choose(road.item)); }));
        EXPECT_EQ(m_host->undoText(), "Undo Mockum");
    }
    EXPECT_TRUE(messageTexts().empty());
}

/// The selected characters are scanned from the selection's start: a selection that starts inside a word
/// greeks the selected part as a word; the last word runs on to its end.
TEST_F(GreekCommandTest, TheTextToolGreeksTheSelectionOnly)
{
    const struct {
        const char* text;
        int32_t start;
        int32_t end;
        const char* greeked;
    } cases[] = {
        {"alpha beta sigma delta", 6, 16, "alpha bate samgi delta"},
        {"Lorem ipsum dolor sit", 8, 17, "Lorem ipsmu drolo sit"},   // "sum" of "ipsum" is a word of its own
        {"Lorem ipsum dolor sit", 10, 14, "Lorem ipsum drolo sit"},  // "m" alone never changes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.greeked);
        const int32_t box = textBox(0, rect(0, 0, 200, 400), c.text);
        selectText(box, c.start, c.end);
        useTool(xt::kContentTool);

        ASSERT_TRUE(choose("Greek-Ungreek Text"));
        EXPECT_EQ(textOf(box), c.greeked);
        EXPECT_EQ(storyOf(box).selection(), (host::model::TextRange{c.start, c.end})) << "the selection stays";
        ASSERT_TRUE(choose("Greek-Ungreek Text"));
        EXPECT_EQ(textOf(box), c.text) << "greeking the same selection again gives the text back";
    }
}

TEST_F(GreekCommandTest, ASelectionLeavesAWordAtTheStoryEndButTheItemTakesIt)
{
    const int32_t box = textBox(0, rect(0, 0, 200, 400), "alpha omega");
    selectText(box, 0, 11);
    useTool(xt::kContentTool);
    ASSERT_TRUE(choose("Greek-Ungreek Text"));
    EXPECT_EQ(textOf(box), "aahpl omega");

    useTool(xt::kItemTool);
    ASSERT_TRUE(choose("Greek-Ungreek Text"));
    EXPECT_EQ(textOf(box), "alpha oagem");
}

TEST_F(GreekCommandTest, EachBoxOfAChainGreeksTheTextItShows)
{
    // Two lines of ten characters a box.
    const int32_t first = textBox(0, rect(0, 0, 26, 52));
    const int32_t middle = textBox(0, rect(0, 100, 26, 152));
    const int32_t last = textBox(0, rect(0, 200, 26, 252));
    ASSERT_TRUE(host::model::testdoc::linkChain(layout(), {first, middle, last}));
    host::model::testdoc::setText(layout(), first, "abcdefgh1 abcdefgh2 abcdefgh3 abcdefgh4 abcdefgh5 abcdefgh6");
    select({middle});
    useTool(xt::kItemTool);

    ASSERT_TRUE(choose("Greek-Ungreek Text"));
    EXPECT_EQ(textOf(first), "abcdefgh1 abcdefgh2 ahgfedcb3 ahgfedcb4 abcdefgh5 abcdefgh6");

    select({last});
    ASSERT_TRUE(choose("Greek-Ungreek Text"));
    select({first});
    ASSERT_TRUE(choose("Greek-Ungreek Text"));
    EXPECT_EQ(textOf(first), "ahgfedcb1 ahgfedcb2 ahgfedcb3 ahgfedcb4 ahgfedcb5 ahgfedcb6");
}

/// The box of a chain that shows none of its text greeks nothing: no step is made, and the Undo offered
/// before stays.
TEST_F(GreekCommandTest, ABoxThatShowsNoTextMakesNoStep)
{
    const int32_t first = textBox(0, rect(0, 0, 26, 52));
    const int32_t second = textBox(0, rect(0, 100, 26, 152));
    ASSERT_TRUE(host::model::testdoc::linkChain(layout(), {first, second}));
    host::model::testdoc::setText(layout(), first, "abcdefgh1 abcdefgh2"); // two lines: all in the first box
    select({first});
    useTool(xt::kItemTool);
    const std::string before = saved();
    ASSERT_TRUE(choose("Greek-Ungreek Text"));
    const std::string greeked = saved();

    select({second});
    ASSERT_TRUE(choose("Greek-Ungreek Text"));

    EXPECT_EQ(saved(), greeked);
    EXPECT_EQ(m_host->undoText(), "Undo Mockum");
    ASSERT_TRUE(m_host->undo());
    EXPECT_EQ(saved(), before) << "the Undo on offer is the first greek's";
}

TEST_F(GreekCommandTest, AGroupIsGreekedMemberByMemberNestedGroupsToo)
{
    const int32_t a = textBox(0, rect(0, 0, 100, 200), "alpha beta");
    const int32_t b = textBox(0, rect(120, 0, 220, 200), "gamma delta");
    const int32_t c = textBox(0, rect(240, 0, 340, 200), "epsilon");
    const int32_t inner = host::model::testdoc::addGroup(layout(), {a, b}).ref();
    const int32_t outer = host::model::testdoc::addGroup(layout(), {inner, c}).ref();
    select({outer});
    useTool(xt::kItemTool);

    ASSERT_TRUE(choose("Greek-Ungreek Text"));
    EXPECT_EQ(textOf(a), "aahpl bate");
    EXPECT_EQ(textOf(b), "gamma datle");
    EXPECT_EQ(textOf(c), "enolisp");
    EXPECT_EQ(items().current(), outer) << "the group is current again";
}

TEST_F(GreekCommandTest, AGroupTheHostListsShortIsNotGreekedInPartAndTheUserIsTold)
{
    const int32_t a = textBox(0, rect(0, 0, 100, 200), "alpha beta");
    const int32_t b = textBox(0, rect(120, 0, 220, 200), "gamma delta");
    select({host::model::testdoc::addGroup(layout(), {a, b}).ref()});
    useTool(xt::kItemTool);
    const xt_testing::ShortGroupLists shortLists(*m_host);

    ASSERT_TRUE(choose("Greek-Ungreek Text"));
    EXPECT_EQ(textOf(a), "alpha beta");
    EXPECT_EQ(textOf(b), "gamma delta");
    EXPECT_EQ(messageTexts(), std::vector<std::string>{
        "Mockum could not change all of the text: the application refused a step. Undo puts the text back as it was."});
}

TEST_F(GreekCommandTest, BelowTheThresholdOnlySmallWordsChange)
{
    const int32_t box = textBox(0, rect(0, 0, 200, 400), "large small");
    host::model::Story& story = storyOf(box);
    story.setCharacterValue({0, 5}, xt::kCharSize, pt(18));
    story.setCharacterValue({6, 11}, xt::kCharSize, pt(10));
    select({box});
    useTool(xt::kItemTool);
    // "Greek text below" 16 pt, on the item (the Selection scope with the item tool).
    m_host->windows().dialogUser().check(1006, true);
    m_host->windows().dialogUser().ok();

    ASSERT_TRUE(choose("Mockum Settings..."));
    EXPECT_EQ(textOf(box), "large sllam");
}

TEST_F(GreekCommandTest, AWordWhoseCharactersDifferKeepsItsText)
{
    const int32_t box = textBox(0, rect(0, 0, 200, 400), "plain mixed words");
    storyOf(box).setCharacterValue({6, 8}, xt::kCharFont, 2);
    select({box});
    useTool(xt::kItemTool);

    ASSERT_TRUE(choose("Greek-Ungreek Text"));
    EXPECT_EQ(textOf(box), "pnial mixed wsdro");
}

/// With the content tool in hand and only the insertion point in the box (as a Threadix unlink leaves it), the
/// words to greek are those of a selection that holds none: the user hears that nothing was greeked, and the
/// text and the Undo offered before stay as they were.
TEST_F(GreekCommandTest, TheContentToolWithNoTextSelectedBeepsAndChangesNothing)
{
    const int32_t box = textBox(0, rect(0, 0, 200, 400), "Lorem ipsum dolor sit amet");
    selectText(box, 6, 6);
    useTool(xt::kContentTool);
    const size_t beeps = win32::beeps().size();

    ASSERT_TRUE(choose("Greek-Ungreek Text"));
    EXPECT_EQ(win32::beeps().size(), beeps + 1) << "a greek that has no words to greek is heard";
    EXPECT_EQ(textOf(box), "Lorem ipsum dolor sit amet");
    EXPECT_EQ(m_host->undoText(), "") << "no step for a command that changed nothing";
}

TEST_F(GreekCommandTest, WithoutACurrentBoxTheGreekItemIsDisabled)
{
    textBox(0, rect(0, 0, 100, 100), "text");
    select({});
    EXPECT_FALSE(choose("Greek-Ungreek Text"));
}

} // namespace
} // namespace mockum::testing
