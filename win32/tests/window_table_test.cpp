// Windows by handle: the host's main window, modeless dialogs from a module's resources, painting and focus;
// and menus read back by position.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win32/standin.h"
#include "win32/windows.h"
#include "xtapi/dialogs.h"

namespace {

// The one-item dialog every test creates by id 9987; the size its paint reports comes from the
// MoveWindow call, not from this resource.
const xt::DialogResource<1> kSampling = {{120, 40, 1, 0, "Sampling", ""}, {{1, xt::DialogItemKind::StaticText, 0, 0, 0, 10, 10, 0, {}}}};
const xt::Resource kWindowResources[] = {{xt::kResourceDialog, 9987, &kSampling, sizeof kSampling}};
const xt::ModuleImage kWindowImage = {xt::kModuleImageVersion, nullptr, kWindowResources, 1};

// Messages samplingProc has seen, in order; SetUp clears it so each test compares against its own
// messages only.
std::vector<std::string> g_messages;

// Returns 0 for every message and only records it: "init" with the last CreateDialogParamA
// argument (7 gives "init 7"), "paint" with the client size, and "destroy".
INT_PTR CALLBACK samplingProc(HWND window, UINT message, WPARAM, LPARAM parameter)
{
    if (message == WM_INITDIALOG)
        g_messages.push_back("init " + std::to_string(parameter));
    if (message == WM_PAINT) {
        RECT client{};
        GetClientRect(window, &client);
        g_messages.push_back("paint " + std::to_string(client.right) + "x" + std::to_string(client.bottom));
    }
    if (message == WM_DESTROY)
        g_messages.push_back("destroy");
    return 0;
}

class WindowTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The image must be registered before CreateDialogParamA can find its resources; TearDown
        // then resets the host size, focus and lock so tests do not leak into each other.
        win32::registerModule(&kWindowImage);
        g_messages.clear();
    }
    void TearDown() override { win32::resetStandIn(); }
};

TEST_F(WindowTableTest, TheHostWindowHasASizeATestCanSet)
{
    const HWND host = win32::hostWindow();
    ASSERT_TRUE(IsWindow(host));
    RECT rect{};
    ASSERT_TRUE(GetWindowRect(host, &rect));
    EXPECT_EQ(rect.right - rect.left, 1024);
    // RECT is left, top, right, bottom, so {10, 20, 250, 620} gives a client width of 250 - 10 =
    // 240 and a height of 620 - 20 = 600, with the client origin at 0.
    win32::setHostWindowRect({10, 20, 250, 620});
    ASSERT_TRUE(GetClientRect(host, &rect));
    EXPECT_EQ(rect.right, 240);
    EXPECT_EQ(rect.bottom, 600);
    EXPECT_FALSE(DestroyWindow(host)) << "the host's own window stays";
    EXPECT_NE(GetDC(host), nullptr) << "a window draws through the screen's context";
}

TEST_F(WindowTableTest, AModelessDialogIsMadeMovedShownPaintedAndDestroyed)
{
    // WM_INITDIALOG arrives before CreateDialogParamA returns, so "init 7" is already recorded on
    // the next line.
    const HWND window = CreateDialogParamA(&kWindowImage, MAKEINTRESOURCE(9987), win32::hostWindow(), &samplingProc, 7);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(g_messages, std::vector<std::string>{"init 7"});
    EXPECT_FALSE(win32::windowState(window)->visible) << "hidden until shown";

    // Top 50 plus height 40 gives the window bottom of 90 checked below.
    ASSERT_TRUE(MoveWindow(window, 452, 50, 120, 40, FALSE));
    // ShowWindow answers whether the window was visible before, not whether the call worked.
    EXPECT_FALSE(ShowWindow(window, SW_SHOW)) << "it was hidden";
    ASSERT_TRUE(InvalidateRect(window, nullptr, TRUE));
    // Only the invalidated update paints; the second UpdateWindow succeeds without a paint, so
    // exactly one "paint" appears.
    ASSERT_TRUE(UpdateWindow(window));
    ASSERT_TRUE(UpdateWindow(window)) << "nothing to paint the second time";
    RECT rect{};
    ASSERT_TRUE(GetWindowRect(window, &rect));
    EXPECT_EQ(rect.left, 452);
    EXPECT_EQ(rect.bottom, 90);

    ASSERT_TRUE(DestroyWindow(window));
    EXPECT_FALSE(IsWindow(window));
    // Once destroyed, the handle is refused like an unknown one and sets ERROR_INVALID_HANDLE.
    EXPECT_FALSE(UpdateWindow(window));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_EQ(g_messages, (std::vector<std::string>{"init 7", "paint 120x40", "destroy"}));
}

TEST_F(WindowTableTest, AMissingDialogResourceOrUnknownWindowIsRefused)
{
    // Id 1 is not among the module's resources, so no window is made and samplingProc never runs;
    // this keeps g_messages empty at the end.
    EXPECT_EQ(CreateDialogParamA(&kWindowImage, MAKEINTRESOURCE(1), nullptr, &samplingProc, 0), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_NAME_NOT_FOUND);
    const HWND stranger = reinterpret_cast<HWND>(0x77);
    RECT rect{};
    EXPECT_FALSE(GetClientRect(stranger, &rect));
    EXPECT_FALSE(MoveWindow(stranger, 0, 0, 1, 1, TRUE));
    EXPECT_FALSE(ShowWindow(nullptr, SW_SHOW));
    EXPECT_FALSE(DestroyWindow(nullptr));
    EXPECT_EQ(SetFocus(stranger), nullptr);
    EXPECT_TRUE(g_messages.empty());
}

TEST_F(WindowTableTest, ALockedWindowPaintsWhenUnlocked)
{
    const HWND window = CreateDialogParamA(&kWindowImage, MAKEINTRESOURCE(9987), nullptr, &samplingProc, 0);
    ShowWindow(window, SW_SHOW);
    // While locked, UpdateWindow holds the paint back; unlocking with a null handle paints it once
    // and clears the lock.
    ASSERT_TRUE(LockWindowUpdate(window));
    EXPECT_FALSE(LockWindowUpdate(win32::hostWindow())) << "one window at a time";
    UpdateWindow(window);
    EXPECT_EQ(win32::windowState(window)->paints, 0);
    ASSERT_TRUE(LockWindowUpdate(nullptr));
    EXPECT_EQ(win32::windowState(window)->paints, 1);
    EXPECT_EQ(win32::lockedWindow(), nullptr);
}

TEST_F(WindowTableTest, FocusMovesAndReportsThePreviousWindow)
{
    const HWND host = win32::hostWindow();
    // SetFocus returns the window that had the focus before: none at first, then the host.
    EXPECT_EQ(SetFocus(host), nullptr);
    EXPECT_EQ(GetFocus(), host);
    const HWND window = CreateDialogParamA(&kWindowImage, MAKEINTRESOURCE(9987), nullptr, &samplingProc, 0);
    EXPECT_EQ(SetFocus(window), host);
    DestroyWindow(window);
    EXPECT_EQ(GetFocus(), nullptr) << "a destroyed window loses the focus";
}

TEST_F(WindowTableTest, MenuTextsAreReadByPositionOrByIdAndCut)
{
    HMENU menu = CreateMenu();
    ASSERT_NE(menu, nullptr);
    AppendMenuA(menu, MF_STRING, 0, "Helvetica");
    AppendMenuA(menu, MF_STRING, 12, "Times");
    // Six bytes hold five characters and the terminator, so "Helvetica" comes back as "Helve" with
    // 5, the count copied.
    char buffer[6];
    EXPECT_EQ(GetMenuStringA(menu, 0, buffer, sizeof buffer, MF_BYPOSITION), 5);
    EXPECT_STREQ(buffer, "Helve") << "cut to the buffer, zero-terminated";
    EXPECT_EQ(GetMenuStringA(menu, 12, buffer, sizeof buffer, MF_BYCOMMAND), 5);
    EXPECT_STREQ(buffer, "Times");
    // With no buffer the full text length, 9, is returned.
    EXPECT_EQ(GetMenuStringA(menu, 0, nullptr, 0, MF_BYPOSITION), 9) << "the length alone";
    // Position 2 lies past the two items and the handle below was never made; both return 0.
    EXPECT_EQ(GetMenuStringA(menu, 2, buffer, sizeof buffer, MF_BYPOSITION), 0);
    EXPECT_EQ(GetMenuStringA(reinterpret_cast<HMENU>(0x5555), 0, buffer, sizeof buffer, MF_BYPOSITION), 0);
    DestroyMenu(menu);
}

} // namespace
