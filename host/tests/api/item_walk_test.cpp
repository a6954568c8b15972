// The item walk of a spread through the host operations: the front item, the one behind it, walks
// that delete as they go, the spread count, deleting items and what hangs on them, and the kind tests.
#include "host/model/spread_layout.h"
#include "host/tests/item_fixture.h"
#include "testing/test_text.h"
#include "xtapi/ops/groups.h"
#include "xtapi/ops/item_walk.h"
#include "xtapi/ops/text.h"

namespace host_tests {
namespace {

using namespace host::model::testdoc;

// Spreads count from 1; without facing pages, page 0 is spread 1 and page 1 is spread 2.
class ItemWalkTest : public ItemTest {
protected:
    /// Every item the walk gives for a spread (from 1) with the flag, front to back.
    std::vector<int32_t> walk(int32_t spread, int32_t flag = 0)
    {
        // The walk stops at 100 items so that a walk that cycles fails the test instead of
        // hanging.
        int32_t item = -1;
        EXPECT_EQ(hostOp<xt::op::GetFirstItem>()(layout().ref(), spread, flag, &item), 0);
        std::vector<int32_t> seen;
        // GetNextItem returns 0 after the back item, which ends the loop.
        for (; item != 0 && seen.size() < 100; item = hostOp<xt::op::GetNextItem>()(item, flag))
            seen.push_back(item);
        return seen;
    }
};

TEST_F(ItemWalkTest, AWalkGivesTheSpreadsTopLevelItemsFrontToBack)
{
    // Items are added back to front, so the one added last is the frontmost.
    const int32_t back = addBox(layout(), 0, rect(0, 0, 10, 10)).ref();
    const int32_t other = addBox(layout(), 1, rect(0, 0, 10, 10)).ref();
    const int32_t a = addBox(layout(), 0, rect(20, 0, 30, 10)).ref();
    const int32_t b = addLine(layout(), 0, point(40, 0), point(40, 50)).ref();
    const int32_t group = addGroup(layout(), {a, b}).ref();
    const int32_t front = addTextBox(layout(), 0, rect(60, 0, 90, 90)).ref();
    select(layout(), {back, front}); // the pseudo-group of a selection is never walked

    EXPECT_EQ(walk(1), (std::vector<int32_t>{front, group, back})) << "a group's members are the plug-in's to enter";
    // With nothing deleted, a walk with flag 1 gives the same items as a walk with flag 0.
    EXPECT_EQ(walk(1, 1), walk(1, 0));
    EXPECT_EQ(walk(2), (std::vector<int32_t>{other}));
    EXPECT_EQ(hostOp<xt::op::GetNextItem>()(back, 0), 0) << "the back item ends the walk";
}

TEST_F(ItemWalkTest, AFacingSpreadWalksTheItemsOfBothItsPages)
{
    layout().appendPage(layout().page(0).size());
    // With facing pages, the first page stands alone as spread 1 and the next two pages share
    // spread 2.
    host::model::setFacingPages(layout(), true);
    const int32_t first = addBox(layout(), 0, rect(0, 0, 10, 10)).ref();
    const int32_t left = addBox(layout(), 1, rect(0, 0, 10, 10)).ref();
    const int32_t right = addBox(layout(), 2, rect(0, 0, 10, 10)).ref();

    EXPECT_EQ(hostOp<xt::op::GetCount1305>()(layout().ref()), 2);
    EXPECT_EQ(walk(1), (std::vector<int32_t>{first}));
    // Within the shared spread, the right page's box, added last, comes first.
    EXPECT_EQ(walk(2), (std::vector<int32_t>{right, left}));
}

TEST_F(ItemWalkTest, ACallerMayDeleteTheItemItStandsOn)
{
    std::vector<int32_t> boxes;
    // boxes[5] is added last and so starts the walk.
    for (int i = 0; i < 6; ++i)
        boxes.push_back(addBox(layout(), 0, rect(i * 10, 0, i * 10 + 5, 5)).ref());
    int32_t item = 0;
    // Flag 1 is used for every call in this walk, including the deletions.
    ASSERT_EQ(hostOp<xt::op::GetFirstItem>()(layout().ref(), 1, 1, &item), 0);
    std::vector<int32_t> visited;
    while (item != 0) {
        visited.push_back(item);
        // Every other item goes, two at a time where they stand side by side, before the walk moves on.
        if (visited.size() % 2 == 1) {
            EXPECT_EQ(hostOp<xt::op::ItemOp198>()(item, 1), 0);
            // Asked from an item it has just deleted, GetNextItem still answers with the item
            // behind it.
            const int32_t behind = hostOp<xt::op::GetNextItem>()(item, 1);
            if (behind != 0 && visited.size() == 3) {
                EXPECT_EQ(hostOp<xt::op::ItemOp198>()(behind, 1), 0);
            }
        }
        item = hostOp<xt::op::GetNextItem>()(item, 1);
    }
    EXPECT_EQ(visited, (std::vector<int32_t>{boxes[5], boxes[4], boxes[3], boxes[1], boxes[0]}))
        << "the walk goes on from a deleted item, past the one deleted behind it";
    EXPECT_EQ(walk(1), (std::vector<int32_t>{boxes[4], boxes[1]}));
}

struct SpreadCase {
    int32_t pages;
    bool facing;
    int16_t spreads;
};

// Without facing pages there is one spread per page; with facing pages the first page stands alone
// and the rest pair up, so 4 pages give 1+2+1 = 3 spreads and 5 pages give 1+2+2 = 3.
const SpreadCase kSpreadCases[] = {
    {1, false, 1},
    {2, false, 2},
    {5, false, 5},
    {1, true, 1},
    {2, true, 2}, // the first page stands alone, the second starts a spread
    {4, true, 3},
    {5, true, 3},
};

TEST_F(ItemWalkTest, TheSpreadCountFollowsPagesAndFacing)
{
    for (const SpreadCase& c : kSpreadCases) {
        // Each case uses a new document, so earlier cases do not affect the count.
        host::model::Layout& doc = host().newDocument({.pageCount = c.pages});
        host::model::setFacingPages(doc, c.facing);
        EXPECT_EQ(hostOp<xt::op::GetCount1305>()(doc.ref()), c.spreads) << c.pages << " pages, facing " << c.facing;
    }
    // An unknown document is reported with a negative count rather than 0.
    EXPECT_LT(hostOp<xt::op::GetCount1305>()(xt::DocumentRef{987654}), 0);
}

TEST_F(ItemWalkTest, AWalkOfNoSpreadIsRefusedAndAnEmptySpreadGivesNoItem)
{
    int32_t item = -1;
    // An empty spread is not an error: the call succeeds and writes item 0.
    EXPECT_EQ(hostOp<xt::op::GetFirstItem>()(layout().ref(), 1, 0, &item), 0);
    EXPECT_EQ(item, 0) << "an empty spread";
    // Each row is refused: spread 0, a spread past the last one, a null out pointer, or an unknown
    // document.
    const struct {
        xt::DocumentRef document;
        int32_t spread;
        bool withItem;
    } refused[] = {
        {layout().ref(), 0, true}, // spreads count from 1
        {layout().ref(), 3, true},
        {layout().ref(), 1, false},
        {xt::DocumentRef{987654}, 1, true},
    };
    for (const auto& c : refused)
        EXPECT_NE(hostOp<xt::op::GetFirstItem>()(c.document, c.spread, 0, c.withItem ? &item : nullptr), 0) << c.spread;
    EXPECT_EQ(hostOp<xt::op::GetNextItem>()(0, 0), 0);
    // Both an item reference of 0 and a reference to an item that never existed end the walk with
    // 0.
    EXPECT_EQ(hostOp<xt::op::GetNextItem>()(987654, 0), 0) << "an item that never was ends the walk";
}

TEST_F(ItemWalkTest, DeletingATextBoxLeavesItsTextWithTheRestOfTheChain)
{
    const int32_t first = addTextBox(layout(), 0, rect(0, 0, 50, 100)).ref();
    const int32_t middle = addTextBox(layout(), 0, rect(60, 0, 110, 100)).ref();
    const int32_t last = addTextBox(layout(), 1, rect(0, 0, 50, 100)).ref();
    // The chain runs from page 0 onto page 1, and the text is set through the first box.
    ASSERT_TRUE(linkChain(layout(), {first, middle, last}));
    setText(layout(), first, "A story long enough for three boxes");
    auto& blocks = layout().dataBlocks();
    // A data block is attached to the last box so the test can check that it is removed along with
    // the box.
    blocks.holder(blocks.holderRef(host::model::HolderKind::Box, last))->set(0x41424344, {1, 2});

    // Deleting the middle box relinks the chain, so that first now leads straight to last.
    EXPECT_EQ(hostOp<xt::op::ItemOp198>()(middle, 1), 0);
    EXPECT_EQ(items().find(middle), nullptr);
    EXPECT_EQ(hostOp<xt::op::GetNextLinkedBox>()(first), last);
    EXPECT_EQ(hostOp<xt::op::ItemOp198>()(last, 0), 0) << "the flag does not matter";
    EXPECT_EQ(hostOp<xt::op::GetNextLinkedBox>()(first), 0);
    // With no box after it, the first box's runs-on flag is cleared.
    EXPECT_EQ(items().find(first)->text().flags & xt::kTextRunsOn, 0) << "the box before the last no longer runs on";
    EXPECT_EQ(blocks.holder(host::model::HolderKind::Box, last), nullptr) << "the deleted box's data went with it";
    const auto* story = layout().stories().storyOfBox(first);
    ASSERT_NE(story, nullptr);
    // The story keeps all 35 characters of its text after both boxes are gone.
    EXPECT_EQ(story->length(), 35);
    // Deleting the same item a second time fails, as does deleting reference 0.
    EXPECT_NE(hostOp<xt::op::ItemOp198>()(last, 1), 0) << "an item deleted already";
    EXPECT_NE(hostOp<xt::op::ItemOp198>()(0, 1), 0);
}

TEST_F(ItemWalkTest, DeletingAGroupOrASelectionTakesItsItems)
{
    const int32_t a = addBox(layout(), 0, rect(0, 0, 10, 10)).ref();
    const int32_t b = addBox(layout(), 0, rect(20, 0, 30, 10)).ref();
    const int32_t c = addBox(layout(), 0, rect(40, 0, 50, 10)).ref();
    const int32_t d = addBox(layout(), 0, rect(60, 0, 70, 10)).ref();
    const int32_t keep = addBox(layout(), 0, rect(80, 0, 90, 10)).ref();
    const int32_t group = addGroup(layout(), {a, b}).ref();
    // Deleting a group removes its members as well.
    EXPECT_EQ(hostOp<xt::op::ItemOp198>()(group, 1), 0);
    // The selection's pseudo-group has its own reference, which ItemTypeOp765 reports as nonzero.
    const int32_t selection = select(layout(), {c, d});
    EXPECT_NE(hostOp<xt::op::ItemTypeOp765>()(selection), 0);
    EXPECT_EQ(hostOp<xt::op::ItemOp198>()(selection, 1), 0);
    for (int32_t gone : {a, b, c, d, group, selection})
        EXPECT_EQ(items().find(gone), nullptr) << gone;
    EXPECT_EQ(walk(1), (std::vector<int32_t>{keep}));
    // IsGroup on a deleted member answers 0.
    EXPECT_EQ(hostOp<xt::op::IsGroup>()(a), 0) << "a deleted reference names nothing, and is never reused";
}

TEST_F(ItemWalkTest, KindTestsAndGroupPreparation)
{
    const int32_t a = addBox(layout(), 0, rect(0, 0, 10, 10)).ref();
    const int32_t b = addTextBox(layout(), 0, rect(20, 0, 30, 10)).ref();
    const int32_t group = addGroup(layout(), {a, b}).ref();
    const int32_t other = addBox(layout(), 1, rect(0, 0, 10, 10)).ref();
    const int32_t selection = select(layout(), {group, other});
    const struct {
        int32_t item;
        int32_t selectionKind;
    } cases[] = {{a, 0}, {b, 0}, {group, 0}, {selection, 1}, {0, 0}, {987654, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(hostOp<xt::op::ItemTypeOp765>()(c.item), c.selectionKind) << c.item;
    // XgsOp710 succeeds for the open document and is refused for an unknown one.
    EXPECT_EQ(hostOp<xt::op::XgsOp710>()(layout().ref()), 0);
    EXPECT_NE(hostOp<xt::op::XgsOp710>()(xt::DocumentRef{987654}), 0);
}

TEST_F(ItemWalkTest, FailingWalkCallsEndTheWalkOrLeaveTheItem)
{
    const int32_t back = addBox(layout(), 0, rect(0, 0, 10, 10)).ref();
    const int32_t front = addBox(layout(), 0, rect(20, 0, 30, 10)).ref();
    auto& faults = host().faults();
    // The failed call ends the walk with 0 even though back lies behind front.
    faults.failNth("GetNextItem", 1);
    EXPECT_EQ(hostOp<xt::op::GetNextItem>()(front, 0), 0);
    faults.failNth("ItemOp198", 1);
    // A failed delete leaves the item in place.
    EXPECT_NE(hostOp<xt::op::ItemOp198>()(back, 1), 0);
    EXPECT_NE(items().find(back), nullptr);
    faults.failNth("GetFirstItem", 1);
    int32_t item = 0;
    EXPECT_NE(hostOp<xt::op::GetFirstItem>()(layout().ref(), 1, 0, &item), 0);
}

} // namespace
} // namespace host_tests
