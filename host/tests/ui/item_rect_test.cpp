// Item rectangles of a plug-in's window through the operations the plug-ins call: read, moved, refused.
#include <gtest/gtest.h>

#include "host/tests/dialog_fixture.h"
#include "win32/standin.h"
#include "xtapi/dialogs.h"
#include "xtapi/ops/dialogs.h"
#include "xtapi/ops/palettes.h"
#include "xtapi/ops/windows.h"

namespace xt {

// Compares all four edges, so EXPECT_EQ can check whole rectangles; it sits in namespace xt so
// argument-dependent lookup finds it for xt::WindowRect.
bool operator==(const WindowRect& a, const WindowRect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Prints left,top,right,bottom, so a failed expectation shows both rectangles.
std::ostream& operator<<(std::ostream& out, const WindowRect& r)
{
    return out << r.left << "," << r.top << "," << r.right << "," << r.bottom;
}

} // namespace xt

namespace host_tests {
namespace {

// The window number passed to windowId when SetUp opens the palette.
constexpr int32_t kPaletteWindow = 3;

/// The probe's palette open, its window the one item calls act on.
class ItemRectTest : public DialogTest {
protected:
    // The base fixture is set up first. OpenPalette then takes a fresh handle as the palette's
    // record. BeginWindowDrawing makes that palette the window that the item calls act on.
    // ASSERT_EQ stops the test here if either call fails.
    void SetUp() override
    {
        DialogTest::SetUp();
        m_record = win32::newHandle(42);
        ASSERT_EQ(hostOp<xt::op::OpenPalette>()(windowId(kPaletteWindow), m_record, &m_palette), 0);
        ASSERT_EQ(hostOp<xt::op::BeginWindowDrawing>()(m_palette), 0);
    }
    // Undoes SetUp in reverse: drawing ends before the record handle is disposed.
    void TearDown() override
    {
        hostOp<xt::op::EndWindowDrawing>()();
        win32::disposeHandle(m_record);
    }

    // Pre-fills the rectangle with -9 on every edge, so a caller can tell whether the operation
    // wrote into it. Only zero versus non-zero status is compared, so an expectedStatus of -1
    // stands for any refusal code.
    xt::WindowRect read(int32_t (*op)(int32_t, void*), int32_t item, int32_t expectedStatus = 0)
    {
        xt::WindowRect rect{-9, -9, -9, -9};
        EXPECT_EQ(op(item, &rect) == 0, expectedStatus == 0) << "item " << item;
        return rect;
    }

    // Owned by the fixture: created in SetUp, disposed in TearDown.
    xt::Handle m_record = nullptr;
    // Filled in by OpenPalette and handed back to BeginWindowDrawing.
    xt::WindowRef m_palette = 0;
};

TEST_F(ItemRectTest, EveryItemGivesTheRectangleItsResourcePlacedItAt)
{
    struct Case {
        int32_t item;
        xt::WindowRect rect;
    };
    const Case cases[] = {
        {1, {4, 2, 60, 20}},     // the bitmap button
        {3, {64, 20, 115, 207}}, // the popup, whose item number was once the window's own code
    };
    // Both read operations must give the same rectangle for each item.
    for (const auto& c : cases) {
        EXPECT_EQ(read(hostOp<xt::op::WindowOp1540>(), c.item), c.rect) << "item " << c.item;
        EXPECT_EQ(read(hostOp<xt::op::WindowMetric1744>(), c.item), c.rect) << "item " << c.item;
    }
    // An untouched sentinel shows that a refused read left the caller's rectangle as it was.
    const xt::WindowRect none{-9, -9, -9, -9};
    EXPECT_EQ(read(hostOp<xt::op::WindowOp1540>(), 2, -1), none) << "no item 2: refused, nothing written";
    EXPECT_EQ(read(hostOp<xt::op::WindowMetric1744>(), 0, -1), none);
    // A null rectangle pointer is refused even for an item that exists.
    EXPECT_NE(hostOp<xt::op::WindowOp1540>()(3, nullptr), 0);
}

TEST_F(ItemRectTest, AnItemMovesAndResizesButNeverTurnsInsideOut)
{
    struct Case {
        xt::WindowRect asked;
        bool taken;
        xt::WindowRect after;
    };
    // Every row acts on item 3 in order, so a refused row's "after" is whatever the row before
    // left. The two refused rows both see {64,20,64,20} from the zero-size row.
    const Case cases[] = {
        {{64, 20, 115, 90}, true, {64, 20, 115, 90}},    // the list fitted to a shorter palette
        {{64, 20, 64, 20}, true, {64, 20, 64, 20}},      // no size at all is still a rectangle
        {{64, 20, 115, 19}, false, {64, 20, 64, 20}},    // bottom above top
        {{65, 20, 64, 90}, false, {64, 20, 64, 20}},     // right left of left
        {{-10, -5, 300, 400}, true, {-10, -5, 300, 400}}, // beyond the window: the item is clipped, not refused
    };
    for (const auto& c : cases) {
        // Success is status zero. The case's taken flag says whether this call should succeed.
        EXPECT_EQ(hostOp<xt::op::WindowOp1542>()(3, &c.asked, 1) == 0, c.taken) << c.asked;
        EXPECT_EQ(read(hostOp<xt::op::WindowOp1540>(), 3), c.after) << c.asked;
    }
    EXPECT_EQ(read(hostOp<xt::op::WindowOp1540>(), 1), (xt::WindowRect{4, 2, 60, 20})) << "the other item stays";
    // WindowOp1519 fills the window's own rectangle, which item moves must not change.
    xt::WindowRect window{};
    ASSERT_EQ(hostOp<xt::op::WindowOp1519>()(&window), 0);
    EXPECT_EQ(window, (xt::WindowRect{40, 50, 220, 82})) << "the window keeps the place the palette gave it";
}

TEST_F(ItemRectTest, AFailedCallLeavesTheItemAndTheCallersRectangleAsTheyWere)
{
    // With a failure injected into the move call, item 3 must still hold the rectangle it came
    // with.
    host().faults().failNth("WindowOp1542", 1);
    const xt::WindowRect asked{0, 0, 10, 10};
    EXPECT_NE(hostOp<xt::op::WindowOp1542>()(3, &asked, 1), 0);
    EXPECT_EQ(read(hostOp<xt::op::WindowOp1540>(), 3), (xt::WindowRect{64, 20, 115, 207}));
    // Both read calls are armed to fail, and the sentinel checks that neither one wrote into the
    // caller's rectangle.
    host().faults().failNth("WindowOp1540", 1);
    host().faults().failNth("WindowMetric1744", 1);
    const xt::WindowRect none{-9, -9, -9, -9};
    EXPECT_EQ(read(hostOp<xt::op::WindowOp1540>(), 3, -1), none);
    EXPECT_EQ(read(hostOp<xt::op::WindowMetric1744>(), 3, -1), none);
}

TEST_F(ItemRectTest, WithNoWindowToActOnEveryCallIsRefused)
{
    // Ending drawing early leaves no current window for the item calls.
    hostOp<xt::op::EndWindowDrawing>()();
    const xt::WindowRect asked{0, 0, 10, 10};
    // The const_cast only satisfies the read call's signature; the call is expected to be refused.
    EXPECT_NE(hostOp<xt::op::WindowOp1540>()(1, const_cast<xt::WindowRect*>(&asked)), 0);
    EXPECT_NE(hostOp<xt::op::WindowOp1542>()(1, &asked, 1), 0);
    EXPECT_NE(hostOp<xt::op::WindowMetric1744>()(1, const_cast<xt::WindowRect*>(&asked)), 0);
    ASSERT_EQ(hostOp<xt::op::BeginWindowDrawing>()(m_palette), 0); // for TearDown's EndWindowDrawing
}

} // namespace
} // namespace host_tests
