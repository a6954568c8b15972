// The text operations as a plug-in calls them: box text, selection, characters, attributes by code,
// run lists, paragraph attributes, tab lists and anchors.
#include <cstring>
#include <vector>

#include "host/model/text/text_boxes.h"
#include "host/tests/item_fixture.h"
#include "testing/test_text.h"
#include "win32/standin.h"
#include "xtapi/ops/items.h"
#include "xtapi/ops/memory.h"
#include "xtapi/ops/style_sheets.h"
#include "xtapi/ops/text.h"

namespace host_tests {
namespace {

using namespace xt::op;
using host::model::testdoc::pt;
using host::model::testdoc::rect;

// Fixture for the text tests: every test starts with one text box, 200 by 200, whose story is
// "Hello world\rSecond line". That is 23 characters: the paragraph end sits at position 11 and the
// second paragraph runs from 12 to 22. m_box and m_story are the refs the ops take.
class TextOpsTest : public ItemTest {
protected:
    void SetUp() override
    {
        ItemTest::SetUp();
        m_box = host::model::testdoc::addTextBox(layout(), 0, rect(0, 0, 200, 200)).ref();
        // The story ref comes from setText, not from the box, because the story ops below take a
        // story ref while box ops such as GetBoxTextInfo take the box's.
        m_story = host::model::testdoc::setText(layout(), m_box, "Hello world\rSecond line").ref();
    }

    // Fetches a run list: op 3095 gives character runs and op 3096 gives paragraph runs. Each op
    // fills a handle that starts at zero bytes and writes the entry count. The block must hold
    // exactly 8 bytes per entry, and the copy into RunEntry values relies on that checked size.
    std::vector<xt::RunEntry> runList(int32_t story, bool paragraphs = false)
    {
        xt::Handle list = hostOp<NewHandle>()(0);
        int32_t count = -1;
        const int32_t status = paragraphs ? hostOp<TextOp3096>()(story, &count, &list) : hostOp<TextOp3095>()(story, &count, &list);
        EXPECT_EQ(status, 0);
        std::vector<xt::RunEntry> entries(static_cast<size_t>(count));
        EXPECT_EQ(hostOp<GetHandleSize>()(list), count * 8);
        // An empty story yields count 0; skipping the copy avoids reading through the handle of an
        // empty block.
        if (!entries.empty())
            std::memcpy(entries.data(), *list, entries.size() * sizeof(xt::RunEntry));
        // The handle was made here, so it is disposed here once its entries are copied out.
        hostOp<DisposeHandle>()(list);
        return entries;
    }

    int32_t m_box = 0;
    int32_t m_story = 0;
};

TEST_F(TextOpsTest, BoxTextInfoOfTheCurrentOrAGivenBox)
{
    ASSERT_EQ(hostOp<SetCurrentBox>()(m_box), 0);
    ASSERT_EQ(hostOp<SetTextSelection>()(m_story, 2, 5, 0), 0);
    int32_t story = 0, start = -1, end = -1, length = -1;
    EXPECT_EQ(hostOp<GetBoxTextInfo>()(0, &story, &start, &end, &length), 0);
    EXPECT_EQ(story, m_story);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 5);
    EXPECT_EQ(length, 23);
    // Every output pointer may be null; here only the story is asked for.
    EXPECT_EQ(hostOp<GetBoxTextInfo>()(m_box, &story, nullptr, nullptr, nullptr), 0) << "outputs may be left out";

    const int32_t picture = host::model::testdoc::addPictureBox(layout(), 0, rect(0, 0, 10, 10)).ref();
    // A picture box has no text. The call fails and still writes 0 over the 99, so a caller never
    // sees a stale story ref.
    story = 99;
    EXPECT_NE(hostOp<GetBoxTextInfo>()(picture, &story, &start, &end, &length), 0);
    EXPECT_EQ(story, 0);
    EXPECT_NE(hostOp<GetBoxTextInfo>()(0x7FFF0000, &story, nullptr, nullptr, nullptr), 0) << "no such item";
}

// Each case traced: 3..8 stays as it is; -4..6 has its start raised to 0; 10..999 has its end cut
// to the length, 23; a reversed 9..2 is swapped to 2..9.
TEST_F(TextOpsTest, SelectionsAreClampedToTheStory)
{
    struct Case {
        int32_t start, end, wantStart, wantEnd;
    } const cases[] = {{3, 8, 3, 8}, {-4, 6, 0, 6}, {10, 999, 10, 23}, {9, 2, 2, 9}};
    for (const Case& c : cases) {
        ASSERT_EQ(hostOp<SetTextSelection>()(m_story, c.start, c.end, 1), 0);
        int32_t start = -1, end = -1;
        ASSERT_EQ(hostOp<GetTextSelection>()(m_story, &start, &end, 0), 0);
        EXPECT_EQ(start, c.wantStart) << c.start << ", " << c.end;
        EXPECT_EQ(end, c.wantEnd) << c.start << ", " << c.end;
    }
    EXPECT_NE(hostOp<SetTextSelection>()(12345, 0, 1, 0), 0) << "no such story";
}

TEST_F(TextOpsTest, CharactersAreReadInsertedAndRemoved)
{
    uint16_t c = 0;
    // Position 11 holds the paragraph end, character 13.
    EXPECT_EQ(hostOp<GetTextChars>()(m_story, 11, 1, &c), 0);
    EXPECT_EQ(c, 13);
    uint16_t tail[8] = {};
    // Asking for 8 characters from 20 yields only positions 20 to 22, "ine", so tail[2] is 'e' and
    // tail[3] keeps its zero.
    EXPECT_EQ(hostOp<GetTextChars>()(m_story, 20, 8, tail), 0) << "a count past the end is cut";
    EXPECT_EQ(tail[2], u'e');
    EXPECT_EQ(tail[3], 0) << "nothing written past the story";
    // Position 23 is one past the last character, so even a single character there is refused.
    EXPECT_NE(hostOp<GetTextChars>()(m_story, 23, 1, &c), 0);

    const uint16_t inserted[] = {u'B', u'i', u'g', u' '};
    // Inserting "Big " at 6 makes the story 27 long. The next call, with 0 and 6, leaves 21, so
    // six characters went from the front and 'B' is first.
    ASSERT_EQ(hostOp<InsertTextChars>()(m_story, 6, 4, inserted, 0), 0);
    ASSERT_EQ(hostOp<XhjOp3103>()(m_story, 0, 6), 0);
    int32_t length = 0;
    hostOp<GetBoxTextInfo>()(m_box, nullptr, nullptr, nullptr, &length);
    EXPECT_EQ(length, 21);
    EXPECT_EQ(hostOp<GetTextChars>()(m_story, 0, 1, &c), 0);
    EXPECT_EQ(c, u'B');
}

TEST_F(TextOpsTest, CharactersAreWrittenOverInPlaceKeepingTheirAttributes)
{
    host::model::Story& story = *layout().stories().story(m_story);
    // Positions 0..3 get size 20 while 3..5 keep the default 12, so the overwrite below can show
    // that attributes stay with positions.
    story.setCharacterValue({0, 3}, xt::kCharSize, pt(20));
    const uint16_t word[] = {u'H', u'o', u'l', u'l', u'e'};
    ASSERT_EQ(hostOp<ReplaceTextChars>()(m_story, 0, 5, word), 0);
    EXPECT_EQ(story.text(), u"Holle world\rSecond line");
    EXPECT_EQ(story.characterValue({0, 3}, xt::kCharSize), pt(20)) << "each position keeps its attributes";
    EXPECT_EQ(story.characterValue({3, 5}, xt::kCharSize), pt(12));

    struct Case {
        int32_t position;
        int32_t count;
        const uint16_t* chars;
    };
    const uint16_t overEnd[] = {u'x', u'x'};
    const uint16_t overParagraphEnd[] = {u'x'};
    const uint16_t paragraphEnd[] = {13};
    // Every refused case must leave the text untouched. Position 22 with two characters runs past
    // the end at 23. The paragraph-end cases guard the paragraph count: an overwrite may neither
    // remove a character 13 nor add one.
    const Case refused[] = {
        {22, 2, overEnd},           // past the story's end
        {-1, 1, overEnd},           // before its start
        {11, 1, overParagraphEnd},  // a paragraph end would go
        {3, 1, paragraphEnd},       // a paragraph end would come
    };
    for (const Case& c : refused) {
        EXPECT_NE(hostOp<ReplaceTextChars>()(m_story, c.position, c.count, c.chars), 0) << c.position;
        EXPECT_EQ(story.text(), u"Holle world\rSecond line") << "nothing changed";
    }
    // Writing character 13 over the character 13 at position 11 keeps the paragraph count, so it
    // is allowed.
    EXPECT_EQ(hostOp<ReplaceTextChars>()(m_story, 11, 1, paragraphEnd), 0) << "the same paragraph end may be written";
}

TEST_F(TextOpsTest, CharacterValuesOfTheSelectionInBothCodeForms)
{
    hostOp<SetTextSelection>()(m_story, 0, 5, 0);
    // A negative code and its positive counterpart reach the same attribute: -103 is set and 3 is
    // read back, and -109 and 9 behave the same way.
    EXPECT_EQ(hostOp<SetStoryValue3094>()(m_story, -103, pt(20)), 0);
    EXPECT_EQ(hostOp<GetTextValue691>()(m_story, 3, nullptr, 0), pt(20));
    EXPECT_EQ(hostOp<SetStoryValue3094>()(m_story, 4, xt::kFixedOne / 2), 0);
    EXPECT_EQ(hostOp<GetTextValue691>()(m_story, 4, nullptr, 0), xt::kFixedOne / 2);
    EXPECT_EQ(hostOp<SetStoryValue3094>()(m_story, -109, pt(-4)), 0);
    EXPECT_EQ(hostOp<GetTextValue691>()(m_story, 9, nullptr, 0), pt(-4));
    // An unknown code is refused with -1 rather than a general failure code.
    EXPECT_EQ(hostOp<SetStoryValue3094>()(m_story, 1000, 0), -1) << "an unknown code";

    hostOp<SetTextSelection>()(m_story, 3, 8, 0);
    // The selection 3..8 spans the size-20 characters 3..4 and the default-sized rest, so the
    // shared value reads as -1; the negative code form reads the same.
    EXPECT_EQ(hostOp<GetTextValue691>()(m_story, 3, nullptr, 0), -1) << "a mixed size reads -1";
    EXPECT_EQ(hostOp<GetTextValue691>()(m_story, -103, nullptr, 0), -1);

    // Code 0: the record of the first character; byte 14 bit 0 says its width is locked.
    hostOp<SetTextSelection>()(m_story, 0, 1, 0);
    hostOp<SetStoryValue3094>()(m_story, 11, 1);
    uint8_t record[sizeof(xt::CharacterRecord)] = {};
    EXPECT_EQ(hostOp<GetTextValue691>()(m_story, 0, record, 0), 0);
    EXPECT_EQ(record[14] & 1, 1);
    // Offset 4 of the record holds the value set through -103 and read through 3 above.
    EXPECT_EQ(fieldAt<xt::Fixed>(record, 4), pt(20));
}

TEST_F(TextOpsTest, TypingAttributesAtAnInsertionPoint)
{
    // A bold bullet at a paragraph start: select the point, set bold, insert.
    hostOp<SetTextSelection>()(m_story, 12, 12, 0);
    // With an empty selection at the start of the second paragraph, the value becomes the typing
    // attribute that the next inserted character takes.
    ASSERT_EQ(hostOp<SetStoryValue3094>()(m_story, -102, xt::kStyleBold), 0);
    const uint16_t bullet = 0x2022;
    hostOp<InsertTextChars>()(m_story, 12, 1, &bullet, 0);
    hostOp<SetTextSelection>()(m_story, 12, 13, 0);
    EXPECT_EQ(hostOp<GetTextValue691>()(m_story, 2, nullptr, 0), xt::kStyleBold);
    hostOp<SetTextSelection>()(m_story, 13, 14, 0);
    // Position 13 is now the old 'S', pushed along by the bullet; the typing attribute went only
    // to the inserted character.
    EXPECT_EQ(hostOp<GetTextValue691>()(m_story, 2, nullptr, 0), 0) << "the text after it keeps its style";
}

TEST_F(TextOpsTest, RunListsAreEightByteEntriesEndToEnd)
{
    hostOp<SetTextSelection>()(m_story, 6, 11, 0);
    // Size 14 over 6..11, "world", splits the story into runs 0..6, 6..11 and 11..23, so the
    // lengths are 6, 5 and 12.
    hostOp<SetStoryValue3094>()(m_story, -103, pt(14));
    const std::vector<xt::RunEntry> runs = runList(m_story);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].length, 6);
    EXPECT_EQ(runs[1].length, 5);
    EXPECT_EQ(runs[2].length, 12);
    // Runs 0 and 2 have equal attributes, so they share a style number even though they are not
    // adjacent.
    EXPECT_EQ(runs[0].style, runs[2].style) << "equal attributes, equal style numbers";
    EXPECT_NE(runs[0].style, runs[1].style);

    // The indent set on 13..14 lands in the second paragraph only, so the paragraph list shows two
    // runs: 12 characters including the paragraph end, then 11.
    hostOp<SetTextRunAttribute>()(m_story, 13, 14, xt::kParaLeftIndent, pt(9), 0);
    const std::vector<xt::RunEntry> paragraphs = runList(m_story, true);
    ASSERT_EQ(paragraphs.size(), 2u);
    EXPECT_EQ(paragraphs[0].length, 12);
    EXPECT_EQ(paragraphs[1].length, 11);

    host::model::testdoc::setText(layout(), m_box, "");
    EXPECT_TRUE(runList(m_story).empty()) << "an empty story has no runs";
}

TEST_F(TextOpsTest, RunListFailsCleanlyWhenTheBlockCannotGrow)
{
    xt::Handle list = hostOp<NewHandle>()(0);
    int32_t count = -1;
    // From here on, allocation fails, so the op cannot grow the handle to hold its entries.
    win32::failAllocation();
    EXPECT_NE(hostOp<TextOp3095>()(m_story, &count, &list), 0);
    // The count keeps its -1 because the op failed before writing any list.
    EXPECT_EQ(count, -1) << "no count for a list that was not written";
    hostOp<DisposeHandle>()(list);
}

TEST_F(TextOpsTest, ParagraphAttributesByCodeWithBothIndentCodes)
{
    struct Case {
        int32_t code;
        xt::Fixed value;
        size_t recordOffset;
    } const cases[] = {
        {0x1A, pt(10), 4}, {0x1B, pt(-5), 8}, {0x1C, pt(7), 12}, {0x1D, pt(18), 16}, {0x1E, pt(3), 20}, {0x1F, pt(4), 24},
        {0x20, pt(2), 32}, {0x27, pt(6), 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The range 11..12 covers only the first paragraph's end character, so only the first
        // paragraph changes.
        ASSERT_EQ(hostOp<SetTextRunAttribute>()(m_story, 11, 12, c.code, c.value, 0), 0);
        xt::Fixed value = 0;
        EXPECT_EQ(hostOp<GetTextRunAttribute>()(m_story, 0, 3, c.code, nullptr, &value), 0);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(hostOp<GetTextRunAttribute>()(m_story, 0, 20, c.code, nullptr, &value), 0);
        // The range 0..20 reaches into the unchanged second paragraph, so the values differ and
        // read as -1.
        EXPECT_EQ(value, -1) << "two paragraphs that differ";
        uint8_t record[sizeof(xt::ParagraphRecord)] = {};
        // Code 0 with a record buffer fills the whole paragraph record of the paragraph holding
        // position 5.
        EXPECT_EQ(hostOp<GetTextRunAttribute>()(m_story, 5, 5, 0, record, &value), 0);
        EXPECT_EQ(fieldAt<xt::Fixed>(record, c.recordOffset), c.value);
    }
    xt::Fixed value = 0;
    // An unknown paragraph code gives -1 for both reading and writing.
    EXPECT_EQ(hostOp<GetTextRunAttribute>()(m_story, 0, 1, 0x99, nullptr, &value), -1) << "an unknown code";
    EXPECT_EQ(hostOp<SetTextRunAttribute>()(m_story, 0, 1, 0x99, 1, 0), -1);
}

TEST_F(TextOpsTest, TabStopsRoundTripThroughTheTabList)
{
    // Two 16-byte entries, positions at byte 12.
    xt::Handle tabs = hostOp<NewHandle>()(32);
    xt::TabEntry entries[2] = {};
    entries[0].position = pt(36);
    entries[1].alignment = 2;
    entries[1].position = pt(100);
    std::memcpy(*tabs, entries, sizeof entries);
    // Code 0x36 takes a handle of tab entries passed in the value argument as an integer.
    ASSERT_EQ(hostOp<SetTextRunAttribute>()(m_story, 0, 1, 0x36, reinterpret_cast<intptr_t>(tabs), 0), 0);
    hostOp<DisposeHandle>()(tabs);

    // Scale them the way the text scaler does: paragraph record, tab reference at +128, context, list.
    uint8_t record[sizeof(xt::ParagraphRecord)] = {};
    xt::Fixed value = 0;
    ASSERT_EQ(hostOp<GetTextRunAttribute>()(m_story, 0, 1, 0, record, &value), 0);
    // The paragraph's tab reference is read from offset 128 of its record; GetTabList turns it
    // into a count at offset 2 and a handle at offset 4.
    const int32_t reference = fieldAt<int32_t>(record, 128);
    int32_t context = 0;
    ASSERT_EQ(hostOp<GetStoryTabContext>()(m_story, &context), 0);
    uint8_t list[sizeof(xt::TabList)] = {};
    ASSERT_EQ(hostOp<GetTabList>()(context, reference, list), 0);
    ASSERT_EQ(fieldAt<int16_t>(list, 2), 2);
    xt::Handle copy = fieldAt<xt::Handle>(list, 4);
    ASSERT_EQ(hostOp<GetHandleSize>()(copy), 32);
    // Each position is halved in place at byte 12 of its 16-byte entry: 36 becomes 18 and 100
    // becomes 50.
    for (int i = 0; i < 2; ++i) {
        const xt::Fixed position = xt::readAt<xt::Fixed>(*copy, 16 * i + 12);
        xt::writeAt<xt::Fixed>(*copy, position / 2, 16 * i + 12);
    }
    ASSERT_EQ(hostOp<SetTextRunAttribute>()(m_story, 0, 1, 0x36, reinterpret_cast<intptr_t>(copy), 0), 0);
    hostOp<DisposeHandle>()(copy);

    const auto& stops = host::model::storyOfTextBox(layout(), m_box)->paragraphAttributesAt(0).tabs;
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_EQ(stops[0].position, pt(18));
    EXPECT_EQ(stops[1].position, pt(50));
    EXPECT_EQ(stops[1].alignment, 2);
    // Position 15 lies in the second paragraph, which was never given tabs.
    EXPECT_TRUE(host::model::storyOfTextBox(layout(), m_box)->paragraphAttributesAt(15).tabs.empty());

    // Reference 0 means no tab list; the call fails and still writes a count of 0.
    EXPECT_NE(hostOp<GetTabList>()(context, 0, list), 0) << "a paragraph without tabs";
    EXPECT_EQ(fieldAt<int16_t>(list, 2), 0);
    // 10 bytes is not a whole number of 16-byte entries, so the tab list is refused.
    xt::Handle odd = hostOp<NewHandle>()(10);
    EXPECT_NE(hostOp<SetTextRunAttribute>()(m_story, 0, 1, 0x36, reinterpret_cast<intptr_t>(odd), 0), 0) << "not whole entries";
    hostOp<DisposeHandle>()(odd);
}

TEST_F(TextOpsTest, AnchorsAreFoundInOrder)
{
    host::model::Story& story = *host::model::storyOfTextBox(layout(), m_box);
    const int32_t first = host::model::testdoc::addBox(layout(), 0, rect(0, 0, 5, 5)).ref();
    const int32_t second = host::model::testdoc::addBox(layout(), 0, rect(0, 0, 5, 5)).ref();
    // Anchors at 3 and 4 sit next to each other, so the search must move past one to find the
    // other.
    story.insertAnchor(3, first);
    story.insertAnchor(4, second);

    int32_t position = 0;
    uint8_t found = 0;
    // The search starts at the position passed in and writes back where it found an anchor.
    ASSERT_EQ(hostOp<FindNextAnchor>()(m_story, &position, 25, 1, 0, 1, 0, &found), 0);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(position, 3);
    EXPECT_EQ(hostOp<GetAnchoredItem>()(m_story, position, m_box), first);
    // Moving one past a found anchor is what lets the next search reach the following one instead
    // of finding the same anchor again.
    position += 1;
    hostOp<FindNextAnchor>()(m_story, &position, 25, 1, 0, 1, 0, &found);
    EXPECT_EQ(position, 4);
    EXPECT_EQ(hostOp<GetAnchoredItem>()(m_story, position, m_box), second);
    position += 1;
    hostOp<FindNextAnchor>()(m_story, &position, 25, 1, 0, 1, 0, &found);
    EXPECT_EQ(found, 0);
    // When no anchor follows, found is 0 and the position is set to -1.
    EXPECT_EQ(position, -1);
    // Position 0 holds ordinary text, so no item is anchored there and 0 comes back.
    EXPECT_EQ(hostOp<GetAnchoredItem>()(m_story, 0, m_box), 0);
}

} // namespace
} // namespace host_tests

namespace host_tests {
namespace {

TEST_F(TextOpsTest, DeleteTextRangeRemovesOnlyARangeInsideTheStory)
{
    uint8_t changed = 9;
    // Removing 0..6 takes away "Hello " and sets the changed flag.
    ASSERT_EQ(hostOp<DeleteTextRange>()(m_story, 0, 6, 0, 1, &changed), 0);
    EXPECT_EQ(changed, 1);
    uint16_t c = 0;
    ASSERT_EQ(hostOp<GetTextChars>()(m_story, 0, 1, &c), 0);
    EXPECT_EQ(c, u'w');
    EXPECT_EQ(hostOp<DeleteTextRange>()(m_story, 3, 3, 0, 1, &changed), 0);
    // An empty range succeeds but reports that nothing changed.
    EXPECT_EQ(changed, 0) << "an empty range removes nothing";
    EXPECT_NE(hostOp<DeleteTextRange>()(m_story, 10, 99, 0, 1, &changed), 0) << "past the story's end";
    // Unlike SetTextSelection, which swaps a reversed range, deletion refuses one.
    EXPECT_NE(hostOp<DeleteTextRange>()(m_story, 4, 2, 0, 1, &changed), 0) << "a reversed range";
    int32_t length = 0;
    hostOp<GetBoxTextInfo>()(m_box, nullptr, nullptr, nullptr, &length);
    // Only the first deletion took effect: 23 - 6 = 17.
    EXPECT_EQ(length, 17);
}

TEST_F(TextOpsTest, StyleSheetsApplyToTheSelectedParagraphsAndTheInsertionPoint)
{
    auto& sheets = layout().styleSheets();
    xt::ParagraphStyleRecord list = host::model::paragraphStyleNamed("List");
    list.leftIndent = pt(36);
    list.spaceAfter = pt(4);
    xt::TabEntry stop{};
    stop.alignment = 2;
    stop.position = pt(48);
    std::vector<uint8_t> tabs(sizeof stop);
    std::memcpy(tabs.data(), &stop, sizeof stop);
    // Paragraph sheets are numbered in the order they are added, so "Plain" is 0 and "List", with
    // its one right-aligned tab at 48, is 1.
    sheets.addParagraphStyle(host::model::paragraphStyleNamed("Plain"));
    sheets.addParagraphStyle(list, tabs);
    xt::CharacterStyleRecord marker = host::model::characterStyleNamed("Marker");
    marker.font = 4;
    sheets.addCharacterStyle(marker);

    // The insertion point at 14 lies in the second paragraph, so sheet 1 applies to the paragraph
    // starting at 12.
    hostOp<SetTextSelection>()(m_story, 14, 14, 0);
    ASSERT_EQ(hostOp<ApplyParagraphStyleSheet>()(1, 1, 1, m_story), 0);
    host::model::Story& story = *host::model::storyOfTextBox(layout(), m_box);
    EXPECT_EQ(story.paragraphAttributesAt(12).leftIndent, pt(36));
    EXPECT_EQ(story.paragraphAttributesAt(12).spaceAfter, pt(4));
    ASSERT_EQ(story.paragraphAttributesAt(12).tabs.size(), 1u);
    EXPECT_EQ(story.paragraphAttributesAt(12).tabs[0].position, pt(48));
    EXPECT_EQ(story.paragraphAttributesAt(0).leftIndent, 0) << "the first paragraph was not selected";

    hostOp<SetTextSelection>()(m_story, 0, 0, 0);
    // Character sheet 0, "Marker", becomes the typing attribute at the empty selection, so the
    // bullet and tab inserted next take font 4.
    ASSERT_EQ(hostOp<ApplyCharacterStyleSheet>()(0, 1, m_story), 0);
    const uint16_t bullet[] = {0x2022, 9};
    ASSERT_EQ(hostOp<InsertTextChars>()(m_story, 0, 2, bullet, 0), 0);
    EXPECT_EQ(story.characterRuns().valueAt(0).font, 4);
    // Position 2 is now the old 'H', which keeps its own font as the text at 5 does.
    EXPECT_EQ(story.characterRuns().valueAt(2).font, story.characterRuns().valueAt(5).font);
    EXPECT_NE(story.characterRuns().valueAt(0).size, 0) << "a sheet without a size keeps the text's";

    // Only two paragraph sheets exist, so index 2 is out of range.
    EXPECT_NE(hostOp<ApplyParagraphStyleSheet>()(2, 1, 1, m_story), 0) << "no third paragraph sheet";
    EXPECT_NE(hostOp<ApplyCharacterStyleSheet>()(-1, 1, m_story), 0);
    EXPECT_NE(hostOp<ApplyCharacterStyleSheet>()(0, 1, 12345), 0) << "no such story";
}

} // namespace
} // namespace host_tests
