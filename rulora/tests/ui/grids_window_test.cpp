// "Grids..." from the menu: the Grids window's tabs, its range, Apply and OK, and its presets.
#include <filesystem>

#include "rulora/tests/rulora_fixture.h"

namespace rulora::testing {
namespace grids_window_test {

using host::model::GuideKind;
using host::ui::ItemScope;

// The same menu path that StartupTest expects to be enabled only while a document is open.
constexpr char kGridsCommand[] = "VORNE > Grids and Guides > Grids...";
constexpr Fixed kPt = 0x10000;
constexpr char kRangeTooLong[] = "Page range is greater than the number of pages in the current document.";

// Item numbers of the window's controls. Numbers repeat across tabs (AutoFit, MarginInside and
// PresetList share low numbers), and the range controls and Apply are reached with
// ItemScope::Dialog.
enum : int32_t {
    ApplyButton = 3,
    RangePopup = 10,
    FirstPage = 11,
    LastPage = 12,
    AutoFit = 2,
    RowStart = 4,
    RowSpacing = 5,
    RowGutter = 6,
    RowRepeat = 7,
    ColumnRepeat = 15,
    PresetPopup = 25,
    RowKeepSpacing = 26,
    RowKeepGutter = 27,
    RowKeepRepeat = 28,
    MarginInside = 2,
    MarginOutside = 3,
    PresetList = 1,
    PresetName = 3,
    SaveButton = 6,
    RenameButton = 7,
    RevertAllButton = 9,
};

// Popup rows and tabs are counted from 0, so the Grids tab is 0 and the Presets tab is 3.
constexpr int32_t kPagesRow = 1;
constexpr int32_t kDocumentRow = 2;
constexpr int32_t kEdgeToEdgeRow = 1;
constexpr int32_t kManualRow = 3;
constexpr int32_t kGridsTab = 0;
constexpr int32_t kMarginsTab = 2;
constexpr int32_t kPresetsTab = 3;

/// The window fits the default grid between the document's 36 pt margins when it opens, so the last row's
/// far edge falls on the bottom margin and gets no guide: 10 guides for the 6 rows (the first row's top
/// edge is the margin itself).
constexpr size_t kFittedRowGuides = 10;

class GridsWindowTest : public RuloraHostTest {
protected:
    void SetUp() override
    {
        RuloraHostTest::SetUp();
        // Starts each test from the built-in record, whatever Default.prf left in the working
        // settings.
        SetGridDefaults(settings());
    }

    // The user actions queued before this call are played when the window opens. It returns false
    // when the command does nothing, as with no document open.
    bool choose() { return m_host->chooseMenuItem(kGridsCommand); }

    // Filters by title, because help windows and other dialogs are recorded alongside the Grids
    // window.
    std::vector<const host::ui::DialogRecord*> gridsDialogs()
    {
        std::vector<const host::ui::DialogRecord*> found;
        for (const auto& record : dialogs()) {
            if (record.title == "VORNE Grids")
                found.push_back(&record);
        }
        return found;
    }

    const host::ui::DialogRecord& gridsDialog()
    {
        for (const auto& record : dialogs()) {
            if (record.title == "VORNE Grids")
                return record;
        }
        // Reports the missing window and returns the first dialog, so the caller still has a
        // record to read.
        ADD_FAILURE() << "no Grids window was shown";
        return dialogs().front();
    }

    std::filesystem::path presetFile(const std::string& name) { return realPath("VORNE Meshel Presets/" + name); }

    /// A preset file made before the window opens, holding the working record with `rows` rows.
    void makePreset(const std::string& name, int32_t rows)
    {
        std::filesystem::create_directories(realPath("VORNE Meshel Presets"));
        // The working record is put back afterwards, so only the file holds the changed row count.
        const GridSettings kept = settings();
        settings().HRepeat = rows;
        ASSERT_EQ(m_probe->createSettingsFile(windowsPath("VORNE Meshel Presets\\" + name).c_str()), 0);
        settings() = kept;
    }
};

TEST_F(GridsWindowTest, OkMakesTheGridTheTabsShowOnTheCurrentPage)
{
    newDocument(2);
    user().setText(RowRepeat, "2");
    user().setText(ColumnRepeat, "3");
    // Queued before choose(). A fitted grid of n rows or columns gives 2n - 2 guides, because the
    // first near edge and the last far edge lie on the margins: 3 columns give 4 guides and 6 rows
    // give 10.
    user().ok();
    ASSERT_TRUE(choose());
    EXPECT_EQ(gridsDialog().outcome, host::ui::DialogOutcome::Ok);
    EXPECT_TRUE(gridsDialog().problems.empty()) << ::testing::PrintToString(gridsDialog().problems);
    EXPECT_EQ(rows(1).size(), 2u) << "2 rows fitted: the second row's far edge is on the margin";
    EXPECT_EQ(columns(1).size(), 4u);
    // With the default range only the current page, page 1, gets the grid.
    EXPECT_TRUE(rows(2).empty());
    EXPECT_TRUE(messageTexts().empty()) << ::testing::PrintToString(messageTexts());
}

TEST_F(GridsWindowTest, CancelLeavesThePageAndTheSettingsAsTheyWere)
{
    newDocument(1);
    // A snapshot of the whole document, so Cancel is shown to leave no change anywhere.
    const std::string before = saved();
    const GridSettings kept = settings();
    user().setText(RowRepeat, "9");
    user().cancel();
    ASSERT_TRUE(choose());
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(settings().HRepeat, kept.HRepeat);
}

TEST_F(GridsWindowTest, ApplyThenOkMakesTheGridOnce)
{
    newDocument(1);
    // Dialog item 14 is "Add to current guides", so a second run would add a second set of guides
    // instead of replacing the first.
    user().check(14, true, ItemScope::Dialog);
    user().click(ApplyButton, ItemScope::Dialog);
    user().ok();
    ASSERT_TRUE(choose());
    EXPECT_EQ(rows(1).size(), kFittedRowGuides) << "with \"Add to current guides\" a second run would double them";
}

TEST_F(GridsWindowTest, ALastPagePastTheDocumentIsToldCorrectedAndOkAskedAgain)
{
    newDocument(3);
    user().choose(RangePopup, kPagesRow, ItemScope::Dialog);
    user().setText(FirstPage, "2", ItemScope::Dialog);
    user().setText(LastPage, "40", ItemScope::Dialog);
    // The first OK is refused by the range check, which corrects the last page to 3. The second OK
    // then makes the grid on pages 2 to 3.
    user().ok();
    user().ok();
    ASSERT_TRUE(choose());
    EXPECT_EQ(messageTexts(), std::vector<std::string>{kRangeTooLong});
    EXPECT_TRUE(rows(1).empty());
    EXPECT_EQ(rows(2).size(), kFittedRowGuides);
    EXPECT_EQ(rows(3).size(), kFittedRowGuides);
    EXPECT_EQ(settings().ToPage, 3);
}

TEST_F(GridsWindowTest, ApplyOnARangePastTheDocumentMakesNothingThatTime)
{
    newDocument(2);
    user().choose(RangePopup, kPagesRow, ItemScope::Dialog);
    user().setText(LastPage, "5", ItemScope::Dialog);
    user().click(ApplyButton, ItemScope::Dialog);
    // Apply with a bad range only shows the message, and Cancel then closes the window without
    // making a grid.
    user().cancel();
    ASSERT_TRUE(choose());
    EXPECT_EQ(messageTexts(), std::vector<std::string>{kRangeTooLong});
    EXPECT_TRUE(rows(1).empty());
}

/// The help window, opened from the Grids window, refusing an action is cancelled with the window that
/// opened it: the OK queued for the Grids window after it makes no grid.
TEST_F(GridsWindowTest, AnActionTheHelpWindowRefusesCancelsTheGridsWindowToo)
{
    newDocument(1);
    // Opens the help window. The next queued click goes to the help window, which has no item 99,
    // so the host cancels it together with the Grids window.
    user().click(6, ItemScope::Dialog);  // "?"
    user().click(99);
    user().ok();
    user().ok();
    ASSERT_TRUE(choose());
    EXPECT_TRUE(rows(1).empty());
    EXPECT_TRUE(columns(1).empty());
    EXPECT_EQ(gridsDialog().outcome, host::ui::DialogOutcome::Cancelled);
    // The Grids window first, then the help window it opened.
    ASSERT_EQ(dialogs().size(), 2u);
    EXPECT_EQ(dialogs()[1].problems, std::vector<std::string>{"click 99: there is no item 99"});
    EXPECT_TRUE(gridsDialog().problems.empty()) << "the help window's problem is the one reported";
}

/// The fields of each tab are listed under the labels the user sees beside them, so a session can find them.
TEST_F(GridsWindowTest, TheFieldsAreListedUnderTheLabelsBesideThem)
{
    struct Case {
        int32_t tab;
        std::vector<std::string> lines;
    };
    // Each line is an item number, its kind and the label beside it. Tab 1 is the one holding the
    // text-size and leading fields.
    const Case cases[] = {
        {kGridsTab, {"  2 popup \"Auto fit:\"", "  25 popup \"Grid presets:\"", "  4 field \"Start:\"", "  5 field \"Spacing:\"",
                        "  6 field \"Gutter:\"", "  7 field \"Repeat:\"", "  8 popup \"Color:\"", "  12 field \"Start:\"",
                        "  13 field \"Spacing:\"", "  14 field \"Gutter:\"", "  15 field \"Repeat:\"", "  16 popup \"Color:\""}},
        {1, {"  1 field \"First line text size:\"", "  2 field \"Leading:\""}},
        // A document without facing pages has a left and a right margin.
        {kMarginsTab, {"  1 field \"Top:\"", "  2 field \"Left:\"", "  3 field \"Right:\"", "  4 field \"Bottom:\""}},
    };
    newDocument(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        // Opens the window on this tab; each case runs the command again and reads the newest
        // Grids window.
        user().tab(c.tab);
        ASSERT_TRUE(choose());
        const std::string& items = gridsDialogs().back()->items;
        for (const std::string& line : c.lines)
            EXPECT_NE(items.find("\n" + line), std::string::npos) << line << " in\n" << items;
    }
}

TEST_F(GridsWindowTest, DocumentMakesTheGridOnEveryPage)
{
    newDocument(3);
    user().choose(RangePopup, kDocumentRow, ItemScope::Dialog);
    user().ok();
    ASSERT_TRUE(choose());
    for (int32_t page = 1; page <= 3; ++page)
        EXPECT_EQ(rows(page).size(), kFittedRowGuides) << page;
}

TEST_F(GridsWindowTest, EdgeToEdgeZeroesAndGreysTheStarts)
{
    newDocument(1);
    settings().AutoFit = FitManual;
    settings().HStart = 20 * kPt;
    // With edge to edge chosen, the start field is disabled, so typing into it is recorded as a
    // problem.
    user().choose(AutoFit, kEdgeToEdgeRow);
    user().setText(RowStart, "30");
    user().ok();
    ASSERT_TRUE(choose());
    ASSERT_EQ(gridsDialog().problems.size(), 1u);
    EXPECT_NE(gridsDialog().problems[0].find("disabled"), std::string::npos) << gridsDialog().problems[0];

    // The second session checks what was kept: edge to edge, and a start of 0 in place of the 20
    // pt set above.
    user().choose(AutoFit, kEdgeToEdgeRow);
    user().ok();
    ASSERT_TRUE(choose());
    EXPECT_EQ(settings().AutoFit, FitEdgeToEdge);
    EXPECT_EQ(settings().HStart, 0);
}

TEST_F(GridsWindowTest, AThirdKeepButtonOfAGridDoesNotTurnOn)
{
    newDocument(1);
    user().click(RowKeepSpacing);
    user().click(RowKeepGutter);
    // Only two of the three keep buttons of a grid can be on at once, so this third click has no
    // effect.
    user().click(RowKeepRepeat);
    user().ok();
    ASSERT_TRUE(choose());
    EXPECT_EQ(settings().KeepHSpacing, 1);
    EXPECT_EQ(settings().KeepHGutter, 1);
    EXPECT_EQ(settings().KeepHRepeat, 0);
}

TEST_F(GridsWindowTest, LockToTheBaselineGridNeedsTheBaselineGrid)
{
    newDocument(1);
    // Checked while the baseline grid is off, so the window shows the message and the test then
    // cancels.
    user().check(32, true);
    user().cancel();
    ASSERT_TRUE(choose());
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Baseline grid must be enabled in the Baselines tab."});
}

TEST_F(GridsWindowTest, OnASinglePageMasterSpreadOnlyTheCurrentPageIsOffered)
{
    newDocument(1);
    ASSERT_TRUE(host::model::showMasterSpread(layout(), 1));
    // On a single-page master spread the range popup is disabled, so this choice is a problem and
    // the host cancels the window.
    user().choose(RangePopup, kPagesRow, ItemScope::Dialog);
    user().ok();
    ASSERT_TRUE(choose());
    ASSERT_EQ(gridsDialog().problems.size(), 1u);
    EXPECT_NE(gridsDialog().problems[0].find("disabled"), std::string::npos);
    EXPECT_TRUE(rows(xt::kFirstMasterIndex).empty()) << "the host cancelled the window";

    // A plain OK with the default range puts the grid on the master page that is shown.
    user().ok();
    ASSERT_TRUE(choose());
    EXPECT_EQ(rows(xt::kFirstMasterIndex).size(), kFittedRowGuides) << "the grid goes on the master page shown";
}

TEST_F(GridsWindowTest, AFittedGridPutsNoGuideOnTheFarMarginThoughTheFieldsRoundItsValues)
{
    // 7 columns between 72 pt margins of a letter page: each 0.9 of 468 / 7 pt wide, which the fields show
    // to a thousandth of a point, so the far edge of the last column comes back a little short of 540.
    newDocument(1);
    user().tab(kMarginsTab);
    // 612 pt page width less two 72 pt margins leaves 468 pt. Each column is 0.9 × 468 / 7 ≈ 60.17
    // pt, so the first guide falls near 132.17 and the last near 540 - 60.17 ≈ 479.83.
    user().setText(MarginInside, "72 pt");
    user().setText(MarginOutside, "72 pt");
    user().tab(kGridsTab);
    user().setText(ColumnRepeat, "7");
    user().ok();
    ASSERT_TRUE(choose());
    ASSERT_TRUE(messageTexts().empty()) << ::testing::PrintToString(messageTexts());
    const std::vector<double> at = columns(1);
    // 2 × 7 - 2 guides, with no guide on either margin.
    ASSERT_EQ(at.size(), 12u) << ::testing::PrintToString(at);
    EXPECT_GT(at.front(), 72.0);
    EXPECT_LT(at.back(), 530.0) << "the last guide is the left edge of the last column";
}

/// What a user types into a field of the Grids tab that the field cannot take, and what the host then says.
struct RefusedValue {
    int32_t item;
    const char* typed;
    const char* message;
};

// The limits in the messages are 2 to 16383 for a repeat and 0 to 1000 pt for spacing and gutter;
// the start field's range differs, as the case added below shows.
constexpr RefusedValue kRefusedValues[] = {
    {ColumnRepeat, "NaN", "\"NaN\" is not a value this field takes. Enter a value between 2 and 16383."},
    {ColumnRepeat, "16400", "\"16400\" is not a value this field takes. Enter a value between 2 and 16383."},
    {ColumnRepeat, "-5", "\"-5\" is not a value this field takes. Enter a value between 2 and 16383."},
    {ColumnRepeat, "", "\"\" is not a value this field takes. Enter a value between 2 and 16383."},
    {RowSpacing, "99999999", "\"99999999\" is not a value this field takes. Enter a value between 0 pt and 1000 pt."},
    {RowSpacing, "1e400", "\"1e400\" is not a value this field takes. Enter a value between 0 pt and 1000 pt."},
    {RowGutter, "-5", "\"-5\" is not a value this field takes. Enter a value between 0 pt and 1000 pt."},
};

TEST_F(GridsWindowTest, AValueAFieldCannotTakeIsRefusedWithAMessageAndNotReplaced)
{
    std::vector<RefusedValue> cases(std::begin(kRefusedValues), std::end(kRefusedValues));
    // Built at run time. The c_str pointers stay valid because digits and longMessage outlive the
    // loop.
    const std::string digits(300, '9');
    const std::string longMessage = "\"" + digits + "\" is not a value this field takes. Enter a value between -1000 pt and 1000 pt.";
    cases.push_back({RowStart, digits.c_str(), longMessage.c_str()});
    newDocument(1);
    for (const RefusedValue& value : cases) {
        SCOPED_TRACE(std::string("item ") + std::to_string(value.item) + " \"" + value.typed + "\"");
        const size_t shown = messageTexts().size();
        if (value.item == RowStart)
            user().choose(AutoFit, kManualRow);
        user().setText(value.item, value.typed);
        user().ok();
        // OK is refused and the window stays open, so Cancel is what closes it and lets choose()
        // return.
        user().cancel();
        ASSERT_TRUE(choose());
        const std::vector<std::string> messages = messageTexts();
        // Only the messages added by this case are compared.
        EXPECT_EQ(std::vector<std::string>(messages.begin() + static_cast<ptrdiff_t>(shown), messages.end()),
            std::vector<std::string>{value.message});
        EXPECT_EQ(dialogs().back().refusedFields.size(), 1u) << "OK is refused and the window stays open";
        EXPECT_TRUE(rows(1).empty());
    }
}

TEST_F(GridsWindowTest, ThePresetRowAfterTheSeparatorTakesTheFirstPresetByName)
{
    // Made before the window opens, so the preset popup lists both files.
    makePreset("b grid.prf", 3);
    makePreset("A grid.prf", 4);
    newDocument(1);
    // Rows: "Custom", ten block rows, the separator (11), then the presets by name.
    user().choose(PresetPopup, 12);
    user().ok();
    ASSERT_TRUE(choose());
    EXPECT_EQ(settings().HRepeat, 4);
    EXPECT_EQ(settings().GridPreset, 12);
}

TEST_F(GridsWindowTest, TheSeparatorRowNamesNoPreset)
{
    makePreset("A grid.prf", 4);
    newDocument(1);
    // The separator loads nothing: HRepeat keeps the default 6, and GridPreset is 0, the "Custom"
    // row.
    user().choose(PresetPopup, 11);
    user().ok();
    ASSERT_TRUE(choose());
    EXPECT_EQ(settings().HRepeat, 6);
    EXPECT_EQ(settings().GridPreset, 0);
}

TEST_F(GridsWindowTest, APresetIsSavedRenamedWithItsExtensionAndRevertAllPutsTheFolderBack)
{
    makePreset("Grid 1.prf", 4);
    newDocument(1);
    user().tab(kPresetsTab);
    // A typed extension is replaced by ".prf" on save.
    user().setText(PresetName, "Wide.txt");
    user().click(SaveButton);
    // Row 0 is "Grid 1.prf", the only preset there before the save.
    user().choose(PresetList, 0);
    user().setText(PresetName, "Narrow");
    user().click(RenameButton);
    user().cancel();
    // Preset changes reach the folder at once, and Cancel does not undo them.
    ASSERT_TRUE(choose());
    EXPECT_TRUE(std::filesystem::exists(presetFile("Wide.prf")));
    EXPECT_TRUE(std::filesystem::exists(presetFile("Narrow.prf"))) << "a renamed preset keeps its extension";
    EXPECT_FALSE(std::filesystem::exists(presetFile("Grid 1.prf")));

    user().tab(kPresetsTab);
    // Revert All in a session that changed nothing keeps the folder as it is.
    user().click(RevertAllButton);
    user().cancel();
    ASSERT_TRUE(choose());
    EXPECT_TRUE(std::filesystem::exists(presetFile("Wide.prf")));
    EXPECT_TRUE(std::filesystem::exists(presetFile("Narrow.prf")));

    user().tab(kPresetsTab);
    // Row 0 is now "Narrow.prf", which sorts before "Wide.prf".
    user().choose(PresetList, 0);
    user().setText(PresetName, "Other");
    user().click(RenameButton);
    user().click(RevertAllButton);
    user().cancel();
    ASSERT_TRUE(choose());
    EXPECT_TRUE(std::filesystem::exists(presetFile("Narrow.prf"))) << "Revert All puts back the folder as the window found it";
    EXPECT_FALSE(std::filesystem::exists(presetFile("Other.prf")));
}

} // namespace grids_window_test
} // namespace rulora::testing
