// Cellora's presets as a user meets them: a name typed in accented letters is cut where a letter ends, a
// preset whose long name cannot be copied into the backup folder is told as what it is, and a settings or
// preset file that cannot be read is named in the message, the settings staying as they were.
#include <cstring>
#include <filesystem>
#include <fstream>

#include "cellora/settings/settings_file.h"
#include "cellora/tests/cellora_fixture.h"

namespace cellora::testing {
namespace {

enum PresetsPageItem : int32_t { PresetList = 1, PresetName = 3, SaveButton = 6, UseSettingsButton = 8 };
constexpr int32_t kPresetsTab = 2;
constexpr char kPresetsFolderName[] = "VORNE Cellora Presets";

class PresetsPageTest : public CelloraHostTest {
protected:
    void SetUp() override
    {
        CelloraHostTest::SetUp();
        m_host->updateMenus();
    }

    std::filesystem::path presetFile(const std::string& name) { return realPath(kPresetsFolderName) / name; }

    void writePreset(const std::string& name, const void* bytes, size_t size)
    {
        std::filesystem::create_directories(realPath(kPresetsFolderName));
        std::ofstream(presetFile(name), std::ios::binary).write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    }

    void choose() { ASSERT_TRUE(m_host->chooseMenuItem(kMenuItem)); }
};

TEST_F(PresetsPageTest, ANameTypedInAccentedLettersIsCutWhereALetterEnds)
{
    textBox("a\tb\tc\r");
    user().tab(kPresetsTab);
    // 30 letters and an "é" of two bytes: the 31 bytes a name keeps end inside the "é".
    user().setText(PresetName, std::string(30, 'a') + "\xC3\xA9");
    user().click(SaveButton);
    user().cancel();
    choose();
    EXPECT_TRUE(std::filesystem::exists(presetFile(std::string(30, 'a') + ".prf")));
    for (const auto& entry : std::filesystem::directory_iterator(realPath(kPresetsFolderName))) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(name.find('\xC3'), std::string::npos) << "no half of a letter in " << name;
    }
}

TEST_F(PresetsPageTest, APresetWhoseNameIsTooLongToCopyIsToldAsSuchAndStillUsed)
{
    TableSettings commas = defaultTableSettings();
    commas.delimiter = DelimiterComma;
    const std::string name = std::string(250, 'n') + ".prf";
    writePreset(name, &commas, sizeof commas);
    textBox("a,b,c\rd,e,f\r");
    user().tab(kPresetsTab);
    user().choose(PresetList, 0);
    user().click(UseSettingsButton);
    user().ok();
    choose();
    EXPECT_EQ(settings().delimiter, DelimiterComma) << "the preset was used";
    EXPECT_EQ(shownText(), "a|b|c/d|e|f/");
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Cellora could not copy the preset \"" + name
                                  + "\" into its backup folder, so \"Revert All\" is not offered; the presets are as they were."});
    EXPECT_TRUE(std::filesystem::exists(presetFile(name)));
}

TEST_F(PresetsPageTest, AnUnreadablePresetIsNamedAndTheSettingsStayAsTheyWere)
{
    const TableSettings good = defaultTableSettings();
    writePreset("Short.prf", &good, kTableSettingsSize - 10);
    textBox("a\tb\tc\r");
    const TableSettings before = settings();
    user().tab(kPresetsTab);
    user().choose(PresetList, 0);
    user().click(UseSettingsButton);
    user().cancel();
    choose();
    EXPECT_EQ(std::memcmp(&settings(), &before, sizeof before), 0);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Sorry, problems loading settings! \"Short.prf\" cannot be read: "
                                                       "the settings stay as they were."});
}

TEST_F(PresetsPageTest, AnUnreadableDefaultIsNamedAtStartAndTheBuiltInSettingsAreUsed)
{
    TableSettings damaged = defaultTableSettings();
    damaged.delimiter = 7;  // no delimiter the dialog offers
    writePreset("Default.prf", &damaged, sizeof damaged);
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_EQ(std::memcmp(&settings(), &static_cast<const TableSettings&>(defaultTableSettings()), kTableSettingsSize), 0);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Sorry, problems loading settings! \"Default.prf\" cannot be read: "
                                                       "Cellora uses its built-in settings."});
}

} // namespace
} // namespace cellora::testing
