// Grid settings files: the 112-byte record written and read back whole, and a short, long or damaged
// file refused with a message and the working record unchanged.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "rulora/tests/rulora_fixture.h"

namespace rulora::testing {
namespace settings_file_test {

// One point as a Fixed value, the same 65536 scale the fixture divides guide positions by, so 14 *
// kPt is a leading of 14 pt.
constexpr Fixed kPt = 0x10000;
// Each refused load shows this text followed by named(file), and the tests compare the whole
// message.
constexpr char kLoadFailed[] = "Sorry, problems loading settings!";

/// What the message adds to name the file.
std::string named(const std::string& file)
{
    // The tests pass only the file's own name here, even for a file inside the presets folder that
    // was loaded by a full Windows path.
    return " The file \"" + file + "\" could not be read, so the settings stay as they were.";
}

class SettingsFileTest : public RuloraHostTest {
protected:
    // Reads the file through realPath, which is the host-side path of the same file the probe is
    // given through windowsPath; a missing file gives an empty vector.
    std::vector<char> fileBytes(const std::string& name)
    {
        std::ifstream in(realPath(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Truncates and writes exactly these bytes, so a vector resized by a Damage case becomes a
    // file of that length.
    void writeBytes(const std::string& name, const std::vector<char>& bytes)
    {
        std::ofstream out(realPath(name), std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
};

TEST_F(SettingsFileTest, TheRecordIsWrittenAsItLiesAndReadBackWhole)
{
    GridSettings& s = settings();
    // Several fields are moved off their defaults, one to a negative Fixed value, so the byte
    // comparison cannot pass on a default record compared with itself.
    s.HRepeat = 12;
    s.VStart = -5 * kPt;
    s.Leading = 14 * kPt;
    s.ApplyMargins = 1;
    s.ToPage = 3;
    const GridSettings written = s;
    ASSERT_EQ(m_probe->createSettingsFile(windowsPath("grid.prf").c_str()), 0);
    const std::vector<char> bytes = fileBytes("grid.prf");
    // The file is the record's bytes with nothing added, so the layout of GridSettings is the file
    // format.
    ASSERT_EQ(bytes.size(), 112u);
    EXPECT_EQ(std::memcmp(bytes.data(), &written, sizeof written), 0);
    // Resets the working record so the load has to bring back every field itself.
    SetGridDefaults(s);
    ASSERT_EQ(m_probe->loadSettingsFile(windowsPath("grid.prf").c_str()), 0);
    EXPECT_EQ(std::memcmp(&s, &written, sizeof written), 0);
    EXPECT_TRUE(messageTexts().empty());
}

// A named edit made to a copy of a good file; the name becomes the trace of a failing case.
struct Damage {
    const char* name;
    std::function<void(std::vector<char>&)> apply;
};

// Writes the value in host byte order at a byte offset, the same order the record was written in.
void put16(std::vector<char>& bytes, size_t offset, int16_t value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

TEST_F(SettingsFileTest, AShortLongOrDamagedFileIsRefusedAndTheRecordKept)
{
    ASSERT_EQ(m_probe->createSettingsFile(windowsPath("good.prf").c_str()), 0);
    const std::vector<char> good = fileBytes("good.prf");
    // Any size other than 112 bytes is refused, including none; the other cases put an
    // out-of-range value at a field's offset in the record.
    const Damage damages[] = {
        {"short", [](std::vector<char>& b) { b.resize(111); }},
        {"empty", [](std::vector<char>& b) { b.clear(); }},
        {"long", [](std::vector<char>& b) { b.push_back(0); }},
        {"auto fit on the separator row", [](std::vector<char>& b) { put16(b, 0x00, 2); }},
        {"auto fit unknown", [](std::vector<char>& b) { put16(b, 0x00, 7); }},
        {"row colour past the grid colours", [](std::vector<char>& b) { put16(b, 0x14, 13); }},
        {"column colour below 0", [](std::vector<char>& b) { put16(b, 0x2C, -1); }},
        {"range mode unknown", [](std::vector<char>& b) { put16(b, 0x64, 3); }},
        {"a switch that is neither on nor off", [](std::vector<char>& b) { b[0x34] = 7; }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        std::vector<char> bytes = good;
        damage.apply(bytes);
        writeBytes("bad.prf", bytes);
        // Moves the record off what the good file holds, so a load that took any part of the bad
        // file would show in the comparison below.
        settings().HRepeat = 9;
        const GridSettings before = settings();
        // Counted before each load, so each case checks for exactly one new message.
        const size_t shown = messageTexts().size();
        EXPECT_NE(m_probe->loadSettingsFile(windowsPath("bad.prf").c_str()), 0);
        EXPECT_EQ(std::memcmp(&settings(), &before, sizeof before), 0);
        ASSERT_EQ(messageTexts().size(), shown + 1);
        EXPECT_EQ(messageTexts().back(), kLoadFailed + named("bad.prf"));
    }
}

// Out-of-range numbers are clamped on load, not refused: repeat 0 becomes 2, 100000 becomes 16383,
// spacing -5 pt becomes 0, a 5000 pt margin becomes 1000 pt.
TEST_F(SettingsFileTest, NumbersPastTheFieldsLimitsAreHeldAtThem)
{
    GridSettings& s = settings();
    s.HRepeat = 0;
    s.VRepeat = 100000;
    s.Leading = 0;
    s.HSpacing = -5 * kPt;
    s.MarginTop = 5000 * kPt;
    // Writing accepts these values as they are; only loading holds them at the limits.
    ASSERT_EQ(m_probe->createSettingsFile(windowsPath("odd.prf").c_str()), 0);
    SetGridDefaults(s);
    ASSERT_EQ(m_probe->loadSettingsFile(windowsPath("odd.prf").c_str()), 0);
    EXPECT_EQ(s.HRepeat, 2);
    EXPECT_EQ(s.VRepeat, 16383);
    EXPECT_EQ(s.Leading, 2 * kPt) << "a leading of 0 would divide the line counts by nothing";
    EXPECT_EQ(s.HSpacing, 0);
    EXPECT_EQ(s.MarginTop, 1000 * kPt);
}

// Both loads fail, but a missing Default.prf in the presets folder is silent while any other
// missing file is named.
TEST_F(SettingsFileTest, AMissingFileIsToldUnlessItIsTheDefault)
{
    EXPECT_NE(m_probe->loadSettingsFile(windowsPath("VORNE Meshel Presets\\Default.prf").c_str()), 0);
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_NE(m_probe->loadSettingsFile(windowsPath("missing.prf").c_str()), 0);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{kLoadFailed + named("missing.prf")});
}

TEST_F(SettingsFileTest, ADamagedDefaultPrfIsNamedAndTheBuiltInSettingsAreUsed)
{
    std::filesystem::create_directories(realPath("VORNE Meshel Presets"));
    writeBytes("VORNE Meshel Presets/Default.prf", std::vector<char>(40, 7));
    // start() builds a new host that reads Default.prf, here 40 bytes and so refused.
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_EQ(messageTexts(), std::vector<std::string>{std::string(kLoadFailed) + named("Default.prf")});
    // Copied and then reset, so the comparison covers the whole record against the built-in
    // defaults.
    GridSettings builtIn = settings();
    SetGridDefaults(builtIn);
    EXPECT_EQ(std::memcmp(&settings(), &builtIn, sizeof builtIn), 0);
}

TEST_F(SettingsFileTest, ADamagedPresetChosenInTheGridsWindowIsNamed)
{
    std::filesystem::create_directories(realPath("VORNE Meshel Presets"));
    // One byte short of a record, so choosing this preset fails.
    writeBytes("VORNE Meshel Presets/Broken.prf", std::vector<char>(111, 0));
    newDocument(1);
    settings().HRepeat = 5;
    // Rows: "Custom", ten block rows, the separator, then the presets by name.
    user().choose(25, 12);
    // Closes the window once the preset load has failed.
    user().cancel();
    ASSERT_TRUE(m_host->chooseMenuItem("VORNE > Grids and Guides > Grids..."));
    EXPECT_EQ(messageTexts(), std::vector<std::string>{std::string(kLoadFailed) + named("Broken.prf")});
    EXPECT_EQ(settings().HRepeat, 5);
}

TEST_F(SettingsFileTest, DefaultPrfIsReadWhenTheMenusAreBuilt)
{
    settings().HRepeat = 11;
    // Saved into the presets folder as Default.prf, then read back by the restarted host's session
    // start.
    ASSERT_EQ(m_probe->createSettingsFile(windowsPath("VORNE Meshel Presets\\Default.prf").c_str()), 0);
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_EQ(settings().HRepeat, 11);
}

} // namespace settings_file_test
} // namespace rulora::testing
