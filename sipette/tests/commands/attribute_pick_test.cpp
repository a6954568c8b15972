// The attribute pick end to end: Alt held at the click, a press on the source and one on the target, the
// attribute dialog answered; what the target then shows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "host/model/items/item.h"
#include "host/model/style_sheets.h"
#include "host/model/text/story.h"
#include "host/model/text/text_boxes.h"
#include "sipette/engine/attributes/record_fields.h"
#include "sipette/tests/sipette_fixture.h"
#include "testing/test_text.h"
#include "xtapi/page_records.h"
#include "xtapi/text_records.h"
#include "xtapi/tools.h"

namespace sipette::testing {
namespace {

using host::app::ExitStatus;
using host::model::Item;

constexpr At kSource{100, 100};
constexpr At kTarget{300, 100};

/// Every check box off, then `flag`'s on, then OK; between items that are not both text boxes the dialog
/// greys out the text-only boxes, which are then left alone.
std::string onlyFlag(size_t flag, bool twoTextBoxes = true)
{
    std::string lines;
    for (size_t k = 0; k < kDialogFlagCount; ++k) {
        const bool textOnly = k == TextInsetFlag || k == VerticalAlignFlag || k == StyleSequenceFlag;
        if (textOnly && !twoTextBoxes)
            continue;
        lines += "dialog check " + std::to_string(6 + k) + (k == flag ? " on\n" : " off\n");
    }
    return lines + "dialog ok\n";
}

class AttributePickTest : public SipetteTest {
protected:
    /// Two text boxes side by side, each attribute of the source set to something the target's is not.
    void twoTextBoxes()
    {
        namespace testdoc = host::model::testdoc;
        Item& source = testdoc::addTextBox(layout(), 0, rect(50, 50, 150, 200));
        Item& target = testdoc::addTextBox(layout(), 0, rect(50, 250, 130, 350));
        m_source = source.ref();
        m_target = target.ref();
        const int16_t coral = addRgbColour("Coral", {255, 127, 80});
        const int16_t navy = addRgbColour("Navy", {0, 0, 128});
        xt::BoxRecord from = source.record();
        from.backgroundColour = coral;
        from.backgroundShade = xt::kFixedOne / 2;
        from.frameColour = navy;
        from.frameShade = xt::kFixedOne * 3 / 4;
        from.weight = pt(3);
        from.angle = pt(15);
        record::put(from, record::kSecondFrameColour, navy);
        record::put(from, record::kSecondFrameShade, xt::Fixed{xt::kFixedOne / 4});
        from.outsets[0] = from.outsets[1] = from.outsets[2] = from.outsets[3] = pt(9);
        from.content.text.insetTop = pt(4);
        from.content.text.insetsAcross[0] = from.content.text.insetsAcross[1] = pt(5);
        from.content.text.insetBottom = pt(6);
        record::put(from, record::kVerticalAlign, uint8_t{2});
        source.apply(from);
        xt::BoxRecord to = target.record();
        to.weight = pt(1);
        to.frameColour = xt::kBlackColour;
        to.frameShade = xt::kFixedOne;
        to.backgroundColour = xt::kWhiteColour;
        to.backgroundShade = xt::kFixedOne;
        target.apply(to);
        host::model::testdoc::setText(layout(), m_source, "Title\rBody\rMore\r");
        host::model::testdoc::setText(layout(), m_target, "a\rb\rc\rd\re");
    }

    /// Two paragraph sheets; the source's paragraphs name Heading, Body, Heading, the target's all Body.
    void styleSheets()
    {
        xt::ParagraphStyleRecord body{};
        std::strcpy(body.name, "Body");
        xt::ParagraphStyleRecord heading{};
        std::strcpy(heading.name, "Heading");
        heading.leftIndent = pt(12);
        m_body = layout().styleSheets().addParagraphStyle(body).ref();
        m_heading = layout().styleSheets().addParagraphStyle(heading).ref();
        setSheets(m_source, {m_heading, m_body, m_heading});
        setSheets(m_target, {m_body, m_body, m_body, m_body, m_body});
    }

    host::model::Story& storyOf(int32_t box) { return *host::model::storyOfTextBox(layout(), box); }

    /// Where each paragraph of the box's story ends: its break, or the story's last character.
    std::vector<int32_t> paragraphEnds(int32_t box)
    {
        const std::u16string& text = storyOf(box).text();
        std::vector<int32_t> ends;
        for (size_t i = 0; i < text.size(); ++i) {
            if (xt::isParagraphEnd(text[i]) || i + 1 == text.size())
                ends.push_back(static_cast<int32_t>(i));
        }
        return ends;
    }

    /// Each paragraph's sheet, from the first.
    std::vector<int32_t> sheetsOf(int32_t box)
    {
        std::vector<int32_t> sheets;
        for (int32_t end : paragraphEnds(box))
            sheets.push_back(storyOf(box).paragraphValue({end, end + 1}, xt::kParaStyleSheet));
        return sheets;
    }

    void setSheets(int32_t box, const std::vector<int32_t>& sheets)
    {
        const std::vector<int32_t> ends = paragraphEnds(box);
        for (size_t k = 0; k < ends.size() && k < sheets.size(); ++k)
            storyOf(box).setParagraphValue({ends[k], ends[k] + 1}, xt::kParaStyleSheet, sheets[k]);
    }

    xt::BoxRecord recordOf(int32_t ref) { return item(ref).record(); }

    int32_t m_source = 0;
    int32_t m_target = 0;
    int32_t m_body = 0;
    int32_t m_heading = 0;
};

/// Each check box copies its attribute alone: the target's record changes in that attribute's bytes, to
/// the source's, and nowhere else.
TEST_F(AttributePickTest, EachFlagCopiesItsAttributeAndNothingElse)
{
    struct Span {
        size_t offset;
        size_t size;
    };
    struct Row {
        PickupFlag flag;
        std::vector<Span> copied;
    };
    const Row rows[] = {
        {BackgroundColourFlag, {{record::kBackgroundColour, 2}}},
        {BackgroundShadeFlag, {{record::kBackgroundShade, 4}}},
        {FrameColourFlag, {{record::kFrameColour, 2}, {record::kSecondFrameColour, 2}}},
        {FrameShadeFlag, {{record::kFrameShade, 4}, {record::kSecondFrameShade, 4}}},
        {AngleFlag, {{record::kAngle, 4}}},
        {RunaroundFlag, {{record::kRunaround, record::kRunaroundSize}}},
        {TextInsetFlag, {{record::kTextInsets, record::kTextInsetsSize}}},
        {VerticalAlignFlag, {{record::kVerticalAlign, 1}}},
        {StyleSequenceFlag, {}}, // the paragraphs change, not the record
        {DimensionsFlag, {{record::kBounds + 8, 8}}}, // bottom and right: the size, from the target's corner
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("flag " + std::to_string(row.flag));
        newDocument(1);
        twoTextBoxes();
        styleSheets();
        const xt::BoxRecord source = recordOf(m_source);
        xt::BoxRecord expected = recordOf(m_target);
        for (const Span& span : row.copied)
            std::memcpy(reinterpret_cast<uint8_t*>(&expected) + span.offset, reinterpret_cast<const uint8_t*>(&source) + span.offset, span.size);
        if (row.flag == DimensionsFlag) {
            const xt::FixedRect from = source.geometry.rect;
            xt::FixedRect to = expected.geometry.rect;
            to.bottom = to.top + (from.bottom - from.top);
            to.right = to.left + (from.right - from.left);
            expected.geometry.rect = to;
        }
        ASSERT_EQ(run(attributePick(kSource, kTarget, false, onlyFlag(row.flag))), ExitStatus::Ok) << m_err.str();
        const xt::BoxRecord made = recordOf(m_target);
        for (size_t i = 0; i < sizeof made; ++i) {
            EXPECT_EQ(reinterpret_cast<const uint8_t*>(&made)[i], reinterpret_cast<const uint8_t*>(&expected)[i]) << "byte " << i;
        }
        const std::vector<int32_t> sheets = sheetsOf(m_target);
        if (row.flag == StyleSequenceFlag)
            EXPECT_EQ(sheets, (std::vector<int32_t>{m_heading, m_body, m_heading, m_body, m_body}));
        else
            EXPECT_EQ(sheets, (std::vector<int32_t>(5, m_body)));
        EXPECT_EQ(currentTool(), xt::kItemTool) << "the tool before the eyedropper";
    }
}

/// A source with three paragraphs onto a target with five: the first three take the source's sheets in
/// order, the last two keep theirs; a sheet the document no longer has leaves its paragraph alone.
TEST_F(AttributePickTest, TheStyleSequenceGoesParagraphByParagraph)
{
    twoTextBoxes();
    styleSheets();
    setSheets(m_target, {m_body, m_heading, m_body, m_heading, m_heading});
    ASSERT_EQ(run(attributePick(kSource, kTarget, false, onlyFlag(StyleSequenceFlag))), ExitStatus::Ok) << m_err.str();
    EXPECT_EQ(sheetsOf(m_target), (std::vector<int32_t>{m_heading, m_body, m_heading, m_heading, m_heading}));
    EXPECT_EQ(storyOf(m_target).paragraphValue({0, 1}, xt::kParaLeftIndent), pt(12)) << "the sheet's indent came with it";
}

/// A recorded number past the document's sheets (or before them) finds none, quietly: the paragraph keeps its
/// sheet and the copy does not report a failure the user could do nothing about.
TEST_F(AttributePickTest, AStyleSheetNumberPastTheListFindsNoneQuietly)
{
    twoTextBoxes();
    styleSheets();
    const auto& sheets = layout().styleSheets();
    const auto count = static_cast<int32_t>(sheets.count(xt::kParagraphStyle));
    ASSERT_GE(count, 2);
    struct Row {
        int32_t index;
        int32_t sheet;
    };
    const Row rows[] = {{0, sheets.styleAt(xt::kParagraphStyle, 0)}, {count - 1, m_heading}, {count, -1},
        {count + 1, -1}, {-1, -1}};
    for (const Row& row : rows) {
        bool failed = true;
        EXPECT_EQ(m_probe->findParagraphStyle(row.index, &failed), row.sheet) << "index " << row.index;
        EXPECT_FALSE(failed) << "index " << row.index;
    }
}

/// Frames: a source without one takes the target's away; a target without one takes the source's whole look.
TEST_F(AttributePickTest, FramesComeAndGoWithTheSource)
{
    twoTextBoxes();
    item(m_source).setWeight(0);
    ASSERT_EQ(run(attributePick(kSource, kTarget, false, onlyFlag(FrameColourFlag))), ExitStatus::Ok) << m_err.str();
    EXPECT_EQ(item(m_target).weight(), 0) << "a frameless source removes the target's frame";

    newDocument(1);
    twoTextBoxes();
    item(m_source).setLineStyle(2);
    item(m_target).setWeight(0);
    ASSERT_EQ(run(attributePick(kSource, kTarget, false, onlyFlag(FrameShadeFlag))), ExitStatus::Ok) << m_err.str();
    EXPECT_EQ(item(m_target).weight(), pt(3));
    EXPECT_EQ(item(m_target).lineStyle(), 2) << "the frame's dashes come with it";
    EXPECT_EQ(item(m_target).frame().shade, xt::kFixedOne * 3 / 4);
}

/// The defaults copy the background: a target with no background gets the source's.
TEST_F(AttributePickTest, AltAtTheSecondPressCopiesTheChosenAttributesWithoutTheDialog)
{
    twoTextBoxes();
    xt::BoxRecord none = recordOf(m_target);
    none.itemFlags |= record::kNoBackgroundBit;
    item(m_target).apply(none);
    ASSERT_EQ(run(attributePick(kSource, kTarget, true)), ExitStatus::Ok) << m_err.str();
    EXPECT_TRUE(dialogs().empty());
    EXPECT_EQ(item(m_target).background(), item(m_source).background());
    EXPECT_EQ(recordOf(m_target).itemFlags & record::kNoBackgroundBit, 0) << "the background shows";
    EXPECT_EQ(item(m_target).frame().colour, xt::kBlackColour) << "the frame is not among the defaults";
}

/// The preset buttons rewrite the check boxes: Frame clears the background ones.
TEST_F(AttributePickTest, TheFramePresetCopiesTheFrameAlone)
{
    twoTextBoxes();
    ASSERT_EQ(run(attributePick(kSource, kTarget, false, "dialog click 4\ndialog ok\n")), ExitStatus::Ok) << m_err.str();
    EXPECT_EQ(item(m_target).frame().colour, item(m_source).frame().colour);
    EXPECT_EQ(item(m_target).background().colour, xt::kWhiteColour);
    const PickupFlags& flags = *m_probe->flags();
    EXPECT_EQ(flags, (PickupFlags{0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

/// Where items overlap, the press takes the one in front, as the user sees it.
TEST_F(AttributePickTest, ThePressTakesTheItemInFront)
{
    namespace testdoc = host::model::testdoc;
    colourBox(rect(50, 50, 150, 150), addRgbColour("Back", {200, 0, 0}));
    colourBox(rect(80, 80, 180, 180), addRgbColour("Front", {0, 0, 200}));
    const int32_t target = colourBox(rect(50, 300, 150, 400), xt::kWhiteColour).ref();
    ASSERT_EQ(run(attributePick({100, 100}, {350, 100}, true)), ExitStatus::Ok) << m_err.str();
    EXPECT_EQ(item(target).background().colour, colour("Front")->id());
}

/// A box inside a group takes the attributes itself, as the source or as the target: the member under the
/// cursor, nested groups entered; the group's own record is never written, and the copy is one step of Edit
/// > Undo.
TEST_F(AttributePickTest, ABoxInAGroupIsTheOneCopiedOntoOrFrom)
{
    namespace testdoc = host::model::testdoc;
    const int16_t front = addRgbColour("Front", {0, 0, 200});
    const int32_t source = colourBox(rect(50, 50, 150, 150), front).ref();
    const int32_t hit = colourBox(rect(50, 300, 150, 400), xt::kWhiteColour).ref();
    const int32_t beside = colourBox(rect(200, 300, 300, 400), xt::kWhiteColour).ref();
    const int32_t inner = testdoc::addGroup(layout(), {hit, beside}).ref();
    const int32_t other = colourBox(rect(400, 300, 500, 400), xt::kWhiteColour).ref();
    const int32_t group = testdoc::addGroup(layout(), {inner, other}).ref();
    const xt::BoxRecord groupBefore = item(group).record();
    const xt::BoxRecord innerBefore = item(inner).record();
    const std::string before = saved();
    ASSERT_EQ(run(attributePick({100, 100}, {350, 100}, true)), ExitStatus::Ok) << m_err.str();
    EXPECT_TRUE(messageTexts().empty()) << ::testing::PrintToString(messageTexts());
    EXPECT_EQ(item(hit).background().colour, front) << "the box under the cursor";
    EXPECT_EQ(item(beside).background().colour, xt::kWhiteColour);
    EXPECT_EQ(item(other).background().colour, xt::kWhiteColour);
    const xt::BoxRecord groupAfter = item(group).record();
    const xt::BoxRecord innerAfter = item(inner).record();
    EXPECT_EQ(std::memcmp(&groupBefore, &groupAfter, sizeof groupBefore), 0) << "the group's own record";
    EXPECT_EQ(std::memcmp(&innerBefore, &innerAfter, sizeof innerBefore), 0);
    ASSERT_TRUE(m_host->undo());
    EXPECT_EQ(saved(), before);
    EXPECT_FALSE(m_host->undo()) << "one step";

    // From a box in the group onto a box outside it.
    ASSERT_EQ(run(attributePick({350, 100}, {100, 100}, true)), ExitStatus::Ok) << m_err.str();
    EXPECT_EQ(item(source).background().colour, xt::kWhiteColour) << "the member's background, not the group's";
}

/// A table is entered as a group is: the cell under the cursor takes the attributes.
TEST_F(AttributePickTest, ATablesCellUnderTheCursorIsTheOneCopiedOnto)
{
    namespace testdoc = host::model::testdoc;
    const int16_t front = addRgbColour("Front", {0, 0, 200});
    colourBox(rect(50, 50, 150, 150), front);
    const host::model::Item& table = testdoc::addTable(layout(), 0, {pt(50), pt(300)}, {pt(100), pt(100)}, {pt(100)}, pt(1));
    const std::vector<int32_t> cells = table.members();
    ASSERT_EQ(cells.size(), 2u);
    ASSERT_EQ(run(attributePick({100, 100}, {450, 100}, true)), ExitStatus::Ok) << m_err.str();
    EXPECT_NE(item(cells[0]).background().colour, front);
    EXPECT_EQ(item(cells[1]).background().colour, front) << "the second column's cell";
}

/// A group whose items the host cannot list is refused with a message: nothing is copied, no step of Edit
/// > Undo is made, and the group's own record is left alone.
TEST_F(AttributePickTest, AGroupWhoseItemCannotBeFoundIsRefusedWithAMessage)
{
    namespace testdoc = host::model::testdoc;
    const int16_t front = addRgbColour("Front", {0, 0, 200});
    colourBox(rect(50, 50, 150, 150), front);
    const int32_t member = colourBox(rect(50, 300, 150, 400), xt::kWhiteColour).ref();
    testdoc::addGroup(layout(), {member});
    const std::string before = saved();
    m_host->faults().failFrom("GroupOp720", 1);
    ASSERT_EQ(run(attributePick({100, 100}, {350, 100}, true)), ExitStatus::Ok) << m_err.str();
    m_host->faults().clear();
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(m_host->undoText(), "");
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{"Nothing was copied: the item of the group under the eyedropper could not be found."}));
    EXPECT_EQ(currentTool(), xt::kItemTool);
}

/// A copy that changes nothing makes no step of Edit > Undo.
TEST_F(AttributePickTest, ACopyThatChangesNothingMakesNoUndoStep)
{
    const int16_t front = addRgbColour("Front", {0, 0, 200});
    colourBox(rect(50, 50, 150, 150), front);
    colourBox(rect(50, 300, 150, 400), front);
    const std::string before = saved();
    ASSERT_EQ(run(attributePick({100, 100}, {350, 100}, true)), ExitStatus::Ok) << m_err.str();
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(m_host->undoText(), "");
}

/// A press on no item ends the pick: no dialog, nothing copied, the tool back.
TEST_F(AttributePickTest, APressOnNoItemCopiesNothing)
{
    twoTextBoxes();
    const std::string before = saved();
    ASSERT_EQ(run(attributePick({500, 600}, kTarget, false)), ExitStatus::Ok) << m_err.str();
    EXPECT_EQ(saved(), before);
    EXPECT_TRUE(dialogs().empty());
    EXPECT_EQ(currentTool(), xt::kItemTool);
}

/// Dimensions from an empty box, whose size is never read, leave the target as it was; from a text box
/// onto a polygon, the outline is carried onto the new size.
TEST_F(AttributePickTest, DimensionsNeedASizeToCopy)
{
    namespace testdoc = host::model::testdoc;
    const int32_t empty = testdoc::addBox(layout(), 0, rect(50, 50, 150, 200)).ref();
    const int32_t target = testdoc::addTextBox(layout(), 0, rect(50, 250, 130, 350)).ref();
    ASSERT_EQ(run(attributePick(kSource, kTarget, false, onlyFlag(DimensionsFlag, false))), ExitStatus::Ok) << m_err.str();
    EXPECT_TRUE(testdoc::sameRect(item(target).rect(), rect(50, 250, 130, 350))) << testdoc::describe(item(target).rect());
    (void)empty;

    newDocument(1);
    const int32_t text = testdoc::addTextBox(layout(), 0, rect(50, 50, 150, 200)).ref();
    const int32_t polygon = testdoc::addShape(layout(), 0, {testdoc::point(50, 250), testdoc::point(50, 350), testdoc::point(130, 300)}).ref();
    ASSERT_EQ(run(attributePick(kSource, {300, 60}, false, onlyFlag(DimensionsFlag, false))), ExitStatus::Ok) << m_err.str();
    EXPECT_TRUE(testdoc::sameRect(item(polygon).shapeData()->rect(), rect(50, 250, 150, 400)))
        << testdoc::describe(item(polygon).shapeData()->rect());
    (void)text;
}

/// The copy is one step of Edit > Undo, records, paragraphs and data blocks alike.
TEST_F(AttributePickTest, TheCopyIsOneUndoStep)
{
    twoTextBoxes();
    styleSheets();
    const std::string before = saved();
    std::string all = "dialog click 5\n";
    for (size_t k = 4; k < kDialogFlagCount; ++k)
        all += "dialog check " + std::to_string(6 + k) + " on\n";
    ASSERT_EQ(run(attributePick(kSource, kTarget, false, all + "dialog ok\n")), ExitStatus::Ok) << m_err.str();
    const std::string after = saved();
    ASSERT_NE(after, before);
    ASSERT_TRUE(m_host->undo());
    EXPECT_EQ(saved(), before);
    ASSERT_TRUE(m_host->redo());
    EXPECT_EQ(saved(), after);
}

/// Cancel in the attribute dialog copies nothing.
TEST_F(AttributePickTest, CancelCopiesNothing)
{
    twoTextBoxes();
    const std::string before = saved();
    ASSERT_EQ(run(attributePick(kSource, kTarget, false, "dialog cancel\n")), ExitStatus::Ok) << m_err.str();
    EXPECT_EQ(saved(), before);
}

} // namespace
} // namespace sipette::testing
