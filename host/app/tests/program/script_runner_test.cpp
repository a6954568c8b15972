// The session runner over the test modules: what a script's commands do and what the session prints.
#include "host/app/program/script_runner.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "host/app/script/script_parser.h"
#include "host/host.h"
#include "host/model/colours/colour_table.h"
#include "testing/temporary_folder.h"
#include "testing/test_document.h"

namespace host::app {
namespace {

// An empty path makes the assertion in SetUp fail.
std::filesystem::path testPluginDirectory()
{
    const char* folder = std::getenv("XT_TEST_PLUGIN_DIR");
    return folder ? folder : "";
}

/// A host with the three test modules loaded and its session started; the work directory is a fresh folder.
class ScriptSession : public ::testing::Test {
protected:
    // The modules must load before startSession, and every load result must succeed, or the test
    // stops.
    void SetUp() override
    {
        ASSERT_FALSE(testPluginDirectory().empty()) << "XT_TEST_PLUGIN_DIR names the test modules' folder";
        HostOptions options;
        options.systemDirectory = m_folder.path() / "system";
        m_host = std::make_unique<Host>(options);
        for (const LoadResult& result : m_host->loadPlugins(testPluginDirectory()))
            ASSERT_TRUE(result.loaded) << result.message;
        m_host->startSession();
    }

    // The error message is streamed only when the assertion fails, so errors.front() is read only
    // after a parse failure.
    ExitStatus run(const char* text)
    {
        const ParseResult parsed = parseScript(text);
        EXPECT_TRUE(parsed.script) << parsed.errors.front().message;
        if (!parsed.script)
            return ExitStatus::BadInput;
        // A fresh runner is made on each call, but the host, its documents and both streams
        // persist, so output from successive runs accumulates. "session.txt" is the name used in
        // front of line numbers in errors.
        ScriptRunner runner(*m_host, m_out, m_err, m_folder.path());
        return runner.run(*parsed.script, "session.txt");
    }

    xt_testing::TemporaryFolder m_folder;
    std::unique_ptr<Host> m_host;
    std::ostringstream m_out;
    std::ostringstream m_err;
};

TEST_F(ScriptSession, RunsTheExampleSessionToTheEnd)
{
    const ExitStatus status = run("# the menus, a document saved and opened again\n"
                                  "list-menus\n"
                                  "new pages 2 size 595.5 x 842\n"
                                  "save brochure.json\n"
                                  "open brochure.json\n"
                                  "echo done\n");
    EXPECT_EQ(status, ExitStatus::Ok) << m_err.str();
    EXPECT_EQ(m_err.str(), "");
    // Reopening the saved file brings back the project name "Project1" rather than the file's
    // name.
    EXPECT_EQ(m_out.str(),
        "VORNE > Cellora...\n"
        "VORNE > ---\n"
        "VORNE > High Sibling One...\n"
        "VORNE > High Sibling Two...\n"
        "VORNE > ---\n"
        "VORNE > Low Sibling...\n"
        "[document] new \"Project1\": 2 pages, 595.5 x 842 pt\n"
        "[document] saved \"Project1\" as \"brochure.json\"\n"
        "[document] opened \"brochure.json\": \"Project1\", 1 layout, 2 pages\n"
        "done\n");
    EXPECT_TRUE(std::filesystem::exists(m_folder.path() / "brochure.json"));
    // The new project and the reopened one both remain open; the reopened one's first layout
    // becomes current.
    ASSERT_EQ(m_host->documents().projectCount(), 2u);
    EXPECT_EQ(m_host->currentDocument(), &m_host->documents().project(1).layout(0));
}

TEST_F(ScriptSession, ADocumentSavedOpenedAndSavedAgainIsShownTheSame)
{
    const ExitStatus status = run("new pages 2\n"
                                  "save first.json\n"
                                  "open first.json\n"
                                  "save again.json\n"
                                  "expect-same first.json again.json\n");
    EXPECT_EQ(status, ExitStatus::Ok) << m_err.str();
    EXPECT_NE(m_out.str().find("[document] \"first.json\" and \"again.json\" hold the same bytes\n"), std::string::npos)
        << m_out.str();
}

TEST_F(ScriptSession, ChoosesAMenuItemAndPrintsTheMessageItShows)
{
    const ExitStatus status = run("menu VORNE > Cellora...\n"
                                  "expect-message Cellora... chosen, language 0\n"
                                  "menu VORNE > Low Sibling...\n"
                                  "expect-message Low Sibling... chosen, language 0\n");
    EXPECT_EQ(status, ExitStatus::Ok) << m_err.str();
    const std::string out = m_out.str();
    EXPECT_NE(out.find("[message] "), std::string::npos) << out;
    EXPECT_NE(out.find("Cellora... chosen, language 0\n"), std::string::npos) << out;
    EXPECT_LT(out.find("Cellora... chosen"), out.find("Low Sibling... chosen")) << out;
    // Message boxes accumulate, one per menu choice.
    ASSERT_EQ(m_host->messageBoxes().size(), 2u);
}

struct FailingScript {
    const char* text;
    const char* error; // what the user reads on the error stream
};

const FailingScript kFailingScripts[] = {
    {"echo before\nexpect-message anything\necho after\n",
        "session.txt:2: expect-message: no message box was shown; expected \"anything\"\n"},
    {"menu VORNE > Cellora...\nexpect-message Low Sibling... chosen, language 0\necho after\n",
        "session.txt:2: expect-message: the last message was \"Cellora... chosen, language 0\", "
        "not \"Low Sibling... chosen, language 0\"\n"},
    {"menu VORNE > Celora...\necho after\n", // a slip of the keyboard: the item nearest by name, and the menu's items
        "session.txt:1: menu: there is no item \"Celora...\" under \"VORNE\"; the nearest is \"Cellora...\" (under "
        "\"VORNE\" are \"Cellora...\", \"High Sibling One...\", \"High Sibling Two...\", \"Low Sibling...\")\n"},
    {"menu Edit > Cellora...\necho after\n", // an item under another menu: its whole path
        "session.txt:1: menu: there is no menu \"Edit\"; the nearest is \"VORNE > Cellora...\" (the menus are \"VORNE\")\n"},
    {"save out.json\necho after\n", "session.txt:1: save: no document is open\n"},
    // The second document has a second page: the first page's entry ends on line 12 with a comma.
    {"new\nsave one.json\nnew pages 2\nsave two.json\nexpect-same one.json two.json\necho after\n",
        "session.txt:5: expect-same: \"one.json\" and \"two.json\" differ from line 12 on\n"},
    {"new\nsave one.json\nexpect-same one.json missing.json\necho after\n",
        "session.txt:3: expect-same: \"missing.json\" cannot be read\n"},
    {"echo before\nanswer Cancel\nmenu VORNE > Cellora...\n", // the warning box has no Cancel button
        "session.txt:2: the answer was never used: no message box asked for it (1 unused)\n"},
    {"menu VORNE > Cellora... > More\necho after\n",
        "session.txt:1: menu: \"VORNE > Cellora...\" opens no submenu, so it has no item \"More\"\n"},
    {"echo before\nanswer colour Red\nanswer file a.vog\nidle 3\n", // nothing asks for a colour or a file
        "session.txt:2: the colour answer was never used: no chooser asked for it (2 unused)\n"},
};

TEST_F(ScriptSession, StopsAtTheFirstFailingCommandNamingItsLine)
{
    // Streams and queued answers are reset for each row, but documents persist. So row order
    // matters: the no-document rows must come before the first row that runs "new", and the
    // no-message row must come before any menu choice.
    for (const auto& row : kFailingScripts) {
        SCOPED_TRACE(row.text);
        m_out.str("");
        m_err.str("");
        m_host->user().clear();
        // Failed, not BadInput: each script parses, and one of its commands fails while running.
        EXPECT_EQ(run(row.text), ExitStatus::Failed);
        EXPECT_EQ(m_err.str(), row.error);
        EXPECT_EQ(m_out.str().find("after"), std::string::npos) << "a command after the failure ran";
    }
}

TEST_F(ScriptSession, AnAnswerIsUsedByTheNextMessageBox)
{
    EXPECT_EQ(run("answer OK\nmenu VORNE > Cellora...\n"), ExitStatus::Ok) << m_err.str();
    ASSERT_EQ(m_host->messageBoxes().size(), 1u);
    EXPECT_TRUE(m_host->messageBoxes().front().answered);
    // Zero pending shows that the queued OK answer was used up by the box.
    EXPECT_EQ(m_host->user().pending(), 0u);
}

TEST_F(ScriptSession, ADamagedDocumentIsRefusedAndNothingIsOpened)
{
    std::ofstream(m_folder.path() / "damaged.json") << R"({"format": "vorne-layout", "version": 1, "name": "x",
        "layouts": [{"name": "A", "pages": [{"width": 612, "height": "tall"}]}]})";

    // The document from "new" stays the only project; the damaged file adds nothing.
    EXPECT_EQ(run("new\nopen damaged.json\n"), ExitStatus::Failed);
    EXPECT_EQ(m_err.str(), "session.txt:2: open: cannot open \"damaged.json\": "
                           "\"layouts[0].pages[0].height\" must be a length in points above 0 and below 32768\n");
    EXPECT_EQ(m_host->documents().projectCount(), 1u);
}

// The session runs in a work folder the user never sees (the example runner copies documents into one), so a
// file it cannot open or write is named as the script names it.
TEST_F(ScriptSession, AFileThatFailsIsNamedAsTheScriptNamesIt)
{
    // A folder with a document's name lets "open" hit something that exists but is not a file.
    std::filesystem::create_directory(m_folder.path() / "folder.json");
    const struct {
        const char* script;
        const char* error;
    } kCases[] = {
        {"open missing.json\n", "session.txt:1: open: cannot open \"missing.json\": no such file\n"},
        {"open folder.json\n", "session.txt:1: open: cannot open \"folder.json\": it is not a file\n"},
        {"new\nsave nowhere/a.json\n",
            "session.txt:2: save: cannot write \"nowhere/a.json\": the folder is missing or not writable\n"},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.script);
        m_err.str("");
        EXPECT_EQ(run(row.script), ExitStatus::Failed);
        EXPECT_EQ(m_err.str(), row.error);
    }
}

TEST_F(ScriptSession, FilesResolveAgainstTheWorkDirectoryUnlessAbsolute)
{
    xt_testing::TemporaryFolder elsewhere;
    const std::string absolute = (elsewhere.path() / "abs.json").string();
    const std::string script = "new\nsave rel.json\nsave " + absolute + "\n";
    // A relative name goes into the work directory; an absolute one is used as it is.
    EXPECT_EQ(run(script.c_str()), ExitStatus::Ok) << m_err.str();
    EXPECT_TRUE(std::filesystem::exists(m_folder.path() / "rel.json"));
    EXPECT_TRUE(std::filesystem::exists(absolute));
}

/// Select All takes the items no group holds on the page named (or the current one); two become a
/// pseudo-group standing for both, one is selected alone, and a page the document lacks fails at its line.
TEST_F(ScriptSession, SelectAllSelectsTheItemsOfThePage)
{
    using namespace model::testdoc;
    model::Layout& layout = m_host->newDocument({2, {}, "Selecting"});
    // Pages are counted from 0 in the model and from 1 in the script, so page index 1 here is
    // "page 2" below.
    const int32_t first = addBox(layout, 0, rect(10, 10, 50, 50)).ref();
    const int32_t second = addLine(layout, 0, point(60, 10), point(60, 90)).ref();
    const int32_t alone = addBox(layout, 1, rect(10, 10, 50, 50)).ref();
    model::ItemStore& items = layout.items();

    EXPECT_EQ(run("select all\n"), ExitStatus::Ok) << m_err.str();
    const model::Item* current = items.find(items.current());
    ASSERT_NE(current, nullptr);
    // Two items selected together become a current pseudo-group whose members are those two, in
    // order.
    EXPECT_EQ(current->members(), (std::vector<int32_t>{first, second}));

    EXPECT_EQ(run("select all page 2\n"), ExitStatus::Ok) << m_err.str();
    // A single item becomes current on its own, with no group.
    EXPECT_EQ(items.current(), alone);
    EXPECT_EQ(m_out.str(), "[document] selected 2 items on page 1\n[document] selected 1 item on page 2\n");

    EXPECT_EQ(run("echo first\nselect all page 3\n"), ExitStatus::Failed);
    EXPECT_EQ(m_err.str(), "session.txt:2: select: there is no page 3; the document has 2 pages\n");
    // The failing command leaves the previous selection in place.
    EXPECT_EQ(items.current(), alone);
}

TEST_F(ScriptSession, SelectAllNeedsADocument)
{
    EXPECT_EQ(run("select all\n"), ExitStatus::Failed);
    EXPECT_EQ(m_err.str(), "session.txt:1: select: no document is open\n");
}

/// The current layout's colours as a user reads them: the host's fixed ones left out, RGB in 8-bit values,
/// CMYK in percentages, and the ink.
TEST_F(ScriptSession, ListColoursPrintsTheLayoutsColours)
{
    EXPECT_EQ(run("list-colours\n"), ExitStatus::Failed);
    EXPECT_EQ(m_err.str(), "session.txt:1: list-colours: no document is open\n");
    ASSERT_EQ(run("new\n"), ExitStatus::Ok);
    model::ColourTable& colours = m_host->currentDocument()->colours();
    // The components are 16-bit: 0xFFFF gives 100 percent, 0x8000 (32768/65535) rounds to 50, and
    // 0x1999 (6553/65535, about 9.999) rounds to 10.
    ASSERT_TRUE(colours.add("Sea green", model::ColourValue::cmyk({0xFFFF, 0, 0x8000, 0x1999}), model::Ink::Spot));
    m_out.str("");
    ASSERT_EQ(run("list-colours\n"), ExitStatus::Ok) << m_err.str();
    // The new layout already holds Blue, Red and Green; the added colour follows them, listed in
    // CMYK because that is how it was defined.
    EXPECT_EQ(m_out.str(), "[colours] \"Blue\": RGB 0 0 255, spot\n"
                           "[colours] \"Red\": RGB 255 0 0, spot\n"
                           "[colours] \"Green\": RGB 0 255 0, spot\n"
                           "[colours] \"Sea green\": CMYK 100 0 50 10, spot\n");
}

TEST_F(ScriptSession, UndoAndRedoFailWhenThereIsNothingToTakeBack)
{
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"undo\n", "session.txt:1: undo: there is nothing to undo\n"},
        {"new\nredo\n", "session.txt:2: redo: there is nothing to redo\n"},
    };
    // Only the error stream is cleared between rows, because each row is checked only by its error
    // text.
    for (const auto& c : cases) {
        m_err.str("");
        EXPECT_EQ(run(c.script), ExitStatus::Failed) << c.script;
        EXPECT_EQ(m_err.str(), c.error) << c.script;
    }
}

} // namespace
} // namespace host::app
