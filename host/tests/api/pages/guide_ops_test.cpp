// Guides one at a time through the operations the plug-ins call: counted (GuideOp2628), read
// (GuideOp2629), deleted unless locked (GuideOp2631), added on a page index (GuideOp3598); the list
// reporting each position 1 pt higher (GuideOp2627); guide kind colours (SetGuideKindColor, XpgOp1072).
#include "host/host_context.h"
#include "host/tests/pages_fixture.h"
#include "xtapi/ops/guides.h"
#include "xtapi/ops/memory.h"
#include "xtapi/ops/pages.h"

namespace host_tests {
namespace {

using namespace host::model::testdoc;

class GuideOpsTest : public PagesTest {
protected:
    // guide() builds an entry at the given position with kind PTM1 and the given flags; the other
    // fields stay zero.
    xt::GuideEntry guide(double position, uint16_t flags = 0)
    {
        xt::GuideEntry entry{};
        entry.position = pt(position);
        entry.colour = xt::fourCC("PTM1");
        entry.flags = flags;
        return entry;
    }

    // GetPageIndexOffset gives what must be added to a document page number to form the page index
    // that GuideOp3598 expects.
    int16_t pageIndexOffset()
    {
        int16_t offset = 0;
        EXPECT_EQ(hostOp<xt::op::GetPageIndexOffset>()(ref(), &offset), 0);
        return offset;
    }

    /// Adds through GuideOp3598 on a document page, which takes the page index as the callers make it.
    int32_t insert(int32_t page, int32_t kind, const xt::GuideEntry& entry, int32_t set = 0, int16_t* index = nullptr)
    {
        // The offset is applied here only; GuideOp2628 and GuideOp2629 in count and positionAt
        // take the plain page number.
        return hostOp<xt::op::GuideOp3598>()(ref(), page + pageIndexOffset(), kind, &entry, set, index);
    }

    int16_t count(int32_t page, int32_t kind, int32_t set = 0)
    {
        // Starting at -1 makes a call that never writes n visible as a wrong count.
        int16_t n = -1;
        EXPECT_EQ(hostOp<xt::op::GuideOp2628>()(ref(), page, kind, set, &n), 0);
        return n;
    }

    xt::Fixed positionAt(int32_t page, int32_t kind, int32_t index, int32_t set = 0)
    {
        xt::GuideEntry entry{};
        EXPECT_EQ(hostOp<xt::op::GuideOp2629>()(ref(), page, kind, index, &entry, set), 0);
        return entry.position;
    }
};

TEST_F(GuideOpsTest, GuidesAreAddedCountedAndReadAtTheirPlace)
{
    int16_t index = -1;
    // The out index is the guide's place within its kind: the first horizontal guide gets 0 and
    // the second gets 1.
    ASSERT_EQ(insert(2, xt::kGuideHorizontal, guide(100), 0, &index), 0);
    EXPECT_EQ(index, 0);
    ASSERT_EQ(insert(2, xt::kGuideHorizontal, guide(200), 0, &index), 0);
    EXPECT_EQ(index, 1);
    ASSERT_EQ(insert(2, xt::kGuideVertical, guide(50)), 0);

    EXPECT_EQ(count(2, xt::kGuideHorizontal), 2);
    EXPECT_EQ(count(2, xt::kGuideVertical), 1);
    // Page 1 has its own list, which is still empty.
    EXPECT_EQ(count(1, xt::kGuideHorizontal), 0);
    EXPECT_EQ(positionAt(2, xt::kGuideHorizontal, 1), pt(200));

    xt::GuideEntry none{};
    // Index 2 on a list of two guides is past the end.
    EXPECT_EQ(hostOp<xt::op::GuideOp2629>()(ref(), 2, xt::kGuideHorizontal, 2, &none, 0), -1); // past the end
    EXPECT_EQ(hostOp<xt::op::GuideOp2629>()(ref(), 2, 3, 0, &none, 0), -1);                    // no kind 3
    EXPECT_EQ(insert(2, xt::kGuideVertical, guide(1), 2), -1);                                 // no set 2
    // The plain page 2, given without the offset, names no page, so the insert is refused.
    EXPECT_EQ(hostOp<xt::op::GuideOp3598>()(ref(), 2, xt::kGuideVertical, &none, 0, nullptr), -1)
        << "a page number without the offset names no page";
}

TEST_F(GuideOpsTest, TheExportedListReportsEachPositionOnePointHigher)
{
    // The list puts vertical guides first: the guide at 72 reads 73 in the first entry, and the
    // horizontal guide at 0 reads 1 in the next entry, 40 bytes on.
    ASSERT_EQ(insert(1, xt::kGuideVertical, guide(72)), 0);
    ASSERT_EQ(insert(1, xt::kGuideHorizontal, guide(0)), 0);
    // A zero-size handle is given, and GuideOp2627 grows it to hold the list.
    xt::Handle handle = hostOp<xt::op::NewHandle>()(0);
    ASSERT_EQ(hostOp<xt::op::GuideOp2627>()(ref(), 1, 0, &handle), 0);
    EXPECT_EQ(xt::readAt<xt::GuideEntry>(*handle, xt::kGuideListEntries).position, pt(73));
    EXPECT_EQ(xt::readAt<xt::GuideEntry>(*handle, xt::kGuideListEntries + 40).position, pt(1));
    hostOp<xt::op::DisposeHandle>()(handle);
    EXPECT_EQ(positionAt(1, xt::kGuideVertical, 0), pt(72)) << "the guide itself did not move";
}

TEST_F(GuideOpsTest, ALockedGuideIsRefusedOnDeleteAndTheOthersCloseUp)
{
    // Each case adds a guide at 10 with the case's flags and a plain one at 20, then deletes index
    // 0.
    struct Case {
        uint16_t flags;
        int32_t status; // of the delete
    } const cases[] = {
        {0, 0},
        {xt::kGuideLocked, 1},
        {0x1, 1},                 // either lock bit holds the guide
        {0x2, 1},
        {xt::kGuideOnMaster, 0},  // the master flag is no lock
    };
    for (const Case& c : cases) {
        ASSERT_EQ(insert(1, xt::kGuideVertical, guide(10, c.flags)), 0);
        ASSERT_EQ(insert(1, xt::kGuideVertical, guide(20)), 0);
        // The delete returns 1 for a locked guide, which is separate from the -1 returned when
        // there is no guide at all.
        EXPECT_EQ(hostOp<xt::op::GuideOp2631>()(ref(), 1, xt::kGuideVertical, 0, 0), c.status) << c.flags;
        const int16_t left = count(1, xt::kGuideVertical);
        EXPECT_EQ(left, c.status == 0 ? 1 : 2) << c.flags;
        // After a delete, the guide at 20 closes up to index 0; after a refusal, the guide at 10
        // is still first.
        EXPECT_EQ(positionAt(1, xt::kGuideVertical, 0), c.status == 0 ? pt(20) : pt(10)) << c.flags;
        // Page 1's set 0 list is cleared so that each case starts empty.
        layout().guides().clear(*host::model::guideListOf(layout(), 1, 0));
    }
    EXPECT_EQ(hostOp<xt::op::GuideOp2631>()(ref(), 1, xt::kGuideVertical, 0, 0), -1) << "no guide to delete";
}

TEST_F(GuideOpsTest, SpreadGuidesGoToThePagesSpread)
{
    // Facing pages plus an appended page put pages 2 and 3 on one spread.
    host::model::setFacingPages(layout(), true);
    layout().appendPage({});
    // The guide is added through page 3 but counted through page 2, since both pages reach the
    // same spread list; the page set of page 3 stays empty.
    ASSERT_EQ(insert(3, xt::kGuideVertical, guide(700), xt::kGuideSpreadSet), 0);
    EXPECT_EQ(count(2, xt::kGuideVertical, xt::kGuideSpreadSet), 1) << "pages 2 and 3 share a spread";
    EXPECT_EQ(count(3, xt::kGuideVertical, xt::kGuidePageSet), 0);
}

TEST_F(GuideOpsTest, MasterPagesTakeTheirNumberUnchanged)
{
    // XmbOp3597 with 1 switches the window to master view, where master pages can be addressed.
    ASSERT_EQ(hostOp<xt::op::XmbOp3597>()(window(), 1), 0);
    const xt::GuideEntry entry = guide(30, xt::kGuideOnMaster);
    // A master page index goes in as it is, with no page index offset added.
    ASSERT_EQ(hostOp<xt::op::GuideOp3598>()(ref(), xt::kFirstMasterIndex, xt::kGuideVertical, &entry, 0, nullptr), 0);
    EXPECT_EQ(count(xt::kFirstMasterIndex, xt::kGuideVertical), 1);
}

TEST_F(GuideOpsTest, GuideKindsShowInTheirRegisteredColourTheLastOneWins)
{
    // The host's colour registry is read directly to check what SetGuideKindColor stored.
    const auto& colours = host::context().documents().guideColours();
    const uint16_t purple[3] = {0x8000, 0, 0xFFFF};
    const uint16_t red[3] = {0xFFFF, 0, 0};
    ASSERT_EQ(hostOp<xt::op::SetGuideKindColor>()(xt::fourCC("PTM1"), purple), 0);
    // Registering PTM1 a second time replaces the first colour.
    ASSERT_EQ(hostOp<xt::op::SetGuideKindColor>()(xt::fourCC("PTM1"), red), 0);
    EXPECT_EQ(colours.colourOf(xt::fourCC("PTM1")), (host::model::GuideRgb{0xFFFF, 0, 0}));
    // A kind that was never registered gets kDefaultGuideColour.
    EXPECT_EQ(colours.colourOf(xt::fourCC("GRD9")), host::model::kDefaultGuideColour);
    EXPECT_EQ(hostOp<xt::op::SetGuideKindColor>()(0, red), -1) << "kind 0 is the host's own";
    EXPECT_EQ(hostOp<xt::op::SetGuideKindColor>()(xt::fourCC("PTM2"), nullptr), -1);

    int32_t a = 5, c = 5;
    uint16_t rgb[3] = {};
    // With both in-out values at 5, XpgOp1072 fills rgb with the default guide colour; only red
    // and blue are checked.
    ASSERT_EQ(hostOp<xt::op::XpgOp1072>()(&a, rgb, &c), 0);
    EXPECT_EQ(rgb[0], host::model::kDefaultGuideColour.red);
    EXPECT_EQ(rgb[2], host::model::kDefaultGuideColour.blue);
}

TEST_F(GuideOpsTest, AFailedCountReadsAsNoGuides)
{
    ASSERT_EQ(insert(1, xt::kGuideVertical, guide(10)), 0);
    // Even when GuideOp2628 fails, it must still set n to 0, so a caller that ignores the status
    // sees no guides rather than garbage.
    host::context().faults().failNth("GuideOp2628", 1);
    int16_t n = -1;
    EXPECT_NE(hostOp<xt::op::GuideOp2628>()(ref(), 1, xt::kGuideVertical, 0, &n), 0);
    EXPECT_EQ(n, 0);
}

} // namespace
} // namespace host_tests
