// Groups and selections: the member list, the pseudo-group of several selected items, opening and
// re-forming a group, building a selection item by item, and the current item.
#include "host/tests/item_fixture.h"
#include "win32/standin.h"
#include "xtapi/ops/groups.h"
#include "xtapi/ops/items.h"

namespace host_tests {
namespace {

using namespace host::model::testdoc;

class ItemGroupTest : public ItemTest {
protected:
    // Three top-level items on page 0. m_a spans v 10..30 and h 20..40; m_b spans v 50..70 and h
    // 10..30; m_c is a hairline at v 80 from h 0 to 100.
    void SetUp() override
    {
        ItemTest::SetUp();
        m_a = addBox(layout(), 0, rect(10, 20, 30, 40)).ref();
        m_b = addBox(layout(), 0, rect(50, 10, 70, 30)).ref();
        m_c = addLine(layout(), 0, point(80, 0), point(80, 100)).ref();
    }

    std::vector<int32_t> membersOf(int32_t group)
    {
        xt::Handle list = nullptr;
        int16_t count = -1;
        // GroupOp720 hands back a new handle of int32 refs and a 16-bit count. The caller disposes
        // the handle.
        EXPECT_EQ(hostOp<xt::op::GroupOp720>()(group, &list, &count), 0);
        if (!list)
            return {};
        // The refs are copied out before the handle is disposed, so the vector outlives it.
        std::vector<int32_t> members(static_cast<size_t>(count));
        std::memcpy(members.data(), *list, members.size() * sizeof(int32_t));
        win32::disposeHandle(list);
        return members;
    }

    int32_t currentBox()
    {
        int32_t box = -1;
        EXPECT_EQ(hostOp<xt::op::GetCurrentBox>()(&box), 0);
        return box;
    }

    uint8_t groupByteOf(int32_t item)
    {
        // Reads the byte at offset 388 of the box record, which these tests treat as the group
        // byte.
        auto* record = hostOp<xt::op::GetBoxRecord>()(nullptr, item, 0);
        const auto byte = fieldAt<uint8_t>(record, 388);
        hostOp<xt::op::ReleaseBoxRecord>()(record, 1);
        return byte;
    }

    int32_t m_a = 0, m_b = 0, m_c = 0;
};

TEST_F(ItemGroupTest, AGroupListsItsMembersInAHandleTheCallerOwns)
{
    const int32_t group = addGroup(layout(), {m_a, m_b}).ref();
    // Counting live handles before and after shows that membersOf's disposal balances the one
    // handle GroupOp720 made.
    const size_t handlesBefore = win32::liveHandleCount();
    EXPECT_EQ(membersOf(group), (std::vector<int32_t>{m_a, m_b}));
    EXPECT_EQ(win32::liveHandleCount(), handlesBefore) << "the test disposed the list; nothing else was made";
    EXPECT_EQ(hostOp<xt::op::GetGroupItemCount>()(group), 2);
    EXPECT_NE(hostOp<xt::op::IsGroup>()(group), 0);
    // ItemTypeOp773 answers the group an item belongs to; the selection test shows 0 for none.
    EXPECT_EQ(hostOp<xt::op::ItemTypeOp773>()(m_a), group);

    xt::Handle list = nullptr;
    int16_t count = 0;
    // On refusal, nothing is written into list.
    EXPECT_NE(hostOp<xt::op::GroupOp720>()(m_a, &list, &count), 0) << "a box has no members";
    EXPECT_EQ(list, nullptr);
}

/// The member count is 16 bits: a group or a selection of 32,767 members is listed whole, one of more is
/// refused whole, with nothing written, so a caller never takes part of it for all of it.
TEST_F(ItemGroupTest, AListThatTheCountCannotHoldIsRefusedWhole)
{
    const auto boxes = [&](int count) {
        std::vector<int32_t> refs;
        for (int i = 0; i < count; ++i)
            refs.push_back(addBox(layout(), 0, rect(100, 100, 110, 110)).ref());
        return refs;
    };
    // 32768 is one more than int16_t can hold.
    const int32_t tooMany = addGroup(layout(), boxes(32768)).ref();
    const size_t handlesBefore = win32::liveHandleCount();
    xt::Handle list = nullptr;
    int16_t count = 7;
    EXPECT_NE(hostOp<xt::op::GroupOp720>()(tooMany, &list, &count), 0);
    EXPECT_EQ(list, nullptr);
    // count keeps its 7 and no handle is left alive, so nothing partial escapes.
    EXPECT_EQ(count, 7);
    EXPECT_EQ(win32::liveHandleCount(), handlesBefore);

    // 32767, the int16_t maximum, is listed whole.
    const std::vector<int32_t> fits = boxes(32767);
    EXPECT_EQ(membersOf(addGroup(layout(), fits).ref()), fits);
}

TEST_F(ItemGroupTest, SeveralSelectedItemsAreOneGroupKindItemWithItsBitSet)
{
    // select() makes a selection item of the three items and makes it current.
    const int32_t selection = select(layout(), {m_a, m_b, m_c});
    EXPECT_EQ(currentBox(), selection);
    EXPECT_EQ(groupByteOf(selection) & xt::kSelectionGroupBit, xt::kSelectionGroupBit);
    EXPECT_EQ(membersOf(selection), (std::vector<int32_t>{m_a, m_b, m_c}));
    EXPECT_NE(hostOp<xt::op::ItemTypeOp764>()(selection), 0);
    EXPECT_EQ(hostOp<xt::op::IsGroup>()(selection), 0) << "a selection is not a group";
    EXPECT_EQ(hostOp<xt::op::ItemTypeOp773>()(m_a), 0) << "selecting groups nothing";

    xt::Fixed bounds[4] = {};
    // ItemOp224 writes the union as top, left, bottom, right. Top is 10 from m_a; left 0, bottom
    // 80 and right 100 all come from m_c, whose hairline adds no width.
    EXPECT_EQ(hostOp<xt::op::ItemOp224>()(selection, bounds, 0, 0), 0);
    EXPECT_EQ(bounds[0], pt(10));
    EXPECT_EQ(bounds[1], pt(0));
    EXPECT_EQ(bounds[2], pt(80));
    EXPECT_EQ(bounds[3], pt(100));
}

TEST_F(ItemGroupTest, ARealGroupHasTheBitClear)
{
    const int32_t group = addGroup(layout(), {m_a, m_b}).ref();
    EXPECT_EQ(groupByteOf(group), 0);
}

TEST_F(ItemGroupTest, BuildingASelectionItemByItem)
{
    // GetGroupItem gathers one item per call. A third argument of 1 marks the last item, and only
    // that call builds the selection and returns it.
    const auto gather = hostOp<xt::op::GetGroupItem>();
    EXPECT_EQ(hostOp<xt::op::SetCurrentBox>()(m_c), 0);
    gather(m_c, m_a, 0);
    gather(m_c, m_b, 0);
    EXPECT_EQ(currentBox(), m_c) << "nothing changes until the last item";
    const int32_t selection = gather(m_c, m_c, 1);
    EXPECT_EQ(currentBox(), selection);
    EXPECT_EQ(membersOf(selection), (std::vector<int32_t>{m_a, m_b, m_c}));

    // A gather that ends with a single item returns that item and builds no selection.
    EXPECT_EQ(gather(0, m_b, 1), m_b) << "a selection of one is that item";
    EXPECT_EQ(gather(0, m_a, 0), m_b);
    EXPECT_EQ(gather(0, m_b, 0), m_b);
    // Gathering a, b and c again yields the ref made above, not a new pseudo-group.
    EXPECT_EQ(gather(0, m_c, 1), selection) << "the same items give the same pseudo-group";
}

TEST_F(ItemGroupTest, TheCurrentItemIsSetClearedAndRefusedForUnknownItems)
{
    const auto setCurrent = hostOp<xt::op::SetCurrentBox>();
    EXPECT_EQ(setCurrent(m_b), 0);
    EXPECT_EQ(currentBox(), m_b);
    // 0x7FFFFFF0 names no item.
    EXPECT_NE(setCurrent(0x7FFFFFF0), 0);
    EXPECT_EQ(currentBox(), m_b) << "a refused item leaves the selection alone";
    EXPECT_EQ(setCurrent(0), 0);
    EXPECT_EQ(currentBox(), 0);
}

TEST_F(ItemGroupTest, TheCurrentItemSlotCanBeReadAndRestored)
{
    // ItemOp207 returns a pointer to the host's current-item slot. Writing through it changes the
    // current item directly.
    int32_t* slot = hostOp<xt::op::ItemOp207>()();
    ASSERT_NE(slot, nullptr);
    items().select(m_a);
    const int32_t remembered = *slot;
    items().select(m_b);
    *slot = remembered;
    EXPECT_EQ(currentBox(), m_a);
    *slot = 0x7FFFFFF0;
    EXPECT_EQ(currentBox(), 0) << "a slot naming no item means no current item";
}

TEST_F(ItemGroupTest, UngroupingToASelectionAndRegroupingKeepsTheGroupsReference)
{
    const int32_t group = addGroup(layout(), {m_a, m_b}).ref();
    // XgsOp3971 takes the group apart into a selection of its members, under a new ref, and makes
    // that selection current.
    EXPECT_EQ(hostOp<xt::op::XgsOp3971>()(group), 0);
    const int32_t selection = currentBox();
    EXPECT_NE(selection, group);
    EXPECT_EQ(membersOf(selection), (std::vector<int32_t>{m_a, m_b}));

    // XgsOp3970 given the group's own ref re-forms the group and returns the same ref.
    EXPECT_EQ(hostOp<xt::op::XgsOp3970>()(group, 1), group);
    EXPECT_EQ(currentBox(), group);
    // After XgsOp712, the regrouped group stays current and its selection bit is clear.
    EXPECT_EQ(hostOp<xt::op::XgsOp712>()(group, 1), 0);
    EXPECT_EQ(currentBox(), group);
    EXPECT_EQ(groupByteOf(group), 0);
}

TEST_F(ItemGroupTest, GroupingTheSelectionMakesANewGroup)
{
    const int32_t selection = select(layout(), {m_a, m_b});
    // From a selection, XgsOp3970 makes a group with a new ref, and the selection item is gone.
    const int32_t group = hostOp<xt::op::XgsOp3970>()(selection, 1);
    ASSERT_GT(group, 0);
    EXPECT_NE(group, selection);
    EXPECT_EQ(currentBox(), group);
    EXPECT_NE(hostOp<xt::op::IsGroup>()(group), 0);
    EXPECT_EQ(items().find(selection), nullptr) << "the selection became the group";
    EXPECT_EQ(hostOp<xt::op::ItemTypeOp773>()(m_b), group);

    items().select(m_c);
    // A single selected item is refused with a negative result.
    EXPECT_LT(hostOp<xt::op::XgsOp3970>()(m_c, 1), 0) << "one item is nothing to group";
}

TEST_F(ItemGroupTest, OpeningAGroupLeavesItsMembersAndAStaleSelectionIsRefused)
{
    const int32_t group = addGroup(layout(), {m_a, m_b}).ref();
    // XgsOp711 opens the group without taking its members out.
    EXPECT_EQ(hostOp<xt::op::XgsOp711>()(group), 0);
    EXPECT_TRUE(items().find(group)->isOpen());
    EXPECT_EQ(membersOf(group), (std::vector<int32_t>{m_a, m_b}));
    EXPECT_EQ(hostOp<xt::op::XgsOp712>()(group, 1), 0);
    EXPECT_FALSE(items().find(group)->isOpen());
    EXPECT_NE(hostOp<xt::op::XgsOp711>()(m_a), 0) << "a box is no group";

    // Each select() call makes a new selection item in place of the last.
    const int32_t first = select(layout(), {m_a, m_c});
    const int32_t second = select(layout(), {m_b, m_c});
    EXPECT_NE(first, second);
    EXPECT_NE(hostOp<xt::op::XgsOp712>()(first, 1), 0) << "only the latest selection is kept";
}

TEST_F(ItemGroupTest, EndingTheChangesOfAGroupClosesItUnlessKeptOpen)
{
    const int32_t group = addGroup(layout(), {m_a, m_b}).ref();
    ASSERT_EQ(hostOp<xt::op::XgsOp711>()(group), 0);
    // PlatformOp1175 with 1 keeps the group open; with 0 it closes the group.
    EXPECT_EQ(hostOp<xt::op::PlatformOp1175>()(group, 1), 0);
    EXPECT_TRUE(items().find(group)->isOpen()) << "kept open";
    EXPECT_EQ(hostOp<xt::op::PlatformOp1175>()(group, 0), 0);
    EXPECT_FALSE(items().find(group)->isOpen());
    EXPECT_EQ(membersOf(group), (std::vector<int32_t>{m_a, m_b}));
    EXPECT_NE(hostOp<xt::op::PlatformOp1175>()(m_a, 0), 0) << "a box is no group";
    EXPECT_NE(hostOp<xt::op::PlatformOp1175>()(0, 0), 0);
}

TEST_F(ItemGroupTest, MovingAGroupMovesEveryMember)
{
    const int32_t inner = addGroup(layout(), {m_a, m_b}).ref();
    const int32_t outer = addGroup(layout(), {inner, m_c}).ref();
    // The two distances move 5 across and −10 down. m_a's left goes from 20 to 25, m_b's top from
    // 50 to 40, and the line's left from 0 to 5, passing through the nested group.
    EXPECT_EQ(hostOp<xt::op::BoxOp1804>()(outer, pt(5), pt(-10), 0), 0);
    EXPECT_EQ(items().find(m_a)->rect().left, pt(25));
    EXPECT_EQ(items().find(m_b)->rect().top, pt(40));
    EXPECT_EQ(items().bounds(*items().find(m_c)).left, pt(5));
    // The outer group's top is m_a's new top: 10 − 10 = 0.
    EXPECT_EQ(items().bounds(*items().find(outer)).top, pt(0));
}

TEST_F(ItemGroupTest, UngroupingTakesTheGroupAwayAndLeavesItsMembersWhereTheyStand)
{
    const int32_t group = addGroup(layout(), {m_a, m_b}).ref();
    EXPECT_EQ(hostOp<xt::op::UngroupItems>()(group), 0);
    EXPECT_EQ(items().find(group), nullptr);
    for (const int32_t member : {m_a, m_b}) {
        ASSERT_NE(items().find(member), nullptr);
        EXPECT_EQ(items().find(member)->parent(), 0);
    }
    // Members keep their place, so m_a's left is still 20.
    EXPECT_EQ(items().find(m_a)->rect().left, pt(20));
    // Only a real group that stands alone is taken apart.
    const int32_t inner = addGroup(layout(), {m_a, m_b}).ref();
    // inner now sits inside another group, so ungrouping it is refused.
    addGroup(layout(), {inner, m_c});
    EXPECT_NE(hostOp<xt::op::UngroupItems>()(inner), 0) << "a group inside another";
    EXPECT_NE(hostOp<xt::op::UngroupItems>()(m_c), 0) << "a line is no group";
    // After both refusals, inner still holds m_a.
    EXPECT_EQ(items().find(m_a)->parent(), inner);
}

TEST_F(ItemGroupTest, RemovingAnItemTakesItOutOfItsGroupAndTheSelection)
{
    const int32_t group = addGroup(layout(), {m_a, m_b}).ref();
    const int32_t selection = select(layout(), {group, m_c});
    // Removing a member shrinks its group's list.
    EXPECT_TRUE(items().remove(m_b));
    EXPECT_EQ(membersOf(group), (std::vector<int32_t>{m_a}));
    // Removing the group also removes its members, and the selection drops the group, keeping only
    // m_c.
    EXPECT_TRUE(items().remove(group));
    EXPECT_EQ(items().find(m_a), nullptr) << "a group takes its members with it";
    EXPECT_EQ(membersOf(selection), (std::vector<int32_t>{m_c}));
}

} // namespace
} // namespace host_tests
