// Sipette's place in the host: its tool in the palette and its mouse hook, which must not outlive the host.
#include <gtest/gtest.h>

#include "sipette/tests/sipette_fixture.h"
#include "win32/standin.h"
#include "xtapi/messages.h"
#include "xtapi/tools.h"

namespace sipette::testing {
namespace {

using SipetteStartupTest = SipetteTest;

TEST_F(SipetteStartupTest, TheMouseHookStaysUntilTheHostQuits)
{
    ASSERT_EQ(win32::hooks().size(), 1u);
    EXPECT_EQ(win32::hooks().front().kind, WH_MOUSE);
    m_host->sendMessage(xt::QuitMessage);
    EXPECT_TRUE(win32::hooks().empty()) << "a hook left behind calls into an unloaded module";
}

/// A move the hook sees while the eyedropper is in hand must not make the eyedropper the tool to go back to.
TEST_F(SipetteStartupTest, TheHookNeverTakesTheEyedropperForTheToolBefore)
{
    colourBox(rect(50, 50, 150, 150), addRgbColour("Slate", {70, 80, 90}));
    ASSERT_EQ(run("tool content\n"), host::app::ExitStatus::Ok) << m_err.str();
    ASSERT_EQ(run("tool SipetteProbe\n"), host::app::ExitStatus::Ok) << m_err.str();
    win32::callHooks(WH_MOUSE, HC_ACTION, WM_MOUSEMOVE, 0);
    ASSERT_EQ(run(colourPick({100, 100}, true)), host::app::ExitStatus::Ok) << m_err.str();
    EXPECT_EQ(currentTool(), xt::kContentTool);
}

} // namespace
} // namespace sipette::testing
