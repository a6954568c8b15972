// "Cellora..." from the menu: the dialog's Cancel leaves the text and the settings as they were, OK
// converts with what the pages say, and "New Table..." builds the grid the new-table dialog asks for.
#include <cstring>

#include "cellora/tests/cellora_fixture.h"

namespace cellora::testing {
namespace {

using host::ui::ItemScope;

enum : int32_t {
    NewTableButton = 5,
    DelimiterPopup = 33,
    AddRulesBox = 14,
    TableBoxRadio = 38,
    RowsField = 6,
    ColumnsField = 7,
    FillField = 8,
};

constexpr int32_t kCommaRow = 1;

class MainDialogTest : public CelloraHostTest {
protected:
    void SetUp() override
    {
        CelloraHostTest::SetUp();
        m_host->updateMenus();
    }

    void choose() { ASSERT_TRUE(m_host->chooseMenuItem(kMenuItem)); }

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
    EXPECT_EQ(shownText(), "a,b,c/d,e,f/");
    EXPECT_TRUE(firstRow().tabs.empty());
    EXPECT_EQ(std::memcmp(&settings(), &before, sizeof before), 0);
    ASSERT_EQ(dialogs().size(), 1u);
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
    EXPECT_EQ(shownText(), "Name|Qty/Apple|3/Pear|12/");
    EXPECT_EQ(firstRow().tabs.size(), 2u);
    EXPECT_TRUE(firstRow().ruleBelow.on);
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_TRUE(dialogs()[0].problems.empty()) << ::testing::PrintToString(dialogs()[0].problems);
}

TEST_F(MainDialogTest, AConversionIsOneStepOfUndo)
{
    textBox("a,b,c\rd,e,f\r");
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
    ASSERT_EQ(items().size(), before + 1);
    m_box = items().current();
    EXPECT_EQ(shownText(), "x|x|x/x|x|x/x|x|x/x|x|x/");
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
    EXPECT_EQ(items().size(), before);
}

TEST_F(MainDialogTest, TheContentToolIsNeededToConvert)
{
    textBox("a\tb\rc\td\re\tf\r");
    items().selection().setTool(0);
    user().ok();
    choose();
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"First, select some text."});
    EXPECT_TRUE(firstRow().tabs.empty());
}

} // namespace
} // namespace cellora::testing
