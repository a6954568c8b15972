// The Presets page and the palette: presets saved, renamed, deleted and offered in the palette's list,
// and the palette's buttons following the current box.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "amplex/resources/window_ids.h"
#include "amplex/tests/ui_fixture.h"
#include "testing/random_bytes.h"

namespace amplex::testing {
namespace {

using host::ui::DialogAction;
namespace testdoc = host::model::testdoc;

// These are the Presets page's item numbers as the tests use them.
enum : int32_t { PresetList = 1, NameField = 3, Replace = 4, Delete = 5, Save = 6, Rename = 7, UseSettings = 8,
    RevertAll = 9, MakeDefault = 10, AddToFitTo = 11 };

class PresetsPageTest : public AmplexUiTest {
protected:
    std::filesystem::path presetFolder() const { return systemFolder() / "VORNE Amplex Presets"; }

    // The palette's item 3 is its preset list, read back as text rows.
    std::vector<std::string> paletteRows(xt::WindowRef palette)
    {
        return item(palette, 3).rows();
    }

    // Save only becomes enabled once the name field holds text, so the name is typed before the
    // click.
    void saveAs(xt::WindowRef page, const std::string& name)
    {
        act(page, DialogAction::setText(NameField, name));
        act(page, DialogAction::click(Save));
    }

    /// A preset file written as Amplex writes one, before the page lists it.
    void writePreset(const std::string& name, const ScaleSettings& record)
    {
        // The folder is created first so that the write can succeed in an empty system folder.
        // createSettingsFile must return 0, and it is given the Windows form of the path.
        std::filesystem::create_directories(presetFolder());
        ASSERT_EQ(m_probe->createSettingsFile(&record, windowsPath("VORNE Amplex Presets\\" + name).c_str()), 0) << name;
    }
};

TEST_F(PresetsPageTest, AnEmptyFolderOffersOnlySaveAfterANameAndMakeDefault)
{
    // In an empty folder, only Make Default is enabled at first; typing a name then enables Save.
    const xt::WindowRef page = openPage(PresetsPageWindow);
    EXPECT_EQ(item(page, PresetList).rowCount(), 0);
    for (int32_t button : {Replace, Delete, Rename, UseSettings, AddToFitTo, Save})
        EXPECT_FALSE(item(page, button).enabled()) << button;
    EXPECT_TRUE(item(page, MakeDefault).enabled());
    act(page, DialogAction::setText(NameField, "Half"));
    EXPECT_TRUE(item(page, Save).enabled());
}

TEST_F(PresetsPageTest, EachButtonIsEnabledExactlyWhenItCanAct)
{
    // The folder holds a size preset and a percentage preset; the page backs them up when it opens,
    // unless a copy left in the backup folder by an earlier run stands in the way.
    enum Selected { None = -1, SizePreset = 0, PercentPreset = 1 }; // the rows: "Card.prf", "Percent.prf"
    // The buttons in enabled are expected to be on, and every other button in the buttons array is
    // expected to be off.
    struct Case {
        const char* what;
        Selected selected;
        const char* name; // typed after the choice; null keeps the name the choice put in
        bool backupBlocked;
        std::vector<int32_t> enabled; // of the buttons; Make Default is always enabled
    } cases[] = {
        {"nothing chosen, no name", None, nullptr, false, {RevertAll}},
        {"nothing chosen, a name", None, "Half", false, {Save, RevertAll}},
        {"a size preset", SizePreset, nullptr, false, {Replace, Delete, Save, Rename, UseSettings, RevertAll, AddToFitTo}},
        {"a percentage preset", PercentPreset, nullptr, false, {Replace, Delete, Save, Rename, UseSettings, RevertAll}},
        {"a size preset, its name cleared", SizePreset, "", false, {Replace, Delete, UseSettings, RevertAll}},
        {"a size preset, another name", SizePreset, "Other", false,
            {Replace, Delete, Save, Rename, UseSettings, RevertAll, AddToFitTo}},
        {"no backup", SizePreset, nullptr, true, {Replace, Delete, Save, Rename, UseSettings, AddToFitTo}},
        {"no backup, nothing chosen", None, nullptr, true, {}},
    };
    const int32_t buttons[] = {Replace, Delete, Save, Rename, UseSettings, RevertAll, MakeDefault, AddToFitTo};

    // Each row starts a fresh host and document, empties the folder, and writes two presets: Card,
    // with ScaleByPercent 0 and the selection scope, and Percent, with ScaleByPercent 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(startHost());
        newDocument(1);
        std::filesystem::remove_all(presetFolder());
        ScaleSettings size = settings();
        size.ScaleByPercent = 0;
        size.ScaleWhat = ScaleWhatSelection;
        ASSERT_NO_FATAL_FAILURE(writePreset("Card.prf", size));
        ScaleSettings percent = settings();
        percent.ScaleByPercent = 1;
        ASSERT_NO_FATAL_FAILURE(writePreset("Percent.prf", percent));
        // A file already at __tmpdata__/Card.prf blocks the backup. Revert All is then never
        // enabled, and with nothing chosen only Make Default is left enabled.
        if (c.backupBlocked)
            xt_testing::writeFile(presetFolder() / "__tmpdata__" / "Card.prf", "left from an earlier run");

        const xt::WindowRef page = openPage(PresetsPageWindow);
        ASSERT_EQ(item(page, PresetList).rows(), (std::vector<std::string>{"Card.prf", "Percent.prf"}));
        if (c.selected != None)
            act(page, DialogAction::choose(PresetList, c.selected));
        if (c.name)
            act(page, DialogAction::setText(NameField, c.name));
        for (const int32_t button : buttons) {
            // Make Default counts as wanted in every row, so the case lists never need to name it.
            const bool wanted = button == MakeDefault
                || std::find(c.enabled.begin(), c.enabled.end(), button) != c.enabled.end();
            EXPECT_EQ(item(page, button).enabled(), wanted) << "button " << button;
        }
    }
}

TEST_F(PresetsPageTest, SavedPresetsAreListedAndWrittenAsFiles)
{
    const xt::WindowRef page = openPage(PresetsPageWindow);
    // The factor is set after the page opens; the saved file must still be exactly one
    // ScaleSettings record long.
    settings().HorizontalFactor = 0x8000;
    saveAs(page, "Half");
    saveAs(page, "double.txt"); // a typed extension gives way to ".prf"
    // "double.prf" is listed before "Half.prf", so the list order ignores case.
    EXPECT_EQ(item(page, PresetList).rows(), (std::vector<std::string>{"double.prf", "Half.prf"}));
    EXPECT_TRUE(std::filesystem::exists(presetFolder() / "Half.prf"));
    EXPECT_EQ(std::filesystem::file_size(presetFolder() / "Half.prf"), sizeof(ScaleSettings));
}

TEST_F(PresetsPageTest, MakeDefaultTwiceOverwritesTheSamePreset)
{
    const xt::WindowRef page = openPage(PresetsPageWindow);
    // Make Default puts "Default.prf" into the name field and saves it. A second click overwrites
    // that file, so the list still holds one row.
    act(page, DialogAction::click(MakeDefault));
    EXPECT_EQ(item(page, NameField).text(), "Default.prf");
    act(page, DialogAction::click(MakeDefault));
    EXPECT_EQ(item(page, PresetList).rows(), (std::vector<std::string>{"Default.prf"}));
}

TEST_F(PresetsPageTest, RenameKeepsThePresetFindableAndDeleteRemovesIt)
{
    const xt::WindowRef page = openPage(PresetsPageWindow);
    saveAs(page, "Small");
    // Choosing a row fills the name field with the file name, including ".prf". A typed "Tiny"
    // also gains ".prf" on Rename.
    act(page, DialogAction::choose(PresetList, 0));
    EXPECT_EQ(item(page, NameField).text(), "Small.prf");
    act(page, DialogAction::setText(NameField, "Tiny"));
    act(page, DialogAction::click(Rename));
    EXPECT_EQ(item(page, PresetList).rows(), (std::vector<std::string>{"Tiny.prf"}));
    EXPECT_TRUE(std::filesystem::exists(presetFolder() / "Tiny.prf"));

    // Delete removes both the row and the file, and clears the name field.
    act(page, DialogAction::choose(PresetList, 0));
    act(page, DialogAction::click(Delete));
    EXPECT_EQ(item(page, PresetList).rowCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(presetFolder() / "Tiny.prf"));
    EXPECT_EQ(item(page, NameField).text(), "");
}

TEST_F(PresetsPageTest, UseSettingsLoadsThePresetIntoTheRecord)
{
    const xt::WindowRef page = openPage(PresetsPageWindow);
    // The preset is saved with ScaleGuides at 0 and the live value is then set to 1, so only
    // loading the preset can bring back 0.
    settings().ScaleGuides = 0;
    saveAs(page, "NoGuides");
    settings().ScaleGuides = 1;
    act(page, DialogAction::choose(PresetList, 0));
    act(page, DialogAction::click(UseSettings));
    EXPECT_EQ(settings().ScaleGuides, 0);
}

TEST_F(PresetsPageTest, SizePresetsOfferedForSelectionsAppearInThePalettesList)
{
    const xt::WindowRef palette = m_ui->openPalette();
    ASSERT_NE(palette, 0);
    // A freshly opened palette lists only "Current".
    EXPECT_EQ(paletteRows(palette), (std::vector<std::string>{"Current"}));

    const xt::WindowRef page = openPage(PresetsPageWindow);
    settings().ScaleByPercent = 1;
    saveAs(page, "Percent");
    settings().ScaleByPercent = 0;
    settings().ScaleWhat = ScaleWhatSelection;
    saveAs(page, "Card");
    // A percentage preset cannot be added to the palette, but a size preset made for selections
    // can. The added row shows in the open palette at once.
    act(page, DialogAction::choose(PresetList, 1)); // "Percent.prf"
    EXPECT_FALSE(item(page, AddToFitTo).enabled());
    act(page, DialogAction::choose(PresetList, 0)); // "Card.prf"
    ASSERT_TRUE(item(page, AddToFitTo).enabled());
    act(page, DialogAction::click(AddToFitTo));
    EXPECT_EQ(paletteRows(palette), (std::vector<std::string>{"Current", "Card.prf"}));

    // A deleted preset leaves the palette's list at once.
    act(page, DialogAction::click(Delete));
    EXPECT_EQ(paletteRows(palette), (std::vector<std::string>{"Current"}));
}

TEST_F(PresetsPageTest, ADamagedPresetIsListedButNeverRewritten)
{
    // A 10-byte file is listed. Choosing it leaves Add to Fit To disabled, and the file keeps its
    // length.
    std::filesystem::create_directories(presetFolder());
    const std::string damaged(10, 'x');
    {
        std::ofstream file(presetFolder() / "Broken.prf", std::ios::binary);
        file << damaged;
    }
    const xt::WindowRef page = openPage(PresetsPageWindow);
    ASSERT_EQ(item(page, PresetList).rows(), (std::vector<std::string>{"Broken.prf"}));
    act(page, DialogAction::choose(PresetList, 0));
    EXPECT_FALSE(item(page, AddToFitTo).enabled());
    EXPECT_EQ(std::filesystem::file_size(presetFolder() / "Broken.prf"), damaged.size());
}

TEST_F(PresetsPageTest, ADamagedPresetIsNamedWhenUsedAndTheSettingsInUseStay)
{
    // The third case is a full-length record whose ScaleGuides holds 2, which fails the range
    // check, as in the settings tests.
    ScaleSettings twoFlag = defaultSettings();
    twoFlag.ScaleGuides = 2;
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"cut short", std::string(10, 'x')},
        {"random bytes of a preset's size", xt_testing::randomBytes(sizeof(ScaleSettings), 50)},
        {"a check box holding 2", std::string(reinterpret_cast<const char*>(&twoFlag), sizeof twoFlag)},
    };
    const std::string named = "Sorry, problems loading settings! \"Broken.prf\" cannot be read; the settings in use stay as they are.";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Messages from earlier rows are counted here, so shownSince returns only those raised
        // during this row.
        const size_t before = messageTexts().size();
        const auto shownSince = [&] {
            const std::vector<std::string> all = messageTexts();
            return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
        };
        std::filesystem::create_directories(presetFolder());
        // Opening with trunc replaces the previous row's file with this row's bytes.
        std::ofstream(presetFolder() / "Broken.prf", std::ios::binary | std::ios::trunc) << c.bytes;
        settings().ScaleGuides = 0;
        // The page reads every preset as it lists them, and the preset again when it is used.
        const xt::WindowRef page = openPage(PresetsPageWindow);
        // Listing the presets reads each file, so one message appears when the page opens and a
        // second when Use Settings reads the preset again.
        EXPECT_EQ(shownSince(), std::vector<std::string>{named});
        act(page, DialogAction::choose(PresetList, 0));
        act(page, DialogAction::click(UseSettings));
        EXPECT_EQ(shownSince(), (std::vector<std::string>{named, named}));
        // The live ScaleGuides stays at 0, and the file's bytes are left exactly as written.
        EXPECT_EQ(settings().ScaleGuides, 0);
        EXPECT_EQ(xt_testing::readFile(presetFolder() / "Broken.prf"), c.bytes);
    }
}

TEST_F(PresetsPageTest, ThePalettesButtonsFollowTheCurrentBox)
{
    const xt::WindowRef palette = m_ui->openPalette();
    // With nothing selected, palette item 1 is enabled, items 2 to 4 are disabled, and item 4
    // shows bitmap 23007.
    EXPECT_TRUE(item(palette, 1).enabled());
    for (int32_t disabled : {2, 3, 4})
        EXPECT_FALSE(item(palette, disabled).enabled()) << disabled;
    EXPECT_EQ(item(palette, 4).bitmap(), 23007);

    // An empty picture box has nothing to fit to; one holding a picture can fit itself to it.
    auto& box = testdoc::addPictureBox(*m_layout, 0, testdoc::rect(72, 72, 144, 144));
    // Selecting an empty picture box enables items 3 and 4, while item 2 stays disabled and shows
    // bitmap 23012.
    testdoc::select(*m_layout, {box.ref()});
    host::ui::notifySelectionChanged();
    EXPECT_TRUE(item(palette, 4).enabled());
    EXPECT_TRUE(item(palette, 3).enabled());
    EXPECT_FALSE(item(palette, 2).enabled());
    EXPECT_EQ(item(palette, 2).bitmap(), 23012);

    xt::PictureFields picture = box.picture();
    picture.bounds[2] = 200;
    picture.bounds[3] = 100;
    // Once the picture has bounds of 200 and 100 in its third and fourth entries, item 2 becomes
    // enabled and shows bitmap 23010.
    box.setPicture(picture);
    host::ui::notifySelectionChanged();
    EXPECT_TRUE(item(palette, 2).enabled());
    EXPECT_EQ(item(palette, 2).bitmap(), 23010);

    auto& plain = testdoc::addBox(*m_layout, 0, testdoc::rect(200, 72, 244, 144));
    // A plain box disables item 2 again and shows bitmap 23008.
    testdoc::select(*m_layout, {plain.ref()});
    host::ui::notifySelectionChanged();
    EXPECT_FALSE(item(palette, 2).enabled());
    EXPECT_EQ(item(palette, 2).bitmap(), 23008);
}

TEST_F(PresetsPageTest, ThePalettesPresetButtonScalesTheSelectionWithCurrent)
{
    auto& box = testdoc::addBox(*m_layout, 0, testdoc::rect(72, 72, 172, 172));
    testdoc::select(*m_layout, {box.ref()});
    const xt::WindowRef palette = m_ui->openPalette();
    settings().ScaleWhat = ScaleWhatDocument; // "Current" always scales the selection
    settings().ScaleByPercent = 1;
    // With factors of 0x8000, the 100 pt square becomes 50 by 50. The click also sets ScaleWhat
    // back to the selection.
    settings().HorizontalFactor = settings().VerticalFactor = 0x8000;
    const auto problem = host::ui::actOnPalette(palette, DialogAction::click(4));
    // The message is streamed only when the check fails, so *problem is read only when a problem
    // was returned.
    EXPECT_FALSE(problem) << *problem;
    EXPECT_EQ(settings().ScaleWhat, ScaleWhatSelection);
    const xt::FixedRect scaled = m_layout->items().find(box.ref())->rect();
    EXPECT_EQ(scaled.bottom - scaled.top, testdoc::pt(50));
    EXPECT_EQ(scaled.right - scaled.left, testdoc::pt(50));
}

TEST_F(PresetsPageTest, APresetChosenOnThePaletteScalesTheSelectionToItsSize)
{
    auto& box = testdoc::addBox(*m_layout, 0, testdoc::rect(72, 72, 172, 172));
    testdoc::select(*m_layout, {box.ref()});
    const xt::WindowRef palette = m_ui->openPalette();
    const xt::WindowRef page = openPage(PresetsPageWindow);
    settings().ScaleWhat = ScaleWhatSelection;
    settings().ScaleByPercent = 0;
    settings().Constrain = 0;
    // Constrain is off and the entries and targets are 300 by 200 pt, so the 100 pt square is
    // stretched unevenly.
    settings().HorizontalEntry = settings().TargetWidth = testdoc::pt(300);
    settings().VerticalEntry = settings().TargetHeight = testdoc::pt(200);
    saveAs(page, "Card");
    act(page, DialogAction::choose(PresetList, 0));
    act(page, DialogAction::click(AddToFitTo));
    // The live settings move on; the palette scales with the preset's.
    settings().ScaleByPercent = 1;
    settings().HorizontalFactor = settings().VerticalFactor = testdoc::pt(1);
    host::ui::notifySelectionChanged();

    // Row 0 of the palette list is "Current", so row 1 is "Card.prf". Clicking item 4 then scales
    // the box to 300 by 200 pt.
    ASSERT_FALSE(host::ui::actOnPalette(palette, DialogAction::choose(3, 1)));
    const auto problem = host::ui::actOnPalette(palette, DialogAction::click(4));
    EXPECT_FALSE(problem) << *problem;

    const xt::FixedRect scaled = m_layout->items().find(box.ref())->rect();
    EXPECT_EQ(scaled.right - scaled.left, testdoc::pt(300));
    EXPECT_EQ(scaled.bottom - scaled.top, testdoc::pt(200));
}

} // namespace
} // namespace amplex::testing
