// The menu bar model and the message boxes the scripted user answers.
#include <gtest/gtest.h>

#include "host/tests/host_fixture.h"
#include "host/ui/menu_bar.h"
#include "host/ui/user/message_boxes.h"
#include "win32/windows.h"

namespace host_tests {
namespace {

using host::ui::Button;
using host::ui::MenuBar;

TEST(MenuBarTest, MenusGoIntoTheBarWhereAsked)
{
    // newMenu only creates a menu and returns its id; the menu is not in the bar until insertMenu
    // puts it there.
    MenuBar bar;
    const int32_t vorne = bar.newMenu("VORNE");
    const int32_t view = bar.newMenu("View");
    // A second argument of -1 appends at the end. A menu id there inserts in front of that menu.
    EXPECT_TRUE(bar.insertMenu(vorne, -1));
    EXPECT_TRUE(bar.insertMenu(view, vorne)) << "before VORNE";
    EXPECT_FALSE(bar.insertMenu(view, -1)) << "already in the bar";
    // vorne + 100 is an id that newMenu never returned, so it is refused.
    EXPECT_FALSE(bar.insertMenu(vorne + 100, -1));
    // barMenus lists the bar in order, so the menu inserted before VORNE comes first.
    const auto menus = bar.barMenus();
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_EQ(menus[0]->title(), "View");
    EXPECT_EQ(menus[1]->title(), "VORNE");
}

TEST(MenuBarTest, ItemsAreFoundByTheirLabels)
{
    MenuBar bar;
    const int32_t menu = bar.newMenu("VORNE");
    // Items can be appended before the menu is in the bar and still belong to it.
    bar.appendItem(menu, bar.newItemId(), "Hidden...");
    bar.insertMenu(menu, -1);
    const uint16_t cellora = bar.newItemId();
    bar.appendItem(menu, cellora, "Cellora...");
    // A disabled item is still found; only its enabled flag changes.
    bar.setEnabled(menu, cellora, false);
    auto found = bar.find("VORNE > Cellora...");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->itemId, cellora);
    EXPECT_FALSE(bar.item(*found)->enabled);
    EXPECT_FALSE(bar.find("VORNE > (Cellora...)")) << "the parentheses only show a state";
    EXPECT_FALSE(bar.find("VORNE > ---"));
    // Without " > " the whole text is one label, and no menu has it.
    EXPECT_FALSE(bar.find("VORNE Cellora..."));
    EXPECT_FALSE(bar.find("Other > Cellora..."));
}

/// A path that leads nowhere tells where it went wrong: the deepest menu on the way, what is under it, and the
/// item meant: the one of the label sought last wherever it lies, else the label there nearest by name.
TEST(MenuBarTest, AMissingItemNamesTheNearest)
{
    MenuBar bar;
    const int32_t vorne = bar.newMenu("VORNE");
    bar.insertMenu(vorne, -1);
    bar.appendItem(vorne, bar.newItemId(), "Cellora...");
    const uint16_t grids = bar.newItemId();
    bar.appendItem(vorne, grids, "Grids and Guides");
    bar.appendSeparator(vorne, bar.newItemId());
    bar.appendItem(vorne, bar.newItemId(), "Trimora");
    // An untitled menu that attachSubmenu hangs under "Grids and Guides". Its items are reached
    // through that item's label, as "VORNE > Grids and Guides > Grids..." shows.
    const int32_t submenu = bar.newMenu("");
    bar.appendItem(submenu, bar.newItemId(), "Grids...");
    bar.appendItem(submenu, bar.newItemId(), "Guides...");
    ASSERT_TRUE(bar.attachSubmenu(vorne, grids, submenu));
    // The separator appended to VORNE is not among the labels a miss reports.
    const std::vector<std::string> vorneLabels{"Cellora...", "Grids and Guides", "Trimora"};
    struct Case {
        const char* path;
        host::ui::MissingMenuItem missing;
    };
    // Traces: in the first path "Rulora" is missing under VORNE, but the last label "Grids..."
    // exists in the submenu, so nearest is its full path. In the second path the last label is
    // Rulora itself, found nowhere, so the closest label under VORNE by name, "Trimora", is named.
    // Cellora... has no submenu, so nothing is listed under it. A misspelt top menu leaves under
    // empty and lists the bar's titles.
    const Case cases[] = {
        {"VORNE > Rulora > Grids...", {"VORNE", "Rulora", vorneLabels, "VORNE > Grids and Guides > Grids..."}},
        {"VORNE > Rulora", {"VORNE", "Rulora", vorneLabels, "Trimora"}},
        {"VORNE > Grids and Guides > Grid", {"VORNE > Grids and Guides", "Grid", {"Grids...", "Guides..."}, "Grids..."}},
        {"VORNE > Cellora... > More", {"VORNE > Cellora...", "More", {}, ""}},
        {"VORNEE > Cellora...", {"", "VORNEE", {"VORNE"}, "VORNE > Cellora..."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Returns an empty optional when the path leads to an item, as the last expectation
        // checks.
        const auto missing = bar.missing(c.path);
        ASSERT_TRUE(missing);
        EXPECT_EQ(missing->under, c.missing.under);
        EXPECT_EQ(missing->missing, c.missing.missing);
        EXPECT_EQ(missing->labels, c.missing.labels);
        EXPECT_EQ(missing->nearest, c.missing.nearest);
    }
    EXPECT_FALSE(bar.missing("VORNE > Grids and Guides > Guides...")) << "the path leads to an item";
}

// The buttons come from the MB_ button bits. MB_ICONWARNING carries none, so the box is an OK box.
// MB_DEFBUTTONn picks the nth button when there is one.
TEST(MessageBoxButtonsTest, ButtonsAndDefaultsFollowTheStyle)
{
    struct Case {
        uint32_t style;
        std::vector<Button> buttons;
        Button fallback;
    };
    const Case cases[] = {
        {MB_ICONWARNING, {Button::Ok}, Button::Ok},
        {MB_OKCANCEL, {Button::Ok, Button::Cancel}, Button::Ok},
        {MB_YESNO | MB_DEFBUTTON2, {Button::Yes, Button::No}, Button::No},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, {Button::Yes, Button::No, Button::Cancel}, Button::Cancel},
        {MB_OK | MB_DEFBUTTON3, {Button::Ok}, Button::Ok},  // a default past the buttons falls back to the first
    };
    for (const auto& c : cases) {
        EXPECT_EQ(host::ui::buttonsOf(c.style), c.buttons) << c.style;
        EXPECT_EQ(host::ui::defaultButtonOf(c.style), c.fallback) << c.style;
    }
    // Matching ignores case, since "cancel" gives Cancel. A name that is no button gives an empty
    // optional.
    EXPECT_EQ(host::ui::parseButton("cancel"), Button::Cancel);
    EXPECT_FALSE(host::ui::parseButton("Maybe"));
}

class MessageBoxTest : public HostTest {};

TEST_F(MessageBoxTest, ScriptedAnswersAreUsedInOrderAndUnansweredBoxesAreMarked)
{
    // Answers are queued and used first in, first out, one per box that can take it.
    ASSERT_TRUE(host().user().answer("Cancel"));
    ASSERT_TRUE(host().user().answer("Yes"));
    // A name that is no button is refused and not queued, so only Cancel and Yes wait.
    EXPECT_FALSE(host().user().answer("Perhaps"));
    std::vector<std::string> seen;
    // The callback runs for every box, answered or not, which is why seen ends with four entries.
    host().onMessageBox([&](const host::ui::MessageBoxRecord& box) { seen.push_back(box.caption + ": " + box.text); });

    EXPECT_EQ(MessageBoxA(nullptr, "Replace it?", "VORNE", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(MessageBoxA(nullptr, "Sorry, problems saving settings!", "VORNE", MB_ICONWARNING), IDOK)
        << "a queued Yes does not fit an OK box: the box takes its default";
    // The Yes that the OK box could not take is still queued, so this box takes it.
    EXPECT_EQ(MessageBoxA(nullptr, "Delete?", "VORNE", MB_YESNO | MB_DEFBUTTON2), IDYES);
    // The queue is empty now, so MB_DEFBUTTON2's No is returned and the box is marked unanswered.
    EXPECT_EQ(MessageBoxA(nullptr, "Again?", "VORNE", MB_YESNO | MB_DEFBUTTON2), IDNO);

    // One record per MessageBoxA call, kept in call order.
    const auto& boxes = host().messageBoxes();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].answer, Button::Cancel);
    EXPECT_TRUE(boxes[0].answered);
    EXPECT_EQ(boxes[1].text, "Sorry, problems saving settings!");
    EXPECT_EQ(boxes[1].style, MB_ICONWARNING);
    EXPECT_FALSE(boxes[1].answered);
    EXPECT_TRUE(boxes[2].answered);
    EXPECT_FALSE(boxes[3].answered);
    EXPECT_EQ(host().user().pending(), 0u);
    EXPECT_EQ(seen.front(), "VORNE: Replace it?");
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(MessageBoxTest, BeepsAreLogged)
{
    // MessageBeep adds its type to the host's beep log instead of sounding.
    MessageBeep(MB_ICONEXCLAMATION);
    EXPECT_EQ(host().beeps(), (std::vector<uint32_t>{MB_ICONEXCLAMATION}));
}

} // namespace
} // namespace host_tests
