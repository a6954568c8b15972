// Amplex settings files through the host: the 192-byte layout, refusals and their messages.
#include <array>
#include <cstring>
#include <string>

#include "amplex/settings/settings_file.h"
#include "amplex/tests/amplex_host_fixture.h"
#include "testing/random_bytes.h"

namespace amplex::testing {
namespace {

/// The message for a file that cannot be read, which names it.
std::string loadFailed(const std::string& file)
{
    // The tests pass the bare file name here, and the refused reads below expect it quoted exactly
    // like this.
    return "Sorry, problems loading settings! \"" + file + "\" cannot be read; the settings in use stay as they are.";
}
// kCreateFailed is the message for a failed rename while creating; kSaveFailed is the message for
// a failed write, or for rewriting a file that does not exist.
constexpr char kCreateFailed[] = "Sorry, couldn't save settings!";
constexpr char kSaveFailed[] = "Sorry, problems saving settings!";

using SettingsFileTest = AmplexHostTest;

ScaleSettings userSettings()
{
    // Several fields move away from the defaults, so a read that silently falls back to defaults
    // shows up as a mismatch.
    ScaleSettings s = defaultSettings();
    s.HorizontalFactor = 0x12345;
    s.VerticalFactor = 0x20000;
    s.ScaleWhat = ScaleWhatFromPage;
    s.FitCommand = FitBoxToStory;
    s.KeepAllProportional = 1;
    s.RoundFontsStep = 0x4000;
    return s;
}

TEST_F(SettingsFileTest, CreatedFileIsTheRecordByteForByteAndReadsBack)
{
    const ScaleSettings written = userSettings();
    // Zero means success here and in every call below; failures are checked only as nonzero.
    ASSERT_EQ(m_probe->createSettingsFile(&written, windowsPath("a.prf").c_str()), 0);

    const auto bytes = readFile(realPath("a.prf"));
    ASSERT_EQ(bytes.size(), kScaleSettingsSize);
    EXPECT_EQ(std::memcmp(bytes.data(), &written, kScaleSettingsSize), 0);
    // HorizontalFactor at offset 48, little-endian; FitCommand at 128.
    EXPECT_EQ(static_cast<uint8_t>(bytes[48]), 0x45);
    EXPECT_EQ(static_cast<uint8_t>(bytes[49]), 0x23);
    EXPECT_EQ(static_cast<uint8_t>(bytes[50]), 0x01);
    EXPECT_EQ(static_cast<uint8_t>(bytes[51]), 0x00);
    EXPECT_EQ(bytes[128], FitBoxToStory);
    EXPECT_EQ(bytes[40], ScaleWhatFromPage);

    ScaleSettings read{};
    ASSERT_EQ(m_probe->readSettingsFile(&read, windowsPath("a.prf").c_str()), 0);
    EXPECT_EQ(std::memcmp(&read, &written, kScaleSettingsSize), 0);
    // A successful create and read must show no message box.
    EXPECT_TRUE(m_host->messageBoxes().empty());
}

TEST_F(SettingsFileTest, NoRecordMeansTheLiveSettings)
{
    *m_probe->currentSettings() = userSettings();
    // A null record writes the live settings; resetting them to defaults before the null read
    // means HorizontalFactor can only be back at 0x12345 if that read filled the live record.
    ASSERT_EQ(m_probe->createSettingsFile(nullptr, windowsPath("live.prf").c_str()), 0);
    *m_probe->currentSettings() = defaultSettings();
    ASSERT_EQ(m_probe->readSettingsFile(nullptr, windowsPath("live.prf").c_str()), 0);
    EXPECT_EQ(m_probe->currentSettings()->HorizontalFactor, 0x12345);
}

struct DamagedFile {
    const char* what;
    size_t size;
};

TEST_F(SettingsFileTest, ShortOrLongFileIsRefusedAndTheSettingsStay)
{
    // Sizes on both sides of the record size, so only the exact size is accepted.
    const DamagedFile cases[] = {
        {"empty", 0},
        {"short", 100},
        {"one byte short", kScaleSettingsSize - 1},
        {"one byte long", kScaleSettingsSize + 1},
    };
    const ScaleSettings live = userSettings();
    for (const auto& c : cases) {
        *m_probe->currentSettings() = live;
        std::vector<char> bytes(c.size, 0x7F);
        writeBytes(realPath("bad.prf"), bytes.data(), bytes.size());
        const size_t boxesBefore = m_host->messageBoxes().size();

        EXPECT_NE(m_probe->readSettingsFile(nullptr, windowsPath("bad.prf").c_str()), 0) << c.what;
        EXPECT_EQ(std::memcmp(m_probe->currentSettings(), &live, kScaleSettingsSize), 0) << c.what;
        ASSERT_EQ(m_host->messageBoxes().size(), boxesBefore + 1) << c.what;
        EXPECT_EQ(m_host->messageBoxes().back().text, loadFailed("bad.prf")) << c.what;
        EXPECT_EQ(m_host->messageBoxes().back().caption, "VORNE Amplex") << c.what;
    }
}

TEST_F(SettingsFileTest, ARecordOfTheRightSizeHoldingWhatNoDialogWritesIsRefusedAndNamed)
{
    // Every record here has the right size but values outside what the settings allow, so
    // validation and not the size check must refuse it.
    const struct {
        const char* what;
        void (*damage)(ScaleSettings&);
    } cases[] = {
        {"a fit command past the list", [](ScaleSettings& s) { s.FitCommand = 9; }},
        {"a flag of 3", [](ScaleSettings& s) { s.ScaleGuides = 3; }},
        {"an origin below the list", [](ScaleSettings& s) { s.ScaleFrom = -2; }},
        {"a reserved byte set", [](ScaleSettings& s) { s.reserved144[10] = 0x55; }},
        {"random bytes", [](ScaleSettings& s) { s = xt_testing::randomRecord<ScaleSettings>(1); }},
        {"other random bytes", [](ScaleSettings& s) { s = xt_testing::randomRecord<ScaleSettings>(2); }},
    };
    const ScaleSettings live = userSettings();
    for (const auto& c : cases) {
        ScaleSettings damaged = userSettings();
        c.damage(damaged);
        writeBytes(realPath("odd.prf"), &damaged, sizeof damaged);
        *m_probe->currentSettings() = live;
        const size_t shown = m_host->messageBoxes().size();

        EXPECT_NE(m_probe->readSettingsFile(nullptr, windowsPath("odd.prf").c_str()), 0) << c.what;
        EXPECT_EQ(std::memcmp(m_probe->currentSettings(), &live, kScaleSettingsSize), 0) << c.what;
        ASSERT_EQ(m_host->messageBoxes().size(), shown + 1) << c.what;
        EXPECT_EQ(m_host->messageBoxes().back().text, loadFailed("odd.prf")) << c.what;
        // A refused read must leave the file on disk untouched.
        EXPECT_EQ(std::memcmp(readFile(realPath("odd.prf")).data(), &damaged, sizeof damaged), 0) << "the file is left as it is";
    }
}

TEST_F(SettingsFileTest, MissingFileIsQuietOnlyForTheDefaultPreset)
{
    ScaleSettings untouched = userSettings();
    ScaleSettings record = untouched;
    // A missing Default.prf still fails, but without a message; a missing file under any other
    // name is reported, and in neither case is the record written.
    EXPECT_NE(m_probe->readSettingsFile(&record, windowsPath("Default.prf").c_str()), 0);
    EXPECT_TRUE(m_host->messageBoxes().empty());

    EXPECT_NE(m_probe->readSettingsFile(&record, windowsPath("Mine.prf").c_str()), 0);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{loadFailed("Mine.prf")});
    EXPECT_EQ(std::memcmp(&record, &untouched, kScaleSettingsSize), 0);
}

TEST_F(SettingsFileTest, CreatingReplacesAnExistingFileWhole)
{
    // The old file is longer than the record, so the new file's size shows that nothing of the old
    // one remains after it.
    std::vector<char> old(500, 0x11);
    writeBytes(realPath("old.prf"), old.data(), old.size());
    const ScaleSettings written = userSettings();
    ASSERT_EQ(m_probe->createSettingsFile(&written, windowsPath("old.prf").c_str()), 0);
    const auto bytes = readFile(realPath("old.prf"));
    ASSERT_EQ(bytes.size(), kScaleSettingsSize);
    EXPECT_EQ(std::memcmp(bytes.data(), &written, kScaleSettingsSize), 0);
    // Neither of the names used for setting the old file aside or holding the new one may be left
    // behind.
    EXPECT_FALSE(fs::exists(realPath("old.prf~")));
    EXPECT_FALSE(fs::exists(realPath("old.prf~old"))) << "the old file, set aside, goes once the new one is in place";
    EXPECT_TRUE(m_host->messageBoxes().empty());
}

TEST_F(SettingsFileTest, AFileThatCannotBeReplacedIsReportedOnceAndKept)
{
    // The old file has the record's size, so only its contents can show whether it was replaced.
    const std::string old(kScaleSettingsSize, 0x11);
    writeBytes(realPath("locked.prf"), old.data(), old.size());
    // The renames: the old file stepping aside, then the new one taking its place.
    for (const int call : {1, 2}) {
        SCOPED_TRACE(call);
        // Call 1 fails the first rename and call 2 the second; the fault is cleared after each
        // attempt so the next pass meets only its own fault.
        m_host->faults().failNth("ToolboxOp2012", call);
        const ScaleSettings written = userSettings();
        EXPECT_NE(m_probe->createSettingsFile(&written, windowsPath("locked.prf").c_str()), 0);
        m_host->faults().clear();
        EXPECT_EQ(messageTexts().back(), kCreateFailed);
        EXPECT_EQ(readFile(realPath("locked.prf")), old);
        EXPECT_FALSE(fs::exists(realPath("locked.prf~")));
        EXPECT_FALSE(fs::exists(realPath("locked.prf~old")));
    }
    // Each failed create adds exactly one message, two in all.
    EXPECT_EQ(messageTexts().size(), 2u);
}

TEST_F(SettingsFileTest, RewritingAnExistingFileLeavesExactlyTheRecord)
{
    std::vector<char> old(300, 0x22);
    writeBytes(realPath("long.prf"), old.data(), old.size());
    const ScaleSettings written = userSettings();
    // The 300-byte file must end up exactly the size of the record.
    ASSERT_EQ(m_probe->writeSettingsFile(&written, windowsPath("long.prf").c_str()), 0);
    const auto bytes = readFile(realPath("long.prf"));
    ASSERT_EQ(bytes.size(), kScaleSettingsSize);
    EXPECT_EQ(std::memcmp(bytes.data(), &written, kScaleSettingsSize), 0);

    ScaleSettings read{};
    // Reading back proves the rewritten file passes validation.
    EXPECT_EQ(m_probe->readSettingsFile(&read, windowsPath("long.prf").c_str()), 0);
    EXPECT_TRUE(m_host->messageBoxes().empty());
}

TEST_F(SettingsFileTest, RewritingAMissingFileIsReported)
{
    const ScaleSettings written = userSettings();
    // Unlike createSettingsFile, writeSettingsFile does not create a missing file; it reports
    // kSaveFailed instead.
    EXPECT_NE(m_probe->writeSettingsFile(&written, windowsPath("none.prf").c_str()), 0);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{kSaveFailed});
    EXPECT_FALSE(fs::exists(realPath("none.prf")));
}

TEST_F(SettingsFileTest, AFailedWriteIsAFailureAndLeavesNoEmptyPreset)
{
    // The first write fails; the create must fail and must not leave the newly created file
    // behind, empty or partly written.
    m_host->faults().failNth("WriteFile", 1);
    const ScaleSettings written = userSettings();
    EXPECT_NE(m_probe->createSettingsFile(&written, windowsPath("new.prf").c_str()), 0);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{kSaveFailed});
    EXPECT_FALSE(fs::exists(realPath("new.prf")));
}

TEST_F(SettingsFileTest, AFailedReadIsAFailureWithTheMessage)
{
    const ScaleSettings written = userSettings();
    ASSERT_EQ(m_probe->createSettingsFile(&written, windowsPath("r.prf").c_str()), 0);
    *m_probe->currentSettings() = defaultSettings();
    // The read fails after the file was made, so the live settings must keep the defaults set just
    // before it.
    m_host->faults().failNth("ReadFile", 1);
    EXPECT_NE(m_probe->readSettingsFile(nullptr, windowsPath("r.prf").c_str()), 0);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{loadFailed("r.prf")});
    EXPECT_EQ(m_probe->currentSettings()->HorizontalFactor, defaultSettings().HorizontalFactor);
}

TEST_F(SettingsFileTest, MessagesStayInTheBaseLanguageForEveryCode)
{
    // Code 1 would move 20037 onto 20047, another message of the table.
    for (int16_t code : std::array<int16_t, 3>{1, 3, 8}) {
        // The host is restarted with each language code, and the session must report that code
        // before the message is checked.
        startHost(code);
        m_host->startSession();
        ASSERT_EQ(m_probe->languageCode(), static_cast<uint16_t>(code));
        ScaleSettings record{};
        // Only the message matters here; the return value is checked elsewhere.
        m_probe->readSettingsFile(&record, windowsPath("Mine.prf").c_str());
        EXPECT_EQ(messageTexts(), std::vector<std::string>{loadFailed("Mine.prf")}) << "code " << code;
    }
}

} // namespace
} // namespace amplex::testing
