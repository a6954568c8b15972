// Tab stops as the foundation builds them and hands them to the host: each field where the host reads
// it, set on the paragraphs asked for and on no other, and nothing changed when the host has no block.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/tests/probe_document_fixture.h"
#include "foundation/text/tab_block.h"
#include "host/model/text/story.h"
#include "host/model/text/text_boxes.h"
#include "testing/test_document.h"
#include "testing/test_text.h"

namespace foundation_test {
namespace {

using namespace host::model::testdoc;
using foundation::TabAlignment;

// Sets up one text box holding three paragraphs split by '\r'. boxText returns the story reference
// that setTabStops needs.
class TabBlockTest : public ProbeDocumentTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ProbeDocumentTest::SetUp());
        m_box = addTextBox(layout(), 0, rect(0, 0, 300, 200)).ref();
        setText(layout(), m_box, "one\rtwo\rthree");
        int32_t length = 0;
        ASSERT_TRUE(m_api->boxText(m_box, &m_story, &length));
    }

    // Passes the stop array and its count for the character range start to end of the test story.
    bool setStops(int32_t start, int32_t end, const std::vector<xt::TabEntry>& stops)
    {
        return m_api->setTabStops(m_story, start, end, stops.data(), stops.size());
    }

    // Reads the stops straight from the host model's paragraph attributes at a character offset,
    // without going through the module.
    const host::model::TabStops& stopsAt(int32_t position)
    {
        return host::model::storyOfTextBox(layout(), m_box)->paragraphAttributesAt(position).tabs;
    }

    int32_t m_box = 0;
    int32_t m_story = 0;
};

// "one\r" takes 4 characters, so the second paragraph starts at 4 and the third at 8. "three" then
// ends the story at 13.
constexpr int32_t kSecondParagraph = 4;
constexpr int32_t kThirdParagraph = 8;
constexpr int32_t kStoryEnd = 13;

TEST_F(TabBlockTest, TheStopsReachTheParagraphsAskedForWithEveryField)
{
    const std::vector<xt::TabEntry> stops = {
        foundation::spaceFilledStop(TabAlignment::Right, pt(48)),
        foundation::spaceFilledStop(TabAlignment::OnCharacter, pt(96), u'.'),
    };
    ASSERT_TRUE(setStops(kSecondParagraph, kSecondParagraph, stops));
    const host::model::TabStops& set = stopsAt(kSecondParagraph);
    ASSERT_EQ(set.size(), 2u);
    // Right is stored as alignment 2 and OnCharacter as 3. The fill is two spaces (32). Only the
    // on-character stop carries an align character.
    const host::model::TabStop right{.alignment = 2, .alignCharacter = 0, .fill = {32, 32}, .position = pt(48)};
    const host::model::TabStop decimal{.alignment = 3, .alignCharacter = u'.', .fill = {32, 32}, .position = pt(96)};
    EXPECT_EQ(set[0], right);
    EXPECT_EQ(set[1], decimal);
    // A range that starts and ends inside the second paragraph changes that paragraph alone.
    EXPECT_TRUE(stopsAt(0).empty()) << "the paragraph before keeps its stops";
    EXPECT_TRUE(stopsAt(kThirdParagraph).empty()) << "the paragraph after keeps its stops";
}

TEST_F(TabBlockTest, ARunOfParagraphsTakesTheStopsEachAndNoStopsTakeThemAway)
{
    ASSERT_TRUE(setStops(0, kStoryEnd, {foundation::spaceFilledStop(TabAlignment::Left, pt(20))}));
    for (const int32_t paragraph : {0, kSecondParagraph, kThirdParagraph})
        EXPECT_EQ(stopsAt(paragraph).size(), 1u) << "the paragraph at " << paragraph;
    // An empty array clears the stops of the second paragraph and leaves its neighbours' stops as
    // they were.
    ASSERT_TRUE(setStops(kSecondParagraph, kSecondParagraph, {}));
    EXPECT_TRUE(stopsAt(kSecondParagraph).empty());
    EXPECT_EQ(stopsAt(0).size(), 1u);
    EXPECT_EQ(stopsAt(kThirdParagraph).size(), 1u);
}

TEST_F(TabBlockTest, WithoutABlockFromTheHostTheParagraphsKeepTheirStops)
{
    ASSERT_TRUE(setStops(0, 0, {foundation::spaceFilledStop(TabAlignment::Centre, pt(30))}));
    // Fails the host's first allocation by that name, so the second call has no block to pass and
    // returns false. The stop at 30 points is still in place.
    m_host->faults().failNth("AllocateHandle1869", 1);
    EXPECT_FALSE(setStops(0, 0, {foundation::spaceFilledStop(TabAlignment::Left, pt(60))}));
    ASSERT_EQ(stopsAt(0).size(), 1u);
    EXPECT_EQ(stopsAt(0)[0].position, pt(30));
}

} // namespace
} // namespace foundation_test
