// "Cellora..." from the menu: the dialog's Cancel leaves the text and the settings as they were, OK
// converts with what the pages say, and "New Table..." builds the grid the new-table dialog asks for.
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "win32/standin.h"
#include "win32/windows.h"

#include "cellora/tests/cellora_fixture.h"

namespace cellora::testing {
namespace {

using host::ui::ItemScope;

// Item numbers belong to whichever dialog is in front: RowsField, ColumnsField and FillField are
// used only once NewTableButton has opened the new-table dialog, and local enums below reuse 35
// both as DownRadio and as RowTabTypePopup.
enum : int32_t {
    NewTableButton = 5,
    DelimiterPopup = 33,
    AddRulesBox = 14,
    TableBoxRadio = 38,
    RowsField = 6,
    ColumnsField = 7,
    FillField = 8,
};

// The delimiter popup row that selects a comma, as the checks on DelimiterComma confirm.
constexpr int32_t kCommaRow = 1;

class MainDialogTest : public CelloraHostTest {
protected:
    void SetUp() override
    {
        CelloraHostTest::SetUp();
        // The menus are updated once before each test body, ahead of the chooseMenuItem call that
        // finds the item by its text.
        m_host->updateMenus();
    }

    // Actions are queued on user() first and then consumed in order by the dialogs the menu item
    // opens, so every test queues its answers before it calls choose.
    void choose() { ASSERT_TRUE(m_host->chooseMenuItem(kMenuItem)); }

    // The first row's paragraph attributes; tab stops that are still empty show that no conversion
    // reached the text.
    const host::model::ParagraphAttributes& firstRow() { return story().paragraphAttributesAt(0); }
};

TEST_F(MainDialogTest, CancelAfterChangingThePagesLeavesTextAndSettingsAsTheyWere)
{
    textBox("a,b,c\rd,e,f\r");
    const TableSettings before = settings();
    user().choose(DelimiterPopup, kCommaRow);
    user().check(AddRulesBox, false);
    user().click(TableBoxRadio);
    user().tab(1);
    user().cancel();
    choose();
    // shownText shows each return as a slash, so commas still in place mean nothing was converted.
    EXPECT_EQ(shownText(), "a,b,c/d,e,f/");
    EXPECT_TRUE(firstRow().tabs.empty());
    EXPECT_EQ(std::memcmp(&settings(), &before, sizeof before), 0);
    ASSERT_EQ(dialogs().size(), 1u);
    // No problems means every queued action found an enabled control, so the Cancel outcome was
    // chosen and not forced by a refused step.
    EXPECT_TRUE(dialogs()[0].problems.empty()) << ::testing::PrintToString(dialogs()[0].problems);
    EXPECT_TRUE(messageTexts().empty());
}

TEST_F(MainDialogTest, OkConvertsWithTheDelimiterChosenOnTheTablePage)
{
    textBox("Name,Qty\rApple,3\rPear,12\r");
    user().choose(DelimiterPopup, kCommaRow);
    user().ok();
    choose();
    EXPECT_EQ(settings().delimiter, DelimiterComma);
    // Each comma becomes a tab, shown as a bar, and the first row gets one tab stop for each of
    // its two columns, with a rule below it since rules are on by default.
    EXPECT_EQ(shownText(), "Name|Qty/Apple|3/Pear|12/");
    EXPECT_EQ(firstRow().tabs.size(), 2u);
    EXPECT_TRUE(firstRow().ruleBelow.on);
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_TRUE(dialogs()[0].problems.empty()) << ::testing::PrintToString(dialogs()[0].problems);
}

/// A label the dialog does not have stops the dialog there: nothing is converted, though OK was queued.
TEST_F(MainDialogTest, AnActionTheDialogRefusesConvertsNothing)
{
    textBox("Name,Qty\rApple,3\r");
    // The refused action comes first in the queue, so the comma choice and OK queued after it
    // never run, and the dialog ends Cancelled.
    user().queue(host::ui::DialogAction::setText(0, "3").named("Rows per page:"));
    user().choose(DelimiterPopup, kCommaRow);
    user().ok();
    choose();
    EXPECT_EQ(shownText(), "Name,Qty/Apple,3/");
    EXPECT_TRUE(firstRow().tabs.empty());
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(dialogs()[0].outcome, host::ui::DialogOutcome::Cancelled);
    EXPECT_EQ(dialogs()[0].problems,
        std::vector<std::string>{"set \"Rows per page:\" \"3\": no field is labelled \"Rows per page:\""});
}

/// The new-table dialog refusing an action makes no table, and the actions queued after it are not taken by
/// any later dialog: nothing is converted either.
TEST_F(MainDialogTest, AnActionTheNewTableDialogRefusesMakesNothing)
{
    textBox("a,b,c\rd,e,f\r");
    const size_t before = items().size();
    user().click(NewTableButton, ItemScope::Dialog);
    // The refused label ends the new-table dialog, and the main dialog's later choice and OK are
    // dropped with it: two dialogs are recorded, the text is unchanged and nothing is left
    // pending.
    user().queue(host::ui::DialogAction::setText(0, "4").named("Rowz:"));
    user().ok();
    user().choose(DelimiterPopup, kCommaRow);
    user().ok();
    choose();
    EXPECT_EQ(shownText(), "a,b,c/d,e,f/");
    EXPECT_EQ(items().size(), before);
    ASSERT_EQ(dialogs().size(), 2u);
    EXPECT_EQ(dialogs()[1].outcome, host::ui::DialogOutcome::Cancelled);
    EXPECT_EQ(dialogs()[1].problems, std::vector<std::string>{"set \"Rowz:\" \"4\": no field is labelled \"Rowz:\""});
    EXPECT_EQ(user().pending(), 0u) << "the actions meant for the cancelled dialogs go with them";
}

TEST_F(MainDialogTest, TheShadesChosenInThePopupsAreTheShadesOfTheRulesAndStripes)
{
    // Popup rows 5, 3 and 10 give five, three and ten tenths of kFixedOne: 0.5, 0.3 and 1.0.
    enum : int32_t { StripesBox = 25, RuleShadePopup = 17, Stripe1ShadePopup = 28, Stripe2ShadePopup = 31 };
    textBox("a\tb\rc\td\re\tf\r");
    user().check(StripesBox, true);
    user().choose(RuleShadePopup, 5);    // "50%"
    user().choose(Stripe1ShadePopup, 3); // "30%"
    user().choose(Stripe2ShadePopup, 10); // "100%"
    user().ok();
    choose();
    EXPECT_EQ(settings().ruleShade, xt::kFixedOne / 2);
    EXPECT_EQ(settings().stripe1Shade, 3 * xt::kFixedOne / 10);
    EXPECT_EQ(settings().stripe2Shade, xt::kFixedOne);
    const host::model::ParagraphAttributes& first = firstRow();
    EXPECT_EQ(first.ruleBelow.shade, xt::kFixedOne / 2) << "the rule below the row at 50 %";
    EXPECT_EQ(first.ruleAbove.shade, 3 * xt::kFixedOne / 10) << "the first row's band in stripe 1 at 30 %";
    // Character 4 starts the second row, since "a\tb\r" is four characters long.
    EXPECT_EQ(story().paragraphAttributesAt(4).ruleAbove.shade, xt::kFixedOne) << "the second row's band in stripe 2";
}

TEST_F(MainDialogTest, TheStripeDirectionIsGreyedWhileStripesAreOff)
{
    enum : int32_t { StripesBox = 25, AcrossRadio = 34, DownRadio = 35 };
    textBox("a\tb\tc\rd\te\tf\r");
    // Stripes off, as the defaults have them: neither direction can be chosen.
    for (const int32_t radio : {AcrossRadio, DownRadio}) {
        SCOPED_TRACE(radio);
        const size_t shown = dialogs().size();
        user().click(radio);
        user().cancel();
        choose();
        ASSERT_EQ(dialogs().size(), shown + 1);
        ASSERT_EQ(dialogs().back().problems.size(), 1u);
        EXPECT_NE(dialogs().back().problems[0].find("disabled"), std::string::npos) << dialogs().back().problems[0];
    }
    user().check(StripesBox, true);
    user().click(DownRadio);
    user().ok();
    choose();
    EXPECT_TRUE(dialogs().back().problems.empty()) << ::testing::PrintToString(dialogs().back().problems);
    EXPECT_EQ(settings().stripeDirection, 1) << "with stripes on, Vertical is chosen";
}

TEST_F(MainDialogTest, AConversionIsOneStepOfUndo)
{
    textBox("a,b,c\rd,e,f\r");
    // saved() captures the whole document, so Undo must return it exactly to before and Redo
    // exactly to after.
    const std::string before = saved();
    user().choose(DelimiterPopup, kCommaRow);
    user().ok();
    choose();
    const std::string after = saved();
    EXPECT_EQ(shownText(), "a|b|c/d|e|f/");
    ASSERT_TRUE(m_host->undo());
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(shownText(), "a,b,c/d,e,f/");
    ASSERT_TRUE(m_host->redo());
    EXPECT_EQ(saved(), after);
}

/// Two documents open, each changed by the same road: Undo in each takes back its own change only.
TEST_F(MainDialogTest, EachDocumentUndoesItsOwnCommand)
{
    // Each road holds the text for the box and the answers the dialogs need; the new-table road
    // starts from an empty box.
    struct Road {
        const char* name;
        const char* text;
        std::function<void(host::ui::DialogUser&)> answer;
    };
    const Road roads[] = {
        {"a conversion", "a,b,c\rd,e,f\r", [](host::ui::DialogUser& user) { user.choose(DelimiterPopup, kCommaRow); }},
        {"a new table", "", [](host::ui::DialogUser& user) {
            user.click(NewTableButton, ItemScope::Dialog);
            user.setText(RowsField, "2");
            user.setText(ColumnsField, "2");
        }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        // convert queues the road's answers and OK, then opens the dialog, so the helper can run
        // it once in each document.
        const auto convert = [&] {
            road.answer(user());
            user().ok();
            choose();
        };
        ASSERT_NO_FATAL_FAILURE(expectEachDocumentUndoesItsOwnCommand(1, [&] { textBox(road.text); }, convert));
    }
    EXPECT_TRUE(messageTexts().empty()) << ::testing::PrintToString(messageTexts());
}

TEST_F(MainDialogTest, NewTableBuildsTheGridBesideTheCurrentBox)
{
    textBox("");
    const size_t before = items().size();
    user().click(NewTableButton, ItemScope::Dialog);
    user().setText(RowsField, "4");
    user().setText(ColumnsField, "3");
    user().setText(FillField, "x");
    user().ok();
    choose();
    // The box, a vertical rule between each two of its three columns, and their group.
    ASSERT_EQ(items().size(), before + 4);
    // m_box is pointed at the new box so that shownText and story read the table and not the empty
    // starting box.
    m_box = newestTextBox();
    EXPECT_EQ(shownText(), "x|x|x/x|x|x/x|x|x/x|x|x/");
    // The rows and columns asked for are kept in the settings as well.
    EXPECT_EQ(settings().newTableRows, 4);
    EXPECT_EQ(settings().newTableColumns, 3);
    EXPECT_TRUE(messageTexts().empty()) << ::testing::PrintToString(messageTexts());
    const std::string after = saved();
    ASSERT_TRUE(m_host->undo());
    EXPECT_EQ(items().size(), before);
    ASSERT_TRUE(m_host->redo());
    EXPECT_EQ(saved(), after);
}

TEST_F(MainDialogTest, CancellingTheNewTableDialogMakesNothing)
{
    textBox("");
    const size_t before = items().size();
    user().click(NewTableButton, ItemScope::Dialog);
    user().cancel();
    choose();
    // Cancelling the new-table dialog adds no item, even though the main dialog was still open.
    EXPECT_EQ(items().size(), before);
}

TEST_F(MainDialogTest, ANewTableOfOneColumnLeavesNothingBehind)
{
    textBox("");
    const std::string before = saved();
    user().click(NewTableButton, ItemScope::Dialog);
    user().setText(RowsField, "3");
    user().setText(ColumnsField, "1");
    user().ok();
    choose();
    EXPECT_EQ(messageTexts(),
        std::vector<std::string>{"Cellora made no new table of 3 rows and 1 column: a table needs at least 1 row and 2 columns."});
    EXPECT_EQ(saved(), before) << "no box";
    // One column is below the two a table needs: a message is shown, the document stays the same,
    // and Undo finds no step to take back.
    EXPECT_FALSE(m_host->undo()) << "and no step of Edit > Undo";
}

TEST_F(MainDialogTest, AnAccentedFillTextIsTheTextOfEveryCell)
{
    textBox("");
    user().click(NewTableButton, ItemScope::Dialog);
    user().setText(RowsField, "1");
    user().setText(ColumnsField, "2");
    // The UTF-8 entry comes back in each of the two cells as U+00E9 and U+65E5, with a tab between
    // the cells and a return ending the row.
    user().setText(FillField, "Caf\xC3\xA9 \xE6\x97\xA5");
    user().ok();
    choose();
    m_box = newestTextBox();
    EXPECT_EQ(story().text(), u"Caf\u00E9 \u65E5\tCaf\u00E9 \u65E5\r");
}

TEST_F(MainDialogTest, TextWithoutTabsIsRefusedWithOneMessage)
{
    // The refusal comes while the conversion shows its watch cursor; the box that tells it is no host
    // call refused.
    textBox("a b c\rd e f\r");
    // With the default delimiter and text that has no tabs, exactly one message is shown and the
    // text is left alone.
    user().ok();
    choose();
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"No TABS detected. Check your Delimiter setting."});
    EXPECT_EQ(shownText(), "a b c/d e f/");
}

TEST_F(MainDialogTest, TheContentToolIsNeededToConvert)
{
    textBox("a\tb\rc\td\re\tf\r");
    // Tool 0 is not the tool a conversion needs, so it stops with a message before any tab stop is
    // set.
    items().selection().setTool(0);
    user().ok();
    choose();
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"First, select some text."});
    EXPECT_TRUE(firstRow().tabs.empty());
}

TEST_F(MainDialogTest, ASelectionOverThreeLinkedBoxesIsFormattedInEachLastBoxFirst)
{
    // Six rows in boxes two lines high: the selection runs through all three.
    textBox("a\tb\tc\rd\te\tf\rg\th\ti\rj\tk\tl\rm\tn\to\rp\tq\tr\r", rect(36, 36, 66, 300));
    const int32_t first = m_box;
    const int32_t second = host::model::testdoc::addTextBox(layout(), 0, rect(100, 36, 130, 300)).ref();
    const int32_t third = host::model::testdoc::addTextBox(layout(), 0, rect(160, 36, 190, 300)).ref();
    ASSERT_TRUE(host::model::testdoc::linkChain(layout(), {first, second, third}));
    story().select(0, story().length());
    user().ok();
    choose();
    EXPECT_TRUE(messageTexts().empty()) << ::testing::PrintToString(messageTexts());
    // A box's rules sit in a group that is the box's parent; a lower group number shows it was
    // made earlier, so third, second, first shows the last box was drawn first.
    const auto groupOf = [&](int32_t box) { return items().find(box)->parent(); };
    ASSERT_NE(groupOf(first), 0);
    ASSERT_NE(groupOf(second), 0);
    ASSERT_NE(groupOf(third), 0);
    EXPECT_LT(groupOf(third), groupOf(second)) << "the last box's rules were drawn first";
    EXPECT_LT(groupOf(second), groupOf(first));
    // Every member of a box's group lies between that box's top and bottom.
    for (const int32_t box : {first, second, third}) {
        const xt::FixedRect bounds = boundsOf(box);
        for (const int32_t member : items().find(groupOf(box))->members()) {
            const xt::FixedRect line = items().find(member)->rect();
            EXPECT_GE(line.top, bounds.top) << "each box's rules run down that box only";
            EXPECT_LE(line.bottom, bounds.bottom);
        }
    }
    // Three columns give the first row three tab stops.
    EXPECT_EQ(story().paragraphAttributesAt(0).tabs.size(), 3u);
}

/// The fills of this colour drawn into any window the host made so far.
size_t fillsOf(COLORREF colour)
{
    size_t count = 0;
    for (intptr_t window = 1; window < 200000; ++window) {
        for (const win32::DrawnShape& shape : win32::windowDrawing(reinterpret_cast<HWND>(window)))
            count += shape.kind == win32::DrawnShape::Kind::Fill && shape.colour == colour ? 1 : 0;
    }
    return count;
}

TEST_F(MainDialogTest, AChainWhoseFirstRowHasMoreColumnsThanATableTakesIsRefusedWhole)
{
    // The long row fills the first box and ends it (character 12 sends the text on to the next box); the
    // later boxes hold rows a table takes, and would have given way to their tables before the first
    // box's turn came.
    settings().tableType = TableTypeTableBox;
    std::string text;
    for (int c = 1; c <= 120; ++c)
        text += (c > 1 ? "\t" : "") + std::to_string(c);
    text += "\x0c" "a\tb\tc\rd\te\tf\rg\th\ti\rj\tk\tl\r";
    textBox(text.c_str(), rect(36, 36, 336, 300));
    const int32_t first = m_box;
    const int32_t second = host::model::testdoc::addTextBox(layout(), 0, rect(100, 36, 130, 300)).ref();
    const int32_t third = host::model::testdoc::addTextBox(layout(), 0, rect(160, 36, 190, 300)).ref();
    ASSERT_TRUE(host::model::testdoc::linkChain(layout(), {first, second, third}));
    story().select(0, story().length());
    const std::string before = saved();
    user().ok();
    choose();
    EXPECT_TRUE(saved() == before) << "no box gave way to a table";
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Cellora made no table box: the text has 120 columns, more than "
                                                        "a table takes (100). Nothing was changed."});
}

TEST_F(MainDialogTest, ARemainingWidthBelowNothingStandsOnRed)
{
    const COLORREF red = RGB(200, 0, 0);
    const size_t before = fillsOf(red);
    // Left 36 and right 136 make the box 100 wide, too narrow for the first cell; the second box,
    // 36 to 536, leaves room.
    textBox("a cell far too wide for the box\tb\tc\rd\te\tf\r", rect(36, 36, 300, 136));
    user().tab(1);
    user().cancel();
    choose();
    EXPECT_GT(fillsOf(red), before) << "the Columns page painted its figure on red";

    const size_t afterNarrow = fillsOf(red);
    textBox("a\tb\tc\rd\te\tf\r", rect(36, 36, 300, 536));
    user().tab(1);
    user().cancel();
    choose();
    EXPECT_EQ(fillsOf(red), afterNarrow) << "room left: the dialog's own background";
}

TEST_F(MainDialogTest, AColumnsTabTypeIsChosenFromThePopupAtItsRow)
{
    // After Custom is chosen, list row 1 at column 2 is the second column's tab-type cell, and
    // popup row 2 sets it to Right, stored as alignment 2.
    enum : int32_t { CustomRadio = 4, ColumnList = 16, RowTabTypePopup = 35 };
    constexpr int32_t kRightRow = 2;
    constexpr int32_t kTabTypeColumn = 2;
    textBox("a\tb\tc\rd\te\tf\r");
    user().tab(1);
    user().click(CustomRadio);
    user().choose(ColumnList, 1, ItemScope::Front, kTabTypeColumn);
    user().choose(RowTabTypePopup, kRightRow);
    user().ok();
    choose();
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_TRUE(dialogs()[0].problems.empty()) << ::testing::PrintToString(dialogs()[0].problems);
    const host::model::TabStops& tabs = firstRow().tabs;
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_EQ(tabs[0].alignment, 0);
    EXPECT_EQ(tabs[1].alignment, 2) << "the second column, Right";
    EXPECT_EQ(tabs[2].alignment, 0);
    EXPECT_TRUE(messageTexts().empty()) << "the popup put over the row is no refused step: " << ::testing::PrintToString(messageTexts());
}

TEST_F(MainDialogTest, APresetSavedOnThePresetsPageIsUsedAgainLater)
{
    enum : int32_t { PresetList = 1, PresetName = 3, SaveButton = 6, UseSettingsButton = 8 };
    constexpr int32_t kPresetsTab = 2;
    textBox("a,b,c\rd,e,f\r");
    user().choose(DelimiterPopup, kCommaRow);
    user().tab(kPresetsTab);
    user().setText(PresetName, "Commas");
    user().click(SaveButton);
    // The preset is written as soon as Save is clicked, so it stays on disk even though the dialog
    // is then cancelled.
    user().cancel();
    choose();
    const std::filesystem::path saved = realPath("VORNE Cellora Presets") / "Commas.prf";
    ASSERT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(std::filesystem::file_size(saved), kTableSettingsSize);
    EXPECT_EQ(settings().delimiter, DelimiterTab) << "Cancel keeps the settings the dialog opened with";

    user().tab(kPresetsTab);
    // Row 0 of the list is the only preset saved so far; using it loads the comma delimiter that
    // the conversion then uses.
    user().choose(PresetList, 0);
    user().click(UseSettingsButton);
    user().ok();
    choose();
    EXPECT_EQ(settings().delimiter, DelimiterComma);
    EXPECT_EQ(shownText(), "a|b|c/d|e|f/");
    EXPECT_TRUE(messageTexts().empty()) << ::testing::PrintToString(messageTexts());
}

} // namespace
} // namespace cellora::testing
