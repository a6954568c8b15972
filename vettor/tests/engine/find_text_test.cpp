// Find Any and Find Same with the content tool: characters in the colour, paragraph rules, linked text and
// pictures, from the insertion point on to the last page, and a beep past the last use.
#include "vettor/tests/find_fixture.h"
#include "host/model/text/text_boxes.h"
#include "host/ui/dialogs/dialog_runner.h"
#include "testing/test_text.h"
#include "xtapi/tools.h"

namespace vettor::testing {
namespace {

using Finds = std::vector<std::vector<int32_t>>;

class FindTextTest : public FindTest {
protected:
    /// The content tool in `box`, the insertion point at `at`.
    void typeAt(int32_t box, int32_t at)
    {
        select({box});
        items().selection().setTool(xt::kContentTool);
        host::model::storyOfTextBox(layout(), box)->select(at, at);
    }

    /// A new document of four pages with Signal at the same index, shown in the palette with its row chosen.
    void showAnotherDocument()
    {
        newDocument(4);
        ASSERT_EQ(addRgbColour("Signal", 100, 30, 0, true), m_signal);
        host::ui::notifyDocumentChanged();
        const int32_t row = rowOf("Signal");
        ASSERT_GE(row, 0);
        chooseRow(row);
    }
};

TEST_F(FindTextTest, RunsInTheColourAreFoundOneAfterTheOtherFromTheInsertionPoint)
{
    const int32_t box = textBox(0, 100, "red words here and red again");
    colourCharacters(box, 0, 3);
    colourCharacters(box, 19, 22);
    typeAt(box, 0);
    EXPECT_EQ(textFinds(3), (Finds{{box, 0, 3}, {box, 19, 22}, {box, 19, 22}})) << "the last press beeps";
    EXPECT_EQ(beepCount(), 1u);

    typeAt(box, 1);
    EXPECT_EQ(textFinds(1), (Finds{{box, 1, 3}})) << "from the insertion point to the run's end";
}

TEST_F(FindTextTest, ARuleAboveSelectsItsParagraphsFirstCharacterAndARuleBelowItsLast)
{
    const int32_t box = textBox(0, 100, "First line\rSecond line\rThird");
    ruleBelow(box, 0);   // its last character is the break at 10
    ruleAbove(box, 11);
    ruleBelow(box, 23);  // the story's last paragraph ends without a break: its last character is at 27
    typeAt(box, 0);
    EXPECT_EQ(textFinds(4), (Finds{{box, 10, 11}, {box, 11, 12}, {box, 27, 28}, {box, 27, 28}}));
    EXPECT_EQ(beepCount(), 1u);
}

TEST_F(FindTextTest, ARuleBelowIsFoundAfterTheWordsInTheColourThatEndJustBeforeItsBreak)
{
    // The words end where the paragraph's break begins: the next press goes on from the words' end to the
    // break the rule below marks, and the one after that beeps.
    const int32_t box = textBox(0, 100, "Red words\rplain");
    colourCharacters(box, 4, 9);
    ruleBelow(box, 0);
    typeAt(box, 0);
    EXPECT_EQ(textFinds(3), (Finds{{box, 4, 9}, {box, 9, 10}, {box, 9, 10}}));
    EXPECT_EQ(beepCount(), 1u);
}

TEST_F(FindTextTest, TwoParagraphsOfOneRunEachShowTheirRule)
{
    const int32_t box = textBox(0, 100, "one\rtwo\rthree");
    ruleAbove(box, 0);
    ruleAbove(box, 4);
    ruleAbove(box, 8);
    typeAt(box, 0);
    EXPECT_EQ(textFinds(3), (Finds{{box, 0, 1}, {box, 4, 5}, {box, 8, 9}}));
}

TEST_F(FindTextTest, InLinkedTextEachBoxIsSearchedForThePartItShows)
{
    // A page break (12) sends the rest of the story into the next box of the chain.
    const int32_t first = textBox(0, 100, "early red\fsecond box red");
    const int32_t second = textBox(1, 100, "");
    ASSERT_TRUE(host::model::testdoc::linkChain(layout(), {first, second}));
    colourCharacters(first, 6, 9);
    colourCharacters(first, 21, 24);
    typeAt(first, 0);
    EXPECT_EQ(textFinds(3), (Finds{{first, 6, 9}, {second, 21, 24}, {second, 21, 24}}))
        << "the use after the break is the second box's, found and selected there; then a beep";
    EXPECT_EQ(beepCount(), 1u);
}

TEST_F(FindTextTest, PicturesInTheColourAreFoundOneAfterAnother)
{
    const int32_t box = textBox(0, 100, "no colour here");
    const int32_t early = pictureInColour(1, 100);
    const int32_t late = pictureInColour(2, 100);
    typeAt(box, 0);
    EXPECT_EQ(findAnyOrder(3), (std::vector<int32_t>{early, late, late}));
    EXPECT_EQ(beepCount(), 1u);

    select({late});
    clickFind(kFindAny);
    EXPECT_EQ(currentItem(), late) << "a picture box the user selected is searched itself first";
}

TEST_F(FindTextTest, PastTheLastPictureEveryPressBeeps)
{
    const struct {
        const char* what;
        int32_t button;
        bool fromPicture; // the search starts from the first picture, selected by the user
    } cases[] = {{"Find Any from text", kFindAny, false}, {"Find Same from a picture", kFindSame, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(showAnotherDocument());
        const int32_t box = textBox(0, 100, "no colour here");
        const int32_t early = pictureInColour(1, 100);
        const int32_t late = pictureInColour(2, 100);
        if (c.fromPicture)
            select({early});
        else
            typeAt(box, 0);
        const size_t beeps = beepCount();
        std::vector<int32_t> found;
        for (int press = 0; press < 5; ++press) {
            clickFind(c.button);
            found.push_back(currentItem());
        }
        EXPECT_EQ(found, (std::vector<int32_t>{early, late, late, late, late}));
        EXPECT_EQ(beepCount() - beeps, 3u) << "each press after the last picture beeps";
    }
}

TEST_F(FindTextTest, AfterTextIsFoundAPictureTheUserSelectsIsSearchedItselfFirst)
{
    const int32_t box = textBox(0, 100, "no colour here");
    const int32_t picture = pictureInColour(1, 100);
    const int32_t words = textBox(2, 100, "red words");
    colourCharacters(words, 0, 3);
    typeAt(box, 0);
    clickFind(kFindAny);
    ASSERT_EQ(currentItem(), picture);
    clickFind(kFindAny);
    ASSERT_EQ(selectedText(), (std::vector<int32_t>{words, 0, 3}));

    select({picture});
    clickFind(kFindAny);
    EXPECT_EQ(currentItem(), picture);
    EXPECT_EQ(beepCount(), 0u);
}

TEST_F(FindTextTest, AnItemOfAnotherLayoutNumberedAsTheLastPictureIsSearchedFromItsStart)
{
    const int32_t picture = pictureInColour(1, 100);
    typeAt(textBox(0, 100, "no colour here"), 0);
    clickFind(kFindAny);
    ASSERT_EQ(currentItem(), picture);

    ASSERT_NO_FATAL_FAILURE(showAnotherDocument());
    const int32_t box = textBox(0, 100, "red words here");
    ASSERT_EQ(box, picture) << "each layout numbers its items from the same start";
    colourCharacters(box, 0, 3);
    typeAt(box, 0);
    clickFind(kFindAny);
    EXPECT_EQ(selectedText(), (std::vector<int32_t>{box, 0, 3}));
    EXPECT_EQ(beepCount(), 0u);
}

TEST_F(FindTextTest, FindSameFromATextBoxPassesOverPictures)
{
    const int32_t box = textBox(0, 100, "red");
    colourCharacters(box, 0, 3);
    pictureInColour(1, 100);
    const int32_t other = textBox(2, 100, "more red");
    colourCharacters(other, 5, 8);
    typeAt(box, 3);
    clickFind(kFindSame);
    EXPECT_EQ(selectedText(), (std::vector<int32_t>{other, 5, 8}));
}

TEST_F(FindTextTest, TheViewScrollsToTheLinesOfTheTextFound)
{
    const int32_t start = textBox(0, 100, "nothing");
    const int32_t far = textBox(2, 300, "far red");
    colourCharacters(far, 4, 7);
    typeAt(start, 0);
    clickFind(kFindAny);
    ASSERT_EQ(selectedText(), (std::vector<int32_t>{far, 4, 7}));
    const int32_t lineTop = 2 * 2377 + 300;
    EXPECT_GT(viewAt().y, 0);
    EXPECT_LE(viewAt().y, lineTop);
    EXPECT_GE(viewAt().y + 768, lineTop + 14) << "the found line is in the window";
}

class NoDocumentTest : public VettorTest {};

TEST_F(NoDocumentTest, FindWithNoDocumentOpenBeeps)
{
    chooseVettorItem();
    chooseRow(0);
    click(kFindAny);
    EXPECT_EQ(beepCount(), 1u);
}

} // namespace
} // namespace vettor::testing
