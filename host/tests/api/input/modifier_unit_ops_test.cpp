// The modifier keys and the measurement unit as the plug-ins read them.
#include "host/tests/host_fixture.h"
#include "win32/standin.h"
#include "xtapi/measurement_unit.h"
#include "xtapi/ops/resources.h"

namespace host_tests {
namespace {

using ModifierUnitOpsTest = HostTest;

// Each row sets Shift, Alt and Ctrl at once and gives the flags GetModifierKeys must report: Shift
// maps to the first modifier flag and Alt to the second, while Ctrl adds no flag, so a Ctrl-only
// row reads 0.
TEST_F(ModifierUnitOpsTest, TheModifierKeysHeldNow)
{
    const struct {
        bool shift;
        bool alt;
        bool ctrl;
        int32_t flags;
    } cases[] = {
        {false, false, false, 0},
        {true, false, false, xt::kFirstModifierKey},
        {false, true, false, xt::kSecondModifierKey},
        {true, true, false, xt::kFirstModifierKey | xt::kSecondModifierKey},
        {false, false, true, 0}, // Ctrl is neither
    };
    for (const auto& c : cases) {
        // In the Win32 convention, a key state with the high bit 0x8000 set means the key is held
        // now.
        win32::setAsyncKeyState(VK_SHIFT, c.shift ? SHORT(0x8000) : SHORT(0));
        win32::setAsyncKeyState(VK_MENU, c.alt ? SHORT(0x8000) : SHORT(0));
        win32::setAsyncKeyState(VK_CONTROL, c.ctrl ? SHORT(0x8000) : SHORT(0));
        EXPECT_EQ(hostOp<xt::op::GetModifierKeys>()(), c.flags) << c.shift << c.alt << c.ctrl;
    }
}

TEST_F(ModifierUnitOpsTest, AKeyQueuedByTheUserIsSeenWhenItsTurnComes)
{
    // Cleared first so that key states set by earlier tests cannot show up in this timeline.
    win32::clearAsyncKeyStates();
    // The change is queued one step ahead, so it takes effect only after the first poll.
    win32::queueKeyChange(VK_SHIFT, true, 1);
    EXPECT_EQ(hostOp<xt::op::GetModifierKeys>()(), 0) << "the first look comes before the change";
    EXPECT_EQ(hostOp<xt::op::GetModifierKeys>()(), xt::kFirstModifierKey);
    // The next GetModifierKeys call is made to fail, and that call reports 0 although Shift is
    // still held.
    host().faults().failNth("GetModifierKeys", 1);
    EXPECT_EQ(hostOp<xt::op::GetModifierKeys>()(), 0) << "a failed call reads as no key held";
}

TEST_F(ModifierUnitOpsTest, TheUnitIsPointsUntilTheUserChoosesAnother)
{
    EXPECT_EQ(hostOp<xt::op::GetMeasurementUnit>()(), xt::HostUnitPoints);
    // Writing the context's unit directly takes the place of the user's choice, and the op returns
    // it as its number: 7 for centimetres.
    host::context().measurementUnit() = xt::HostUnitCentimetres;
    EXPECT_EQ(hostOp<xt::op::GetMeasurementUnit>()(), 7);
}

} // namespace
} // namespace host_tests
