// The guide commands of the submenu: Lock, Unlock and Delete Guides on the page shown, Print Guides
// (rules while the page prints, none left after it, printed or cancelled), and Edit Guides after a guide
// event.
#include <algorithm>
#include <utility>
#include <vector>

#include "host/api/fault_injector.h"
#include "host/model/items/item_walk.h"
#include "rulora/resources/strings.h"
#include "rulora/tests/rulora_fixture.h"

namespace rulora::testing {
namespace guide_commands_test {

using host::model::GuideKind;
using host::ui::ItemScope;

// One point in 16.16 fixed. The two codes are used as colours: kGrd3 stands for a grid colour and
// kWjk1 for one of Rulora's guide colours, as the assertions in the convert test state.
constexpr Fixed kPt = 0x10000;
constexpr xt::FourLetterCode kGrd3 = 0x47524433;
constexpr xt::FourLetterCode kWjk1 = 0x574A4B31;

// The menu paths chooseMenuItem follows; the last parts match the labels in kCommands.
constexpr char kLock[] = "VORNE > Grids and Guides > Lock Guides";
constexpr char kUnlock[] = "VORNE > Grids and Guides > Unlock Guides";
constexpr char kDelete[] = "VORNE > Grids and Guides > Delete Guides";
constexpr char kPrint[] = "VORNE > Grids and Guides > Print Guides...";

// Item numbers in the Print Guides dialog that the scripted user checks or clicks. ConvertButton
// leaves the rules behind as ordinary items instead of starting a print.
enum PrintItem : int32_t {
    MasterGuides = 3,
    HostGuides = 4,
    GridGuides = 5,
    ConvertButton = 6,
    BaselineGrid = 7,
    PluginGuides = 8,
    OtherGuides = 9,
};

class GuideCommandsTest : public RuloraHostTest {
protected:
    // Builds a three-page facing document with page 2 shown, which makes "the page shown" page 2
    // in every test. The menus are updated so the submenu is enabled while the document is open.
    void SetUp() override
    {
        RuloraHostTest::SetUp();
        newDocument(3);
        host::model::setFacingPages(layout(), true);
        host::model::makeCurrent(layout(), *host::model::slotOfNumber(layout(), 2));
        m_host->updateMenus();
    }

    // Print Guides rules are line items, so counting lines in stacking order counts rules. A ref
    // that finds no item is skipped.
    size_t lineCount()
    {
        size_t count = 0;
        for (const int32_t ref : items().stackingOrder()) {
            const host::model::Item* item = items().find(ref);
            count += item && item->isLine() ? 1 : 0;
        }
        return count;
    }

    void idle() { m_host->idle(); }

    /// Two guides in a grid colour on the page shown, and Print Guides for the grid colours: the print waits
    /// with a rule in each guide's place.
    void printTwoGridGuides()
    {
        addGuide(2, GuideKind::Horizontal, 100, 0, kGrd3);
        addGuide(2, GuideKind::Horizontal, 200, 0, kGrd3);
        user().check(GridGuides, true);
        user().ok();
        ASSERT_TRUE(m_host->chooseMenuItem(kPrint));
        ASSERT_EQ(lineCount(), 2u);
    }
};

// Page 2 has one page guide and one spread guide, and page 1 has a guide of its own. Lock and
// Unlock must reach both of page 2's sets and leave page 1 alone.
TEST_F(GuideCommandsTest, LockAndUnlockTakeThePageShownAndItsSpread)
{
    addGuide(2, GuideKind::Horizontal, 100);
    addGuide(2, GuideKind::Vertical, 900, 0, 0, xt::kGuideSpreadSet);
    addGuide(1, GuideKind::Horizontal, 100);
    ASSERT_TRUE(m_host->chooseMenuItem(kLock));
    EXPECT_TRUE(guides(2, GuideKind::Horizontal)[0].locked);
    EXPECT_TRUE(guides(2, GuideKind::Vertical, xt::kGuideSpreadSet)[0].locked);
    EXPECT_FALSE(guides(1, GuideKind::Horizontal)[0].locked) << "another page keeps its guides as they were";
    ASSERT_TRUE(m_host->chooseMenuItem(kUnlock));
    EXPECT_FALSE(guides(2, GuideKind::Horizontal)[0].locked);
    EXPECT_FALSE(guides(2, GuideKind::Vertical, xt::kGuideSpreadSet)[0].locked);
}

TEST_F(GuideCommandsTest, DeleteGuidesTakesLockedOnesOfThePageShownOnly)
{
    // The locked guide on page 2 goes too, while page 1's row at 100 stays.
    addGuide(2, GuideKind::Horizontal, 100, xt::kGuideLocked);
    addGuide(1, GuideKind::Horizontal, 100);
    ASSERT_TRUE(m_host->chooseMenuItem(kDelete));
    EXPECT_TRUE(rows(2).empty());
    EXPECT_EQ(rows(1), std::vector<double>{100});
}

// Three guides: a grid colour, a Rulora guide colour, and colour 0 for the host's own. With only
// the grid and plugin options checked, two rules are made. After the print the document must save
// exactly as before, so the rules leave no trace.
TEST_F(GuideCommandsTest, PrintGuidesPrintsRulesAndLeavesNoneAfterThePrint)
{
    addGuide(2, GuideKind::Horizontal, 100, 0, kGrd3);
    addGuide(2, GuideKind::Vertical, 50, 0, kWjk1);
    addGuide(2, GuideKind::Vertical, 60);
    const std::string before = saved();
    user().check(GridGuides, true);
    user().check(PluginGuides, true);
    user().ok();
    ASSERT_TRUE(m_host->chooseMenuItem(kPrint));
    EXPECT_EQ(lineCount(), 2u) << "the grid and guide colours asked for, not the host's own guide";
    ASSERT_TRUE(printing());
    finishPrint(true);
    EXPECT_EQ(lineCount(), 0u);
    EXPECT_EQ(saved(), before);
}

// Two jobs wait at once, with 2 and then 4 rules. One finished print clears all four, and the idle
// call after it must neither change the document nor report anything.
TEST_F(GuideCommandsTest, PrintGuidesChosenAgainBeforeThePrintEndsLeavesNoRuleAfterIt)
{
    addGuide(2, GuideKind::Horizontal, 100, 0, kGrd3);
    addGuide(2, GuideKind::Vertical, 50, 0, kWjk1);
    const std::string before = saved();
    for (int i = 0; i < 2; ++i) {
        user().check(GridGuides, true);
        user().check(PluginGuides, true);
        user().ok();
        ASSERT_TRUE(m_host->chooseMenuItem(kPrint));
        EXPECT_EQ(lineCount(), 2u * (i + 1)) << "each job keeps its rules while it waits";
    }
    finishPrint(true);
    EXPECT_EQ(lineCount(), 0u) << "no job is printing any more";
    idle();
    EXPECT_EQ(saved(), before);
    EXPECT_TRUE(messageTexts().empty()) << ::testing::PrintToString(messageTexts());
}

// Two rules belong to the waiting print and two are converted. When the print ends it removes only
// its own, leaving 2.
TEST_F(GuideCommandsTest, ConvertWhileAPrintWaitsLeavesOnlyItsOwnRules)
{
    ASSERT_NO_FATAL_FAILURE(printTwoGridGuides());
    user().check(GridGuides, true);
    user().click(ConvertButton);
    ASSERT_TRUE(m_host->chooseMenuItem(kPrint));
    EXPECT_EQ(lineCount(), 4u);
    finishPrint(true);
    EXPECT_EQ(lineCount(), 2u) << "the print's rules go, the converted ones stay as items";
}

// The print's clean-up must cope with a rule that is already gone and stay silent.
TEST_F(GuideCommandsTest, ARuleTheUserDeletedBeforeThePrintEndedIsNoFailure)
{
    ASSERT_NO_FATAL_FAILURE(printTwoGridGuides());
    ASSERT_TRUE(host::model::deleteItem(layout(), items().stackingOrder().front()));
    finishPrint(true);
    EXPECT_EQ(lineCount(), 0u);
    EXPECT_TRUE(messageTexts().empty()) << ::testing::PrintToString(messageTexts());
}

// The print is cancelled with finishPrint(false), then an idle call follows. The MasterGuides
// option also added a margin box, which is why the test checks the item count and not just the
// lines.
TEST_F(GuideCommandsTest, ACancelledPrintLeavesNoRuleEither)
{
    addGuide(2, GuideKind::Horizontal, 100, 0, kGrd3);
    user().check(GridGuides, true);
    user().check(BaselineGrid, true);
    user().check(MasterGuides, true);
    user().ok();
    ASSERT_TRUE(m_host->chooseMenuItem(kPrint));
    EXPECT_GT(lineCount(), 1u);
    finishPrint(false);
    idle();
    EXPECT_EQ(lineCount(), 0u);
    EXPECT_EQ(items().size(), 0u) << "the margin box goes too";
}

// Dialog answers are queued before the command that opens the dialog. A cancel makes nothing and
// starts no print; OK with no box checked makes nothing either.
TEST_F(GuideCommandsTest, CancelAndAllOptionsOffMakeNoRules)
{
    addGuide(2, GuideKind::Horizontal, 100, 0, kGrd3);
    user().cancel();
    ASSERT_TRUE(m_host->chooseMenuItem(kPrint));
    EXPECT_EQ(items().size(), 0u);
    EXPECT_FALSE(printing());
    user().ok();
    ASSERT_TRUE(m_host->chooseMenuItem(kPrint));
    EXPECT_EQ(items().size(), 0u) << "with every option off the page prints unchanged";
}

// A converted rule is no print rule, so the idle call leaves it in place.
TEST_F(GuideCommandsTest, ConvertLeavesTheRulesAsItems)
{
    addGuide(2, GuideKind::Horizontal, 100, 0, kGrd3);
    user().check(GridGuides, true);
    user().click(ConvertButton);
    ASSERT_TRUE(m_host->chooseMenuItem(kPrint));
    EXPECT_EQ(lineCount(), 1u);
    EXPECT_FALSE(printing());
    idle();
    EXPECT_EQ(lineCount(), 1u);
}

// The three guides sit at 100, 200 and 300 in colour 0, a grid colour and a guide colour. Sorting
// the rules by top lines them up with those classes 1, 2 and 3 in the mark field.
TEST_F(GuideCommandsTest, ConvertedRulesKeepTheirGuidesClassAndTheMarginsShowAsAnUnfilledFrame)
{
    addGuide(2, GuideKind::Horizontal, 100, 0, 0);
    addGuide(2, GuideKind::Horizontal, 200, 0, kGrd3);
    addGuide(2, GuideKind::Horizontal, 300, 0, kWjk1);
    for (const int32_t option : {MasterGuides, HostGuides, GridGuides, PluginGuides})
        user().check(option, true);
    user().click(ConvertButton);
    ASSERT_TRUE(m_host->chooseMenuItem(kPrint));
    std::vector<std::pair<xt::Fixed, int16_t>> rules;  // each rule's place and the class it keeps
    std::vector<xt::BoxRecord> frames;
    for (const int32_t ref : items().stackingOrder()) {
        const host::model::Item* item = items().find(ref);
        ASSERT_NE(item, nullptr);
        const xt::BoxRecord record = item->record();
        if (item->isLine())
            rules.emplace_back(xt::FixedRect(record.geometry.rect).top, int16_t{record.mark});
        else
            frames.push_back(record);
    }
    std::sort(rules.begin(), rules.end());
    ASSERT_EQ(rules.size(), 3u);
    EXPECT_EQ(rules[0].second, 1) << "the host's own guide";
    EXPECT_EQ(rules[1].second, 2) << "a grid colour";
    EXPECT_EQ(rules[2].second, 3) << "a guide colour of Rulora's";
    ASSERT_EQ(frames.size(), 1u) << "the margins' frame";
    // The record's fields are packed: each is read into a value before it is compared.
    const uint8_t flags = frames[0].itemFlags;
    EXPECT_NE(flags & xt::kNoBackground, 0) << "the page shows through the margins' frame";
    EXPECT_EQ(int16_t{frames[0].mark}, 0);
    EXPECT_EQ(xt::Fixed{frames[0].weight}, kPt / 2);
}

// Field 6 is given the new place before the event. The guide event only keeps the guide, and the
// Edit Guides window opens at the next idle call. The moved guide keeps its colour and lock, and
// the other guide stays as it was.
TEST_F(GuideCommandsTest, EditGuidesMovesOneGuideALockedOneToo)
{
    addGuide(2, GuideKind::Horizontal, 100, xt::kGuideLocked, kGrd3);
    addGuide(2, GuideKind::Horizontal, 200, 0, kWjk1);
    user().setText(6, "150 pt");
    user().ok();
    guideEvent(2, GuideKind::Horizontal, 0);
    idle();
    ASSERT_FALSE(dialogs().empty());
    EXPECT_EQ(dialogs().back().title, "VORNE Edit Guides");
    EXPECT_EQ(guides(2, GuideKind::Horizontal), (std::vector<SeenGuide>{{150, kGrd3, true}, {200, kWjk1, false}}));
}

// A place of 900 pt takes the guide off the page, so it must leave the page's rows and reappear in
// the spread set, still locked.
TEST_F(GuideCommandsTest, EditGuidesMovingAGuideOffThePageMakesItASpreadGuide)
{
    addGuide(2, GuideKind::Horizontal, 100, xt::kGuideLocked, kGrd3);
    user().setText(6, "900 pt");
    user().ok();
    guideEvent(2, GuideKind::Horizontal, 0);
    idle();
    EXPECT_TRUE(rows(2).empty()) << "the locked guide is not left behind";
    EXPECT_EQ(guides(2, GuideKind::Horizontal, xt::kGuideSpreadSet), (std::vector<SeenGuide>{{900, kGrd3, true}}))
        << "it keeps its grid colour";
}

// The first CopyHandle fails, so the event keeps no guide and idle opens no window. The refusal
// notice gives the user kHostRefused.
TEST_F(GuideCommandsTest, AGuideTheHostCannotHandOverIsLeftAsItWasAndTheUserIsTold)
{
    addGuide(2, GuideKind::Vertical, 100);
    const std::string before = saved();
    user().setText(6, "150 pt");
    user().ok();
    m_host->faults().failNth("CopyHandle", 1);
    guideEvent(2, GuideKind::Vertical, 0);
    idle();
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{kHostRefused});
}

// The scripted cancel closes Edit Guides, so the 150 pt in field 6 is never applied.
TEST_F(GuideCommandsTest, CancelledEditGuidesChangesNothing)
{
    addGuide(2, GuideKind::Vertical, 100);
    const std::string before = saved();
    user().setText(6, "150 pt");
    user().cancel();
    guideEvent(2, GuideKind::Vertical, 0);
    idle();
    EXPECT_EQ(saved(), before);
}

} // namespace guide_commands_test
} // namespace rulora::testing
