// The layout-host program: its command line, the menu listing over the test modules, load failures, bad scripts
// and the plug-ins' undo roads the undo check takes.
#include "host/app/program/host_program.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/temporary_folder.h"

namespace host::app {
namespace {

namespace fs = std::filesystem;

// Yields an empty path when the variable is unset, which SetUp turns into a failed assertion
// before any test body runs.
fs::path testPluginDirectory()
{
    const char* folder = std::getenv("XT_TEST_PLUGIN_DIR");
    return folder ? folder : "";
}

// The exact text the menu listing writes for the test modules: one line per item, given as its
// menu path, with "---" for a separator. The tests with broken or cut modules compare against this
// same text, so a module that fails to load must leave the other modules' items unchanged and in
// the same order.
const char* const kTestMenuLines =
    "VORNE > Cellora...\n"
    "VORNE > ---\n"
    "VORNE > High Sibling One...\n"
    "VORNE > High Sibling Two...\n"
    "VORNE > ---\n"
    "VORNE > Low Sibling...\n";

// Each test gets its own temporary folder and its own pair of output streams, so output and files
// from one test never reach another.
class HostProgram : public ::testing::Test {
protected:
    // Every test needs the built test modules, so a missing environment variable stops each test
    // here.
    void SetUp() override { ASSERT_FALSE(testPluginDirectory().empty()) << "XT_TEST_PLUGIN_DIR is not set"; }

    ProgramOptions options(const fs::path& plugins) const
    {
        ProgramOptions result;
        result.pluginDirectory = plugins;
        // The work folder is not created here; the first test shows that the program itself
        // creates "work/system" when no system directory is given.
        result.workDirectory = m_folder.path() / "work";
        return result;
    }

    xt_testing::TemporaryFolder m_folder;
    std::ostringstream m_out;
    std::ostringstream m_err;
};

TEST_F(HostProgram, ListsTheMenuBarBuiltByTheTestModules)
{
    ProgramOptions listing = options(testPluginDirectory());
    listing.listMenus = true;
    // Ok together with an empty error stream means every module in the folder loaded.
    EXPECT_EQ(runHostProgram(listing, m_out, m_err), ExitStatus::Ok);
    EXPECT_EQ(m_out.str(), kTestMenuLines);
    EXPECT_EQ(m_err.str(), "");
    EXPECT_TRUE(fs::is_directory(m_folder.path() / "work" / "system")) << "the default system directory";
}

TEST_F(HostProgram, NamesAModuleThatFailsToLoadAndRunsTheOthers)
{
    const fs::path plugins = m_folder.path() / "plugins";
    fs::create_directories(plugins);
    for (const auto& entry : fs::directory_iterator(testPluginDirectory())) {
        if (entry.is_regular_file() && entry.path().extension() == ".xnt")
            fs::copy_file(entry.path(), plugins / entry.path().filename());
    }
    // A text file with the module extension passes the extension filter above, so the loader must
    // open it and refuse it.
    std::ofstream(plugins / "Broken.xnt") << "not a library";

    ProgramOptions listing = options(plugins);
    listing.listMenus = true;
    // Failed, and not BadInput: the options were good, but a module did not load, while the
    // listing still came from the modules that did.
    EXPECT_EQ(runHostProgram(listing, m_out, m_err), ExitStatus::Failed);
    EXPECT_EQ(m_out.str(), kTestMenuLines);
    // Each error line begins with the program's name, followed by the file that failed.
    EXPECT_TRUE(m_err.str().starts_with("layout-host: ")) << m_err.str();
    EXPECT_NE(m_err.str().find("Broken.xnt"), std::string::npos) << m_err.str();
}

TEST_F(HostProgram, NamesEachModuleCutShortWithWhyAndRunsTheOthers)
{
    const fs::path plugins = m_folder.path() / "plugins";
    fs::create_directories(plugins);
    for (const auto& entry : fs::directory_iterator(testPluginDirectory())) {
        if (entry.is_regular_file() && entry.path().extension() == ".xnt")
            fs::copy_file(entry.path(), plugins / entry.path().filename());
    }
    const fs::path whole = testPluginDirectory() / "TestCellora.xnt";
    const uintmax_t size = fs::file_size(whole);
    // The lengths cover an empty file, a short stub, partial files and one with only its last byte
    // removed, so several different ways of failing are reached. For a file of 50000 bytes the
    // copies would be TestCut0.xnt, TestCut100.xnt, TestCut4096.xnt, TestCut32768.xnt and
    // TestCut49999.xnt.
    const std::vector<uintmax_t> lengths = {0, 100, 4096, 32768, size - 1};
    for (const uintmax_t length : lengths) {
        const fs::path cut = plugins / ("TestCut" + std::to_string(length) + ".xnt");
        fs::copy_file(whole, cut);
        fs::resize_file(cut, length);
    }

    ProgramOptions listing = options(plugins);
    listing.listMenus = true;
    EXPECT_EQ(runHostProgram(listing, m_out, m_err), ExitStatus::Failed);
    EXPECT_EQ(m_out.str(), kTestMenuLines);
    // Every cut copy must be named, whatever reason is given for it.
    for (const uintmax_t length : lengths) {
        const std::string named = "layout-host: plug-in \"TestCut" + std::to_string(length) + ".xnt\" is ";
        EXPECT_NE(m_err.str().find(named), std::string::npos) << named << "\n" << m_err.str();
    }
    // Only the 4096-byte copy has its reason pinned down: the length taken from the headers is the
    // whole file's size, compared with the bytes actually present.
    EXPECT_NE(m_err.str().find("is cut short: its headers describe " + std::to_string(size) + " bytes and the file holds 4096\n"),
        std::string::npos) << m_err.str();
}

TEST_F(HostProgram, ABadScriptIsRefusedWholeWithEveryBadLine)
{
    const fs::path script = m_folder.path() / "session.txt";
    std::ofstream(script) << "new\nfrobnicate\nsave out.json\nanswer Maybe\n";

    ProgramOptions running = options(testPluginDirectory());
    running.script = script;
    // BadInput marks a script refused before running, unlike Failed, which marks a command failing
    // during the session.
    EXPECT_EQ(runHostProgram(running, m_out, m_err), ExitStatus::BadInput);
    EXPECT_EQ(m_err.str(),
        script.string() + ":2: unknown command \"frobnicate\"\n"
        + script.string() + ":4: answer: expected OK, Cancel, Yes or No, not \"Maybe\"\n");
    EXPECT_EQ(m_out.str(), "");
    EXPECT_FALSE(fs::exists(m_folder.path() / "work" / "out.json"));
}

TEST_F(HostProgram, RunsAScriptInTheWorkDirectory)
{
    const fs::path script = m_folder.path() / "session.txt";
    std::ofstream(script) << "new pages 3\nsave doc.json\nmenu VORNE > Cellora...\n";

    ProgramOptions running = options(testPluginDirectory());
    running.script = script;
    // This overrides the default "work/system"; the folder must be created under its new name.
    running.systemDirectory = m_folder.path() / "windows";
    EXPECT_EQ(runHostProgram(running, m_out, m_err), ExitStatus::Ok) << m_err.str();
    EXPECT_TRUE(fs::exists(m_folder.path() / "work" / "doc.json"));
    EXPECT_TRUE(fs::is_directory(m_folder.path() / "windows"));
    // The menu item's message box text is echoed to the output stream.
    EXPECT_NE(m_out.str().find("Cellora... chosen, language 0"), std::string::npos) << m_out.str();
}

TEST_F(HostProgram, TheUndoCheckTakesThePluginsUndoRoadsAndStopsOnAMalformedOne)
{
    const fs::path plugins = m_folder.path() / "plugins";
    fs::create_directories(plugins);
    fs::path module;
    // The loop copies every module and keeps whichever one came last; directory order is not
    // fixed, so the test works with any module.
    for (const auto& entry : fs::directory_iterator(testPluginDirectory())) {
        if (!entry.is_regular_file() || entry.path().extension() != ".xnt")
            continue;
        module = plugins / entry.path().filename();
        fs::copy_file(entry.path(), module);
    }
    ASSERT_FALSE(module.empty());
    // The roads file is found by the module's stem plus ".undo-roads.json", next to the module.
    const fs::path roads = plugins / (module.stem().string() + ".undo-roads.json");
    const fs::path script = m_folder.path() / "session.txt";
    std::ofstream(script) << "new\necho done\n";
    ProgramOptions running = options(plugins);
    running.script = script;
    running.undoReport = m_folder.path() / "undo.json";

    // Each std::ofstream truncates, so each phase rewrites the roads file completely.
    std::ofstream(roads) << R"({"not undoable": [{"roads": ["idle"], "why": "tidies up at idle"}]})";
    EXPECT_EQ(runHostProgram(running, m_out, m_err), ExitStatus::Ok) << m_err.str();
    EXPECT_TRUE(fs::exists(running.undoReport));

    fs::remove(running.undoReport);
    // m_err is not cleared, so the exact match below also proves that the first run wrote nothing
    // to it.
    m_out.str("");
    std::ofstream(roads) << R"({"not undoable": [{"roads": ["idle"]}]})";
    // An entry without "why" is refused as BadInput before the session starts; entries are counted
    // from 1 in the message.
    EXPECT_EQ(runHostProgram(running, m_out, m_err), ExitStatus::BadInput);
    EXPECT_EQ(m_err.str(), "layout-host: the undo check cannot take the undo roads file \"" + roads.string()
            + "\": \"not undoable\" entry 1: \"why\" must give the reason in words\n");
    EXPECT_EQ(m_out.str(), "") << "no session runs";
    EXPECT_FALSE(fs::exists(running.undoReport));

    // With no undo report asked for, the malformed roads file left in place is never read, so the
    // run succeeds.
    running.undoReport.clear();
    EXPECT_EQ(runHostProgram(running, m_out, m_err), ExitStatus::Ok) << "a session without the undo check reads no roads";
}

struct CommandLineCase {
    std::vector<const char*> arguments;
    // The expected result of parsing one row: BadInput for a refused command line, Ok for one that
    // was accepted or answered without work.
    ExitStatus status; // Ok with listMenus or a script set means the options were accepted
};

TEST(CommandLine, AcceptsOneTaskAndRefusesTheRest)
{
    const std::string plugins = testPluginDirectory().string();
    xt_testing::TemporaryFolder folder;
    const std::string script = (folder.path() / "s.txt").string();
    std::ofstream(script) << "echo hi\n";
    // Rows accepted as options need a plug-in folder and exactly one task; --help produces Ok as a
    // status rather than as options.
    const CommandLineCase cases[] = {
        {{"--plugins", plugins.c_str(), "--list-menus"}, ExitStatus::Ok},
        {{"--plugins", plugins.c_str(), "--script", script.c_str(), "--work-dir", "w", "--system-dir", "s"},
            ExitStatus::Ok},
        {{"--list-menus"}, ExitStatus::BadInput},                                    // no plug-in folder
        {{"--plugins", plugins.c_str()}, ExitStatus::BadInput},                      // nothing to do
        {{"--plugins", "/no/such/folder", "--list-menus"}, ExitStatus::BadInput},
        {{"--plugins", plugins.c_str(), "--script", "/no/such/script"}, ExitStatus::BadInput},
        {{"--plugins", plugins.c_str(), "--list-menus", "--script", script.c_str()}, ExitStatus::BadInput},
        {{"--plugins", plugins.c_str(), "--list-menus", "--frobnicate"}, ExitStatus::BadInput},
        {{"--help"}, ExitStatus::Ok},
    };
    for (const auto& row : cases) {
        // The program name is placed in front so argc and argv match what a real process receives.
        std::vector<const char*> argv{"layout-host"};
        argv.insert(argv.end(), row.arguments.begin(), row.arguments.end());
        SCOPED_TRACE(argv.size() > 1 ? argv[1] : "");
        std::ostringstream out;
        std::ostringstream err;
        const auto parsed = parseCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
        // The variant holds ProgramOptions when the command line was accepted and an ExitStatus
        // otherwise.
        if (const auto* options = std::get_if<ProgramOptions>(&parsed)) {
            EXPECT_EQ(row.status, ExitStatus::Ok);
            EXPECT_EQ(options->pluginDirectory, plugins);
            EXPECT_TRUE(options->listMenus || options->script);
            continue;
        }
        EXPECT_EQ(std::get<ExitStatus>(parsed), row.status) << err.str();
        // A refusal must leave a message on one of the two streams; --help is expected to write
        // its text.
        EXPECT_FALSE(err.str().empty() && out.str().empty()) << "the user is told why";
    }
}

} // namespace
} // namespace host::app
