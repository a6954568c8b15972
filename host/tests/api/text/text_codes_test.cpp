// Text codes as the later plug-ins ask for them: alignment under code 18 as well as 0x19, the paragraph
// values 29-31 through GetTextValue691, and the paragraph style sheet (code 0x37) that
// ApplyStyleSheetToSelection and the paragraph sheet operation leave on the paragraphs they touch.
#include "host/model/style_sheets.h"
#include "host/tests/item_fixture.h"
#include "testing/test_text.h"
#include "xtapi/ops/style_sheets.h"
#include "xtapi/ops/text.h"

namespace host_tests {
namespace {

using namespace xt::op;
using host::model::testdoc::pt;
using host::model::testdoc::rect;

// Each test gets one text box with the story "First\rSecond", one character style "Caption", and
// two paragraph styles: "Body" with a 6 pt left indent and "Heading" with 9 pt space after. The
// table number comes from StyleSheetOp3710 after all three are added.
class TextCodesTest : public ItemTest {
protected:
    void SetUp() override
    {
        ItemTest::SetUp();
        m_box = host::model::testdoc::addTextBox(layout(), 0, rect(0, 0, 200, 200)).ref();
        // Paragraphs [0, 6) and [6, 12).
        m_story = host::model::testdoc::setText(layout(), m_box, "First\rSecond").ref();
        auto& sheets = layout().styleSheets();
        sheets.addCharacterStyle(host::model::characterStyleNamed("Caption"));
        xt::ParagraphStyleRecord body = host::model::paragraphStyleNamed("Body");
        body.leftIndent = pt(6);
        // Body is added before Heading, so Body is paragraph index 0 and Heading index 1. A
        // paragraph names them by number 1 and 2, and 0 names none; applying Heading is what gives
        // 2.
        sheets.addParagraphStyle(body);
        xt::ParagraphStyleRecord heading = host::model::paragraphStyleNamed("Heading");
        heading.spaceAfter = pt(9);
        sheets.addParagraphStyle(heading);
        m_table = hostOp<StyleSheetOp3710>()(layout().ref());
    }

    int32_t sheet(int32_t kind, int32_t index)
    {
        int32_t found = 0;
        EXPECT_EQ(hostOp<GetStyleSheet>()(m_table, kind, index, &found), 0);
        return found;
    }

    // The value starts at -99, so a call that writes nothing shows. The fifth argument is left
    // null.
    xt::Fixed paragraphValue(int32_t start, int32_t end, int32_t code)
    {
        xt::Fixed value = -99;
        EXPECT_EQ(hostOp<GetTextRunAttribute>()(m_story, start, end, code, nullptr, &value), 0);
        return value;
    }

    int32_t setParagraph(int32_t start, int32_t end, int32_t code, intptr_t value)
    {
        // Sets a paragraph attribute over [start, end) and returns the host's status, so refusals
        // can be checked.
        return hostOp<SetTextRunAttribute>()(m_story, start, end, code, value, 0);
    }

    xt::Fixed textValue(int32_t start, int32_t end, int32_t code)
    {
        // GetTextValue691 takes no range, so the range is given as the story's selection first.
        EXPECT_EQ(hostOp<SetTextSelection>()(m_story, start, end, 0), 0);
        return hostOp<GetTextValue691>()(m_story, code, nullptr, 0);
    }

    int32_t m_box = 0;
    int32_t m_story = 0;
    int32_t m_table = 0;
};

TEST_F(TextCodesTest, AlignmentAnswersUnderBothCodes)
{
    // Code 2 is set under 18 in the first paragraph and read back under both 18 and
    // kParaAlignment.
    ASSERT_EQ(setParagraph(0, 1, 18, 2), 0);
    EXPECT_EQ(paragraphValue(0, 1, xt::kParaAlignment), 2);
    EXPECT_EQ(paragraphValue(0, 1, 18), 2);
    EXPECT_EQ(paragraphValue(7, 8, 18), 0) << "the second paragraph keeps its own";
    ASSERT_EQ(setParagraph(6, 12, xt::kParaAlignment, 1), 0);
    EXPECT_EQ(paragraphValue(6, 7, 18), 1);
    // [0, 12) spans both paragraphs, aligned 2 and 1, so the answer is the mixed value.
    EXPECT_EQ(paragraphValue(0, 12, 18), xt::kMixedValue);
    EXPECT_NE(setParagraph(0, 1, 17, 1), 0) << "the codes around 18 name nothing";
    EXPECT_NE(setParagraph(0, 1, 19, 1), 0);
}

TEST_F(TextCodesTest, ParagraphValuesAnswerThroughTheCharacterCall)
{
    // Only the first paragraph gets these values; the second keeps its defaults.
    ASSERT_EQ(setParagraph(0, 1, xt::kParaLeading, pt(14)), 0);
    ASSERT_EQ(setParagraph(0, 1, xt::kParaSpaceBefore, pt(3)), 0);
    ASSERT_EQ(setParagraph(0, 1, xt::kParaSpaceAfter, pt(5)), 0);
    struct Row {
        int32_t code;
        xt::Fixed first;   // inside the first paragraph
        xt::Fixed both;    // over both paragraphs
    };
    // first reads the range [1, 3) inside "First"; both reads [2, 9), across the break at 6, where
    // the default second paragraph makes every paragraph value mixed. Codes 12, 28 and 32 answer
    // -1 for either range.
    const Row rows[] = {
        {xt::kTextLeading, pt(14), xt::kMixedValue},
        {xt::kTextSpaceAfter, pt(5), xt::kMixedValue},    // 30 here is the paragraph code 0x1F
        {xt::kTextSpaceBefore, pt(3), xt::kMixedValue},   // 31 here is the paragraph code 0x1E
        {xt::kCharWidthLocked, 0, 0},                     // the last character code still answers
        {12, -1, -1},                                     // between the two families: nothing
        {28, -1, -1},
        {32, -1, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(textValue(1, 3, row.code), row.first);
        EXPECT_EQ(textValue(2, 9, row.code), row.both);
    }
    // Offset 7 is in "Second", whose space after was never set, so it reads 0.
    EXPECT_EQ(textValue(7, 7, xt::kTextSpaceAfter), 0) << "an insertion point answers for its paragraph";
}

TEST_F(TextCodesTest, AParagraphNamesItsStyleSheetByNumber)
{
    EXPECT_EQ(paragraphValue(0, 1, xt::kParaStyleSheet), 0) << "no sheet at first";
    ASSERT_EQ(setParagraph(0, 1, xt::kParaStyleSheet, 2), 0);
    // Setting the sheet at [0, 1) names it for the whole first paragraph [0, 6) and leaves the
    // second at 0.
    EXPECT_EQ(paragraphValue(0, 6, xt::kParaStyleSheet), 2);
    EXPECT_EQ(paragraphValue(6, 7, xt::kParaStyleSheet), 0);
    EXPECT_EQ(paragraphValue(0, 12, xt::kParaStyleSheet), xt::kMixedValue);
    EXPECT_EQ(paragraphValue(0, 1, xt::kParaLeftIndent), 0) << "naming a sheet applies nothing";

    // Only two paragraph sheets exist, so 3 and -1 are both out of range.
    EXPECT_NE(setParagraph(6, 7, xt::kParaStyleSheet, 3), 0) << "past the last sheet";
    EXPECT_NE(setParagraph(6, 7, xt::kParaStyleSheet, -1), 0);
    EXPECT_EQ(paragraphValue(6, 7, xt::kParaStyleSheet), 0) << "a refused number changes nothing";

    // The paragraph names "Heading"; once it is deleted the paragraph names none, and no other sheet.
    ASSERT_EQ(hostOp<DeleteStyleSheet>()(m_table, sheet(xt::kParagraphStyle, 1)), 0);
    // Heading, number 2, is deleted; the paragraph falls back to 0 and does not shift onto another
    // sheet's number.
    EXPECT_EQ(paragraphValue(0, 1, xt::kParaStyleSheet), 0) << "a deleted sheet leaves none";
    // Setting 1 and then 0 shows that 0 clears a name which is set.
    ASSERT_EQ(setParagraph(0, 1, xt::kParaStyleSheet, 1), 0);
    ASSERT_EQ(setParagraph(0, 1, xt::kParaStyleSheet, 0), 0);
    EXPECT_EQ(paragraphValue(0, 1, xt::kParaStyleSheet), 0) << "0 takes the sheet away";
}

TEST_F(TextCodesTest, ApplyingASheetToTheSelectionSetsItsAttributesAndNamesIt)
{
    ASSERT_EQ(hostOp<SetTextSelection>()(m_story, 7, 9, 0), 0);
    // The selection [7, 9) lies in the second paragraph only. Applying Heading (index 1) names it
    // 2 and sets its 9 pt space after.
    ASSERT_EQ(hostOp<ApplyStyleSheetToSelection>()(sheet(xt::kParagraphStyle, 1), 1, m_story), 0);
    EXPECT_EQ(paragraphValue(6, 7, xt::kParaStyleSheet), 2);
    EXPECT_EQ(paragraphValue(6, 7, xt::kParaSpaceAfter), pt(9));
    EXPECT_EQ(paragraphValue(0, 1, xt::kParaStyleSheet), 0) << "the first paragraph was not selected";

    ASSERT_EQ(hostOp<SetTextSelection>()(m_story, 0, 2, 0), 0);
    // ApplyParagraphStyleSheet applies Body by index 0 to the selection [0, 2), naming it 1 and
    // setting its 6 pt indent.
    ASSERT_EQ(hostOp<ApplyParagraphStyleSheet>()(0, 1, 1, m_story), 0);
    EXPECT_EQ(paragraphValue(0, 1, xt::kParaStyleSheet), 1) << "the sheet applied by index is named too";
    EXPECT_EQ(paragraphValue(0, 1, xt::kParaLeftIndent), pt(6));

    xt::CharacterStyleRecord caption{};
    // Caption is changed to 7 pt through StyleSheetOp5142 before it is applied, so the 7 pt read
    // back comes from the stored record.
    ASSERT_EQ(hostOp<StyleSheetOp5141>()(m_table, sheet(xt::kCharacterStyle, 0), &caption), 0);
    caption.size = pt(7);
    ASSERT_EQ(hostOp<StyleSheetOp5142>()(m_table, sheet(xt::kCharacterStyle, 0), &caption), 0);
    ASSERT_EQ(hostOp<ApplyStyleSheetToSelection>()(sheet(xt::kCharacterStyle, 0), 1, m_story), 0);
    EXPECT_EQ(textValue(0, 2, xt::kCharSize), pt(7));
    EXPECT_EQ(paragraphValue(0, 1, xt::kParaStyleSheet), 1) << "a character sheet leaves the paragraph's";

    // 0 is no sheet number, and neither is a table number pushed out of range.
    EXPECT_NE(hostOp<ApplyStyleSheetToSelection>()(0, 1, m_story), 0);
    EXPECT_NE(hostOp<ApplyStyleSheetToSelection>()(m_table + 999, 1, m_story), 0) << "no such sheet";
    EXPECT_NE(hostOp<ApplyStyleSheetToSelection>()(sheet(xt::kParagraphStyle, 0), 1, m_story + 999), 0) << "no such story";
    // With a fault set on ApplyStyleSheetToSelection, applying Body to the second paragraph fails,
    // and that paragraph keeps the 2 that Heading gave it.
    host::context().faults().failNth("ApplyStyleSheetToSelection", 1);
    ASSERT_EQ(hostOp<SetTextSelection>()(m_story, 7, 9, 0), 0);
    EXPECT_NE(hostOp<ApplyStyleSheetToSelection>()(sheet(xt::kParagraphStyle, 0), 1, m_story), 0);
    EXPECT_EQ(paragraphValue(6, 7, xt::kParaStyleSheet), 2) << "a failed call changes nothing";
}

} // namespace
} // namespace host_tests
