// Submenus, popups filled from a Windows menu with a row disabled, lists with columns, row bytes and pictures
// in cells, timers, a modeless progress box and the choosers, each through the operations the plug-ins call.
#include <gtest/gtest.h>

#include <fstream>

#include "host/tests/window_fixture.h"

namespace host_tests {
namespace {

using Lines = std::vector<std::string>;

TEST_F(WindowProbeTest, ASubmenuHangsOnOneItemAndItsItemsAreChosenByPath)
{
    // Lines the fixture gathered while setting up. The second hang of the same submenu gives -1.
    EXPECT_EQ(m_setUpLines, (Lines{"hang 0 again -1"})) << "a submenu hangs in one place only";
    const Lines menus = host().menuLines();
    // Parentheses mark the disabled item in the listing.
    EXPECT_EQ(menus, (Lines{"Windows > Fields...", "Windows > Tools", "Windows > Tools > Grids...", "Windows > Tools > (Guides...)",
                         "Windows > Progress", "Windows > Choosers"}));
    // Items that open submenus, disabled items, and paths that skip the submenu cannot be chosen.
    EXPECT_FALSE(host().chooseMenuItem("Windows > Tools")) << "it opens a submenu";
    EXPECT_FALSE(host().chooseMenuItem("Windows > Tools > Guides...")) << "disabled";
    EXPECT_FALSE(host().chooseMenuItem("Windows > Grids..."));
    // Queued so the Grids dialog that the next choice opens is closed again.
    user().cancel();
    EXPECT_TRUE(host().chooseMenuItem("Windows > Tools > Grids..."));
}

TEST_F(WindowProbeTest, AListReportsTheCellClickedAndKeepsRowBytesAndPictures)
{
    // Reads and drops the lines so far, so the later expectation covers only this dialog.
    events();
    // The arguments are item, row, scope and column. The events below report the list cell as
    // row,column, with a timer tick after each action.
    user().choose(4, 1, host::ui::ItemScope::Front, 1);
    user().choose(4, 1, host::ui::ItemScope::Front, 0);
    user().choose(3, 2);
    user().choose(3, 1);  // a disabled row: refused, and the host cancels the dialog there
    user().ok();
    ASSERT_TRUE(host().chooseMenuItem("Windows > Tools > Grids..."));
    // The ok queued after the disabled row never runs, because the host cancelled the dialog
    // first, so the result is 0.
    EXPECT_EQ(events(), (Lines{"first font Helveti", "item 4 row 1 Moss", "cell 1,1 data 71 (2 bytes)", "timer 1",
                            "cell 1,0 data 71 (2 bytes)", "timer 1", "item 3 row 2 Courier", "timer 1",
                            "grids result 0"}));
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(dialogs().back().problems, (Lines{"choose 3 1: item 3: row 1 is disabled"}));
    EXPECT_EQ(dialogs().back().outcome, host::ui::DialogOutcome::Cancelled);
    EXPECT_TRUE(host().windows().timers().empty()) << "the timer stops with its window";
}

TEST(ListCellTest, ACellKeepsWhatThePictureShowedWhenItWasPutThere)
{
    host::ui::WindowItem list(host::ui::ItemKind::List);
    // Two columns, each given as a pair of numbers passed as they stand.
    list.addColumn({0xD0000000, 125});
    list.addColumn({0xC0000000, 55});
    ASSERT_TRUE(list.insertRow(0));
    host::ui::Picture swatch;
    swatch.fill = host::ui::PictureFill{0xFFFF, 0x8000, 0};
    swatch.marks.push_back({5, 14, 0, "Red"});
    // setCell keeps its own copy of the picture, so clearing the marks afterwards leaves the
    // stored cell as it was. The 16-bit fill parts 0xFFFF, 0x8000 and 0 print by their high bytes
    // as #ff8000.
    ASSERT_TRUE(list.setCell(0, 0, swatch));
    swatch.marks.clear(); // the plug-in draws the next row into the same picture
    EXPECT_EQ(list.cell(0, 0)->describe(), "fill #ff8000; text \"Red\" at 5,14");
    // A cell that was never set reads as null.
    EXPECT_EQ(list.cell(0, 1), nullptr);
    EXPECT_FALSE(list.setCell(0, 2, swatch)) << "no third column";
    EXPECT_FALSE(list.setCell(1, 0, swatch)) << "no second row";
    EXPECT_EQ(list.rowValue(0), 0) << "a row nobody gave a value reads as 0";
    // Two bytes 0x46 0x00 are read low byte first: 0x46 = 70.
    ASSERT_TRUE(list.setRowData(0, std::string("\x46\x00", 2)));
    EXPECT_EQ(list.rowValue(0), 70);
    ASSERT_TRUE(list.setRowEnabled(0, false));
    // Inserting at row 0 moves the old row to 1, together with its disabled state and its cell.
    ASSERT_TRUE(list.insertRow(0));
    EXPECT_TRUE(list.rowEnabled(0)) << "states move with their rows";
    EXPECT_FALSE(list.rowEnabled(1));
    EXPECT_NE(list.cell(1, 0), nullptr);
}

TEST_F(WindowProbeTest, AColumnTheListLacksIsRefused)
{
    // Column 7 is beyond the list's two columns; the problem line names the count it has.
    user().choose(4, 0, host::ui::ItemScope::Front, 7);  // no such column
    user().ok();
    ASSERT_TRUE(host().chooseMenuItem("Windows > Tools > Grids..."));
    EXPECT_EQ(dialogs().back().problems, (Lines{"choose 4 0 column 7: item 4 has no column 7 (it has 2)"}));
}

TEST_F(WindowProbeTest, AProgressBoxStaysOpenWhileThePlugInWorksAndClosesWhenItSays)
{
    events();
    ASSERT_TRUE(host().chooseMenuItem("Windows > Progress"));
    EXPECT_EQ(events(), (Lines{"progress open", "progress closing", "progress done"}));
    // The box is modeless and gone once the plug-in closes it. windowLines records its opening,
    // each change of its texts, and its closing.
    EXPECT_TRUE(host().windows().windowsOfKind(host::ui::WindowKind::Modeless).empty());
    // What a user watching the box saw: each redraw that changed its texts, and the box going away.
    EXPECT_EQ(host().windows().windowLines(),
        (Lines{"[window] \"Working\" opened", "[window] \"Working\" shows: Probe", "[window] \"Working\" shows: Probe | Step 1",
            "[window] \"Working\" shows: Probe | Step 2", "[window] \"Working\" closed"}));
}

TEST_F(WindowProbeTest, ChoosersTakeTheScriptedFileFolderAndColour)
{
    events();
    // Written first, so the file answer names a file that exists.
    std::ofstream(sys("guides.vog")) << "0\t0\t";
    auto& choosers = host().windows().chooserUser();
    // The colour line reports 65535,32896,0: each 8-bit part of #ff8000 times 257 (0x80 → 128 ×
    // 257 = 32896).
    choosers.queue({host::ui::ChooserKind::Colour, "#ff8000", "#ff8000", false, 0});
    choosers.queue({host::ui::ChooserKind::Folder, "out", m_folder.path().string(), false, 0});
    choosers.queue({host::ui::ChooserKind::File, "guides.vog", sys("guides.vog").string(), false, 0});
    ASSERT_TRUE(host().chooseMenuItem("Windows > Choosers"));
    EXPECT_EQ(events(), (Lines{"open 1 guides.vog", "save 1 Layout Guides", "colour 1 65535,32896,0"}));
    // One log entry per chooser shown, in the order the plug-in opened them.
    ASSERT_EQ(choosers.log().size(), 3u);
    EXPECT_EQ(choosers.log()[0].what, "open file (VORNE Guides (*.vog))");
    EXPECT_EQ(choosers.log()[0].prompt, "Open Guides");
    EXPECT_EQ(choosers.pending(), 0u);
}

TEST_F(WindowProbeTest, AChooserWithoutAnAnswerOrWithOneItCannotTakeIsCancelled)
{
    events();
    auto& choosers = host().windows().chooserUser();
    // This file is never written, so the answer is refused with a reason.
    choosers.queue({host::ui::ChooserKind::File, "missing.vog", sys("missing.vog").string(), false, 0});
    choosers.queue({host::ui::ChooserKind::Colour, "Sea", "Sea", false, 0});
    // No folder answer is queued, so the save chooser is cancelled and logged as unexpected. The
    // unknown colour name is refused, and the colour line shows 1,2,3 with status 0.
    ASSERT_TRUE(host().chooseMenuItem("Windows > Choosers"));
    EXPECT_EQ(events(), (Lines{"open 0 ", "save 0 ", "colour 0 1,2,3"}));
    ASSERT_EQ(choosers.log().size(), 3u);
    EXPECT_EQ(choosers.log()[0].problem, "there is no file missing.vog");
    EXPECT_TRUE(choosers.log()[1].unexpected);
    EXPECT_EQ(choosers.log()[2].problem, "no colour is named Sea");
}

} // namespace
} // namespace host_tests
