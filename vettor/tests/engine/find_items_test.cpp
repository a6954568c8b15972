// Find Any and Find Same with the item tool: backgrounds, frames, a frame's second colour and "XQBK"
// blocks, page by page to the last page, on master pages, and the view scrolled to what is found.
#include <cstring>

#include "host/model/spread_layout.h"
#include "vettor/tests/find_fixture.h"

namespace vettor::testing {
namespace {

class FindItemsTest : public FindTest {};

// Five items on pages one to four, searched from the frame on page one; the walk keeps to document
// order and never wraps back to page one.
TEST_F(FindItemsTest, FindAnyGoesFromUseToUsePageByPageToTheLastPageAndThenBeeps)
{
    const int32_t first = usedAsFrame(0, 100);
    const int32_t second = usedAsBackground(1, 100);
    const int32_t third = usedByBlock(2, 100);
    const int32_t fourth = usedAsSecondFrameColour(3, 100);
    // This item and the one before it share page four. The expected order puts this later-made
    // item before the one at top 100, so order within a page is the item walk's and not the top
    // coordinate.
    const int32_t last = usedAsBackground(3, 300);  // behind the one before: the walk goes front to back
    select({first});
    EXPECT_EQ(findAnyOrder(4), (std::vector<int32_t>{second, third, last, fourth}));
    EXPECT_EQ(beepCount(), 0u);
    // Once the last use is current, each further press leaves it selected and beeps, so two
    // presses give two beeps.
    EXPECT_EQ(findAnyOrder(2), (std::vector<int32_t>{fourth, fourth})) << "no going round to the first page";
    EXPECT_EQ(beepCount(), 2u);
}

TEST_F(FindItemsTest, FramesOnPagesOneTwoAndFourAreFoundOnPagesTwoAndFourThenABeep)
{
    const int32_t onOne = usedAsFrame(0, 100);
    const int32_t onTwo = usedAsFrame(1, 100);
    const int32_t onFour = usedAsFrame(3, 100);
    select({onOne});
    // Two presses reach the frames on pages two and four without a beep. The third press below has
    // nothing left after page four, so the selection stays and the count becomes one.
    EXPECT_EQ(findAnyOrder(2), (std::vector<int32_t>{onTwo, onFour}));
    EXPECT_EQ(beepCount(), 0u);
    EXPECT_EQ(findAnyOrder(1), (std::vector<int32_t>{onFour}));
    EXPECT_EQ(beepCount(), 1u);
    // Find Same from the page-two frame follows the same path: the first press reaches page four,
    // and the second stays there and adds the second beep.
    select({onTwo});
    clickFind(kFindSame);
    EXPECT_EQ(currentItem(), onFour) << "Find Same goes the same way";
    clickFind(kFindSame);
    EXPECT_EQ(currentItem(), onFour);
    EXPECT_EQ(beepCount(), 2u);
}

TEST_F(FindItemsTest, UsesTheItemsFlagsTurnOffAndItemsOfOtherKindsAreNeverFound)
{
    const int32_t start = usedAsBackground(0, 100);
    struct Case {
        const char* what;
        int32_t item;
    };
    // Every case is built before the search starts. Each must be skipped by the walk for a reason
    // of its own: wrong item kind, zero shade or weight, a turned-off bit, or a block that reports
    // no use.
    const Case cases[] = {
        {"a line in the colour", lineInColour(1, 100)},
        {"a background of no shade", usedAsBackground(1, 200, 0)},
        {"a frame of no weight", usedAsFrame(1, 300, 0)},
        {"a background turned off by bit 0 of byte 4", withRecordByte(usedAsBackground(1, 400), 4, 0x01)},
        {"a frame turned off by bit 0 of its style", withRecordByte(usedAsFrame(1, 500), 46, 0x01)},
        {"a second frame colour turned off by bit 1 of the style", withRecordByte(usedAsSecondFrameColour(1, 600), 46, 0x02)},
        {"an XQBK block that says its colour is not in use", usedByBlock(2, 100, 0)},
        {"an XQBK block too short to hold the colour", usedByShortBlock(2, 200)},
        {"a box inside a group", groupedBackground(2, 300)},
    };
    select({start});
    clickFind(kFindAny);
    EXPECT_EQ(currentItem(), start) << "none of them is a use: a beep, and the selection stays";
    EXPECT_EQ(beepCount(), 1u);
    // The search ended on the start item, so none of the built items can be current; this names
    // the case if one was found.
    for (const Case& c : cases)
        EXPECT_NE(currentItem(), c.item) << c.what;
}

TEST_F(FindItemsTest, WithoutAnyUseTheSearchBeepsAndTheSelectionStays)
{
    const int32_t plain = plainBox(0, 100);
    select({plain});
    clickFind(kFindAny);
    EXPECT_EQ(beepCount(), 1u);
    EXPECT_EQ(currentItem(), plain);
}

TEST_F(FindItemsTest, WithNothingSelectedTheSearchStartsAtTheCurrentPagesFrontItem)
{
    // Both items are on page two. `front` is made later and is the page's front item, so with
    // nothing selected the walk takes it first, then `back`, then the frame on page three.
    const int32_t back = usedAsBackground(1, 300);
    const int32_t front = usedAsFrame(1, 100);
    const int32_t later = usedAsFrame(2, 100);
    host::model::makeCurrent(layout(), {host::model::PageList::Document, 1});
    select({});
    // Unlike a selected start item, the front item is itself a candidate, which is why it leads
    // the list.
    EXPECT_EQ(findAnyOrder(3), (std::vector<int32_t>{front, back, later})) << "the front item itself first";
}

TEST_F(FindItemsTest, FindSameKeepsToTheKindOfTheItemItStartsFrom)
{
    const int32_t text = textBoxWithBackground(0, 100);
    usedAsBackground(1, 100);           // a plain box
    pictureWithBackground(2, 100);
    const int32_t otherText = textBoxWithBackground(3, 100);
    select({text});
    clickFind(kFindSame);
    EXPECT_EQ(currentItem(), otherText) << "the plain and the picture box are passed over";
}

TEST_F(FindItemsTest, FindSameKeepsToTheShapeToo)
{
    // Builds an oval text box with a Signal background. It differs from `textBoxWithBackground`
    // only in shape, so Find Same must tell the two apart by shape.
    const auto ovalTextBox = [&](size_t page) {
        host::model::Item& box = host::model::testdoc::addBox(layout(), page, rect(100, 100, 200, 300), xt::BoxKind::Text, xt::shape::kOval);
        box.setBackground({m_signal, xt::kFixedOne});
        return box.ref();
    };
    const int32_t text = textBoxWithBackground(0, 100);
    const int32_t oval = ovalTextBox(1);
    const int32_t square = textBoxWithBackground(2, 100);
    const int32_t otherOval = ovalTextBox(3);
    select({text});
    clickFind(kFindSame);
    EXPECT_EQ(currentItem(), square) << "the oval text box is passed over";
    select({oval});
    clickFind(kFindSame);
    EXPECT_EQ(currentItem(), otherOval);
}

TEST_F(FindItemsTest, OnMasterPagesTheSearchWalksTheMasterPagesWhileTheyAreShown)
{
    // `onPage` is the only document-page use; the master box stays out of reach until the master
    // spread is shown.
    const int32_t onPage = usedAsBackground(0, 100);
    const int32_t onMaster = masterBoxWithBackground(0, 100);
    select({onPage});
    clickFind(kFindAny);
    EXPECT_EQ(currentItem(), onPage) << "a master's items are not the document pages' items";

    // With the master spread shown and nothing selected, the walk covers master items, and the
    // master box is found.
    host::model::showMasterSpread(layout(), 1);
    select({});
    clickFind(kFindAny);
    EXPECT_EQ(currentItem(), onMaster);
}

TEST_F(FindItemsTest, TheViewScrollsOnlyToAnItemOutOfSightAndCentresIt)
{
    // Four pages of 612 x 792: each spread's strip is 2377 pixels at 100 %, the window 1024 x 768.
    const int32_t start = usedAsBackground(0, 600);
    // Top of 4854 on the third strip, 100 high: 4854 - (768 - 100) / 2 = 4520.
    const int32_t far = usedAsBackground(2, 100);
    const int32_t middle = usedAsBackground(0, 400);
    // Made last on page one, this box is the page's front item. With nothing selected it is found
    // first, and centring it would give 0 - 334, which is held at 0.
    const int32_t top = usedAsBackground(0, 0);  // the page's front item
    select({start});
    clickFind(kFindAny);
    EXPECT_EQ(currentItem(), far);
    // Its top is 2 x 2377 + 100 = 4854 and it is 100 high: centred, 334 pixels from the window's top.
    EXPECT_EQ(viewAt(), (xt::ViewPoint{0, 4520}));
    // With nothing selected on the first page the search begins at its front item.
    host::model::makeCurrent(layout(), {host::model::PageList::Document, 0});
    select({});
    clickFind(kFindAny);
    EXPECT_EQ(currentItem(), top);
    EXPECT_EQ(viewAt(), (xt::ViewPoint{0, 0})) << "near the pasteboard's start the view stops at 0";
    host::model::Layout& shown = layout();
    // Scrolling to 350 puts 350 to 1118 in sight. Both `middle` (400 to 500) and `start` (600 to
    // 700) lie inside, so neither press moves the view.
    shown.view().scrollTo(0, 350);
    clickFind(kFindAny);
    EXPECT_EQ(currentItem(), middle);
    EXPECT_EQ(viewAt(), (xt::ViewPoint{0, 350})) << "in sight already: the view stays";
    clickFind(kFindAny);
    EXPECT_EQ(currentItem(), start);
    EXPECT_EQ(viewAt(), (xt::ViewPoint{0, 350})) << "600 to 700 lies in 350 to 1118";
}

TEST_F(FindItemsTest, AnItemOnlyPartlyInSightIsCentred)
{
    // The window shows 0 to 768 of the first spread; the item reaches from 700 to 800, past its bottom edge.
    const int32_t cut = usedAsBackground(0, 700);
    // Made after `cut`, so this box is in front of it on page one, and the search from it reaches
    // `cut` next.
    const int32_t start = usedAsBackground(0, 0);  // in front of it: the search goes on behind it
    select({start});
    clickFind(kFindAny);
    EXPECT_EQ(currentItem(), cut);
    EXPECT_EQ(viewAt(), (xt::ViewPoint{0, 366})) << "700 - (768 - 100) / 2";
}

TEST_F(FindItemsTest, WithFacingPagesTheViewGoesToTheSpreadThatShowsThePage)
{
    // Pages 1 | 2 3 | 4: the fourth page is on the third spread, 2 x 2377 pixels down.
    host::model::setFacingPages(layout(), true);
    // With facing pages, pages two and three share a spread. Page four therefore sits on the third
    // spread, and the expected scroll matches the single-page case: 2 × 2377 + 100 - 334 = 4520.
    const int32_t start = usedAsBackground(0, 100);
    const int32_t fourth = usedAsBackground(3, 100);
    select({start});
    clickFind(kFindAny);
    EXPECT_EQ(currentItem(), fourth);
    EXPECT_EQ(viewAt(), (xt::ViewPoint{0, 4520}));
}

TEST_F(FindItemsTest, WithAPlugInsToolCurrentTheButtonsFindNothing)
{
    const int32_t start = usedAsBackground(0, 100);
    usedAsBackground(1, 100);
    select({start});
    // Tool 99 is neither the item nor the content tool. The press neither moves the selection nor
    // beeps, which sets it apart from an empty search.
    items().selection().setTool(99);
    clickFind(kFindAny);
    EXPECT_EQ(currentItem(), start);
    EXPECT_EQ(beepCount(), 0u) << "another tool: the buttons do nothing";
}

} // namespace
} // namespace vettor::testing
