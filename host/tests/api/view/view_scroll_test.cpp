// Scrolling the layout window and the view's rectangles, through the operations the plug-ins call: where the
// view is, how far it goes at each scale and window size, what it shows, and the rectangle arithmetic.
#include "host/tests/pages_fixture.h"
#include "testing/test_document.h"
#include "win32/standin.h"
#include "xtapi/ops/spreads.h"
#include "xtapi/ops/view.h"
#include "xtapi/view_records.h"

namespace xt {

// Defines stream printers for ViewPoint and ViewRect so that failed checks show their values, then
// tests the view operations through the ViewScrollTest fixture. The fixture calls each operation
// by its host op and fails the test on a nonzero status. The tests change scale, master view and
// host window size on the one layout between checks, so each case sets all the state it depends
// on, or relies on the state left by the case before it. The later tests cover the rectangle
// helpers, which act on plain rectangles without a document.
std::ostream& operator<<(std::ostream& out, const ViewPoint& p)
{
    return out << "(" << p.x << ", " << p.y << ")";
}

std::ostream& operator<<(std::ostream& out, const ViewRect& r)
{
    return out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

} // namespace xt

namespace host_tests {
namespace {

using xt::ViewPoint;
using xt::ViewRect;

/// Two pages of 612 x 792 pt, one a spread, in a host window of 1024 x 768: each spread's strip is its
/// 2376 pt pasteboard, 2377 pixels apart at 100 %, so the view goes down to 2 x 2377 - 768 = 3986.
class ViewScrollTest : public PagesTest {
protected:
    // The point starts at {-1, -1}, so an op that returns 0 without writing anything shows up as a
    // wrong point rather than a plausible one.
    ViewPoint read(int32_t (*op)(xt::DocumentRef, void*))
    {
        ViewPoint point{-1, -1};
        EXPECT_EQ(op(ref(), &point), 0);
        return point;
    }
    ViewPoint position() { return read(hostOp<xt::op::XdnOp3553>()); }
    ViewPoint largest() { return read(hostOp<xt::op::XdnOp3555>()); }
    ViewRect visible()
    {
        ViewRect rect{};
        EXPECT_EQ(hostOp<xt::op::DocumentOp625>()(ref(), &rect), 0);
        return rect;
    }
    // Unlike the readers, PlatformOp1172 is called with the window, not the document ref. It
    // writes the position it actually took, after clamping, into taken.
    ViewPoint scrollTo(int32_t x, int32_t y)
    {
        ViewPoint taken{-1, -1};
        EXPECT_EQ(hostOp<xt::op::PlatformOp1172>()(window(), x, y, &taken), 0);
        return taken;
    }
    // The window is always placed at the origin, and largest() and visible() are read against this
    // size.
    void sizeHostWindow(int32_t width, int32_t height) { win32::setHostWindowRect({0, 0, width, height}); }
};

TEST_F(ViewScrollTest, ANewWindowStartsAtTheTopLeftAndShowsWhatTheHostWindowHolds)
{
    EXPECT_EQ(position(), (ViewPoint{0, 0}));
    // The page is 612 wide and the window 1024, so the largest x is 0.
    EXPECT_EQ(largest(), (ViewPoint{0, 3986})) << "the page is narrower than the window: no sideways scrolling";
    EXPECT_EQ(visible(), (ViewRect{0, 0, 1024, 768}));
}

TEST_F(ViewScrollTest, ScrollingStopsAtZeroAndAtTheLargestPosition)
{
    struct Case {
        ViewPoint asked;
        ViewPoint taken;
    };
    // x is always clamped to 0 here, negatives clamp to 0, and INT32_MAX clamps to 3986 without
    // wrapping.
    const Case cases[] = {
        {{0, 500}, {0, 500}},
        {{300, 500}, {0, 500}},     // nothing to the right to scroll to
        {{-20, -1}, {0, 0}},
        {{0, 3986}, {0, 3986}},     // the last position
        {{0, 3987}, {0, 3986}},     // one past it
        {{0, INT32_MAX}, {0, 3986}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scrollTo(c.asked.x, c.asked.y), c.taken) << c.asked;
        EXPECT_EQ(position(), c.taken) << c.asked;
    }
    scrollTo(0, 500);
    // The visible rectangle is the position plus the window size: 500 + 768 = 1268.
    EXPECT_EQ(visible(), (ViewRect{0, 500, 1024, 1268}));
    // A null out pointer is accepted, and the scroll still happens.
    EXPECT_EQ(hostOp<xt::op::PlatformOp1172>()(window(), 0, 600, nullptr), 0) << "where it went is not asked for";
    EXPECT_EQ(position(), (ViewPoint{0, 600}));
}

TEST_F(ViewScrollTest, HowFarTheViewGoesFollowsTheScaleTheMasterViewAndTheWindowsSize)
{
    struct Case {
        const char* what;
        xt::Fixed scale;
        bool masters;
        int32_t width;
        int32_t height;
        ViewPoint largest;
    };
    // Worked values: at 200 %, 2 x 4750 - 768 = 8732 and 1224 - 1024 = 200. At 50 %, 2 x 1190 -
    // 768 = 1612. One master spread gives 2377 - 768 = 1609. The small window gives 612 - 400 =
    // 212 and 2 x 2377 - 300 = 4454. With the 5000 window, 4754 fits, so the largest position is
    // 0.
    const Case cases[] = {
        {"100 %", xt::kFixedOne, false, 1024, 768, {0, 3986}},
        {"200 %: strips 4750 pixels apart, the page 1224 wide", 2 * xt::kFixedOne, false, 1024, 768, {200, 8732}},
        {"50 %: 1190 apart (1186.75 + 3 rounds up)", xt::kFixedOne / 2, false, 1024, 768, {0, 1612}},
        {"one master spread at 100 %", xt::kFixedOne, true, 1024, 768, {0, 1609}},
        {"a small window", xt::kFixedOne, false, 400, 300, {212, 4454}},
        {"a window taller than the document", xt::kFixedOne, false, 1024, 5000, {0, 0}},
    };
    for (const auto& c : cases) {
        // Every case sets scale, master view and size, so no case depends on the one before.
        layout().view().setScale(c.scale);
        layout().view().showMasterSpread(c.masters ? 1 : 0);
        sizeHostWindow(c.width, c.height);
        EXPECT_EQ(largest(), c.largest) << c.what;
        // Nothing is scrolled in this test, so the visible rectangle is the window at the origin.
        EXPECT_EQ(visible(), (ViewRect{0, 0, c.width, c.height})) << c.what;
    }
}

TEST_F(ViewScrollTest, AWindowGrownLargerHoldsTheKeptPositionWithinWhatItCanNowReach)
{
    sizeHostWindow(400, 300);
    // x 200 fits within 212, and y 5000 is clamped to 4454.
    EXPECT_EQ(scrollTo(200, 5000), (ViewPoint{200, 4454}));
    sizeHostWindow(1024, 768);
    // The kept position is clamped to the new limits: x goes to 0 and y to 3986.
    EXPECT_EQ(position(), (ViewPoint{0, 3986}));
    // 3986 + 768 = 4754 = 2 x 2377, the end of the second strip.
    EXPECT_EQ(visible(), (ViewRect{0, 3986, 1024, 4754})) << "the window shows the document's last pixels";
}

TEST_F(ViewScrollTest, UnknownDocumentsWindowsAndFailedCallsMoveNothing)
{
    scrollTo(0, 100);
    ViewPoint point{-1, -1};
    ViewRect rect{-1, -1, -1, -1};
    // ref() + 999 stands for a document the host does not know.
    EXPECT_NE(hostOp<xt::op::XdnOp3553>()(ref() + 999, &point), 0);
    EXPECT_NE(hostOp<xt::op::XdnOp3555>()(ref() + 999, &point), 0);
    EXPECT_NE(hostOp<xt::op::DocumentOp625>()(ref() + 999, &rect), 0);
    // Window 0 is rejected the same way.
    EXPECT_NE(hostOp<xt::op::PlatformOp1172>()(0, 0, 50, &point), 0);
    EXPECT_NE(hostOp<xt::op::XdnOp3553>()(ref(), nullptr), 0);
    // None of the rejected calls wrote to its out parameter.
    EXPECT_EQ(point, (ViewPoint{-1, -1}));
    EXPECT_EQ(rect, (ViewRect{-1, -1, -1, -1}));
    // failNth makes the first next call of the named op fail.
    host().faults().failNth("PlatformOp1172", 1);
    EXPECT_NE(hostOp<xt::op::PlatformOp1172>()(window(), 0, 700, &point), 0);
    EXPECT_EQ(position(), (ViewPoint{0, 100})) << "a failed scroll leaves the view where it was";
    for (const char* name : {"XdnOp3553", "XdnOp3555", "DocumentOp625"})
        host().faults().failNth(name, 1);
    EXPECT_NE(hostOp<xt::op::XdnOp3553>()(ref(), &point), 0);
    EXPECT_NE(hostOp<xt::op::XdnOp3555>()(ref(), &point), 0);
    EXPECT_NE(hostOp<xt::op::DocumentOp625>()(ref(), &rect), 0);
    // Injected failures also leave the out parameters untouched.
    EXPECT_EQ(point, (ViewPoint{-1, -1}));
}

TEST_F(ViewScrollTest, RectanglesAreFilledIntersectedAndTestedAsTheScrollDecisionNeedsThem)
{
    struct Case {
        const char* what;
        ViewRect a;
        ViewRect b;
        uint8_t meet;       // XfsOp621's answer
        ViewRect met;
        uint8_t aHoldsB;    // XfsOp618 (a, b)
    };
    // Separate or inside-out rectangles do not meet and give {0, 0, -1, -1}. A zero-width line
    // still meets and is held.
    const Case cases[] = {
        {"b inside a", {0, 0, 100, 100}, {10, 10, 20, 20}, 1, {10, 10, 20, 20}, 1},
        {"b is a", {0, 0, 100, 100}, {0, 0, 100, 100}, 1, {0, 0, 100, 100}, 1},
        {"overlapping", {0, 0, 100, 100}, {50, 90, 150, 120}, 1, {50, 90, 100, 100}, 0},
        {"one pixel out at the bottom", {0, 0, 100, 100}, {10, 10, 20, 101}, 1, {10, 10, 20, 100}, 0},
        {"apart", {0, 0, 100, 100}, {200, 0, 300, 100}, 0, {0, 0, -1, -1}, 0},
        {"a vertical line in view", {0, 0, 100, 100}, {40, 10, 40, 60}, 1, {40, 10, 40, 60}, 1},
        {"an inside-out b", {0, 0, 100, 100}, {20, 20, 10, 30}, 0, {0, 0, -1, -1}, 0},
    };
    for (const auto& c : cases) {
        // Seeding with 7s shows that XfsOp621 writes all four edges, even when there is no
        // overlap.
        ViewRect met{7, 7, 7, 7};
        EXPECT_EQ(hostOp<xt::op::XfsOp621>()(&met, &c.a, &c.b), c.meet) << c.what;
        EXPECT_EQ(met, c.met) << c.what;
        // XfsOp619 returns 1 exactly when XfsOp621 found no overlap, so the zero-width line counts
        // as not empty.
        EXPECT_EQ(hostOp<xt::op::XfsOp619>()(&met), c.meet ? 0 : 1) << c.what;
        EXPECT_EQ(hostOp<xt::op::XfsOp618>()(&c.a, &c.b), c.aHoldsB) << c.what;
    }
    ViewRect built{};
    // The arguments go in left, top, right, bottom order.
    hostOp<xt::op::XfsOp615>()(&built, 3, 4, 30, 40);
    EXPECT_EQ(built, (ViewRect{3, 4, 30, 40}));
}

TEST_F(ViewScrollTest, ARectangleInPointsIsScaledEdgeByEdge)
{
    struct Case {
        xt::FixedRect points;
        xt::Fixed scale;
        xt::FixedRect scaled;
    };
    const xt::Fixed one = xt::kFixedOne;
    // Each edge is multiplied by the scale: 1/2 x 1/4 = 1/8, and -10 x 3/2 = -15. In the last
    // case, 30000 x 4 = 120000 does not fit in Fixed, so the edge is held at INT32_MAX.
    const Case cases[] = {
        {{10 * one, 20 * one, 30 * one, 40 * one}, 2 * one, {20 * one, 40 * one, 60 * one, 80 * one}},
        {{one / 2, one, 3 * one, 5 * one}, one / 4, {one / 8, one / 4, 3 * one / 4, 5 * one / 4}},
        {{-10 * one, -20 * one, 0, 0}, 3 * one / 2, {-15 * one, -30 * one, 0, 0}},
        {{30000 * one, 0, 32000 * one, one}, 4 * one, {INT32_MAX, 0, INT32_MAX, 4 * one}}, // held at the Fixed range
    };
    for (const auto& c : cases) {
        xt::FixedRect r = c.points;
        // The op receives the rectangle through its top member and scales all four fields, each
        // checked separately.
        hostOp<xt::op::XfsOp624>()(&r.top, c.scale);
        EXPECT_EQ(r.top, c.scaled.top);
        EXPECT_EQ(r.left, c.scaled.left);
        EXPECT_EQ(r.bottom, c.scaled.bottom);
        EXPECT_EQ(r.right, c.scaled.right);
    }
}

TEST_F(ViewScrollTest, ARectangleOfAnItemsSpreadComesToWhereTheViewShowsThatSpread)
{
    // The box is on page 1. The cases expect it in the second spread's strip, offset 2377 pixels
    // at 100 %.
    const int32_t item = host::model::testdoc::addBox(layout(), 1, host::model::testdoc::rect(100, 50, 200, 250)).ref();
    struct Case {
        const char* what;
        xt::Fixed scale;
        bool masters;
        ViewRect shown;
    };
    const Case cases[] = {
        {"100 %: the second spread's strip starts 2377 pixels down", xt::kFixedOne, false, {50, 2477, 250, 2577}},
        {"200 %: 4750 pixels a strip", 2 * xt::kFixedOne, false, {100, 4950, 500, 5150}},
        {"the master view shows one spread, at the top", xt::kFixedOne, true, {50, 100, 250, 200}},
    };
    for (const auto& c : cases) {
        layout().view().setScale(c.scale);
        layout().view().showMasterSpread(c.masters ? 1 : 0);
        // BoxOp2973 overwrites rect in place with a ViewRect, so the rectangle is rebuilt for
        // every case.
        xt::FixedRect rect = host::model::testdoc::rect(100, 50, 200, 250);
        EXPECT_EQ(hostOp<xt::op::BoxOp2973>()(item, &rect), 0) << c.what;
        // At 200 %, the edges double and the strip offset is 4750: 4750 + 200 = 4950. The master
        // view adds no strip offset.
        EXPECT_EQ(xt::readAt<ViewRect>(&rect), c.shown) << c.what;
    }
    xt::FixedRect rect{};
    EXPECT_NE(hostOp<xt::op::BoxOp2973>()(item + 999, &rect), 0) << "no such item";
}

TEST_F(ViewScrollTest, ARectangleOutOfSightIsCentredAndOneInSightLeavesTheViewWhereItIs)
{
    struct Case {
        const char* what;
        ViewRect rect;
        int32_t mode;
        ViewPoint after;
    };
    // The cases run in order from the previous position. Centring puts the rect's middle at
    // mid-window: 3050 - 384 = 2666. The view 2666 to 3434 then holds 2700 to 2800 and partly
    // holds 3400 to 3500. Mode 3 centres that one at 3450 - 384 = 3066. 5050 - 384 = 4666 is
    // clamped to 3986.
    const Case cases[] = {
        {"out of sight: centred, held at 0 on the left", {0, 3000, 100, 3100}, 3, {0, 2666}},
        {"wholly in sight", {0, 2700, 100, 2800}, 3, {0, 2666}},
        {"partly in sight, and any of it will do", {0, 3400, 100, 3500}, 2, {0, 2666}},
        {"partly in sight, all of it wanted", {0, 3400, 100, 3500}, 3, {0, 3066}},
        {"past the end: held at the largest position", {0, 5000, 100, 5100}, 3, {0, 3986}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hostOp<xt::op::StoryOp1384>()(window(), &c.rect, c.mode), 0) << c.what;
        EXPECT_EQ(position(), c.after) << c.what;
    }
    const ViewRect any{0, 0, 10, 10};
    // Window 0 is rejected.
    EXPECT_NE(hostOp<xt::op::StoryOp1384>()(0, &any, 3), 0) << "no such window";
}

} // namespace
} // namespace host_tests
