// Cellora's settings files through the host: a saved record reads back byte for byte, "Default.prf" is
// read at start-up, and a short or damaged file is refused with a message, the record as it was.
#include <cstring>
#include <fstream>

#include "cellora/settings/settings_file.h"
#include "cellora/startup/settings_messages.h"
#include "cellora/tests/cellora_fixture.h"

namespace cellora::testing {
namespace {

// The preset folder name: both the path the host is given and the real path on disk are built from
// it.
constexpr char kPresetFolder[] = "VORNE Cellora Presets";

class SettingsFileTest : public CelloraHostTest {
protected:
    // presetPath is the file as the host is asked for it, joined with a backslash; realPreset is
    // the same file on the real disk, used to plant files and check their sizes.
    std::string presetPath(const std::string& name) { return windowsPath(std::string(kPresetFolder) + "\\" + name); }
    std::filesystem::path realPreset(const std::string& name) { return realPath(kPresetFolder) / name; }

    // Writes the bytes straight to disk, creating the folder first, so a test can plant a short or
    // damaged file without going through the plug-in.
    void writePreset(const std::string& name, const void* bytes, size_t size)
    {
        std::filesystem::create_directories(realPath(kPresetFolder));
        std::ofstream(realPreset(name), std::ios::binary).write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    }

    // Ordinary fields change, and so do a padding byte and a reserved byte, so a byte-for-byte
    // comparison after a round trip also catches a writer or reader that drops or rewrites bytes
    // no field names.
    static TableSettings changedSettings()
    {
        TableSettings s = defaultTableSettings();
        s.delimiter = DelimiterSemicolon;
        s.gutter = pt(9);
        s.customWidths[42] = pt(77);
        s.customTabTypes[3] = TabDecimal;
        s.spare962[1] = 0x5A;  // padding is kept as read
        s.reserved988[100] = 0xA5;
        setFillText(s, "n/a");
        return s;
    }
};

TEST_F(SettingsFileTest, ASavedRecordReadsBackByteForByte)
{
    const TableSettings saved = changedSettings();
    settings() = saved;
    ASSERT_EQ(m_probe->createSettingsFile(presetPath("Mine.prf").c_str()), 0);
    EXPECT_EQ(std::filesystem::file_size(realPreset("Mine.prf")), kTableSettingsSize);
    // The record is reset to the defaults before the read, so only the file can bring every change
    // back.
    settings() = defaultTableSettings();
    ASSERT_EQ(m_probe->loadSettingsFile(presetPath("Mine.prf").c_str()), 0);
    EXPECT_EQ(std::memcmp(&settings(), &saved, sizeof saved), 0);
    EXPECT_TRUE(messageTexts().empty());
}

TEST_F(SettingsFileTest, AShortOrDamagedFileIsRefusedWithAMessage)
{
    TableSettings damaged = changedSettings();
    // A default tab type of 9 is outside what the reader accepts, so this file must be refused
    // even though its size is right.
    damaged.defaultTabType = 9;
    const TableSettings good = changedSettings();
    // The good record, cut one byte short of kTableSettingsSize.
    writePreset("Short.prf", &good, kTableSettingsSize - 1);
    writePreset("Damaged.prf", &damaged, sizeof damaged);
    // Missing.prf is never written, so an open that fails must end like a bad file does: nonzero
    // status, the record compared against its own snapshot unchanged, and a message.
    for (const char* name : {"Short.prf", "Damaged.prf", "Missing.prf"}) {
        SCOPED_TRACE(name);
        const TableSettings before = settings();
        EXPECT_NE(m_probe->loadSettingsFile(presetPath(name).c_str()), 0);
        EXPECT_EQ(std::memcmp(&settings(), &before, sizeof before), 0);
    }
    const std::string stay = "\" cannot be read: the settings stay as they were.";
    // One message for each refused file, in the order they were loaded, each naming the file
    // without its folder.
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{std::string(kLoadFailed) + " \"Short.prf" + stay,
                                  std::string(kLoadFailed) + " \"Damaged.prf" + stay,
                                  std::string(kLoadFailed) + " \"Missing.prf" + stay}));
}

TEST_F(SettingsFileTest, StartUpReadsDefaultPrfAndIsSilentWithoutOne)
{
    // The fixture has already started the plug-in with no preset, so the folder exists, the record
    // equals the defaults and no message was shown.
    EXPECT_TRUE(std::filesystem::is_directory(realPath(kPresetFolder)));
    EXPECT_EQ(std::memcmp(&settings(), &static_cast<const TableSettings&>(defaultTableSettings()), kTableSettingsSize), 0);
    EXPECT_TRUE(messageTexts().empty());

    const TableSettings saved = changedSettings();
    writePreset("Default.prf", &saved, sizeof saved);
    // Starting again once Default.prf is in place must load it byte for byte, still without a
    // message.
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_EQ(std::memcmp(&settings(), &saved, sizeof saved), 0);
    EXPECT_TRUE(messageTexts().empty());
}

} // namespace
} // namespace cellora::testing
