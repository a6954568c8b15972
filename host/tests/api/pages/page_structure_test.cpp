// Pages and spreads: page information, page places in facing spreads, the current page, master
// pages and master view, pages added and deleted, and page <-> spread conversions.
#include "host/model/limits.h"
#include "host/tests/pages_fixture.h"
#include "xtapi/ops/commands.h"
#include "xtapi/ops/memory.h"
#include "xtapi/ops/pages.h"
#include "xtapi/ops/spreads.h"
#include "xtapi/ops/view.h"

namespace host_tests {
namespace {

using namespace host::model::testdoc;

// The default fixture has two pages, one master and facing off.
TEST_F(PagesTest, PageInfoCountsPagesAndMastersAndTellsFacing)
{
    xt::PageInfo info{};
    ASSERT_EQ(hostOp<xt::op::GetPageInfo>()(ref(), &info), 0);
    EXPECT_EQ(info.pageCount, 2);
    EXPECT_EQ(info.masterCount, 1);
    EXPECT_EQ(info.facing, 0);

    host::model::setFacingPages(layout(), true);
    ASSERT_EQ(hostOp<xt::op::GetPageInfo>()(ref(), &info), 0);
    // Turning facing on doubles the master count from one page to a left and right pair.
    EXPECT_EQ(info.masterCount, 2) << "a facing master spread has a left and a right page";
    EXPECT_EQ(info.facing, 1);
    int32_t d = -1;
    EXPECT_EQ(hostOp<xt::op::DocumentOp490>()(ref(), &d), 0);
    EXPECT_EQ(d, 1);
    // Adding 999 to the fixture's ref gives a reference that matches no open document.
    EXPECT_NE(hostOp<xt::op::GetPageInfo>()(ref() + 999, &info), 0) << "no such document";
}

TEST_F(PagesTest, APageRedrawNoticeNamesPagesOfItsSpread)
{
    host::model::setFacingPages(layout(), true);  // spread 0: page 1; spread 1: pages 2 and 3
    layout().appendPage({});
    // The calls pass (spread, 1, first page, last page). A call is accepted only when both pages
    // lie on that spread and the first is not after the last.
    EXPECT_EQ(hostOp<xt::op::PageOp813>()(0, 1, 1, 1), 0);
    EXPECT_EQ(hostOp<xt::op::PageOp813>()(1, 1, 2, 3), 0);
    EXPECT_NE(hostOp<xt::op::PageOp813>()(1, 1, 1, 1), 0) << "page 1 is on spread 0";
    EXPECT_NE(hostOp<xt::op::PageOp813>()(2, 1, 4, 4), 0) << "no spread 2";
    EXPECT_NE(hostOp<xt::op::PageOp813>()(1, 1, 3, 2), 0) << "the last page before the first";
}

TEST_F(PagesTest, FacingPagesPairUpAfterTheFirstPage)
{
    host::model::setFacingPages(layout(), true);
    layout().appendPage({});
    layout().appendPage({});
    struct Case {
        int32_t page;
        int16_t spread, place;
        double left;
    };
    // Page 1 stands alone on spread 0, and the pages after it pair up. Each record's pageKey
    // equals its place, and only a right page is offset by one page width of 612.
    const Case cases[] = {
        {1, 0, 0, 0},   // the first page stands alone
        {2, 1, 0, 0},
        {3, 1, 1, 612}, // a right page starts where its left page ends
        {4, 2, 0, 0},
    };
    for (const Case& c : cases) {
        const xt::PlaceRecord record = pageRecord(c.page);
        EXPECT_EQ(record.spread, c.spread) << "page " << c.page;
        EXPECT_EQ(record.placeInSpread, c.place) << "page " << c.page;
        EXPECT_EQ(record.pageKey, c.place) << "page " << c.page;
        EXPECT_EQ(record.pageNumber, c.page);
        EXPECT_EQ(record.pageLeft, pt(c.left)) << "page " << c.page;
        EXPECT_EQ(record.pageTop, 0);
    }
    xt::PlaceRecord record{};
    // With four pages, 5 is past the end. Page 0 fails too, since numbering starts at 1.
    EXPECT_NE(hostOp<xt::op::PageOp3594>()(window(), 5, 0, &record), 0) << "past the last page";
    EXPECT_NE(hostOp<xt::op::PageOp3594>()(window(), 0, 0, &record), 0);
}

TEST_F(PagesTest, MakingAPageCurrentDrivesSelectAll)
{
    // Each box is alone on its page. Which one currentBox reports after command 210 therefore
    // shows which page the command worked on.
    const int32_t onFirst = addBox(layout(), 0, rect(0, 0, 10, 10)).ref();
    const int32_t onSecond = addBox(layout(), 1, rect(0, 0, 10, 10)).ref();
    EXPECT_EQ(currentPageNumber(), 1);

    ASSERT_EQ(hostOp<xt::op::DocumentOp868>()(window(), 2), 0);
    EXPECT_EQ(currentPageNumber(), 2);
    ASSERT_EQ(runCommand(210), 0);
    EXPECT_EQ(currentBox(), onSecond);

    ASSERT_EQ(hostOp<xt::op::DocumentOp868>()(window(), 1), 0);
    ASSERT_EQ(runCommand(210), 0);
    EXPECT_EQ(currentBox(), onFirst);
    // With two pages, 3 is refused, and so is window 0. The checks after them confirm a refused
    // call leaves the current page at 1.
    EXPECT_NE(hostOp<xt::op::DocumentOp868>()(window(), 3), 0) << "no page 3";
    EXPECT_NE(hostOp<xt::op::DocumentOp868>()(0, 1), 0) << "no window";
    EXPECT_EQ(currentPageNumber(), 1) << "a refused page leaves the current one";
}

TEST_F(PagesTest, MasterViewNumbersMasterPagesFromFourAndComesBack)
{
    host::model::setFacingPages(layout(), true);
    ASSERT_EQ(hostOp<xt::op::DocumentOp868>()(window(), 2), 0);
    int16_t offset = -1;
    ASSERT_EQ(hostOp<xt::op::GetPageIndexOffset>()(ref(), &offset), 0);
    // Document pages are two, so master pages are numbered from 4. The offset the callers add is 3
    // plus the two facing master pages.
    EXPECT_EQ(offset, 5) << "3 + two master pages";

    ASSERT_EQ(hostOp<xt::op::XmbOp3597>()(window(), 1), 0);
    uint8_t flag = 0;
    ASSERT_EQ(hostOp<xt::op::GetWindowPageFlag>()(window(), &flag), 0);
    EXPECT_NE(flag, 0);
    // Entering master view with spread 1 jumps to page 4, the first page of the only master
    // spread, and raises the window flag.
    EXPECT_EQ(currentPageNumber(), 4) << "the master spread's first page";
    const int32_t onMaster = addBox(layout(), 0, rect(0, 0, 5, 5)).ref();
    // Moves the new box onto master page index 1, which is numbered 5. Select all on page 5 must
    // then find it.
    layout().items().setPageOf(*layout().items().find(onMaster), layout().masters().page(1).ref());
    ASSERT_EQ(hostOp<xt::op::DocumentOp868>()(window(), 5), 0);
    ASSERT_EQ(runCommand(210), 0);
    EXPECT_EQ(currentBox(), onMaster) << "select all works on a master page";
    // Page 5 is the right page of the facing master spread, so it starts one page width of 612 in.
    EXPECT_EQ(pageRecord(5).pageLeft, pt(612));
    EXPECT_NE(hostOp<xt::op::DocumentOp868>()(window(), 6), 0) << "only two master pages";
    EXPECT_NE(hostOp<xt::op::XmbOp3597>()(window(), 2), 0) << "only one master spread";

    // Leaving master view with 0 clears the flag. It restores page 2, the document page that was
    // current before the masters were shown.
    ASSERT_EQ(hostOp<xt::op::XmbOp3597>()(window(), 0), 0);
    ASSERT_EQ(hostOp<xt::op::GetWindowPageFlag>()(window(), &flag), 0);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(currentPageNumber(), 2) << "the document page shown before the masters";
}

TEST_F(PagesTest, MasterMarginsAreReadByRecordAndWrittenByIndex)
{
    xt::PlaceRecord master{};
    // PageOp4222 reads a master by its page number. 4 is the first master, and 3 is refused.
    ASSERT_EQ(hostOp<xt::op::PageOp4222>()(ref(), 4, &master), 0);
    EXPECT_EQ(master.pageNumber, 4);
    EXPECT_NE(hostOp<xt::op::PageOp4222>()(ref(), 3, &master), 0) << "masters start at 4";

    ASSERT_EQ(hostOp<xt::op::DocumentOp5270>()(ref(), 4, pt(10), pt(20), pt(30), pt(40)), 0);
    xt::Fixed vertical[2]{}, horizontal[2]{};
    // Margins written by index come back by record. Top and bottom (10, 20) arrive in vertical,
    // and left and right (30, 40) in horizontal.
    ASSERT_EQ(hostOp<xt::op::DocumentOp5216>()(ref(), &master, vertical, horizontal), 0);
    EXPECT_EQ(vertical[0], pt(10));
    EXPECT_EQ(vertical[1], pt(20));
    EXPECT_EQ(horizontal[0], pt(30));
    EXPECT_EQ(horizontal[1], pt(40));
    EXPECT_EQ(layout().setup().margins(), host::model::PageMargins{}) << "the document's own margins stay";
    // Top 500 plus bottom 500 is 1000, more than the 792 page height.
    EXPECT_NE(hostOp<xt::op::DocumentOp5270>()(ref(), 4, pt(500), pt(500), 0, 0), 0) << "no live area left";
}

TEST_F(PagesTest, AddedPagesComeAfterTheGivenPageAndDeletedPagesTakeTheirItems)
{
    const int32_t firstPage = layout().page(0).ref();
    addBox(layout(), 1, rect(0, 0, 10, 10));
    // Adds one page after page 2, giving three. Page 0 keeps its ref, and the new page copies the
    // size of the existing ones.
    ASSERT_EQ(hostOp<xt::op::PageOp2213>()(ref(), 2, 1, 0x88, 0, 1), 0);
    ASSERT_EQ(layout().pageCount(), 3u);
    EXPECT_EQ(layout().page(0).ref(), firstPage);
    EXPECT_EQ(layout().page(2).size(), layout().page(0).size());

    const int32_t secondPage = layout().page(1).ref();
    // Deleting the range 2..2 removes the page that holds the box added above. The box must be
    // gone with it.
    ASSERT_EQ(hostOp<xt::op::PageOp859>()(ref(), 2, 2, 0x80), 0);
    EXPECT_EQ(layout().pageCount(), 2u);
    EXPECT_FALSE(layout().findPage(secondPage));
    EXPECT_TRUE(items().topLevelOnPage(secondPage).empty()) << "the page's items went with it";
    // With two pages left, the range 1..2 would delete every page, so it is refused.
    EXPECT_NE(hostOp<xt::op::PageOp859>()(ref(), 1, 2, 0x80), 0) << "the last page stays";
    EXPECT_NE(hostOp<xt::op::PageOp2213>()(ref(), 5, 1, 0x88, 0, 1), 0) << "after a page that does not exist";
}

TEST_F(PagesTest, NoPageIsAddedPastTheLayoutLimit)
{
    // Fills the layout to one below the limit, so two more pages overflow it and one exactly fits.
    while (layout().pageCount() < host::model::kMostLayoutPages - 1)
        layout().appendPage({});
    const auto count = static_cast<int32_t>(layout().pageCount());
    EXPECT_NE(hostOp<xt::op::PageOp2213>()(ref(), count, 2, 0x88, 0, 1), 0) << "two would pass the limit";
    // The refused call adds no pages at all rather than adding as many as fit. It also shows a
    // message box with kPageLimitMessage.
    EXPECT_EQ(layout().pageCount(), host::model::kMostLayoutPages - 1);
    ASSERT_FALSE(host().messageBoxes().empty());
    EXPECT_EQ(host().messageBoxes().back().text, host::model::kPageLimitMessage);
    EXPECT_EQ(hostOp<xt::op::PageOp2213>()(ref(), count, 1, 0x88, 0, 1), 0) << "the last one fits";
}

TEST_F(PagesTest, PageAndSpreadCoordinatesConvertBothWays)
{
    host::model::setFacingPages(layout(), true);
    layout().appendPage({});
    ASSERT_EQ(hostOp<xt::op::DocumentOp868>()(window(), 3), 0);
    // Page 3 is the right page of spread 1, so its pageLeft is 612.
    const xt::PlaceRecord right = pageRecord(3);

    xt::Fixed v = pt(10), h = pt(20);
    // Converting the page point (10, 20) to the spread adds the page's left edge to h: 20 + 612 =
    // 632. v stays 10.
    ASSERT_EQ(hostOp<xt::op::XsqOp1310>()(ref(), &right, &v, &h), 0);
    EXPECT_EQ(v, pt(10));
    EXPECT_EQ(h, pt(632));

    xt::FixedRect box = rect(10, 20, 30, 40);
    // The rect's left 20 and right 40 each gain 612, giving 632 and 652.
    ASSERT_EQ(hostOp<xt::op::XsqOp1311>()(ref(), &right, &box), 0);
    EXPECT_EQ(box.left, pt(632));
    EXPECT_EQ(box.right, pt(652));
    // Converting back picks the page that contains the rect, here the right page. Left returns to
    // 20.
    ASSERT_EQ(hostOp<xt::op::XsqOp1312>()(ref(), &box), 0);
    EXPECT_EQ(box.left, pt(20)) << "back on the right page";
    EXPECT_EQ(box.top, pt(10));

    xt::FixedRect onLeft = rect(0, 100, 2, 102);
    // Left 100 lies inside the left page's span of 0..612. The rect maps to the left page, whose
    // origin is the spread's, so it keeps 100.
    ASSERT_EQ(hostOp<xt::op::XsqOp1312>()(ref(), &onLeft), 0);
    EXPECT_EQ(onLeft.left, pt(100)) << "the left page starts at the spread's origin";

    // The record's last field is INT32_MAX - 5. Adding pt(10) to it would overflow, and the
    // expected result is clamped to INT32_MAX instead. A null vertical pointer is accepted.
    const xt::PlaceRecord far{0, 1, 1, 3, 0, INT32_MAX - 5};
    xt::Fixed nearEdge = pt(10);
    ASSERT_EQ(hostOp<xt::op::XsqOp1310>()(ref(), &far, nullptr, &nearEdge), 0);
    EXPECT_EQ(nearEdge, INT32_MAX) << "sums saturate";
}

TEST_F(PagesTest, ViewCallsAreRecordedAndNeverDriftTheScale)
{
    // The after-scale adjustment, twice: window value x 1.01 / document unit, then axis 0 and axis 1.
    for (int round = 0; round < 2; ++round) {
        xt::Fixed value = 0, unit = 0;
        ASSERT_EQ(hostOp<xt::op::LayoutWindowOp3552>()(window(), &value), 0);
        EXPECT_EQ(value, xt::kFixedOne) << "round " << round;
        EXPECT_EQ(hostOp<xt::op::DocumentOp3707>()(ref(), &unit), xt::kFixedOne);
        EXPECT_EQ(unit, xt::kFixedOne) << "never 0, so the plug-in can divide by it";
        // Both value and unit are kFixedOne, so multiplying by 0x1028F and dividing by unit gives
        // 0x1028F itself. That is the value recorded in calls[0].
        const xt::Fixed a = hostOp<xt::op::FixedDivide>()(hostOp<xt::op::FixedMultiply>()(value, 0x1028F), unit);
        ASSERT_EQ(hostOp<xt::op::LayoutWindowOp513>()(window(), a, 0, 0), 0);
        ASSERT_EQ(hostOp<xt::op::LayoutWindowOp513>()(window(), a, 1, 0), 0);
    }
    const auto& calls = layout().view().calls();
    // Two rounds of two axes make four recorded calls. Both rounds must read kFixedOne back, which
    // shows the scale did not drift between rounds.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0], (host::model::ViewCall{"LayoutWindowOp513", 0x1028F, 0}));
    EXPECT_EQ(calls[1].second, 1) << "axis 0 before axis 1";
    EXPECT_NE(hostOp<xt::op::LayoutWindowOp513>()(window(), 0, 2, 0), 0) << "no axis 2";
    EXPECT_NE(hostOp<xt::op::LayoutWindowOp513>()(0, 0, 0, 0), 0) << "no window";
    xt::Fixed unit = 0;
    // DocumentOp3707 still returns kFixedOne without a document, so callers that divide by it
    // never divide by zero.
    EXPECT_EQ(hostOp<xt::op::DocumentOp3707>()(0, &unit), xt::kFixedOne) << "no document";
}

} // namespace
} // namespace host_tests
