// The `dialog` and `palette` script commands: how they read, and a session that answers a plug-in's dialog.
#include <dlfcn.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "host/app/script_parser.h"
#include "host/app/script_runner.h"
#include "host/app/tests/probe_session.h"
#include "host/host.h"
#include "host/host_context.h"
#include "testing/temporary_folder.h"
#include "win32/standin.h"
#include "xtapi/operations.h"

namespace host::app {
namespace {

using Verb = DialogCommand::Verb;

// Builds a DialogCommand with its fields in declaration order: verb, main flag, item, value, text.
// Every later field keeps its default; the list with columns in the cases below spells out a sixth
// field for the column.
DialogCommand command(Verb verb, int item = 0, int value = 0, std::string text = {}, bool main = false)
{
    return DialogCommand{verb, main, item, value, std::move(text)};
}

TEST(DialogCommandParser, ReadsEveryActionOfTheScriptedUser)
{
    struct Case {
        const char* line;
        CommandAction action;
    };
    // "check" stores off and on as value 0 and 1. "choose" puts the row in value, and "tab" puts
    // its index in value, leaving item 0. Unquoted text takes the rest of the line. Quoted text
    // runs to the last quote, so "a "b"" keeps its inner quotes as a "b". Palette lines wrap the
    // same DialogCommand in a PaletteCommand.
    const Case cases[] = {
        {"dialog set 12 \"50%\"", command(Verb::Set, 12, 0, "50%")},
        {"dialog set 12 \"\"", command(Verb::Set, 12, 0, "")},           // an emptied field
        {"dialog set 7 1.5 in", command(Verb::Set, 7, 0, "1.5 in")},       // unquoted: the rest of the line
        {"dialog set main 3 \"a \"b\"\"", command(Verb::Set, 3, 0, "a \"b\"", true)},
        {"dialog check 4 off", command(Verb::Check, 4, 0)},
        {"dialog check 4 on", command(Verb::Check, 4, 1)},
        {"dialog choose 28 3", command(Verb::Choose, 28, 3)},
        {"dialog choose 1 4 column 1", DialogCommand{Verb::Choose, false, 1, 4, {}, 1}}, // a cell of a list with columns
        {"dialog click 7", command(Verb::Click, 7)},
        {"dialog click main 3", command(Verb::Click, 3, 0, {}, true)},
        {"dialog focus 7", command(Verb::Focus, 7)},
        {"dialog focus main 3", command(Verb::Focus, 3, 0, {}, true)},
        {"dialog tab 2", command(Verb::Tab, 0, 2)},
        {"dialog ok", command(Verb::Ok)},
        {"dialog cancel", command(Verb::Cancel)},
        {"palette click 4", PaletteCommand{command(Verb::Click, 4)}},
        {"palette choose 3 1", PaletteCommand{command(Verb::Choose, 3, 1)}},
    };
    for (const auto& c : cases) {
        const ParseResult parsed = parseScript(c.line);
        ASSERT_TRUE(parsed.script) << c.line << ": " << parsed.errors.front().message;
        // Each line is a script of one command, so front() is the command that line made.
        EXPECT_EQ(parsed.script->commands.front().action, c.action) << c.line;
    }
}

TEST(DialogCommandParser, RefusesWhatTheUserCannotDo)
{
    struct Case {
        const char* line;
        const char* message;
    };
    // Each refusal quotes the usage of its verb. Negative rows and columns are refused, and "col"
    // is not taken for "column". A palette allows only set, check, choose and click, and refuses
    // "main" with the same message.
    const Case cases[] = {
        {"dialog press 7", "dialog: unknown action \"press\" (expected set, check, choose, click, focus, tab, ok or cancel)"},
        {"dialog focus", "dialog: expected \"dialog focus [main] ITEM\""},
        {"dialog focus 7 8", "dialog: expected \"dialog focus [main] ITEM\""},
        {"palette focus 1", "palette: only set, check, choose and click act on a palette's items"},
        {"dialog set 12", "dialog: expected \"dialog set [main] ITEM \"TEXT\"\""},
        {"dialog set 12 \"open", "dialog: expected \"dialog set [main] ITEM \"TEXT\"\""},
        {"dialog check 4 maybe", "dialog: expected \"dialog check [main] ITEM on|off\""},
        {"dialog choose 28 -1", "dialog: expected \"dialog choose [main] ITEM ROW [column COLUMN]\""},
        {"dialog choose 28 1 column", "dialog: expected \"dialog choose [main] ITEM ROW [column COLUMN]\""},
        {"dialog choose 28 1 col 2", "dialog: expected \"dialog choose [main] ITEM ROW [column COLUMN]\""},
        {"dialog choose 28 1 column -2", "dialog: expected \"dialog choose [main] ITEM ROW [column COLUMN]\""},
        {"dialog click seven", "dialog: expected \"dialog click [main] ITEM\""},
        {"dialog click 7 8", "dialog: expected \"dialog click [main] ITEM\""},
        {"dialog tab", "dialog: expected \"dialog tab INDEX\""},
        {"dialog ok now", "dialog: expected \"dialog ok\""},
        {"palette ok", "palette: only set, check, choose and click act on a palette's items"},
        {"palette click main 1", "palette: only set, check, choose and click act on a palette's items"},
    };
    for (const auto& c : cases) {
        const ParseResult parsed = parseScript(c.line);
        ASSERT_FALSE(parsed.script) << c.line;
        EXPECT_EQ(parsed.errors.front().message, c.message) << c.line;
    }
}

TEST_F(DialogSession, QueuedActionsAnswerTheDialogThatTheMenuOpens)
{
    // Dialog actions are queued before the menu command that opens the dialog. The dialog takes
    // them in order, and a pending count of 0 after the run shows all three were used.
    const ExitStatus status = run("dialog set 7 \"2 in\"\n"
                                  "dialog tab 1\n"
                                  "dialog ok\n"
                                  "menu Probe > Dialog...\n");
    EXPECT_EQ(status, ExitStatus::Ok) << m_err.str();
    EXPECT_EQ(m_out.str(), "[dialog] \" Probe\" -> OK\n");
    EXPECT_EQ(m_host->windows().dialogUser().pending(), 0u);
}

TEST_F(DialogSession, AnUnexpectedDialogStopsTheScriptAtItsLine)
{
    // With nothing queued, the host cancels the dialog and the script fails at the menu's line, 2,
    // so the echo after it never runs.
    const ExitStatus status = run("echo before\n"
                                  "menu Probe > Dialog...\n"
                                  "echo never\n");
    EXPECT_EQ(status, ExitStatus::Failed);
    EXPECT_EQ(m_out.str(), "before\n[dialog] \" Probe\" -> Cancel\n"
                           "[dialog problem] no scripted action was queued for this dialog: the host cancelled it\n");
    EXPECT_EQ(m_err.str(), "session.txt:2: the dialog \" Probe\" was not expected: no scripted action was queued "
                           "for this dialog: the host cancelled it\n");
}

TEST_F(DialogSession, AnActionTheDialogRefusesFailsTheMenuCommand)
{
    const ExitStatus status = run("dialog click 14\n"
                                  "dialog cancel\n"
                                  "menu Probe > Dialog...\n");
    EXPECT_EQ(status, ExitStatus::Failed);
    EXPECT_EQ(m_err.str(), "session.txt:3: the dialog \" Probe\": click 14: item 14 is disabled\n");
}

TEST_F(DialogSession, ActionsNoDialogTookFailTheScriptAtTheirLine)
{
    // An action that no dialog took is reported at its own line, with the count of such actions.
    const ExitStatus status = run("echo start\n"
                                  "dialog ok\n");
    EXPECT_EQ(status, ExitStatus::Failed);
    EXPECT_EQ(m_err.str(), "session.txt:2: the dialog action was never used: no dialog took it (1 unused)\n");
}

TEST_F(DialogSession, PaletteCommandsNeedAnOpenPalette)
{
    EXPECT_EQ(run("palette click 1\n"), ExitStatus::Failed);
    EXPECT_EQ(m_err.str(), "session.txt:1: palette: no palette is open\n");
}

/// `palette size` drags the palette opened last; `draw window` saves what the palette drew into its window.
TEST_F(DialogSession, APaletteIsSizedAndItsDrawingSaved)
{
    // Looks up the probe module's exported window base in the first loaded module, so the palette
    // can be opened directly through the host's entry table rather than through a script.
    void* library = context().plugins().modules().front()->library;
    auto base = reinterpret_cast<int32_t (*)()>(dlsym(library, "DialogProbeWindowBase"));
    ASSERT_TRUE(base);
    xt::Handle record = win32::newHandle(42);
    xt::WindowRef palette = 0;
    auto open = reinterpret_cast<xt::op::OpenPalette::Signature*>(context().tables().entryOf(xt::op::OpenPalette::number));
    // OpenPalette returns 0 on success and writes the opened window into palette.
    ASSERT_EQ(open(base() + 3, record, &palette), 0);
    const ExitStatus status = run("palette size 248 210\n"
                                  "draw window |Probe palette.svg\n");
    // The handle is freed before the ASSERT that follows, so a failed run does not leave it
    // allocated.
    win32::disposeHandle(record);
    ASSERT_EQ(status, ExitStatus::Ok) << m_err.str();
    EXPECT_EQ(m_out.str(), "[window] \"|Probe\" sized 248 x 197\n"
                           "[window] drew \"|Probe\" as \"palette.svg\": 1 shape\n");
    std::ifstream saved(m_folder.path() / "palette.svg");
    const std::string svg((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    // The saved SVG must hold the fill colour the probe drew, not just the shape count printed
    // above.
    EXPECT_NE(svg.find("fill=\"#ff8000\""), std::string::npos) << svg;

    EXPECT_EQ(run("draw window Nowhere nowhere.svg\n"), ExitStatus::Failed);
    EXPECT_EQ(m_err.str(), "session.txt:1: draw window: no open window is titled \"Nowhere\"\n");
    EXPECT_FALSE(std::filesystem::exists(m_folder.path() / "nowhere.svg"));
}

} // namespace
} // namespace host::app
