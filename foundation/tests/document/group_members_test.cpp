// A group's members as the foundation reads them from the host's list: whole and in the host's order,
// or nothing at all, with the failure noted, when the host cannot give the whole list.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "foundation/tests/probe_document_fixture.h"
#include "testing/replaced_operation.h"
#include "testing/test_document.h"

namespace foundation_test {
namespace {

using namespace host::model::testdoc;

class GroupMembersTest : public ProbeDocumentTest {
protected:
    struct Members {
        bool given = false;
        std::vector<int32_t> items;
        bool failureNoted = false;
    };
    Members membersOf(int32_t group)
    {
        Members result;
        result.given = m_api->groupMembers(group, &result.items, &result.failureNoted);
        return result;
    }

    int32_t box(double left) { return addBox(layout(), 0, rect(left, 0, left + 20, 20)).ref(); }
};

TEST_F(GroupMembersTest, AGroupListsItsMembersInTheOrderItWasMadeAndASelectionInTheOrderChosen)
{
    const int32_t a = box(0);
    const int32_t b = box(30);
    const int32_t c = box(60);
    const int32_t group = addGroup(layout(), {b, c, a}).ref();
    const Members grouped = membersOf(group);
    ASSERT_TRUE(grouped.given);
    EXPECT_EQ(grouped.items, (std::vector<int32_t>{b, c, a}));
    EXPECT_FALSE(grouped.failureNoted);

    const int32_t d = box(90);
    const int32_t e = box(120);
    const Members chosen = membersOf(host::model::testdoc::select(layout(), {e, d}));
    ASSERT_TRUE(chosen.given);
    EXPECT_EQ(chosen.items, (std::vector<int32_t>{e, d}));
}

TEST_F(GroupMembersTest, AListTheHostCannotGiveWholeGivesNoMembersAndIsNoted)
{
    const int32_t group = addGroup(layout(), {box(0), box(30), box(60)}).ref();
    const struct {
        const char* what;
        const char* failing;  // the operation made to fail, if any
        bool shortList;
    } cases[] = {
        {"the list refused", "GroupOp720", false},
        {"its size unknown", "GetHandleSize", false},
        {"a list one member short of its count", nullptr, true},  // never part of the list for all of it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.failing)
            m_host->faults().failNth(c.failing, 1);
        std::optional<xt_testing::ShortGroupLists> shortLists;
        if (c.shortList)
            shortLists.emplace(*m_host);
        const Members failed = membersOf(group);
        EXPECT_FALSE(failed.given);
        EXPECT_TRUE(failed.items.empty());
        EXPECT_TRUE(failed.failureNoted);
        shortLists.reset();
        EXPECT_EQ(membersOf(group).items.size(), 3u) << "the next list is whole again";
    }
}

TEST_F(GroupMembersTest, AnItemThatIsNoGroupHasNoMembers)
{
    const int32_t plain = box(0);
    EXPECT_FALSE(membersOf(plain).given);
    EXPECT_FALSE(membersOf(9999).given);
}

} // namespace
} // namespace foundation_test
