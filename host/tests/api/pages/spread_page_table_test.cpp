// Spread page items and their page tables (DocumentOp864, GetBoxRecord, BoxRecordOp3010, ItemOp224),
// the window's page record (PageOp3596) and the inside margin flag (XmbOp809).
#include <vector>

#include "host/model/pages/page_table.h"
#include "host/tests/pages_fixture.h"
#include "xtapi/ops/items.h"
#include "xtapi/ops/memory.h"
#include "xtapi/ops/pages.h"
#include "xtapi/ops/sections.h"

namespace host_tests {
namespace {

using namespace host::model::testdoc;

// SetUp adds one page after page 2, so every test here starts with three pages.
class SpreadPageTableTest : public PagesTest {
protected:
    void SetUp() override
    {
        PagesTest::SetUp();
        ASSERT_EQ(hostOp<xt::op::PageOp2213>()(ref(), 2, 1, 0, 0, 0), 0); // three pages
    }

    // Gives the two masters margins that differ by one point on each side. Each table entry can
    // then be traced to the master it came from.
    void makeFacing()
    {
        host::model::setFacingPages(layout(), true);
        host::model::MasterPage& left = layout().masters().page(0);
        host::model::MasterPage& right = layout().masters().page(1);
        // Left master: inside (right) 40, outside (left) 30. Right master: inside (left) 31,
        // outside (right) 41.
        left.setMargins({pt(10), pt(20), pt(30), pt(40)});  // top, bottom, left, right
        right.setMargins({pt(11), pt(21), pt(31), pt(41)});
    }

    // Returns the page item for a spread, or -1 when the call fails. The default exists so a
    // failure cannot look like item 0.
    int32_t pageItem(int32_t spread)
    {
        int32_t item = -1;
        EXPECT_EQ(hostOp<xt::op::DocumentOp864>()(ref(), spread, &item), 0) << "spread " << spread;
        return item;
    }

    // Decodes the record's handle bytes into entries. It yields an empty list when the bytes
    // cannot be parsed, and the EXPECT records that case.
    std::vector<xt::PageTableEntry> table(void* record)
    {
        const auto handle = static_cast<xt::Handle>(record);
        const auto size = hostOp<xt::op::GetHandleSize>()(handle);
        const auto read = host::model::pageTableFromBytes(reinterpret_cast<const uint8_t*>(*handle), static_cast<size_t>(size));
        EXPECT_TRUE(read.has_value());
        return read.value_or(std::vector<xt::PageTableEntry>{});
    }
};

TEST_F(SpreadPageTableTest, AFacingSpreadListsItsPagesWithInsideAndOutsideMargins)
{
    makeFacing();
    void* record = hostOp<xt::op::GetBoxRecord>()(nullptr, pageItem(1), 0);
    ASSERT_NE(record, nullptr);
    const auto entries = table(record);
    // Spread 1 holds pages 2 and 3. The right entry starts at 612, where the left one ends.
    ASSERT_EQ(entries.size(), 2u); // pages 2 (left) and 3 (right)
    EXPECT_EQ(entries[0].left, 0);
    EXPECT_EQ(entries[0].right, pt(612));
    EXPECT_EQ(entries[1].left, pt(612));
    EXPECT_EQ(entries[1].bottom, pt(792));
    // A left page's inside margin is its right one; a right page's its left one.
    EXPECT_EQ(entries[0].marginTop, pt(10));
    EXPECT_EQ(entries[0].marginInside, pt(40));
    EXPECT_EQ(entries[0].marginOutside, pt(30));
    EXPECT_EQ(entries[1].marginTop, pt(11));
    EXPECT_EQ(entries[1].marginInside, pt(31));
    EXPECT_EQ(entries[1].marginOutside, pt(41));
    hostOp<xt::op::ReleaseBoxRecord>()(record, 1);

    struct Case {
        int32_t page;
        uint8_t insideIsLeft;
    } const cases[] = {{1, 1}, {2, 0}, {3, 1}};
    for (const Case& c : cases) {
        uint8_t flag = 9;
        ASSERT_EQ(hostOp<xt::op::XmbOp809>()(ref(), c.page, &flag), 0);
        EXPECT_EQ(flag, c.insideIsLeft) << "page " << c.page;
    }
}

TEST_F(SpreadPageTableTest, MarginsHandedBackAreWrittenIntoThePagesMasters)
{
    makeFacing();
    void* record = hostOp<xt::op::GetBoxRecord>()(nullptr, pageItem(1), 0);
    ASSERT_NE(record, nullptr);
    // Writes straight into the entry array, which starts kPageTableEntries bytes into the handle.
    // BoxRecordOp3010 then carries these edits back to the masters.
    auto* entries = reinterpret_cast<xt::PageTableEntry*>(*static_cast<xt::Handle>(record) + xt::kPageTableEntries);
    entries[1].marginTop = pt(50);
    entries[1].marginInside = pt(60); // page 3 is a right page: its left margin
    ASSERT_EQ(hostOp<xt::op::BoxRecordOp3010>()(record, 0, 0, 0), 0);
    hostOp<xt::op::ReleaseBoxRecord>()(record, 1);

    const host::model::PageMargins& right = layout().masters().page(1).margins();
    EXPECT_EQ(right.top, pt(50));
    EXPECT_EQ(right.left, pt(60));
    // Only top and inside were edited. The right page's outside margin, its right side, stays 41.
    EXPECT_EQ(right.right, pt(41));
    EXPECT_EQ(layout().masters().page(0).margins().top, pt(10)); // the left master is as it was
}

TEST_F(SpreadPageTableTest, MarginsThatLeaveNoLiveAreaAreRefused)
{
    void* record = hostOp<xt::op::GetBoxRecord>()(nullptr, pageItem(0), 0);
    ASSERT_NE(record, nullptr);
    auto* entries = reinterpret_cast<xt::PageTableEntry*>(*static_cast<xt::Handle>(record) + xt::kPageTableEntries);
    // Inside 400 plus outside 400 is 800, more than the 612 page width.
    entries[0].marginInside = pt(400);
    entries[0].marginOutside = pt(400);
    EXPECT_EQ(hostOp<xt::op::BoxRecordOp3010>()(record, 0, 0, 0), -1);
    hostOp<xt::op::ReleaseBoxRecord>()(record, 1);
    // The refused write leaves the master's left margin at the fixture's 36.
    EXPECT_EQ(layout().masters().page(0).margins().left, pt(36));
}

TEST_F(SpreadPageTableTest, APageItemHasTheSpreadsBoundsAndIsKeptAcrossCalls)
{
    makeFacing();
    const int32_t item = pageItem(1);
    // Asking twice for the same spread gives the same item, and a different spread gives a
    // different one.
    EXPECT_EQ(pageItem(1), item);
    EXPECT_NE(pageItem(0), item);
    xt::FixedRect bounds{};
    // Passes &bounds.top, and the whole rect is filled from there. Its 1224 width is two 612 pages
    // side by side.
    ASSERT_EQ(hostOp<xt::op::ItemOp224>()(item, &bounds.top, 0, 0), 0);
    EXPECT_TRUE(sameRect(bounds, rect(0, 0, 792, 1224))) << describe(bounds);

    int32_t none = -1;
    // Three facing pages form spread 0 (page 1) and spread 1 (pages 2 and 3), so spread 2 is
    // refused. The out-value is zeroed.
    EXPECT_EQ(hostOp<xt::op::DocumentOp864>()(ref(), 2, &none), -1); // three facing pages: two spreads
    EXPECT_EQ(none, 0);
    EXPECT_EQ(hostOp<xt::op::DocumentOp864>()(ref(), -1, &none), -1);
}

TEST_F(SpreadPageTableTest, TheWindowPageRecordNamesTheCurrentPageAndItsSpread)
{
    makeFacing();
    ASSERT_EQ(hostOp<xt::op::DocumentOp868>()(window(), 3), 0);
    xt::PlaceRecord record{};
    ASSERT_EQ(hostOp<xt::op::PageOp3596>()(window(), &record), 0);
    // Page 3 is the right page of spread 1, so its place is 1.
    EXPECT_EQ(record.spread, 1);
    EXPECT_EQ(record.pageNumber, 3);
    EXPECT_EQ(record.placeInSpread, 1);
    EXPECT_EQ(hostOp<xt::op::PageOp3596>()(0, &record), -1);
}

TEST_F(SpreadPageTableTest, AMasterSpreadsPageItemIsGivenWhileTheWindowShowsMasters)
{
    makeFacing();
    // In master view, spread 0 means the master spread. Its entries carry the left master's top of
    // 10 and the right master's top of 11.
    ASSERT_EQ(hostOp<xt::op::XmbOp3597>()(window(), 1), 0);
    void* record = hostOp<xt::op::GetBoxRecord>()(nullptr, pageItem(0), 0);
    ASSERT_NE(record, nullptr);
    const auto entries = table(record);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].marginTop, pt(10));
    EXPECT_EQ(entries[1].marginTop, pt(11));
    hostOp<xt::op::ReleaseBoxRecord>()(record, 1);
}

} // namespace
} // namespace host_tests
