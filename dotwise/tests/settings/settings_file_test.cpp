// The settings file and the preference file through the host: first start, round trips, short and
// damaged files, and the document's block.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dotwise/resources/dotwise_id.h"
#include "dotwise/tests/dotwise_host_fixture.h"
#include "host/model/data_blocks.h"
#include "testing/random_bytes.h"

namespace dotwise::testing {
namespace {

// realPath places both files in the host's file space. documentHolder finds the data-block holder
// of the current layout's document. writeSettingsBytes writes only the first size bytes of a
// record, so files cut short can be made.
class SettingsFileTest : public DotwiseHostTest {
protected:
    std::filesystem::path settingsFile() const { return realPath("Dotwise Settings"); }
    std::filesystem::path preferenceFile() const { return realPath("Preferences/Dotwise Preferences.prf"); }

    host::model::DataBlockHolder& documentHolder()
    {
        auto& blocks = layout().dataBlocks();
        return *blocks.holder(blocks.holderRef(host::model::HolderKind::Document, layout().ref()));
    }

    void writeSettingsBytes(const ListSettings& settings, size_t size)
    {
        xt_testing::writeFile(settingsFile(), std::string_view(reinterpret_cast<const char*>(&settings), size));
    }
};

// On a start with neither file present, no settings file is created. The preference file gets the
// eight default bytes, the working settings are the factory ones, and the palette stays closed.
TEST_F(SettingsFileTest, FirstStartWritesThePaletteDefaultsAndNoSettingsFile)
{
    EXPECT_FALSE(std::filesystem::exists(settingsFile()));
    const std::string prefs = xt_testing::readFile(preferenceFile());
    EXPECT_EQ(prefs, std::string("\x48\x00\x48\x00\x00\x00\x00\x00", 8));
    EXPECT_EQ(settings().gapKind, GapTab);
    EXPECT_FALSE(m_probe->paletteOpen());
}

// The messages are compared as whole texts. Damage found at start-up says the built-in settings
// are used, while damage found later says the settings in use stay as they were.
constexpr char kPreferenceFileDamaged[] =
    "The Dotwise preference file \"Dotwise Preferences.prf\" is damaged: the palette starts closed at its built-in place.";
constexpr char kPreferenceFileUnread[] =
    "The Dotwise preference file \"Dotwise Preferences.prf\" cannot be read: the palette starts closed at its built-in place.";
constexpr char kSettingsFileDamagedAtStart[] =
    "The Dotwise settings file \"Dotwise Settings\" is damaged: the built-in settings are used.";
constexpr char kSettingsFileUnreadAtStart[] =
    "The Dotwise settings file \"Dotwise Settings\" cannot be read: the built-in settings are used.";
constexpr char kSettingsFileDamaged[] =
    "The Dotwise settings file \"Dotwise Settings\" is damaged: the settings in use stay as they were.";
constexpr char kSettingsBlockDamaged[] =
    "The Dotwise settings this document carries are damaged: the Dotwise settings file is used instead.";

// Each case quits and restarts the host over a bad preference file. The plug-in shows the damage
// message once, falls back to x 72, and rewrites the file so that its first eight bytes are the
// defaults again.
TEST_F(SettingsFileTest, APreferenceFileCutShortOrLeftEmptyIsNamedAndGetsTheDefaults)
{
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"cut short", std::string("\x10\x00\x20", 3)},
        {"left empty", ""},  // the plug-in writes a whole record into the file it makes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_host->quit();
        xt_testing::writeFile(preferenceFile(), c.bytes);
        ASSERT_NO_FATAL_FAILURE(startHost());
        EXPECT_EQ(messageTexts(), std::vector<std::string>{kPreferenceFileDamaged});
        EXPECT_EQ(m_probe->palettePrefs().x, 72);
        EXPECT_EQ(xt_testing::readFile(preferenceFile()).substr(0, 8), std::string("\x48\x00\x48\x00\x00\x00\x00\x00", 8));
    }
}

// failNth makes the first host ReadFile fail. Because this lower-level start is used, the probe
// table is resolved here by hand.
TEST_F(SettingsFileTest, APreferenceFileThatCannotBeReadIsNamedAndLeftAsItIs)
{
    const std::string kept("\x10\x00\x20\x00\x01\x00\x00\x00", 8);
    xt_testing::writeFile(preferenceFile(), kept);
    // The first read at start-up is the preference file's.
    ASSERT_NO_FATAL_FAILURE(ProbeHostTest::startHost(0, [](host::Host& host) { host.faults().failNth("ReadFile", 1); }));
    ASSERT_NO_FATAL_FAILURE(resolveTable(probe::kProbeSymbol, m_probe));
    EXPECT_EQ(messageTexts(), std::vector<std::string>{kPreferenceFileUnread});
    EXPECT_EQ(m_probe->palettePrefs().x, 72) << "the plug-in loads, on its built-in place";
    EXPECT_FALSE(m_probe->paletteOpen());
    m_host->quit();
    // Unlike a damaged file, a file that could not be read is never rewritten: after quitting it
    // still holds the bytes written before start.
    EXPECT_EQ(xt_testing::readFile(preferenceFile()), kept);
}

// Saving and loading through the probe gives the record back byte for byte, and the file size is
// pinned at 464 bytes.
TEST_F(SettingsFileTest, SavedSettingsAreReadBackByteForByte)
{
    ListSettings saved = defaultListSettings();
    saved.numberType[2] = NumberUpperRoman;
    saved.boldMarkers = 1;
    std::snprintf(saved.levelStyleName[1], kNameSize, "%s", "List 1");
    saved.levelStyleId[1] = 0;
    ASSERT_EQ(m_probe->saveSettings(&saved), 0);
    EXPECT_EQ(std::filesystem::file_size(settingsFile()), 464u);
    ListSettings read = defaultListSettings();
    ASSERT_EQ(m_probe->loadSettingsFile(&read), 0);
    EXPECT_EQ(std::memcmp(&read, &saved, sizeof saved), 0);
    // A restart keeps everything but the style overrides.
    ASSERT_NO_FATAL_FAILURE(startHost());
    EXPECT_EQ(settings().numberType[2], NumberUpperRoman);
    EXPECT_EQ(settings().levelStyleId[1], kNoStyle);
    EXPECT_STREQ(settings().levelStyleName[1], "");
}

// A 200-byte file makes loadSettingsFile return nonzero and leaves the record alone, without any
// message.
TEST_F(SettingsFileTest, AShortFileLeavesTheRecordAsItWasAndSaysSo)
{
    ListSettings stored = defaultListSettings();
    stored.gapKind = GapSpace;
    writeSettingsBytes(stored, 200);
    ListSettings record = defaultListSettings();
    record.gapKind = GapEnSpace;
    EXPECT_NE(m_probe->loadSettingsFile(&record), 0);
    EXPECT_EQ(record.gapKind, GapEnSpace);
    EXPECT_TRUE(messageTexts().empty()) << "reading the file tells nothing: the road that reads it does";

    // Only loadWorkingSettings reports the damage, and it keeps the working settings as they were.
    settings().gapKind = GapEnSpace;
    m_probe->loadWorkingSettings();
    EXPECT_EQ(settings().gapKind, GapEnSpace);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{kSettingsFileDamaged});
}

// What stored files rely on: a file longer than a record gives its first record, as the plug-in has
// always read it, and a missing file (the state before the first OK) is no news to the user.
TEST_F(SettingsFileTest, ALongerFileGivesItsFirstRecordAndAMissingOneSaysNothing)
{
    ListSettings stored = defaultListSettings();
    stored.gapKind = GapSpace;
    std::string bytes(reinterpret_cast<const char*>(&stored), sizeof stored);
    xt_testing::writeFile(settingsFile(), bytes + "more");
    ListSettings record = defaultListSettings();
    EXPECT_EQ(m_probe->loadSettingsFile(&record), 0);
    EXPECT_EQ(record.gapKind, GapSpace);

    // With no file, loadWorkingSettings changes nothing and shows nothing, so the GapEnSpace set
    // just before must survive.
    std::filesystem::remove(settingsFile());
    settings().gapKind = GapEnSpace;
    m_probe->loadWorkingSettings();
    EXPECT_EQ(settings().gapKind, GapEnSpace);
    EXPECT_TRUE(messageTexts().empty());
}

// Pairs a label with a function that spoils one field, or the whole record, of a default record.
// The file tests and the document-block tests share the same list.
struct DamagedRecord {
    const char* what;
    void (*damage)(ListSettings&);
};

// Each record holds a value the settings dialog would refuse, or could never write.
const DamagedRecord kDamagedRecords[] = {
    {"an indent past 720 pt", [](ListSettings& s) { s.leftIndent[2] = 721 * xt::kFixedOne; }},
    {"a negative indent", [](ListSettings& s) { s.rightIndent[1] = -xt::kFixedOne; }},
    {"the base level at the end of the range", [](ListSettings& s) { s.leftIndent[0] = 0x7FFFFFFF; }},
    {"a gap of 27,000 pt", [](ListSettings& s) { s.gapAmount = 27000 * xt::kFixedOne; }},
    {"a negative lead", [](ListSettings& s) { s.leadAmount = -12 * xt::kFixedOne; }},
    {"no gap kind", [](ListSettings& s) { s.gapKind = 0; }},
    {"a number type past the popup", [](ListSettings& s) { s.numberType[3] = 9; }},
    {"a bullet that breaks the paragraph", [](ListSettings& s) { s.bulletChar = 13; }},
    {"half a character as the bullet", [](ListSettings& s) { s.bulletChar = 0xD800; }},
    {"a style override below none", [](ListSettings& s) { s.levelStyleId[2] = -2; }},
    {"a font name without its end", [](ListSettings& s) { std::memset(s.bulletFont, 'x', kNameSize); }},
    {"an option of 2", [](ListSettings& s) { s.hangIndents = 2; }},
    {"random bytes", [](ListSettings& s) { s = xt_testing::randomRecord<ListSettings>(3); }},
};

// For each damaged record, the working settings are given a GapEnSpace marker and a snapshot is
// taken. After loading they must match the snapshot byte for byte, exactly one new message must
// appear, and the file must still hold what was written.
TEST_F(SettingsFileTest, AFileHoldingWhatTheDialogWouldRefuseIsNamedAndNotUsed)
{
    for (const DamagedRecord& c : kDamagedRecords) {
        SCOPED_TRACE(c.what);
        ListSettings stored = defaultListSettings();
        c.damage(stored);
        writeSettingsBytes(stored, sizeof stored);
        settings() = defaultListSettings();
        settings().gapKind = GapEnSpace;
        const ListSettings before = settings();
        const size_t shown = messageTexts().size();
        m_probe->loadWorkingSettings();
        EXPECT_EQ(std::memcmp(&settings(), &before, sizeof before), 0);
        ASSERT_EQ(messageTexts().size(), shown + 1);
        EXPECT_EQ(messageTexts().back(), kSettingsFileDamaged);
        EXPECT_EQ(xt_testing::readFile(settingsFile()), std::string(reinterpret_cast<const char*>(&stored), sizeof stored))
            << "the file is left as it is";
    }
}

// gapKind is set to GapSpace in every case after the damage, so using the stored record would show
// up as GapSpace instead of the factory GapTab. The cut-short case writes 463 bytes.
TEST_F(SettingsFileTest, ADamagedFileAtStartUpGivesTheDefaults)
{
    const struct {
        const char* what;
        size_t size;
        ListSettings stored;
    } cases[] = {
        {"cut short", 463, defaultListSettings()},
        {"random bytes", sizeof(ListSettings), xt_testing::randomRecord<ListSettings>(7)},
        {"a gap of 27,000 pt", sizeof(ListSettings), [] {
             ListSettings s = defaultListSettings();
             s.gapAmount = 27000 * xt::kFixedOne;
             return s;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ListSettings stored = c.stored;
        stored.gapKind = GapSpace;
        writeSettingsBytes(stored, c.size);
        // Each pass restarts the host, so the message list holds only that start's messages.
        ASSERT_NO_FATAL_FAILURE(startHost());
        EXPECT_EQ(settings().gapKind, GapTab);
        EXPECT_EQ(settings().gapAmount, defaultListSettings().gapAmount);
        EXPECT_EQ(messageTexts(), std::vector<std::string>{kSettingsFileDamagedAtStart});
    }
}

// The second ReadFile is made to fail because the preference file is read first. The factory
// settings are used and the unreadable-at-start message is shown.
TEST_F(SettingsFileTest, ASettingsFileThatCannotBeReadAtStartUpIsNamedAndGivesTheDefaults)
{
    ListSettings stored = defaultListSettings();
    stored.gapKind = GapSpace;
    writeSettingsBytes(stored, sizeof stored);
    // The preference file is read first, then the settings file.
    ASSERT_NO_FATAL_FAILURE(ProbeHostTest::startHost(0, [](host::Host& host) { host.faults().failNth("ReadFile", 2); }));
    ASSERT_NO_FATAL_FAILURE(resolveTable(probe::kProbeSymbol, m_probe));
    EXPECT_EQ(settings().gapKind, GapTab);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{kSettingsFileUnreadAtStart});
}

// The file is saved with GapSpace and a whole block with GapEnSpace, so the result tells which one
// was read. Cutting the block to 100 bytes makes loadWorkingSettings fall back to the file.
TEST_F(SettingsFileTest, ADocumentBlockTakesPrecedenceOnlyWhenWhole)
{
    ListSettings fromFile = defaultListSettings();
    fromFile.gapKind = GapSpace;
    ASSERT_EQ(m_probe->saveSettings(&fromFile), 0);
    newDocument(1);
    ListSettings fromBlock = defaultListSettings();
    fromBlock.gapKind = GapEnSpace;
    const std::vector<uint8_t> whole(reinterpret_cast<const uint8_t*>(&fromBlock), reinterpret_cast<const uint8_t*>(&fromBlock) + sizeof fromBlock);
    host::model::DataBlockHolder& block = documentHolder();
    block.set(kDotwiseId, whole);
    m_probe->loadWorkingSettings();
    EXPECT_EQ(settings().gapKind, GapEnSpace);
    block.set(kDotwiseId, std::vector<uint8_t>(whole.begin(), whole.begin() + 100));
    m_probe->loadWorkingSettings();
    EXPECT_EQ(settings().gapKind, GapSpace);
}

// The working settings are reset to the defaults before each load. Ending with GapSpace and the
// file's gap therefore proves the saved file was read after the block was refused with its own
// message.
TEST_F(SettingsFileTest, ADocumentBlockHoldingWhatTheDialogWouldRefuseIsNamedAndTheFileIsUsed)
{
    ListSettings fromFile = defaultListSettings();
    fromFile.gapKind = GapSpace;
    ASSERT_EQ(m_probe->saveSettings(&fromFile), 0);
    newDocument(1);
    for (const DamagedRecord& c : kDamagedRecords) {
        SCOPED_TRACE(c.what);
        ListSettings fromBlock = defaultListSettings();
        fromBlock.gapKind = GapEnSpace;
        c.damage(fromBlock);
        const auto* bytes = reinterpret_cast<const uint8_t*>(&fromBlock);
        documentHolder().set(kDotwiseId, std::vector<uint8_t>(bytes, bytes + sizeof fromBlock));
        const size_t shown = messageTexts().size();
        settings() = defaultListSettings();
        m_probe->loadWorkingSettings();
        EXPECT_EQ(settings().gapKind, GapSpace);
        EXPECT_EQ(settings().gapAmount, fromFile.gapAmount);
        ASSERT_EQ(messageTexts().size(), shown + 1);
        EXPECT_EQ(messageTexts().back(), kSettingsBlockDamaged);
    }
}

} // namespace
} // namespace dotwise::testing
