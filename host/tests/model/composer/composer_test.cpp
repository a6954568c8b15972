// The composer on small stories: line breaks, overflow, columns, chains of boxes, first-character offsets
// and the layout probe's line records. The stories use the monospaced font at 10 pt: every character is
// 5 pt wide and a line 12 pt high (auto leading), the first line of a column 9 pt (the type's ascent of 7 pt
// and descent of 2 pt), so the layouts can be worked out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/model/composer/chain_layout.h"
#include "host/model/composer/composer.h"
#include "host/model/composer/font_metrics.h"
#include "host/model/composer/line_breaker.h"
#include "host/model/text/story_store.h"
#include "host/tests/text_fixture.h"
#include "testing/test_document.h"

namespace host_tests {
namespace {

using host::model::ChainLayout;
using host::model::Composition;
using host::model::Story;
using host::model::TextFrame;

using host::model::testdoc::pt;

// Only the font and size are set; every other attribute keeps its default, which the widths and
// heights worked out in these tests depend on.
host::model::CharacterAttributes mono10()
{
    host::model::CharacterAttributes attributes;
    attributes.font = host::model::kMonoFont;
    attributes.size = pt(10);
    return attributes;
}

// All the inserted text carries the mono10 attributes.
Story monoStory(const std::string& ascii)
{
    Story story(1, mono10());
    story.insert(0, text(ascii));
    return story;
}

/// A frame without insets: `width` x `height` points.
TextFrame frame(int width, int height, int16_t columns = 1, int gutter = 0)
{
    // Zero insets make the column as wide as the frame and its first line start at the frame's
    // top.
    TextFrame f;
    f.width = pt(width);
    f.height = pt(height);
    f.insetTop = f.insetLeft = f.insetBottom = f.insetRight = 0;
    f.columns = columns;
    // The gutter separates neighbouring columns and is taken out of the width they share.
    f.gutter = pt(gutter);
    return f;
}

// Each line's start offset, in order, which is enough to tell where the composer broke the text.
std::vector<int32_t> lineStarts(const Composition& composition)
{
    std::vector<int32_t> starts;
    for (const auto& line : composition.lines)
        starts.push_back(line.start);
    return starts;
}

TEST(Composer, TheNextBoxCharacterStartsTheNextBox)
{
    // The literal is split after \x0c because 'c' and 'd' are hex digits and would be read into
    // the escape; "ab\x0c" and "cd\r" are 3 characters each, hence starts 0, 3, 6.
    const Story story = monoStory("ab\x0c" "cd\rde");
    const Composition composition = host::model::compose(story, {frame(100, 100), frame(100, 100)});
    ASSERT_EQ(lineStarts(composition), (std::vector<int32_t>{0, 3, 6}));
    EXPECT_EQ(composition.lines[0].boxIndex, 0u);
    EXPECT_EQ(composition.lines[1].boxIndex, 1u);
    // A line that opens a box starts at that box's top, here 0 as for the first box.
    EXPECT_EQ(composition.lines[1].top, composition.lines[0].top) << "at the top of the next box";
    EXPECT_EQ(composition.lines[2].boxIndex, 1u);
    EXPECT_FALSE(composition.overflows());
}

// One line-breaking case: the story text, a single frame's size in points, the expected line
// starts and the index of the first overset line.
struct BreakCase {
    const char* what;
    std::string text;
    int width;
    int height;
    std::vector<int32_t> starts;
    size_t firstOverset; // index of the first overset line; the line count when all fit
};

TEST(Composer, BreaksLinesAndFindsOverflow)
{
    // Each character is 5 pt, so 50 pt holds 10 characters: "aaaa bbbb " fills the line and "cccc"
    // starts at 10; at 30 pt (6 characters) "well-" breaks after its hyphen and "known " takes 6
    // more, so 11; at 20 pt "abcdefghij" is cut every 4 characters. "cd\x0b" is split for the same
    // hex-digit reason as above. Heights: lines end at 9, 21, 33, so 30 pt holds two lines, 21 pt
    // holds exactly two and 8 pt holds none.
    const BreakCase cases[] = {
        {"breaks after the space that fits", "aaaa bbbb cccc", 50, 100, {0, 10}, 2},
        {"a space at the edge hangs", "aaaaaaaaa bb", 45, 100, {0, 10}, 2},
        {"breaks after a hyphen", "well-known words", 30, 100, {0, 5, 11}, 3},
        {"cuts a word wider than the line", "abcdefghij", 20, 100, {0, 4, 8}, 3},
        // 12 also sends the text after it to the next box; with none, it is overset.
        {"11, 12 and 13 each end a line", "ab\rcd\x0b" "ef\x0cgh", 100, 100, {0, 3, 6, 9}, 3},
        {"an empty paragraph is a line", "ab\r\rcd", 100, 100, {0, 3, 4}, 3},
        {"a line ending at its paragraph end keeps the end", "abcd\rxy", 20, 100, {0, 5}, 2},
        {"lines that do not fit are overset", "aa bb cc dd", 15, 30, {0, 3, 6, 9}, 2},
        {"exactly full still fits", "aa bb", 15, 21, {0, 3}, 2},
        {"a box lower than a line's type holds none", "aa", 50, 8, {0}, 0},
        {"an empty story still has one line", "", 50, 50, {0}, 1},
        {"an empty story in a box lower than its type overflows", "", 50, 8, {0}, 0},
    };
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Story story = monoStory(c.text);
        const Composition composition = host::model::compose(story, {frame(c.width, c.height)});
        EXPECT_EQ(lineStarts(composition), c.starts);
        // Every line before firstOverset fits and every line from it on is overset.
        for (size_t i = 0; i < composition.lines.size(); ++i)
            EXPECT_EQ(composition.lines[i].overset, i >= c.firstOverset) << "line " << i;
        // The composition overflows exactly when at least one line is overset.
        EXPECT_EQ(composition.overflows(), c.firstOverset < c.starts.size());
    }
}

TEST(Composer, ThousandsOfOversetLinesKeepTheirPlacesInOrder)
{
    // Six thousand lines of one character each, 12 pt apart: far deeper than a place can say.
    const Story story = monoStory(std::string(6000, 'w'));
    // 5 pt wide holds one character a line, and 20 pt high holds only the first two lines; the
    // checks require tops never to decrease and each line to have positive height all the way
    // down.
    const Composition composition = host::model::compose(story, {frame(5, 20)});
    ASSERT_EQ(composition.lines.size(), 6000u);
    for (size_t i = 1; i < composition.lines.size(); ++i) {
        const auto& line = composition.lines[i];
        ASSERT_GE(line.top, composition.lines[i - 1].top) << "line " << i;
        ASSERT_GT(line.bottom, line.top) << "line " << i;
    }
    EXPECT_TRUE(composition.overflows());
}

TEST(Composer, AnEmptyStorysLineIsAsHighAsItsType)
{
    // Even with no characters there is one line, ending at 0 and taking its height from the
    // insertion point's type.
    Story story = monoStory("");
    const Composition automatic = host::model::compose(story, {frame(50, 50)});
    ASSERT_EQ(automatic.lines.size(), 1u);
    EXPECT_EQ(automatic.lines[0].end, 0);
    EXPECT_EQ(automatic.lines[0].height, pt(12)) << "1.2 x the size of the insertion point's type";
    EXPECT_EQ(automatic.lines[0].usedWidth, 0);

    story.setParagraphValue({0, 0}, xt::kParaLeading, pt(30));
    const Composition led = host::model::compose(story, {frame(50, 50)});
    EXPECT_EQ(led.lines[0].height, pt(30)) << "the paragraph's leading";
    EXPECT_EQ(led.lines[0].bottom, pt(9)) << "the first line reaches down as far as its type, whatever the leading";
    EXPECT_FALSE(host::model::compose(story, {frame(50, 9)}).overflows());
    EXPECT_TRUE(host::model::compose(story, {frame(50, 8)}).overflows());
}

TEST(Composer, WidthsFollowHorizontalScaleAndTracking)
{
    host::model::CharacterAttributes attributes = mono10();
    // A 10 pt monospaced character advances 5 pt; half the horizontal scale gives 2.5 pt.
    EXPECT_EQ(host::model::characterAdvance('x', attributes), pt(5));
    attributes.horizontalScale = xt::kFixedOne / 2;
    EXPECT_EQ(host::model::characterAdvance('x', attributes), pt(5) / 2);
    attributes.horizontalScale = xt::kFixedOne;
    attributes.tracking = pt(20); // 20/200 em of 10 pt
    // Tracking of 20 adds 20/200 of 10 pt, 1 pt, to the 5 pt advance.
    EXPECT_EQ(host::model::characterAdvance('x', attributes), pt(6));
    EXPECT_EQ(host::model::characterAdvance(13, attributes), 0) << "a paragraph end takes no width";

    Story story = monoStory("aaaa aaaa");
    story.setCharacterValue({0, 9}, xt::kCharHorizontalScale, xt::kFixedOne / 2);
    // Nine characters at 2.5 pt take 22.5 pt, within 25 pt; at full width they would take 45 pt
    // and break.
    EXPECT_EQ(lineStarts(host::model::compose(story, {frame(25, 100)})), (std::vector<int32_t>{0})) << "half as wide: one line";
}

TEST(Composer, LeadingIsTheParagraphsOrTheLargestSizeOnTheLine)
{
    Story story = monoStory("aa bb\rcc");
    // The range 3 to 5 is "bb", so the first line holds 20 pt type and the second line only 10 pt.
    story.setCharacterValue({3, 5}, xt::kCharSize, pt(20));
    const Composition automatic = host::model::compose(story, {frame(100, 200)});
    ASSERT_EQ(automatic.lines.size(), 2u);
    EXPECT_EQ(automatic.lines[0].height, pt(24)) << "1.2 x the largest size";
    // 20 pt type has twice the 10 pt ascent and descent, 14 and 4, so the second line starts at
    // 18.
    EXPECT_EQ(automatic.lines[1].top, pt(14 + 4)) << "below the first line's type: the ascent and descent of its largest";
    EXPECT_EQ(automatic.lines[1].height, pt(12));

    story.setParagraphValue({0, 1}, xt::kParaLeading, pt(30));
    // The second paragraph starts at offset 6 ("cc"), so the space before applies to the second
    // line.
    story.setParagraphValue({6, 7}, xt::kParaSpaceBefore, pt(5));
    const Composition fixed = host::model::compose(story, {frame(100, 200)});
    EXPECT_EQ(fixed.lines[0].height, pt(30));
    EXPECT_EQ(fixed.lines[1].top, pt(18 + 5)) << "space before the second paragraph";
    // Top 23 plus the 12 pt line height, less the 2 pt descent of its 10 pt type, puts the
    // baseline at 33.
    EXPECT_EQ(fixed.lines[1].baseline, pt(23 + 12 - 2)) << "the baseline sits a descent above the line's bottom";
}

TEST(Composer, TheFirstBaselineSitsAtTheAscentAndTheNextOnesALeadingApart)
{
    Story story = monoStory("aa\rbb\rcc");
    story.setParagraphValue({0, 8}, xt::kParaLeading, pt(30));
    // The top inset shifts every line down by 3 pt; leading of 30 pt covers all three paragraphs.
    TextFrame f = frame(100, 200);
    f.insetTop = pt(3);
    const Composition composition = host::model::compose(story, {f});
    ASSERT_EQ(composition.lines.size(), 3u);
    // Monospaced type of 10 pt rises 7 pt above its baseline and falls 2 pt below it.
    EXPECT_EQ(composition.lines[0].top, pt(3));
    EXPECT_EQ(composition.lines[0].baseline, pt(3 + 7)) << "no extra leading above the first line";
    EXPECT_EQ(composition.lines[0].bottom, pt(3 + 9));
    EXPECT_EQ(composition.lines[1].baseline, pt(3 + 7 + 30));
    EXPECT_EQ(composition.lines[2].baseline, pt(3 + 7 + 60));

    // The three lines take 9 + 30 + 30 points below the inset: a box one point lower overflows.
    f.height = pt(3 + 69);
    EXPECT_FALSE(host::model::compose(story, {f}).overflows());
    f.height = pt(3 + 68);
    EXPECT_TRUE(host::model::compose(story, {f}).overflows());
}

TEST(Composer, IndentsInsetsAndAlignmentPlaceTheLine)
{
    Story story = monoStory("aaaa aaaa");
    story.setParagraphValue({0, 1}, xt::kParaLeftIndent, pt(10));
    story.setParagraphValue({0, 1}, xt::kParaFirstLineIndent, pt(5));
    story.setParagraphValue({0, 1}, xt::kParaRightIndent, pt(5));
    TextFrame f = frame(60, 100);
    f.insetLeft = f.insetTop = pt(3);
    // The column is 60 - 3 = 57 pt; the first line also loses the 5 pt first-line indent.
    const Composition composition = host::model::compose(story, {f});
    // Column 57 wide: first line 57 - 15 - 5 = 37 (7 characters), then 42.
    ASSERT_EQ(lineStarts(composition), (std::vector<int32_t>{0, 5}));
    // The first line starts at the 3 pt inset, plus the 10 pt left indent, plus the 5 pt
    // first-line indent; the later lines drop the first-line indent and start at 13.
    EXPECT_EQ(composition.lines[0].left, pt(18));
    EXPECT_EQ(composition.lines[1].left, pt(13));
    EXPECT_EQ(composition.lines[0].top, pt(3));

    // Alignment 2 sets the line flush with the right indent: its right end is at 3 + 57 - 5 = 55
    // pt.
    story.setParagraphValue({0, 1}, xt::kParaAlignment, 2);
    const Composition right = host::model::compose(story, {f});
    EXPECT_EQ(right.lines[1].left + right.lines[1].usedWidth, pt(3 + 57 - 5)) << "flush with the right indent";
}

TEST(Composer, FillsColumnsInOrder)
{
    // Two columns of 50 pt with a 10 pt gutter, two lines each.
    const Story story = monoStory("aaaaaaaa1 aaaaaaaa2 aaaaaaaa3 aaaaaaaa4 aaaaaaaa5");
    // (110 - 10) / 2 gives columns of 50 pt, and each "aaaaaaaaN " is 10 characters, 50 pt, a
    // line; at 24 pt high a column holds lines ending at 9 and 21 but not at 33.
    const Composition composition = host::model::compose(story, {frame(110, 24, 2, 10)});
    ASSERT_EQ(composition.lines.size(), 5u);
    // The fifth line stays in the last column as an overset line instead of opening a third
    // column.
    const int16_t columns[] = {0, 0, 1, 1, 1};
    const int lefts[] = {0, 0, 60, 60, 60};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(composition.lines[i].column, columns[i]) << i;
        EXPECT_EQ(composition.lines[i].left, pt(lefts[i])) << i;
    }
    EXPECT_EQ(composition.lines[2].top, 0) << "a new column starts at the top";
    EXPECT_EQ(composition.lines[2].baseline, pt(7)) << "its first baseline at the ascent";
    EXPECT_TRUE(composition.lines[4].overset) << "the fifth line is below the last column";
    EXPECT_EQ(composition.lines[4].top, pt(9 + 12)) << "overset lines go on below the last column";
}

/// Three linked boxes of two lines each; every word fills a line.
class ChainComposer : public ::testing::Test {
protected:
    // Three boxes linked first to middle to last share one story; the attributes are set at the
    // empty range before the insert, so the inserted text takes them.
    void SetUp() override
    {
        for (int32_t box : {kFirst, kMiddle, kLast})
            ASSERT_TRUE(m_stories.addTextBox(box));
        ASSERT_TRUE(m_stories.link(kFirst, kMiddle));
        ASSERT_TRUE(m_stories.link(kMiddle, kLast));
        Story& story = *m_stories.storyOfBox(kFirst);
        story.setCharacterAttributes({0, 0}, mono10());
        // Seven words of 10 characters, the last without a space, 69 characters in all; each box
        // holds 20 of them, so the sixth and seventh words are overset.
        story.insert(0, text("aaaaaaaa1 aaaaaaaa2 aaaaaaaa3 aaaaaaaa4 aaaaaaaa5 aaaaaaaa6 aaaaaaaa7"));
    }

    // Every box gets the same 50 x 24 pt frame; the optional that of() returns is dereferenced
    // without a check.
    ChainLayout layout(int32_t box) const
    {
        auto frames = [](int32_t) -> std::optional<TextFrame> { return frame(50, 24); };
        return *ChainLayout::of(m_stories, box, frames);
    }

    // Box ids for the chain, distinct from 0, which boxHolding and the line records use for text
    // in no box.
    static constexpr int32_t kFirst = 101, kMiddle = 102, kLast = 103;
    host::model::ReferenceAllocator m_references;
    host::model::StoryStore m_stories{m_references};
};

TEST_F(ChainComposer, KnowsEachBoxsFirstCharacter)
{
    const ChainLayout chain = layout(kMiddle);
    // Each box begins 20 characters after the one before it, from whichever box the layout is
    // built.
    EXPECT_EQ(chain.firstOffset(kFirst), 0);
    EXPECT_EQ(chain.firstOffset(kMiddle), 20);
    EXPECT_EQ(chain.firstOffset(kLast), 40);
    EXPECT_TRUE(chain.composition().overflows());

    struct Case {
        int32_t offset;
        int32_t box;
    } const holders[] = {{0, kFirst}, {19, kFirst}, {20, kMiddle}, {45, kLast}, {59, kLast}, {60, 0}, {69, 0}};
    for (const Case& c : holders)
        EXPECT_EQ(chain.boxHolding(c.offset), c.box) << c.offset;
}

TEST_F(ChainComposer, BoxesThatTheTextDoesNotReachBeginAtTheStoryEnd)
{
    Story& story = *m_stories.storyOfBox(kFirst);
    // 15 characters end inside the first box, so the story has no text for the later boxes.
    story.erase(15, story.length());
    const ChainLayout chain = layout(kFirst);
    EXPECT_EQ(chain.firstOffset(kMiddle), 15);
    EXPECT_EQ(chain.firstOffset(kLast), 15);
    EXPECT_FALSE(chain.composition().overflows());
}

TEST_F(ChainComposer, TheProbeRecordsLinesFromTheBoxToTheEnd)
{
    // Records start at the box's first line and run to the story's end, whichever box the layout
    // is built from.
    const std::vector<xt::LineRecord> records = layout(kMiddle).lineRecords(kMiddle);
    // Lines 3 to 7 and the closing record.
    ASSERT_EQ(records.size(), 6u);
    const int32_t starts[] = {20, 30, 40, 50, 60, 69};
    const int32_t boxes[] = {kMiddle, kMiddle, kLast, kLast, 0, 0};
    // Depth is a line's top within its box, 0 then 9; the overset line's top goes on below the
    // last box at 9 + 12 = 21, and the closing record at 69 takes the bottom of the last line, 21
    // + 12 = 33.
    const int depths[] = {0, 9, 0, 9, 21, 33};
    for (size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(records[i].start, starts[i]);
        EXPECT_EQ(records[i].box, boxes[i]);
        EXPECT_EQ(records[i].depth, pt(depths[i]));
        // Only the records past the last box, the overset line and the closing one, are marked as
        // not fitting.
        EXPECT_EQ(records[i].fit, i >= 4 ? xt::kLineDoesNotFit : 0);
    }
}

TEST_F(ChainComposer, TheClosingRecordOfAFittingStoryFits)
{
    Story& story = *m_stories.storyOfBox(kFirst);
    // 25 characters give lines at 0 and 10 in the first box and one at 20 in the middle box, then
    // the closing record at 25.
    story.erase(25, story.length());
    const std::vector<xt::LineRecord> records = layout(kFirst).lineRecords(kFirst);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records.back().start, 25);
    EXPECT_EQ(records.back().fit, 0);
    EXPECT_EQ(records.back().depth, pt(9)) << "the bottom of the last line, in its own box";
}

TEST_F(ChainComposer, AnEmptyStorysProbeSaysWhetherItsLineFits)
{
    Story& story = *m_stories.storyOfBox(kFirst);
    story.erase(0, story.length());
    struct Case {
        int height;
        int32_t fit;
    } const cases[] = {{24, 0}, {8, xt::kLineDoesNotFit}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        auto frames = [&](int32_t) -> std::optional<TextFrame> { return frame(50, c.height); };
        const std::vector<xt::LineRecord> records = ChainLayout::of(m_stories, kFirst, frames)->lineRecords(kFirst);
        ASSERT_EQ(records.size(), 2u) << "the empty line and the closing record";
        EXPECT_EQ(records[0].start, 0);
        EXPECT_EQ(records[0].fit, c.fit);
        EXPECT_EQ(records.back().fit, c.fit);
        // The closing record's depth is the empty line's bottom, 9 pt, whether or not it fits.
        EXPECT_EQ(records.back().depth, pt(9));
    }
}

TEST_F(ChainComposer, PositionsOfOffsets)
{
    const ChainLayout chain = layout(kFirst);
    // Offset 23 is the fourth character of the middle box's first line: x is 3 x 5 pt, y its
    // baseline at the 7 pt ascent.
    const auto inMiddle = chain.positionOf(23);
    EXPECT_EQ(inMiddle.box, kMiddle);
    EXPECT_EQ(inMiddle.x, pt(15));
    EXPECT_EQ(inMiddle.y, pt(7));
    EXPECT_EQ(chain.positionOf(65).box, 0) << "overset";
}

TEST_F(ChainComposer, UnlinkingLeavesTheTextWithTheChain)
{
    // Unlinking the middle box joins its neighbours and leaves it with an empty story of its own.
    ASSERT_TRUE(m_stories.unlink(kMiddle));
    EXPECT_EQ(m_stories.nextBox(kFirst), kLast);
    EXPECT_EQ(m_stories.previousBox(kLast), kFirst);
    EXPECT_EQ(m_stories.storyOfBox(kMiddle)->length(), 0);
    // The text flows on in the shortened chain, so the last box now begins where the middle one
    // did.
    EXPECT_EQ(layout(kFirst).firstOffset(kLast), 20);
    // link refuses to join two boxes that are already in the same chain.
    EXPECT_FALSE(m_stories.link(kFirst, kLast)) << "a box already in the chain";
}

} // namespace
} // namespace host_tests
