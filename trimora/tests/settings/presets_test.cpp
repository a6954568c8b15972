// Presets and guide colours in "Trimora(tm) Preferences", as a user keeps them through the Presets page:
// saved, renamed, replaced and deleted, kept across a restart of the host; a file the host cannot read is
// refused with a message, the built-in settings are used, and the file stays as it was until the user
// saves something.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "host/resources/resource_file_codec.h"
#include "testing/temporary_folder.h"
#include "host/host_context.h"
#include "trimora/resources/resources.h"
#include "trimora/resources/trimora_id.h"
#include "trimora/settings/preferences.h"
#include "trimora/tests/trimora_fixture.h"

namespace trimora::testing {
namespace {

using host::ui::DialogAction;

constexpr char kPreferences[] = "Trimora(tm) Preferences";
constexpr char kKeptPreferences[] = "Trimora(tm) Preferences (not read)";
const std::string kUnreadableAndKept = std::string(kPreferencesUnreadable)
    + " The file is left as it is; when you save a preset or a guide colour, it is kept beside the new file as \""
    + kKeptPreferences + "\".";

bool hasName(const std::vector<std::pair<std::string, double>>& presets, const std::string& name)
{
    return std::any_of(presets.begin(), presets.end(), [&](const auto& preset) { return preset.first == name; });
}

enum PresetsItem : int32_t { PresetRows = 1, NameField = 3, ReplaceButton = 4, DeleteButton = 5, SaveButton = 6, RenameButton = 7 };
constexpr int32_t kPresetsTab = 4;

class PresetsTest : public TrimoraTest {
protected:
    /// The Presets page opened through "Trimora Settings...", the actions done, the dialog cancelled
    /// (preset changes stay either way).
    void onPresetsPage(const std::vector<DialogAction>& actions)
    {
        user().queue(DialogAction::tab(kPresetsTab));
        for (const auto& action : actions)
            user().queue(action);
        user().cancel();
        m_host->chooseMenuItem("VORNE > Trimora > Trimora Settings...");
    }

    /// The names the Presets page lists, read through the same page.
    std::vector<std::string> presetNames()
    {
        std::vector<std::string> names;
        for (const auto& record : savedPresets())
            names.push_back(record.first);
        return names;
    }

    /// Quits and starts the host again on the same system folder, with a document.
    void restart()
    {
        m_host->quit();
        restartWithDocument(1);
    }

    /// The presets in the file (the preferences unless named), by name, with their trim width in points.
    std::vector<std::pair<std::string, double>> savedPresets(const std::string& file = kPreferences)
    {
        std::vector<std::pair<std::string, double>> found;
        const std::string bytes = xt_testing::readFile(realPath(file));
        const auto decoded = host::resources::decodeResourceFile(
            std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
        if (!decoded.contents)
            return found;
        for (const auto& resource : decoded.contents->resources) {
            if (resource.type != kPresetResource || resource.data.size() != sizeof(CropSet))
                continue;
            CropSet preset{};
            std::memcpy(&preset, resource.data.data(), sizeof preset);
            found.emplace_back(preset.name, preset.trimWidth / 65536.0);
        }
        return found;
    }

    /// Writes the preferences file as another session or an older version left it: the resources given,
    /// the seed guide colours and the version.
    void writePreferences(const std::vector<host::resources::StoredResource>& presets)
    {
        host::resources::ResourceFileContents contents;
        contents.creator = 0x56505246;  // 'VPRF'
        contents.type = 0x43524F50;     // 'CROP'
        contents.resources = presets;
        const std::vector<uint8_t> colours(18, 0x11);
        contents.resources.push_back({kGuideColoursResource, 20000, "", colours});
        const auto bytes = host::resources::encodeResourceFile(contents);
        ASSERT_TRUE(bytes);
        xt_testing::writeFile(realPath(kPreferences), std::string(bytes->begin(), bytes->end()));
    }

    static host::resources::StoredResource presetResource(int16_t id, const std::string& name, double trimWidth)
    {
        CropSet preset;
        SetDefaultCropSet(preset);
        setText(preset.name, name);
        preset.trimWidth = pt(trimWidth);
        const auto* bytes = reinterpret_cast<const uint8_t*>(&preset);
        return {kPresetResource, id, "", std::vector<uint8_t>(bytes, bytes + sizeof preset)};
    }

    /// The trim width (in points) of the preset the main dialog's Presets popup offers at `row`, applied
    /// to a fresh page; 0 when the popup has no such preset.
    double offeredTrimWidth(int32_t row)
    {
        restartWithDocument(1);
        user().queue(DialogAction::choose(5, row, host::ui::ItemScope::Dialog));
        user().ok();
        m_host->chooseMenuItem("VORNE > Trimora > Trimora Settings...");
        const auto block = pageBlock();
        return block ? block->cropSet.trimWidth / 65536.0 : 0;
    }

    /// A new host with the n-th call of `operation` failing; false when the module did not load then.
    bool startWithFailure(const char* operation, int32_t n)
    {
        m_layout = nullptr;
        m_host.reset();
        host::HostOptions options;
        options.systemDirectory = systemFolder();
        m_host = std::make_unique<host::Host>(options);
        m_host->faults().failNth(operation, n);
        const auto results = m_host->loadModules({XT_PROBE_FILE});
        return results.size() == 1 && results[0].loaded;
    }

    std::vector<std::pair<xt::FourLetterCode, size_t>> resourcesInFile()
    {
        std::vector<std::pair<xt::FourLetterCode, size_t>> found;
        const std::string bytes = xt_testing::readFile(realPath(kPreferences));
        const auto decoded = host::resources::decodeResourceFile(
            std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
        if (decoded.contents) {
            for (const auto& resource : decoded.contents->resources)
                found.emplace_back(resource.type, resource.data.size());
        }
        std::sort(found.begin(), found.end());
        return found;
    }
};

TEST_F(PresetsTest, AFirstStartMakesTheFileWithItsSeedsAndLeavesTheSeedPresetOut)
{
    const auto resources = resourcesInFile();
    const std::vector<std::pair<xt::FourLetterCode, size_t>> expected = {
        {kGuideColoursResource, 18}, {kPresetResource, 584}, {xt::kResourceVersion, 50}};
    std::vector<std::pair<xt::FourLetterCode, size_t>> sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    // The seed preset is no CropSet of today's size: the first load takes it out of the file.
    std::erase_if(sorted, [](const auto& r) { return r.first == kPresetResource; });
    EXPECT_EQ(resources, sorted);
    EXPECT_TRUE(savedPresets().empty());
}

TEST_F(PresetsTest, PresetsAreSavedRenamedReplacedAndDeletedAndKeptAcrossARestart)
{
    onPresetsPage({DialogAction::setText(NameField, "Poster"), DialogAction::click(SaveButton)});
    onPresetsPage({DialogAction::tab(0), DialogAction::setText(18, "300"), DialogAction::tab(kPresetsTab),
        DialogAction::setText(NameField, "Card"), DialogAction::click(SaveButton)});
    restart();
    EXPECT_EQ(savedPresets(), (std::vector<std::pair<std::string, double>>{{"Card", 300}, {"Poster", 612}}));

    // Rename Card (row 0) to "Flyer"; replace Poster (row 1, after the rename) with a 500 pt trim.
    onPresetsPage({DialogAction::choose(PresetRows, 0), DialogAction::setText(NameField, "Flyer"),
        DialogAction::click(RenameButton)});
    onPresetsPage({DialogAction::tab(0), DialogAction::setText(18, "500"), DialogAction::tab(kPresetsTab),
        DialogAction::choose(PresetRows, 1), DialogAction::click(ReplaceButton)});
    restart();
    EXPECT_EQ(savedPresets(), (std::vector<std::pair<std::string, double>>{{"Flyer", 300}, {"Poster", 500}}));

    onPresetsPage({DialogAction::choose(PresetRows, 0), DialogAction::click(DeleteButton)});
    restart();
    EXPECT_EQ(savedPresets(), (std::vector<std::pair<std::string, double>>{{"Poster", 500}}));
}

TEST_F(PresetsTest, NamesAreUniqueWithoutRegardToCaseAndCutTo31Characters)
{
    onPresetsPage({DialogAction::setText(NameField, "Poster"), DialogAction::click(SaveButton),
        DialogAction::setText(NameField, "poster"), DialogAction::click(SaveButton),
        DialogAction::setText(NameField, std::string(40, 'L')), DialogAction::click(SaveButton)});
    // The second save was refused: nothing was added under "poster".
    restart();
    EXPECT_EQ(presetNames(), (std::vector<std::string>{std::string(31, 'L'), "Poster"}));
    // Renaming a preset to its own name in another case is no clash.
    onPresetsPage({DialogAction::choose(PresetRows, 1), DialogAction::setText(NameField, "POSTER"),
        DialogAction::click(RenameButton)});
    restart();
    EXPECT_EQ(presetNames(), (std::vector<std::string>{std::string(31, 'L'), "POSTER"}));
}

TEST_F(PresetsTest, NamesAreCutAtACharacterNeverInsideOne)
{
    // Thirty letters and an "é" (two bytes): 32 bytes, one too many; the cut leaves the whole letter out.
    const std::string name = std::string(30, 'L') + "\xC3\xA9";
    onPresetsPage({DialogAction::setText(NameField, name), DialogAction::click(SaveButton),
        DialogAction::setText(NameField, "\xC3\xA9t\xC3\xA9"), DialogAction::click(SaveButton)});
    restart();
    EXPECT_EQ(presetNames(), (std::vector<std::string>{std::string(30, 'L'), "\xC3\xA9t\xC3\xA9"}));
    // Renamed to a name that ends past the 31st byte inside a three-byte character.
    onPresetsPage({DialogAction::choose(PresetRows, 0), DialogAction::setText(NameField, std::string(29, 'M') + "\xE2\x82\xAC"),
        DialogAction::click(RenameButton)});
    restart();
    EXPECT_EQ(presetNames(), (std::vector<std::string>{std::string(29, 'M'), "\xC3\xA9t\xC3\xA9"}));
}

TEST_F(PresetsTest, EveryPresetInTheFileIsOfferedAndKeptWhateverItsId)
{
    m_host->quit();
    // A record of an older size at the first id, "Mine" after it, "Zeta" after a gap, "Alpha" at an id
    // below the first.
    writePreferences({{kPresetResource, 20000, "", std::vector<uint8_t>(600, 0)}, presetResource(20001, "Mine", 300),
        presetResource(25000, "Zeta", 400), presetResource(-7, "Alpha", 200)});
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "first start" : "second start");
        restartWithDocument(1);
        EXPECT_EQ(offeredTrimWidth(0), 200);
        EXPECT_EQ(offeredTrimWidth(1), 300);
        EXPECT_EQ(offeredTrimWidth(2), 400);
        m_host->quit();
    }
    // A preset saved: every preset is written back, none lost.
    restartWithDocument(1);
    onPresetsPage({DialogAction::setText(NameField, "Poster"), DialogAction::click(SaveButton)});
    restart();
    EXPECT_EQ(savedPresets(), (std::vector<std::pair<std::string, double>>{{"Alpha", 200}, {"Mine", 300},
        {"Poster", 612}, {"Zeta", 400}}));
    EXPECT_EQ(offeredTrimWidth(3), 400);
}

TEST_F(PresetsTest, APreferencesFileTheHostCannotReadIsNamedAndTheBuiltInSettingsAreUsed)
{
    const struct {
        const char* what;
        std::function<void()> damage;
    } cases[] = {
        {"a folder where the file should be", [this] {
             std::filesystem::remove(realPath(kPreferences));
             std::filesystem::create_directory(realPath(kPreferences));
         }},
        {"guide colours cut short", [this] {
             writePreferences({presetResource(20000, "default", 300)});
             const std::string whole = xt_testing::readFile(realPath(kPreferences));
             auto decoded = host::resources::decodeResourceFile(
                 std::span(reinterpret_cast<const uint8_t*>(whole.data()), whole.size()));
             ASSERT_TRUE(decoded.contents);
             for (auto& resource : decoded.contents->resources) {
                 if (resource.type == kGuideColoursResource)
                     resource.data.resize(7);
             }
             const auto bytes = host::resources::encodeResourceFile(*decoded.contents);
             xt_testing::writeFile(realPath(kPreferences), std::string(bytes->begin(), bytes->end()));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_host->quit();
        c.damage();
        restartWithDocument(1);
        ASSERT_FALSE(messageTexts().empty());
        EXPECT_NE(messageTexts().back().find("\"Trimora(tm) Preferences\""), std::string::npos) << messageTexts().back();
        EXPECT_NE(messageTexts().back().find("built-in"), std::string::npos) << messageTexts().back();
        // The trim guides show in their built-in colour.
        const auto& colours = m_host->context().documents().guideColours().registered();
        EXPECT_EQ(colours.at(kGuideKindTrim).blue, 0xFFFF);
        m_host->quit();
        std::filesystem::remove_all(realPath(kPreferences));
        restartWithDocument(1);
    }
}

TEST_F(PresetsTest, RevertAllGoesBackToThePresetsTheDialogOpenedWith)
{
    onPresetsPage({DialogAction::setText(NameField, "Kept"), DialogAction::click(SaveButton)});
    onPresetsPage({DialogAction::setText(NameField, "Dropped"), DialogAction::click(SaveButton),
        DialogAction::choose(PresetRows, 1), DialogAction::click(DeleteButton), DialogAction::click(8)});
    restart();
    EXPECT_EQ(presetNames(), (std::vector<std::string>{"Kept"}));
}

TEST_F(PresetsTest, ThePresetNamedDefaultIsTheStartUpSettings)
{
    onPresetsPage({DialogAction::tab(0), DialogAction::setText(18, "250"), DialogAction::tab(kPresetsTab),
        DialogAction::setText(NameField, "Default"), DialogAction::click(SaveButton)});
    restart();
    EXPECT_EQ(m_probe->working()->trimWidth, pt(250));
}

TEST_F(PresetsTest, AGuideColourPickedOnTheCropsPageIsShownAndKeptAcrossARestart)
{
    m_host->windows().chooserUser().queue({host::ui::ChooserKind::Colour, "#ff8000", "#ff8000"});
    user().queue(DialogAction::click(22));  // the trim guides' swatch
    user().cancel();
    m_host->chooseMenuItem("VORNE > Trimora > Trimora Settings...");
    const auto& colours = m_host->context().documents().guideColours().registered();
    ASSERT_TRUE(colours.count(kGuideKindTrim));
    EXPECT_EQ(colours.at(kGuideKindTrim).red, 0xFFFF);
    EXPECT_EQ(colours.at(kGuideKindBoxTrim).green, 0x8080);
    restart();
    const auto& again = m_host->context().documents().guideColours().registered();
    EXPECT_EQ(again.at(kGuideKindTrim).red, 0xFFFF);
    EXPECT_EQ(again.at(kGuideKindTrim).green, 0x8080);
    EXPECT_EQ(again.at(kGuideKindTrim).blue, 0);
    // The other kinds keep their seed colours.
    EXPECT_EQ(again.at(kGuideKindBleed).red, 0xFFFF);
    EXPECT_EQ(again.at(kGuideKindBleed).green, 0);
}

TEST_F(PresetsTest, AFileTheHostCannotReadIsKeptAsItIsAndBesideTheNewOneOnceTheUserSaves)
{
    const std::string whole = xt_testing::readFile(realPath(kPreferences));
    ASSERT_FALSE(whole.empty());
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a file of another kind", "RSRC this is not a resource file of the host's"},
        {"a file cut short", whole.substr(0, whole.size() / 2)},
        {"an empty file", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_host->quit();
        std::filesystem::remove(realPath(kKeptPreferences));
        xt_testing::writeFile(realPath(kPreferences), c.bytes);
        restartWithDocument(1);
        // The host's own message on the file it could not open comes first.
        ASSERT_FALSE(messageTexts().empty());
        EXPECT_EQ(messageTexts().back(), kUnreadableAndKept);
        EXPECT_EQ(m_probe->working()->trimWidth, pt(612));
        // A session that changes no preset leaves the file as it was.
        m_host->quit();
        EXPECT_EQ(xt_testing::readFile(realPath(kPreferences)), c.bytes);
        EXPECT_FALSE(std::filesystem::exists(realPath(kKeptPreferences)));
        // The user's first save makes the file anew and keeps the old one beside it.
        restartWithDocument(1);
        onPresetsPage({DialogAction::setText(NameField, "Poster"), DialogAction::click(SaveButton)});
        restart();
        EXPECT_EQ(presetNames(), (std::vector<std::string>{"Poster"}));
        EXPECT_EQ(xt_testing::readFile(realPath(kKeptPreferences)), c.bytes);
        EXPECT_TRUE(messageTexts().empty());
    }
}

TEST_F(PresetsTest, APresetSavedOverAFileWithADamagedRecordKeepsTheWholeRecordsBeside)
{
    m_host->quit();
    // "Mine" is whole; the guide colours are cut short, so the file is not read whole.
    writePreferences({presetResource(20000, "Mine", 300)});
    const std::string whole = xt_testing::readFile(realPath(kPreferences));
    auto decoded = host::resources::decodeResourceFile(std::span(reinterpret_cast<const uint8_t*>(whole.data()), whole.size()));
    ASSERT_TRUE(decoded.contents);
    for (auto& resource : decoded.contents->resources) {
        if (resource.type == kGuideColoursResource)
            resource.data.resize(7);
    }
    const auto bytes = host::resources::encodeResourceFile(*decoded.contents);
    const std::string damaged(bytes->begin(), bytes->end());
    xt_testing::writeFile(realPath(kPreferences), damaged);
    restartWithDocument(1);
    ASSERT_EQ(messageTexts().size(), 1u);
    EXPECT_NE(messageTexts().front().find(std::string("\"") + kKeptPreferences + "\""), std::string::npos) << messageTexts().front();
    onPresetsPage({DialogAction::setText(NameField, "Poster"), DialogAction::click(SaveButton)});
    restart();
    EXPECT_EQ(presetNames(), (std::vector<std::string>{"Mine", "Poster"}));
    EXPECT_EQ(xt_testing::readFile(realPath(kKeptPreferences)), damaged);
}

TEST_F(PresetsTest, APresetTheHostWillNotCountOrMeasureAtStartUpIsNeitherDroppedNorWrittenOver)
{
    m_host->quit();
    writePreferences({presetResource(20000, "Mine", 300)});
    const std::string before = xt_testing::readFile(realPath(kPreferences));
    restartWithDocument(1);
    m_host->quit();
    // Every call of the operation a start-up makes, failed in turn: the file stays, and a preset saved then keeps it.
    for (const char* operation : {"GetHandleSize", "CountResources"}) {
        const int32_t calls = [&] {
            ProbeHostTest::startHost();
            const int32_t counted = m_host->faults().callCount(operation);
            m_host->quit();
            return counted;
        }();
        ASSERT_GT(calls, 0) << operation;
        bool keptBeside = false;
        for (int32_t n = 1; n <= calls; ++n) {
            SCOPED_TRACE(std::string(operation) + " " + std::to_string(n) + " of " + std::to_string(calls));
            xt_testing::writeFile(realPath(kPreferences), before);
            std::filesystem::remove(realPath(kKeptPreferences));
            if (!startWithFailure(operation, n))
                continue;
            m_host->quit();
            EXPECT_EQ(xt_testing::readFile(realPath(kPreferences)), before);

            ASSERT_TRUE(startWithFailure(operation, n));
            m_host->startSession();
            newDocument(1);
            onPresetsPage({DialogAction::setText(NameField, "Poster"), DialogAction::click(SaveButton)});
            m_host->quit();
            const auto kept = savedPresets(kKeptPreferences);
            const bool mineKept = hasName(savedPresets(), "Mine") || hasName(kept, "Mine");
            EXPECT_TRUE(mineKept);
            EXPECT_TRUE(hasName(savedPresets(), "Poster"));
            keptBeside = keptBeside || hasName(kept, "Mine");
        }
        EXPECT_TRUE(keptBeside) << operation << ": no failure reached the preset's record";
    }
}

TEST_F(PresetsTest, AFileThatCannotBeWrittenWholeAtQuitIsLeftAsItWasAndTheUserIsTold)
{
    m_host->quit();
    writePreferences({presetResource(20000, "Mine", 300)});
    const std::string before = xt_testing::readFile(realPath(kPreferences));
    const char* const operations[] = {"UpdateResourceFile", "AddResource", "CreateResourceFile", "OpenResourceFile",
        "NewHandle", "CloseResourceFile", "ToolboxOp2012", "WriteResource"};
    for (const char* operation : operations) {
        // How many calls of the operation the quit makes, once a preset was saved.
        restartWithDocument(1);
        onPresetsPage({DialogAction::setText(NameField, "Poster"), DialogAction::click(SaveButton)});
        const int32_t atQuit = m_host->faults().callCount(operation);
        m_host->quit();
        const int32_t calls = m_host->faults().callCount(operation) - atQuit;
        EXPECT_GT(calls, 0) << operation << " is no call of the quit";
        for (int32_t n = 1; n <= calls; ++n) {
            SCOPED_TRACE(std::string(operation) + " " + std::to_string(n) + " of " + std::to_string(calls) + " at quit");
            xt_testing::writeFile(realPath(kPreferences), before);
            restartWithDocument(1);
            onPresetsPage({DialogAction::setText(NameField, "Poster"), DialogAction::click(SaveButton)});
            m_host->faults().failNth(operation, n);
            const size_t shown = messageTexts().size();
            m_host->quit();
            const auto saved = savedPresets();
            if (hasName(saved, "Poster")) {
                EXPECT_TRUE(hasName(saved, "Mine"));
                continue;
            }
            EXPECT_EQ(xt_testing::readFile(realPath(kPreferences)), before);
            ASSERT_EQ(messageTexts().size(), shown + 1);
            EXPECT_EQ(messageTexts().back(), kPreferencesNotSaved);
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(systemFolder()))
        EXPECT_EQ(entry.path().filename().string().find('~'), std::string::npos) << entry.path() << " left behind";
}

} // namespace
} // namespace trimora::testing
