// Chains through the host's operations: LinkBoxes joins two chains with their text, UnlinkChainBox
// splits one at any of its links, and the text cut (204) and paste (206) commands move text with its
// attributes; ToolboxOp2074 reads a number from a C text.
#include "host/tests/pages_fixture.h"

#include "host/model/text/text_boxes.h"
#include "testing/test_text.h"
#include "xtapi/ops/commands.h"
#include "xtapi/ops/dialogs.h"
#include "xtapi/ops/text.h"

namespace host_tests {
namespace {

using namespace host::model::testdoc;

class TextChainOpsTest : public PagesTest {
protected:
    // An empty text skips setText; those boxes serve as the empty links of the split tests.
    int32_t textBox(std::string_view text)
    {
        const int32_t box = addTextBox(layout(), 0, rect(0, 0, 100, 100)).ref();
        if (!text.empty())
            setText(layout(), box, text);
        return box;
    }
    std::string textOf(int32_t box)
    {
        // Each UTF-16 unit is narrowed to char, which keeps the plain ASCII texts used here
        // unchanged.
        const std::u16string& text = layout().stories().storyOfBox(box)->text();
        return std::string(text.begin(), text.end());
    }
    std::vector<int32_t> chainOf(int32_t box)
    {
        // The chain is read from the box's story, so any box of a chain gives the whole chain in
        // order.
        return layout().stories().chain(layout().stories().storyOfBox(box)->ref());
    }
};

TEST_F(TextChainOpsTest, LinkBoxesJoinsTwoChainsAndTheirText)
{
    const int32_t a = textBox("one ");
    const int32_t b = textBox("two ");
    const int32_t c = textBox("three");
    // b and c are joined first; linking a to b then puts a in front of that two-box chain. Reading
    // from c shows the three texts joined in chain order.
    ASSERT_EQ(hostOp<xt::op::LinkBoxes>()(b, c, 1), 0);
    ASSERT_EQ(hostOp<xt::op::LinkBoxes>()(a, b, 1), 0) << "a chain of two joins after a";
    EXPECT_EQ(chainOf(a), (std::vector<int32_t>{a, b, c}));
    EXPECT_EQ(textOf(c), "one two three");
    // c is already at the end of a's chain, so linking c to a would close a loop.
    EXPECT_NE(hostOp<xt::op::LinkBoxes>()(c, a, 1), 0) << "a loop is refused";
    EXPECT_NE(hostOp<xt::op::LinkBoxes>()(a, textBox("x"), 1), 0) << "a box with a box after it";
}

TEST_F(TextChainOpsTest, UnlinkChainBoxSplitsAtAnyLink)
{
    struct Case {
        const char* name;
        int32_t how;
        std::vector<std::vector<size_t>> chains; // by place among the four boxes
    };
    // All cases act on box 1 of the chain 0-1-2-3: how 0 takes it out and joins 0 to 2, how 1 cuts
    // 0 to 1, and how 2 cuts 1 to 2.
    const Case cases[] = {
        {"the box taken out", 0, {{0, 2, 3}, {1}}},
        {"the link into it cut", 1, {{0}, {1, 2, 3}}},
        {"the link out of it cut", 2, {{0, 1}, {2, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the first box has text. linkTextBoxes, a model call rather than the op under test,
        // builds a fresh chain for each case.
        std::vector<int32_t> boxes = {textBox("abcd"), textBox(""), textBox(""), textBox("")};
        for (size_t i = 0; i + 1 < boxes.size(); ++i)
            ASSERT_TRUE(host::model::linkTextBoxes(layout(), boxes[i], boxes[i + 1]));
        ASSERT_EQ(hostOp<xt::op::UnlinkChainBox>()(boxes[1], c.how), 0);
        for (const auto& chain : c.chains) {
            std::vector<int32_t> expected;
            for (size_t at : chain)
                expected.push_back(boxes[at]);
            // Each expected chain is looked up from its first box.
            EXPECT_EQ(chainOf(expected.front()), expected);
        }
        EXPECT_EQ(textOf(boxes[0]), "abcd") << "the text stays with the chain's start";
        // In every case c.chains[1] is the chain that lost box 0, so its text must be empty.
        EXPECT_EQ(textOf(boxes[c.chains[1].front()]), "") << "the part split off starts empty";
    }
    const int32_t lone = textBox("x");
    // A lone box is refused for how 1, 2 and 3.
    EXPECT_NE(hostOp<xt::op::UnlinkChainBox>()(lone, 1), 0) << "no link into a lone box";
    EXPECT_NE(hostOp<xt::op::UnlinkChainBox>()(lone, 2), 0);
    EXPECT_NE(hostOp<xt::op::UnlinkChainBox>()(lone, 3), 0);
}

TEST_F(TextChainOpsTest, CutAndPasteMoveTextWithItsAttributes)
{
    const int32_t from = textBox("plain bold plain");
    const int32_t into = textBox("<>");
    // In "plain bold plain" the range [6, 10) is "bold", set to 20 pt. The selection 6 to 11 takes
    // "bold " with its trailing space, so the cut leaves "plain plain".
    layout().stories().storyOfBox(from)->setCharacterValue({6, 10}, xt::kCharSize, pt(20));
    select(layout(), {from});
    // The cut goes through XaqOp2966 with command 0xCC, after XmoOp832(1), while tool 1 is set and
    // the box is selected.
    items().selection().setTool(1);
    layout().stories().storyOfBox(from)->select(6, 11);
    ASSERT_EQ(hostOp<xt::op::XmoOp832>()(1), 0);
    ASSERT_EQ(hostOp<xt::op::XaqOp2966>()(0xCC), 0);
    EXPECT_EQ(textOf(from), "plain plain");

    select(layout(), {into});
    // The insertion point goes between '<' and '>'. Pasting with 0xCE gives "<bold >": [1, 5)
    // keeps its 20 pt, the space [5, 6) was never sized, and the point moves to 1 + 5 = 6.
    layout().stories().storyOfBox(into)->select(1, 1);
    ASSERT_EQ(hostOp<xt::op::XmoOp832>()(1), 0);
    ASSERT_EQ(hostOp<xt::op::XaqOp2966>()(0xCE), 0);
    const host::model::Story& story = *layout().stories().storyOfBox(into);
    EXPECT_EQ(textOf(into), "<bold >");
    EXPECT_EQ(story.characterValue({1, 5}, xt::kCharSize), pt(20));
    EXPECT_NE(story.characterValue({5, 6}, xt::kCharSize), pt(20));
    EXPECT_EQ(story.selection().start, 6) << "the insertion point follows the pasted text";

    // With tool 0 the same command is refused.
    items().selection().setTool(0);
    ASSERT_EQ(hostOp<xt::op::XmoOp832>()(1), 0);
    EXPECT_NE(hostOp<xt::op::XaqOp2966>()(0xCC), 0) << "the item tool cuts no text";
}

TEST_F(TextChainOpsTest, ToolboxOp2074ReadsTheNumberATextStartsWith)
{
    struct Case {
        const char* text;
        int32_t number;
    };
    // Leading spaces are skipped and one sign is taken; reading stops at the first non-digit, and
    // a text with no leading digits gives 0. Values past the int32 range are held at its ends.
    const Case cases[] = {
        {"42", 42}, {"  7 pages", 7}, {"-3", -3}, {"+5", 5}, {"x1", 0}, {"", 0},
        {"99999999999", 2147483647}, // held at the limit
        {"-99999999999", -2147483647 - 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hostOp<xt::op::ToolboxOp2074>()(c.text), c.number) << c.text;
    // A null text gives 0.
    EXPECT_EQ(hostOp<xt::op::ToolboxOp2074>()(nullptr), 0);
}

} // namespace
} // namespace host_tests
