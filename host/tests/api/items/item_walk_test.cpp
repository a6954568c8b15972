// The item walk of a page through the host operations: the front item, the one behind it, facing
// and master pages, a spread's page item, walks that delete as they go, the page count, deleting items and what hangs on them, and the kind tests.
#include "host/model/spread_layout.h"
#include "host/tests/pages_fixture.h"
#include "testing/test_text.h"
#include "xtapi/ops/groups.h"
#include "xtapi/ops/item_walk.h"
#include "xtapi/ops/pages.h"
#include "xtapi/ops/text.h"
#include "xtapi/page_records.h"

namespace host_tests {
namespace {

using namespace host::model::testdoc;

class ItemWalkTest : public PagesTest {
protected:
    /// Every item the walk gives for a page with the flag, front to back.
    std::vector<int32_t> walk(int32_t page, int32_t flag = 0)
    {
        // Preset to -1 so a call that returns without writing an item shows up.
        int32_t item = -1;
        EXPECT_EQ(hostOp<xt::op::GetFirstItem>()(ref(), page, flag, &item), 0) << "page " << page;
        return walkOn(item, flag);
    }

    /// The items from `item` on, as GetNextItem gives them.
    static std::vector<int32_t> walkOn(int32_t item, int32_t flag = 0)
    {
        std::vector<int32_t> seen;
        // The walk ends at item 0. The cap of 100 stops a walk that loops instead of ending.
        for (; item != 0 && seen.size() < 100; item = hostOp<xt::op::GetNextItem>()(item, flag))
            seen.push_back(item);
        return seen;
    }

    /// Makes the layout `pages` facing pages: 1 alone, then 2-3, 4-5 ...
    void makeFacing(size_t pages)
    {
        // New pages take page 0's size. With facing pages on, page 1 stands alone and the rest
        // pair up as left and right.
        while (layout().pageCount() < pages)
            layout().appendPage(layout().page(0).size());
        host::model::setFacingPages(layout(), true);
    }
};

using Refs = std::vector<int32_t>;

TEST_F(ItemWalkTest, AWalkGivesThePagesTopLevelItemsFrontToBack)
{
    // Items are added back to front, back first and front last. other goes on page index 1, walked
    // as page 2.
    const int32_t back = addBox(layout(), 0, rect(0, 0, 10, 10)).ref();
    const int32_t other = addBox(layout(), 1, rect(0, 0, 10, 10)).ref();
    const int32_t a = addBox(layout(), 0, rect(20, 0, 30, 10)).ref();
    const int32_t b = addLine(layout(), 0, point(40, 0), point(40, 50)).ref();
    const int32_t group = addGroup(layout(), {a, b}).ref();
    const int32_t front = addTextBox(layout(), 0, rect(60, 0, 90, 90)).ref();
    select(layout(), {back, front}); // the pseudo-group of a selection is never walked

    // Page index 0 is walked as page 1. The group stands in the stacking where it was made,
    // between front and back.
    EXPECT_EQ(walk(1), (Refs{front, group, back})) << "a group's members are the plug-in's to enter";
    // Here flag 1 gives the same items as flag 0.
    EXPECT_EQ(walk(1, 1), walk(1, 0));
    EXPECT_EQ(walk(2), (Refs{other}));
    EXPECT_EQ(hostOp<xt::op::GetNextItem>()(back, 0), 0) << "the back item ends the walk";
}

TEST_F(ItemWalkTest, EachPageOfAFacingSpreadWalksItsOwnItems)
{
    makeFacing(5);
    const int32_t first = addBox(layout(), 0, rect(0, 0, 10, 10)).ref();
    const int32_t left = addBox(layout(), 1, rect(0, 0, 10, 10)).ref();
    const int32_t right = addBox(layout(), 2, rect(0, 0, 10, 10)).ref();
    const int32_t rightFront = addBox(layout(), 2, rect(20, 0, 30, 10)).ref();
    const int32_t lastLeft = addBox(layout(), 3, rect(0, 0, 10, 10)).ref();
    // Page indices 0 to 3 are pages 1 to 4, and page 5 is left empty.
    const struct {
        int32_t page;
        Refs items;
    } cases[] = {
        {1, {first}},
        {2, {left}},             // the left page of spread 2 stops at its own back item
        {3, {rightFront, right}}, // the last page of spread 2
        {4, {lastLeft}},
        {5, {}},                 // the last page of the layout, empty
    };
    for (const auto& c : cases)
        EXPECT_EQ(walk(c.page), c.items) << "page " << c.page;
    EXPECT_EQ(hostOp<xt::op::GetCount1305>()(ref()), 5) << "the walk's pages, not the 3 spreads";
}

TEST_F(ItemWalkTest, MasterPagesAreWalkedByTheirNumbersWhileTheWindowShowsThem)
{
    makeFacing(3);
    const int32_t onPage = addBox(layout(), 0, rect(0, 0, 10, 10)).ref();
    const int32_t onLeftMaster = addBox(layout(), 0, rect(0, 0, 5, 5)).ref();
    const int32_t onRightMaster = addBox(layout(), 0, rect(0, 0, 5, 5)).ref();
    // Both boxes are added on page 0 and then moved onto the first two master pages.
    items().setPageOf(*items().find(onLeftMaster), layout().masters().page(0).ref());
    items().setPageOf(*items().find(onRightMaster), layout().masters().page(1).ref());
    const int32_t master = xt::kFirstMasterIndex;
    int32_t item = 0;

    EXPECT_EQ(walk(1), (Refs{onPage})) << "a document page does not walk its master's items";
    // While the window shows document pages, master numbers are refused.
    EXPECT_NE(hostOp<xt::op::GetFirstItem>()(ref(), master, 0, &item), 0) << "master numbers name no page here";

    // Switches the window to its master pages. From then on master numbers are walked and document
    // page numbers are refused.
    ASSERT_EQ(hostOp<xt::op::XmbOp3597>()(window(), 1), 0);
    EXPECT_EQ(walk(master), (Refs{onLeftMaster}));
    EXPECT_EQ(walk(master + 1), (Refs{onRightMaster})) << "the last page of the master spread";
    EXPECT_NE(hostOp<xt::op::GetFirstItem>()(ref(), master + 2, 0, &item), 0) << "only two master pages";
    EXPECT_NE(hostOp<xt::op::GetFirstItem>()(ref(), 1, 0, &item), 0) << "document pages while masters show";

    // A walker deletes the master item it stands on and goes on to the end.
    ASSERT_EQ(hostOp<xt::op::GetFirstItem>()(ref(), master, 1, &item), 0);
    ASSERT_EQ(hostOp<xt::op::ItemOp198>()(item, 1), 0);
    // onLeftMaster was the only item on the first master page, so after deleting it the walk has
    // nothing left and gives 0.
    EXPECT_EQ(hostOp<xt::op::GetNextItem>()(item, 1), 0);
}

TEST_F(ItemWalkTest, AWalkFromASpreadsPageItemCoversThePageTheUserWorksOn)
{
    makeFacing(3);
    const int32_t first = addBox(layout(), 0, rect(0, 0, 10, 10)).ref();
    const int32_t left = addBox(layout(), 1, rect(0, 0, 10, 10)).ref();
    const int32_t right = addBox(layout(), 2, rect(0, 0, 10, 10)).ref();
    int32_t spreadOne = 0;
    int32_t spreadTwo = 0;
    // DocumentOp864 gives the page item of spread 0 (page 1 alone) and of spread 1 (pages 2 and
    // 3).
    ASSERT_EQ(hostOp<xt::op::DocumentOp864>()(ref(), 0, &spreadOne), 0);
    ASSERT_EQ(hostOp<xt::op::DocumentOp864>()(ref(), 1, &spreadTwo), 0);
    // A walk from a spread's item goes to the current page when that page is in the spread, else
    // to the spread's first page. With page 3 current, spread one therefore gives page 1.
    const struct {
        int32_t currentPage;
        int32_t pageItem;
        Refs items;
    } cases[] = {
        {1, spreadOne, {first}},
        {1, spreadTwo, {left}},  // the current page is elsewhere: the spread's first page
        {2, spreadTwo, {left}},
        {3, spreadTwo, {right}}, // the right page, current
        {3, spreadOne, {first}},
    };
    for (const auto& c : cases) {
        // Sets the window's current page before each walk.
        ASSERT_EQ(hostOp<xt::op::DocumentOp868>()(window(), c.currentPage), 0);
        EXPECT_EQ(walkOn(hostOp<xt::op::GetNextItem>()(c.pageItem, 1), 1), c.items)
            << "page " << c.currentPage << " current, spread item " << c.pageItem;
    }
}

TEST_F(ItemWalkTest, ACallerMayDeleteTheItemItStandsOn)
{
    std::vector<int32_t> boxes;
    // Six boxes on page 1. The last added, boxes[5], is in front, so the walk runs from boxes[5]
    // down to boxes[0].
    for (int i = 0; i < 6; ++i)
        boxes.push_back(addBox(layout(), 0, rect(i * 10, 0, i * 10 + 5, 5)).ref());
    int32_t item = 0;
    ASSERT_EQ(hostOp<xt::op::GetFirstItem>()(ref(), 1, 1, &item), 0);
    std::vector<int32_t> visited;
    // Trace of the loop: boxes[5] (first) is deleted and boxes[4] kept. boxes[3] (third) is
    // deleted along with boxes[2] behind it. boxes[1] is kept and boxes[0] (fifth) deleted, so the
    // walk never visits boxes[2].
    while (item != 0) {
        visited.push_back(item);
        // Every other item goes, two at a time where they stand side by side, before the walk moves on.
        if (visited.size() % 2 == 1) {
            EXPECT_EQ(hostOp<xt::op::ItemOp198>()(item, 1), 0);
            const int32_t behind = hostOp<xt::op::GetNextItem>()(item, 1);
            if (behind != 0 && visited.size() == 3) {
                EXPECT_EQ(hostOp<xt::op::ItemOp198>()(behind, 1), 0);
            }
        }
        // GetNextItem still accepts the item just deleted and gives the next living item behind
        // it.
        item = hostOp<xt::op::GetNextItem>()(item, 1);
    }
    EXPECT_EQ(visited, (Refs{boxes[5], boxes[4], boxes[3], boxes[1], boxes[0]}))
        << "the walk goes on from a deleted item, past the one deleted behind it";
    EXPECT_EQ(walk(1), (Refs{boxes[4], boxes[1]}));
}

TEST_F(ItemWalkTest, DeletingTheLastItemOfAPageEndsItsWalkThere)
{
    makeFacing(3);
    const int32_t left = addBox(layout(), 1, rect(0, 0, 10, 10)).ref();
    const int32_t right = addBox(layout(), 2, rect(0, 0, 10, 10)).ref();
    int32_t item = 0;
    // Page 2 is the left page of the spread of pages 2 and 3, and left is its only item.
    ASSERT_EQ(hostOp<xt::op::GetFirstItem>()(ref(), 2, 1, &item), 0);
    ASSERT_EQ(item, left);
    ASSERT_EQ(hostOp<xt::op::ItemOp198>()(left, 1), 0);
    EXPECT_EQ(hostOp<xt::op::GetNextItem>()(left, 1), 0) << "not on into the facing page";
    EXPECT_EQ(walk(3), (Refs{right}));
}

TEST_F(ItemWalkTest, AWalkOfNoPageIsRefusedAndAnEmptyPageGivesNoItem)
{
    int32_t item = -1;
    // Page 1 exists but has no items, so the call succeeds and writes 0.
    EXPECT_EQ(hostOp<xt::op::GetFirstItem>()(ref(), 1, 0, &item), 0);
    EXPECT_EQ(item, 0) << "an empty page";
    const struct {
        xt::DocumentRef document;
        int32_t page;
        bool withItem;
    } refused[] = {
        {ref(), 0, true}, // pages count from 1
        {ref(), 3, true},  // two pages
        {ref(), -1, true},
        {ref(), 1, false},
        {xt::DocumentRef{987654}, 1, true},
    };
    for (const auto& c : refused) {
        item = -1;
        // When an output is given, a refused call writes 0 to it. When none is given, item keeps
        // its -1.
        EXPECT_NE(hostOp<xt::op::GetFirstItem>()(c.document, c.page, 0, c.withItem ? &item : nullptr), 0) << c.page;
        EXPECT_EQ(item, c.withItem ? 0 : -1) << "a refused walk starts nowhere";
    }
    // Both 0 and an unknown reference give 0, the end of a walk, rather than an error code.
    EXPECT_EQ(hostOp<xt::op::GetNextItem>()(0, 0), 0);
    EXPECT_EQ(hostOp<xt::op::GetNextItem>()(987654, 0), 0) << "an item that never was ends the walk";
    // An unknown document gives a negative count.
    EXPECT_LT(hostOp<xt::op::GetCount1305>()(xt::DocumentRef{987654}), 0);
}

TEST_F(ItemWalkTest, DeletingATextBoxLeavesItsTextWithTheRestOfTheChain)
{
    const int32_t first = addTextBox(layout(), 0, rect(0, 0, 50, 100)).ref();
    const int32_t middle = addTextBox(layout(), 0, rect(60, 0, 110, 100)).ref();
    const int32_t last = addTextBox(layout(), 1, rect(0, 0, 50, 100)).ref();
    // first and middle are on page 1 and last on page 2, linked in that order.
    ASSERT_TRUE(linkChain(layout(), {first, middle, last}));
    setText(layout(), first, "A story long enough for three boxes");
    auto& blocks = layout().dataBlocks();
    // A data block on the last box, to check that it goes when the box is deleted.
    blocks.holder(blocks.holderRef(host::model::HolderKind::Box, last))->set(0x41424344, {1, 2});

    // Deleting the middle box links first straight to last.
    EXPECT_EQ(hostOp<xt::op::ItemOp198>()(middle, 1), 0);
    EXPECT_EQ(items().find(middle), nullptr);
    EXPECT_EQ(hostOp<xt::op::GetNextLinkedBox>()(first), last);
    // Deleting the last box ends the chain at first.
    EXPECT_EQ(hostOp<xt::op::ItemOp198>()(last, 0), 0) << "the flag does not matter";
    EXPECT_EQ(hostOp<xt::op::GetNextLinkedBox>()(first), 0);
    EXPECT_EQ(items().find(first)->text().flags & xt::kTextRunsOn, 0) << "the box before the last no longer runs on";
    EXPECT_EQ(blocks.holder(host::model::HolderKind::Box, last), nullptr) << "the deleted box's data went with it";
    const auto* story = layout().stories().storyOfBox(first);
    ASSERT_NE(story, nullptr);
    // "A story long enough for three boxes" is 35 characters, and all of them stay in first's
    // story after both boxes go.
    EXPECT_EQ(story->length(), 35);
    EXPECT_NE(hostOp<xt::op::ItemOp198>()(last, 1), 0) << "an item deleted already";
    EXPECT_NE(hostOp<xt::op::ItemOp198>()(0, 1), 0);
}

TEST_F(ItemWalkTest, DeletingAnItemTakesOnlyItsOwnBlocks)
{
    // Pages and items are numbered by counters of their own, so an item soon shares its number with a
    // page: a block belongs to its holder, not to its number.
    auto& blocks = layout().dataBlocks();
    const int32_t page = layout().page(0).ref();
    constexpr xt::FourLetterCode kId = 0x41424344;
    int32_t box = 0;
    // Adds boxes until the item counter reaches the page's number, so one item and one page share
    // a number. The assert below checks that they meet exactly.
    while (box < page)
        box = addBox(layout(), 1, rect(0, 0, 10, 10)).ref();
    ASSERT_EQ(box, page) << "an item numbered as the first page";
    // The same id goes on the page's holder and on both of the box's holder kinds, each with its
    // own data: {1}, {2} and {3}.
    blocks.setBlock(blocks.holderRef(host::model::HolderKind::Page, page), kId, {1});
    blocks.setBlock(blocks.holderRef(host::model::HolderKind::Box, box), kId, {2});
    blocks.setBlock(blocks.holderRef(host::model::HolderKind::BoxSecond, box), kId, {3});

    EXPECT_EQ(hostOp<xt::op::ItemOp198>()(box, 1), 0);
    EXPECT_EQ(blocks.holder(host::model::HolderKind::Box, box), nullptr);
    EXPECT_EQ(blocks.holder(host::model::HolderKind::BoxSecond, box), nullptr);
    const host::model::DataBlockHolder* pageHolder = blocks.holder(host::model::HolderKind::Page, page);
    ASSERT_NE(pageHolder, nullptr) << "the page keeps its block";
    // The page's block still holds {1}, so deleting the box left the page's holder alone although
    // the numbers are the same.
    EXPECT_EQ(*pageHolder->find(kId), host::model::DataBlock{1});
}

TEST_F(ItemWalkTest, DeletingAGroupOrASelectionTakesItsItems)
{
    const int32_t a = addBox(layout(), 0, rect(0, 0, 10, 10)).ref();
    const int32_t b = addBox(layout(), 0, rect(20, 0, 30, 10)).ref();
    const int32_t c = addBox(layout(), 0, rect(40, 0, 50, 10)).ref();
    const int32_t d = addBox(layout(), 0, rect(60, 0, 70, 10)).ref();
    const int32_t keep = addBox(layout(), 0, rect(80, 0, 90, 10)).ref();
    const int32_t group = addGroup(layout(), {a, b}).ref();
    // Deleting the group takes a and b with it.
    EXPECT_EQ(hostOp<xt::op::ItemOp198>()(group, 1), 0);
    const int32_t selection = select(layout(), {c, d});
    // The selection is told from other items by a nonzero kind.
    EXPECT_NE(hostOp<xt::op::ItemTypeOp765>()(selection), 0);
    EXPECT_EQ(hostOp<xt::op::ItemOp198>()(selection, 1), 0);
    // The members, the group and the selection item itself are all gone, leaving keep as page 1's
    // only item.
    for (int32_t gone : {a, b, c, d, group, selection})
        EXPECT_EQ(items().find(gone), nullptr) << gone;
    EXPECT_EQ(walk(1), (std::vector<int32_t>{keep}));
    EXPECT_EQ(hostOp<xt::op::IsGroup>()(a), 0) << "a deleted reference names nothing, and is never reused";
}

TEST_F(ItemWalkTest, KindTestsAndGroupPreparation)
{
    const int32_t a = addBox(layout(), 0, rect(0, 0, 10, 10)).ref();
    const int32_t b = addTextBox(layout(), 0, rect(20, 0, 30, 10)).ref();
    const int32_t group = addGroup(layout(), {a, b}).ref();
    const int32_t other = addBox(layout(), 1, rect(0, 0, 10, 10)).ref();
    // The selection holds the group and a box from page 2.
    const int32_t selection = select(layout(), {group, other});
    const struct {
        int32_t item;
        int32_t selectionKind;
    } cases[] = {{a, 0}, {b, 0}, {group, 0}, {selection, 1}, {0, 0}, {987654, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(hostOp<xt::op::ItemTypeOp765>()(c.item), c.selectionKind) << c.item;
    // XgsOp710 succeeds on the layout and fails on an unknown document.
    EXPECT_EQ(hostOp<xt::op::XgsOp710>()(layout().ref()), 0);
    EXPECT_NE(hostOp<xt::op::XgsOp710>()(xt::DocumentRef{987654}), 0);
}

TEST_F(ItemWalkTest, FailingWalkCallsEndTheWalkOrLeaveTheItem)
{
    const int32_t back = addBox(layout(), 0, rect(0, 0, 10, 10)).ref();
    const int32_t front = addBox(layout(), 0, rect(20, 0, 30, 10)).ref();
    auto& faults = host().faults();
    // With failNth(name, 1), the next call of the named operation fails.
    faults.failNth("GetNextItem", 1);
    // The failing GetNextItem gives 0, ending the walk although back still stands behind front.
    EXPECT_EQ(hostOp<xt::op::GetNextItem>()(front, 0), 0);
    faults.failNth("ItemOp198", 1);
    EXPECT_NE(hostOp<xt::op::ItemOp198>()(back, 1), 0);
    // A failed delete leaves the item in place.
    EXPECT_NE(items().find(back), nullptr);
    faults.failNth("GetFirstItem", 1);
    int32_t item = 0;
    EXPECT_NE(hostOp<xt::op::GetFirstItem>()(layout().ref(), 1, 0, &item), 0);
}

} // namespace
} // namespace host_tests
