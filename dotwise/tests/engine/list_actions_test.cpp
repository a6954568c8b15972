// List actions on the paragraphs of a text box, as the palette runs them: the resulting text, indents and
// tab stops, paragraph by paragraph.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dotwise/engine/list_run.h"
#include "dotwise/tests/dotwise_host_fixture.h"
#include "host/api/fault_injector.h"

namespace dotwise::testing {
namespace {

using Texts = std::vector<std::string>;

class ListActionTest : public DotwiseHostTest {};

// With the defaults, level 1 sets both indents to 36. The two stops come from indent + lead = 48
// pt (alignment 2) and 48 + gap 9 = 57 pt (alignment 0). The selection still covers the whole, now
// longer, story.
TEST_F(ListActionTest, BulletsMoveParagraphsToLevelOneWithTabStopsAndMarkers)
{
    textBox("Apples\rPears\rPlums");
    run(ActionBullets);
    EXPECT_EQ(paragraphs(), (Texts{"<9><2022><9><1E>Apples", "<9><2022><9><1E>Pears", "<9><2022><9><1E>Plums"}));
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(leftIndent(i), 36);
        EXPECT_EQ(rightIndent(i), 36);
        ASSERT_EQ(tabs(i).size(), 2u);
        EXPECT_EQ(tabs(i)[0].alignment, 2);
        EXPECT_EQ(toPoints(tabs(i)[0].position), 48);
        EXPECT_EQ(tabs(i)[1].alignment, 0);
        EXPECT_EQ(toPoints(tabs(i)[1].position), 57);
    }
    EXPECT_EQ(story().selection().start, 0);
    EXPECT_EQ(story().selection().end, story().length());
}

// The second run finds the marker the first one wrote, leaves it as the only one, and moves each
// paragraph one level in, from 36 to 72.
TEST_F(ListActionTest, BulletsAgainShiftInWithoutASecondBullet)
{
    textBox("Apples\rPears");
    run(ActionBullets);
    run(ActionBullets);
    EXPECT_EQ(paragraphs(), (Texts{"<9><2022><9><1E>Apples", "<9><2022><9><1E>Pears"}));
    EXPECT_EQ(leftIndent(0), 72);
    EXPECT_EQ(leftIndent(1), 72);
}

TEST_F(ListActionTest, DeeperLevelsRestartAndShallowerOnesGoOn)
{
    textBox("one\rtwo\rthree\rfour\rfive");
    // Levels 0, 1, 1, 0, 1 before; the numbering moves each one level in first.
    for (const size_t deeper : {1u, 2u, 4u})
        setLeftIndent(deeper, 36);
    // After the shift, the levels are 1, 2, 2, 1, 2. "four" returns to level 1 and goes on with
    // "2.", while "five" opens a new level-2 run at "a.".
    run(ActionNumbers);
    EXPECT_EQ(paragraphs(), (Texts{"<9>1.<9><1E>one", "<9>a.<9><1E>two", "<9>b.<9><1E>three", "<9>2.<9><1E>four", "<9>a.<9><1E>five"}));
}

// A level-1 number type, how many paragraphs to number, and the marker the last one gets.
struct TypeCase {
    int16_t type;
    int paragraphs;
    const char* last;
};

// Letters wrap after z: 27 lower-case paragraphs end on "a.", and 26 end on "z)". Roman numerals
// count on, so the 14th is "XIV.".
constexpr TypeCase kTypes[] = {
    {NumberDecimalPoint, 12, "12."},
    {NumberDecimalParen, 3, "3)"},
    {NumberUpperLetterPoint, 28, "B."},   // A ... Z, A, B
    {NumberLowerLetterPoint, 27, "a."},
    {NumberUpperLetterParen, 2, "B)"},
    {NumberLowerLetterParen, 26, "z)"},
    {NumberUpperRoman, 14, "XIV."},
    {NumberLowerRoman, 9, "ix."},
};

TEST_F(ListActionTest, EveryNumberTypeOnAListOfParagraphs)
{
    // Each case builds a new box of `paragraphs` lines, "x\rx..." with one line per paragraph. A
    // space gap with hanging indents off lets the last paragraph read as the marker, a space, then
    // "x".
    for (const TypeCase& c : kTypes) {
        std::string text = "x";
        for (int i = 1; i < c.paragraphs; ++i)
            text += "\rx";
        textBox(text);
        settings().numberType[1] = c.type;
        settings().gapKind = GapSpace;
        settings().hangIndents = 0;
        run(ActionNumbers);
        EXPECT_EQ(paragraphs().back(), std::string(c.last) + " x") << "type " << c.type;
    }
}

/// Past 3000 the marker is the suffix alone, and removing the markers takes it out as well.
TEST_F(ListActionTest, RomanNumbersPastTheLimitLeaveTheSuffixAlone)
{
    textBox("x");
    settings().numberType[1] = NumberUpperRoman;
    settings().gapKind = GapSpace;
    settings().hangIndents = 0;
    std::string text = "x";
    // 3001 paragraphs: index 2999 is the 3000th, "MMM.", and index 3000 is the 3001st, which gets
    // only the suffix.
    for (int i = 1; i < 3001; ++i)
        text += "\rx";
    textBox(text);
    run(ActionNumbers);
    EXPECT_EQ(paragraphs()[2999], "MMM. x");
    EXPECT_EQ(paragraphs()[3000], ". x");

    run(ActionRemoveMarkers);
    EXPECT_EQ(paragraphs()[2999], "x");
    EXPECT_EQ(paragraphs()[3000], "x");
}

/// One paragraph as it stands before an action, the action, and what the user sees after it.
struct ParagraphCase {
    // Stored as UTF-16 so rows can start with an existing marker, such as tab, 0x2022, tab, 0x1E.
    const char16_t* text;
    double leftBefore;
    int16_t action;
    int16_t numberType; // for level 1
    const char* textAfter;
    double leftAfter;
};

// Level in from 144 steps on to 180, and level out from 0 stays at 0. "b) Plain" loses its marker
// without any tab form. RemoveMarkersAndIndent from 72 lands on 36, and "Dr. Plain" drops from 36
// to 0 though it has no marker.
constexpr ParagraphCase kParagraphCases[] = {
    {u"Plain", 0, ActionBullets, NumberDecimalPoint, "<9><2022><9><1E>Plain", 36},
    {u"Plain", 36, ActionBullets, NumberDecimalPoint, "<9><2022><9><1E>Plain", 72},
    {u"Plain", 0, ActionNumbers, NumberDecimalPoint, "<9>1.<9><1E>Plain", 36},
    {u"Plain", 0, ActionNumbers, NumberDecimalParen, "<9>1)<9><1E>Plain", 36},
    {u"Plain", 0, ActionNumbers, NumberUpperLetterPoint, "<9>A.<9><1E>Plain", 36},
    {u"Plain", 0, ActionNumbers, NumberLowerLetterPoint, "<9>a.<9><1E>Plain", 36},
    {u"Plain", 0, ActionNumbers, NumberUpperLetterParen, "<9>A)<9><1E>Plain", 36},
    {u"Plain", 0, ActionNumbers, NumberLowerLetterParen, "<9>a)<9><1E>Plain", 36},
    {u"Plain", 0, ActionNumbers, NumberUpperRoman, "<9>I.<9><1E>Plain", 36},
    {u"Plain", 0, ActionNumbers, NumberLowerRoman, "<9>i.<9><1E>Plain", 36},
    {u"\tPlain", 0, ActionBullets, NumberDecimalPoint, "<9><9><2022><9><1E>Plain", 36},  // the marker goes after the tab
    {u"Plain", 0, ActionLevelIn, NumberDecimalPoint, "Plain", 36},
    {u"Plain", 144, ActionLevelIn, NumberDecimalPoint, "Plain", 180},
    {u"Plain", 72, ActionLevelOut, NumberDecimalPoint, "Plain", 36},
    {u"Plain", 50, ActionLevelOut, NumberDecimalPoint, "Plain", 36},  // between levels: the level above
    {u"Plain", 0, ActionLevelOut, NumberDecimalPoint, "Plain", 0},
    {u"Plain", 108, ActionZeroIndents, NumberDecimalPoint, "Plain", 0},
    {u"\t\x2022\t\x1EPlain", 36, ActionRemoveMarkers, NumberDecimalPoint, "Plain", 36},
    {u"\tXIV.\t\x1EPlain", 36, ActionRemoveMarkers, NumberDecimalPoint, "Plain", 36},
    {u"b) Plain", 0, ActionRemoveMarkers, NumberDecimalPoint, "Plain", 0},
    {u"\t12.\t\x1EPlain", 72, ActionRemoveMarkersAndIndent, NumberDecimalPoint, "Plain", 36},
    {u"Dr. Plain", 0, ActionRemoveMarkers, NumberDecimalPoint, "Dr. Plain", 0},
    {u"\tPlain", 0, ActionRemoveMarkers, NumberDecimalPoint, "<9>Plain", 0},
    {u"Dr. Plain", 36, ActionRemoveMarkersAndIndent, NumberDecimalPoint, "Dr. Plain", 0},
};

TEST_F(ListActionTest, EachActionOnEachKindOfParagraph)
{
    for (const ParagraphCase& c : kParagraphCases) {
        textBox("");
        story().insert(0, c.text);
        setLeftIndent(0, c.leftBefore);
        // A caret at 0 limits the action to the one paragraph. Resetting to defaults at the end of
        // each pass keeps one row's number type out of the next.
        story().select(0, 0);
        settings().numberType[1] = c.numberType;
        const std::string label = paragraphs()[0] + " at " + std::to_string(c.leftBefore) + " pt, action " + std::to_string(c.action);
        run(c.action);
        EXPECT_EQ(paragraphs(), Texts{c.textAfter}) << label;
        EXPECT_EQ(leftIndent(0), c.leftAfter) << label;
        settings() = defaultListSettings();
    }
}

TEST_F(ListActionTest, LevelsShiftInOutAndToZero)
{
    textBox("a\rb");
    run(ActionLevelIn);
    EXPECT_EQ(leftIndent(0), 36);
    for (int i = 0; i < 4; ++i)
        run(ActionLevelIn);
    // Out from 180 lands on 108, level 3's indent, not 144.
    EXPECT_EQ(leftIndent(0), 180);  // level 4, then its 36 pt step again
    run(ActionLevelOut);
    EXPECT_EQ(leftIndent(0), 108);
    // Zero indents clears both left and right, and leaves the text as it was.
    run(ActionZeroIndents);
    EXPECT_EQ(leftIndent(1), 0);
    EXPECT_EQ(rightIndent(1), 0);
    EXPECT_EQ(paragraphs(), (Texts{"a", "b"}));
}

TEST_F(ListActionTest, AutoIndentOffLeavesIndentsAloneAndCountsIndentZeroAsLevelOne)
{
    textBox("a\rb");
    settings().autoIndent = 0;
    settings().numberType[1] = NumberUpperLetterPoint;
    run(ActionNumbers);
    // The indent stays 0, yet the numbers use level 1's type ("A.", "B.").
    EXPECT_EQ(leftIndent(0), 0);
    EXPECT_EQ(paragraphs(), (Texts{"<9>A.<9><1E>a", "<9>B.<9><1E>b"}));
}

TEST_F(ListActionTest, RemovingMarkersGivesBackTheText)
{
    textBox("Apples\rPears");
    run(ActionNumbers);
    run(ActionRemoveMarkers);
    EXPECT_EQ(paragraphs(), (Texts{"Apples", "Pears"}));
    // Removing markers keeps the indent numbering gave. Bullets then move to 72, and
    // RemoveMarkersAndIndent brings them back to 36.
    EXPECT_EQ(leftIndent(0), 36);
    run(ActionBullets);
    run(ActionRemoveMarkersAndIndent);
    EXPECT_EQ(paragraphs(), (Texts{"Apples", "Pears"}));
    EXPECT_EQ(leftIndent(0), 36);
}

TEST_F(ListActionTest, RemovalKeepsWordsAndTabsThatAreNoMarker)
{
    textBox("12.\tTwelve\rDr. Smith\r\tIndented\rNote) this\r* not the bullet");
    run(ActionRemoveMarkers);
    // "12.\t" is taken as a marker and removed. A word before ".", a leading tab, a word before
    // ")" and a "*" other than the bullet character all stay.
    EXPECT_EQ(paragraphs(), (Texts{"Twelve", "Dr. Smith", "<9>Indented", "Note) this", "* not the bullet"}));
}

TEST_F(ListActionTest, ACaretOnAParagraphsEndTakesThatParagraph)
{
    textBox("first\rsecond\rthird");
    // "first" ends with the break at 5 and "second" with the break at 12, so this caret takes
    // "second" only.
    story().select(12, 12);  // on the break after "second"
    run(ActionBullets);
    EXPECT_EQ(paragraphs(), (Texts{"first", "<9><2022><9><1E>second", "third"}));
    story().select(0, 0);
    run(ActionLevelIn);
    EXPECT_EQ(leftIndent(0), 36);
    EXPECT_EQ(leftIndent(2), 0);
}

TEST_F(ListActionTest, ASelectionStartingAfterABreakLeavesTheParagraphBeforeIt)
{
    const struct {
        const char* text;
        int32_t selectionStart;
        size_t before; // the paragraph that ends just before the selection
        Texts after;
    } cases[] = {
        {"\rfirst\rsecond", 1, 0, {"", "<9><2022><9><1E>first", "<9><2022><9><1E>second"}}, // the story's first character is the break
        {"zero\r\rsecond", 6, 1, {"zero", "", "<9><2022><9><1E>second"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        textBox(c.text);
        story().select(c.selectionStart, story().length());
        run(ActionBullets);
        EXPECT_EQ(paragraphs(), c.after);
        EXPECT_EQ(leftIndent(c.before), 0) << "the paragraph before the selection keeps its indent";
        EXPECT_EQ(leftIndent(2), 36);
        EXPECT_EQ(story().selection().start, c.selectionStart);
    }
}

TEST_F(ListActionTest, ASelectionInsideAParagraphCoversItWhole)
{
    textBox("first\rsecond\rthird");
    // Characters 2 to 8 reach into "second", so both paragraphs are numbered. The selection widens
    // to run from 0 to the start of "third".
    story().select(2, 8);
    run(ActionNumbers);
    EXPECT_EQ(paragraphs(), (Texts{"<9>1.<9><1E>first", "<9>2.<9><1E>second", "third"}));
    EXPECT_EQ(story().selection().start, 0);
    EXPECT_EQ(story().selection().end, paragraphStart(2));
}

TEST_F(ListActionTest, EmptyParagraphsGetNoMarkerAndShiftThemselves)
{
    textBox("a\r\rb\r");
    run(ActionBullets);
    // Four paragraphs, the last empty after the final break. Empty ones get no marker, but
    // paragraph 1 still moves to 36.
    EXPECT_EQ(paragraphs(), (Texts{"<9><2022><9><1E>a", "", "<9><2022><9><1E>b", ""}));
    EXPECT_EQ(leftIndent(0), 36);
    EXPECT_EQ(leftIndent(1), 36);
    EXPECT_EQ(leftIndent(2), 36);
}

TEST_F(ListActionTest, NothingHappensWithoutTheContentTool)
{
    textBox("a\rb");
    items().selection().setTool(0);
    run(ActionBullets);
    EXPECT_EQ(paragraphs(), (Texts{"a", "b"}));
    EXPECT_EQ(leftIndent(0), 0);
}

TEST_F(ListActionTest, ASelectionTheHostCannotReadChangesNothingAndSaysSo)
{
    // Each call fails on its first use. The text stays as it was, and exactly one message is added
    // after the `told` messages already there.
    for (const char* call : {"GetCurrentDocument", "GetCurrentBox", "GetBoxTextInfo", "GetTextChars"}) {
        SCOPED_TRACE(call);
        textBox("Apples\rPears");
        const size_t told = messageTexts().size();
        m_host->faults().failNth(call, 1);
        run(ActionBullets);
        m_host->faults().clear();
        EXPECT_EQ(paragraphs(), (Texts{"Apples", "Pears"}));
        const Texts messages = messageTexts();
        EXPECT_EQ(Texts(messages.begin() + static_cast<std::ptrdiff_t>(told), messages.end()),
            (Texts{"The selected paragraphs could not be read: the host refused a call. Nothing was changed."}));
    }
}

TEST_F(ListActionTest, BoldMarkersAndAnUnknownBulletFont)
{
    textBox("a");
    settings().boldMarkers = 1;
    std::snprintf(settings().bulletFont, kNameSize, "%s", "No Such Font");
    run(ActionBullets);
    const auto& runs = story().characterRuns();
    // Character 0 is the leading tab and 1 the bullet. The bullet is bold, it keeps the text's
    // font because the named font is unknown, and the text itself stays plain.
    EXPECT_EQ(runs.valueAt(1).style & xt::kStyleBold, xt::kStyleBold);
    EXPECT_EQ(runs.valueAt(1).font, runs.valueAt(story().length() - 1).font);  // the font stays
    EXPECT_EQ(runs.valueAt(story().length() - 1).style & xt::kStyleBold, 0);
}

TEST_F(ListActionTest, ADamagedSettingsFileNumbersWithTheSettingsInUseAndSaysSo)
{
    ListSettings damaged = defaultListSettings();
    // Gap and lead of 27000 pt and -27000 pt are outside 0 to 720, so the file fails the dialog
    // bounds. The stops at 48 and 57 show the defaults still in use.
    damaged.gapAmount = 27000 * xt::kFixedOne;
    damaged.leadAmount = -27000 * xt::kFixedOne;
    xt_testing::writeFile(realPath("Dotwise Settings"), std::string(reinterpret_cast<const char*>(&damaged), sizeof damaged));
    textBox("Apples\rPears");
    run(ActionNumbers);
    EXPECT_EQ(paragraphs(), (Texts{"<9>1.<9><1E>Apples", "<9>2.<9><1E>Pears"}));
    ASSERT_EQ(tabs(1).size(), 2u);
    EXPECT_EQ(toPoints(tabs(1)[0].position), 48);
    EXPECT_EQ(toPoints(tabs(1)[1].position), 57);
    EXPECT_EQ(messageTexts(), (Texts{"The Dotwise settings file \"Dotwise Settings\" is damaged: the settings in use stay as they were."}));
}

TEST_F(ListActionTest, ARefusedTextChangeIsToldOnceAndTheOtherParagraphsAreDone)
{
    textBox("Apples\rPears\rPlums");
    // The second InsertTextChars call is refused, so "Pears" stays as it was, the other two get
    // markers, and one message is shown.
    m_host->faults().failNth("InsertTextChars", 2);
    run(ActionBullets);
    EXPECT_EQ(paragraphs(), (Texts{"<9><2022><9><1E>Apples", "Pears", "<9><2022><9><1E>Plums"}));
    EXPECT_EQ(messageTexts(), (Texts{"Some paragraphs could not be changed: the host refused a text change."}));
}

TEST_F(ListActionTest, AParagraphAtTheFarthestIndentKeepsItsMarkerStopsPastItsIndent)
{
    textBox("far");
    setLeftIndent(0, 32767.5);
    run(ActionNumbers);
    ASSERT_EQ(tabs(0).size(), 2u);
    // Only the order is checked: neither stop lies before the indent, and the second lies at or
    // after the first.
    EXPECT_GE(tabs(0)[0].position, story().paragraphAttributesAt(0).leftIndent);
    EXPECT_GE(tabs(0)[1].position, tabs(0)[0].position);
}

} // namespace
} // namespace dotwise::testing
