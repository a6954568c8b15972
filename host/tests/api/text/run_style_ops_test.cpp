// The attributes behind the run lists' numbers: one table per layout, so a number names the same attributes
// in every story, and keeps its meaning after the story changes.
#include <cstring>
#include <vector>

#include "host/model/text/text_boxes.h"
#include "host/tests/item_fixture.h"
#include "testing/test_text.h"
#include "xtapi/ops/memory.h"
#include "xtapi/ops/text.h"

namespace host_tests {
namespace {

using namespace xt::op;
using host::model::testdoc::rect;

// Each story made through this fixture sits in the one layout, so all of them share the single
// run-style table that table() reads back.
class RunStyleOpsTest : public ItemTest {
protected:
    int32_t story(std::string_view text)
    {
        // Each call adds its own text box; setText fills it, and the ref of the story it returns
        // is what the run and style calls take.
        const int32_t box = host::model::testdoc::addTextBox(layout(), 0, rect(0, 0, 100, 300)).ref();
        return host::model::testdoc::setText(layout(), box, text).ref();
    }

    host::model::Story& storyOf(int32_t ref) { return *layout().stories().story(ref); }

    // The handle starts empty and the op sizes it and sets count: TextOp3096 for paragraph runs,
    // TextOp3095 otherwise. Entries are copied out before the handle is disposed, so the returned
    // vector owns its data. With a count of 0 the copy is skipped and *list is never read.
    std::vector<xt::RunEntry> runs(int32_t ref, bool paragraphs = false)
    {
        xt::Handle list = hostOp<NewHandle>()(0);
        int32_t count = 0;
        EXPECT_EQ((paragraphs ? hostOp<TextOp3096>() : hostOp<TextOp3095>())(ref, &count, &list), 0);
        std::vector<xt::RunEntry> entries(static_cast<size_t>(count));
        if (count > 0)
            std::memcpy(entries.data(), *list, entries.size() * sizeof(xt::RunEntry));
        hostOp<DisposeHandle>()(list);
        return entries;
    }

    // Gives the layout's table number from TextOp3110; on a failed call the EXPECT reports it and
    // the 0 it started with is returned.
    int32_t table()
    {
        int32_t found = 0;
        EXPECT_EQ(hostOp<TextOp3110>()(layout().ref(), &found), 0);
        return found;
    }
};

TEST_F(RunStyleOpsTest, ARunsNumberNamesItsColourAndRecordInEveryStoryOfTheLayout)
{
    const int32_t first = story("plain red");
    const int32_t second = story("red again");
    // "plain red" with [6, 9) red runs black then red; "red again" with [0, 3) red runs red then
    // black. So one[1] and two[0] carry the same attributes in different stories.
    storyOf(first).setCharacterValue({6, 9}, xt::kCharColour, xt::kRedColour);
    storyOf(second).setCharacterValue({0, 3}, xt::kCharColour, xt::kRedColour);
    const auto one = runs(first);
    const auto two = runs(second);
    ASSERT_EQ(one.size(), 2u);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(one[1].style, two[0].style) << "equal attributes, equal numbers, whichever story";
    EXPECT_NE(one[0].style, one[1].style);

    int16_t colour = -1;
    xt::CharacterRecord record{};
    // TextOp704 fills both the colour and the whole character record for one run number.
    EXPECT_EQ(hostOp<TextOp704>()(table(), two[0].style, &record, &colour), 0);
    EXPECT_EQ(colour, xt::kRedColour);
    EXPECT_EQ(record.colour, xt::kRedColour);
    // one[0] is the uncoloured "plain " run, read back as black.
    EXPECT_EQ(hostOp<TextOp704>()(table(), one[0].style, nullptr, &colour), 0) << "the record may be left out";
    EXPECT_EQ(colour, xt::kBlackColour);
}

TEST_F(RunStyleOpsTest, AParagraphRunsNumberGivesItsRulesFlagsAndColours)
{
    // "one\r" is [0, 4), so offset 4 lies in "two", and the empty range {4, 4} sets that paragraph
    // only.
    const int32_t ref = story("one\rtwo");
    storyOf(ref).setParagraphValue({4, 4}, xt::kParaRuleBelowOn, 1);
    storyOf(ref).setParagraphValue({4, 4}, xt::kParaRuleBelowColour, xt::kGreenColour);
    const auto paragraphs = runs(ref, true);
    ASSERT_EQ(paragraphs.size(), 2u);
    uint32_t flags = 7;
    xt::ParagraphRecord record{};
    // TextOp705 gives the paragraph flags and record; here only the rule-below bit is set, with
    // its green colour.
    EXPECT_EQ(hostOp<TextOp705>()(table(), paragraphs[1].style, &flags, &record), 0);
    EXPECT_EQ(flags, xt::kParagraphRuleBelow);
    EXPECT_EQ(record.ruleBelow.colour, xt::kGreenColour);
    EXPECT_EQ(hostOp<TextOp705>()(table(), paragraphs[0].style, &flags, nullptr), 0);
    EXPECT_EQ(flags, 0u);
}

TEST_F(RunStyleOpsTest, ANumberKeepsItsMeaningAfterItsTextChangesAndUnknownOnesAreRefused)
{
    const int32_t ref = story("blue");
    storyOf(ref).setCharacterValue({0, 4}, xt::kCharColour, xt::kBlueColour);
    // The number is read while the text is blue and used after the recolour to red; the table
    // still answers blue for it.
    const int32_t blue = runs(ref)[0].style;
    storyOf(ref).setCharacterValue({0, 4}, xt::kCharColour, xt::kRedColour);
    int16_t colour = 0;
    EXPECT_EQ(hostOp<TextOp704>()(table(), blue, nullptr, &colour), 0);
    EXPECT_EQ(colour, xt::kBlueColour);
    uint32_t flags = 0;
    EXPECT_NE(hostOp<TextOp704>()(table(), 9999, nullptr, &colour), 0);
    EXPECT_NE(hostOp<TextOp705>()(table(), 0, &flags, nullptr), 0);
    // A table number no layout has is refused before any run number is looked at.
    EXPECT_NE(hostOp<TextOp704>()(layout().ref() + 999, blue, nullptr, &colour), 0) << "no such table";
    int32_t none = 5;
    EXPECT_NE(hostOp<TextOp3110>()(layout().ref() + 999, &none), 0);
    // On failure TextOp3110 clears its out value, so the 5 it started with is gone.
    EXPECT_EQ(none, 0);
}

} // namespace
} // namespace host_tests
