// The `dialog` and `palette` script commands: how they read, and a session that answers a plug-in's dialog.
#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "host/app/script/script_parser.h"
#include "host/app/program/script_runner.h"
#include "host/app/tests/program/probe_session.h"
#include "host/host.h"
#include "host/host_context.h"
#include "testing/temporary_folder.h"
#include "win32/standin.h"
#include "xtapi/operations.h"

namespace host::app {
namespace {

using Verb = DialogCommand::Verb;

DialogCommand command(Verb verb, int item = 0, int value = 0, std::string text = {}, bool main = false)
{
    return DialogCommand{verb, main, item, value, std::move(text)};
}

/// The command naming its item by a label.
DialogCommand labelled(Verb verb, std::string label, int value = 0, std::string text = {}, bool main = false)
{
    DialogCommand made = command(verb, 0, value, std::move(text), main);
    made.label = std::move(label);
    return made;
}

TEST(DialogCommandParser, ReadsEveryActionOfTheScriptedUser)
{
    struct Case {
        const char* line;
        CommandAction action;
    };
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
        {"dialog click \"OK\"", labelled(Verb::Click, "OK")},
        {"dialog click OK", labelled(Verb::Click, "OK")},                    // a label of one word needs no quotes
        {"dialog type \"Rows:\" 3", labelled(Verb::Set, "Rows:", 0, "3")}, // `type` is `set`
        {"dialog set \"Fill Table with:\" \"a b\"", labelled(Verb::Set, "Fill Table with:", 0, "a b")},
        {"dialog check main \"Use Trimora layer\" on", labelled(Verb::Check, "Use Trimora layer", 1, {}, true)},
        {"dialog choose \"Delimiter:\" 3", labelled(Verb::Choose, "Delimiter:", 3)},
        {"dialog focus \"12\"", labelled(Verb::Focus, "12")},               // in quotes, digits are a label
        {"palette click \"Spot\"", PaletteCommand{labelled(Verb::Click, "Spot")}},
        {"palette click 4", PaletteCommand{command(Verb::Click, 4)}},
        {"palette choose 3 1", PaletteCommand{command(Verb::Choose, 3, 1)}},
    };
    for (const auto& c : cases) {
        const ParseResult parsed = parseScript(c.line);
        ASSERT_TRUE(parsed.script) << c.line << ": " << parsed.errors.front().message;
        EXPECT_EQ(parsed.script->commands.front().action, c.action) << c.line;
    }
}

TEST(DialogCommandParser, RefusesWhatTheUserCannotDo)
{
    struct Case {
        const char* line;
        std::string message;
    };
    const auto expected = [](const std::string& usage) {
        return "dialog: expected \"" + usage + "\", ITEM a number or a label in double quotes";
    };
    const Case cases[] = {
        {"dialog press 7", "dialog: unknown action \"press\" (expected set, type, check, choose, click, focus, tab, ok or cancel)"},
        {"dialog focus", expected("dialog focus [main] ITEM")},
        {"dialog focus 7 8", expected("dialog focus [main] ITEM")},
        {"palette focus 1", "palette: only set, type, check, choose and click act on a palette's items"},
        {"dialog set 12", expected("dialog set [main] ITEM \"TEXT\"")},
        {"dialog set 12 \"open", expected("dialog set [main] ITEM \"TEXT\"")},
        {"dialog check 4 maybe", expected("dialog check [main] ITEM on|off")},
        {"dialog choose 28 -1", expected("dialog choose [main] ITEM ROW [column COLUMN]")},
        {"dialog choose 28 1 column", expected("dialog choose [main] ITEM ROW [column COLUMN]")},
        {"dialog choose 28 1 col 2", expected("dialog choose [main] ITEM ROW [column COLUMN]")},
        {"dialog choose 28 1 column -2", expected("dialog choose [main] ITEM ROW [column COLUMN]")},
        {"dialog click \"\"", expected("dialog click [main] ITEM")},
        {"dialog click \"OK", expected("dialog click [main] ITEM")},
        {"dialog click \"OK\"x", expected("dialog click [main] ITEM")},
        {"dialog click 7 8", expected("dialog click [main] ITEM")},
        {"dialog tab", "dialog: expected \"dialog tab INDEX\""},
        {"dialog ok now", "dialog: expected \"dialog ok\""},
        {"palette ok", "palette: only set, type, check, choose and click act on a palette's items"},
        {"palette click main 1", "palette: only set, type, check, choose and click act on a palette's items"},
    };
    for (const auto& c : cases) {
        const ParseResult parsed = parseScript(c.line);
        ASSERT_FALSE(parsed.script) << c.line;
        EXPECT_EQ(parsed.errors.front().message, c.message) << c.line;
    }
}

TEST_F(DialogSession, QueuedActionsAnswerTheDialogThatTheMenuOpens)
{
    const ExitStatus status = run("dialog set 7 \"2 in\"\n"
                                  "dialog tab 1\n"
                                  "dialog ok\n"
                                  "menu Probe > Dialog...\n");
    EXPECT_EQ(status, ExitStatus::Ok) << m_err.str();
    EXPECT_EQ(m_out.str(), "[dialog] \" Probe\" -> OK\n");
    EXPECT_EQ(m_host->windows().dialogUser().pending(), 0u);
}

/// The page in front of the probe's dialog and the dialog's own items, as a message lists them: each with what
/// it holds, a check box or radio button on or off, a popup's or list's chosen row.
constexpr const char* kProbeItems =
    "the page \"Sizes\" in front has these items (number, kind, label):\n"
    "  1 radio button \"Small\" on\n"
    "  2 radio button \"Large\" off\n"
    "  4 check box \"Bold\" on\n"
    "  7 field holding \"12 pt\"\n"
    "  8 field holding \"\"\n"
    "  9 popup, no row chosen, rows 0 \"First\", 1 \"Second\", 2 \"Third\"\n"
    "  12 list, no row chosen, rows 0 \"alpha\", 1 \"beta\"\n"
    "  13 text \"Label\"\n"
    "  14 button \"Off\" (disabled)\n"
    "  15 frame \"Frame\"\n"
    "and the dialog \" Probe\" these (with \"main\" before a number its page has too):\n"
    "  1 button \"OK\"\n"
    "  2 button \"Cancel\"\n"
    "  3 button \"Apply\"\n"
    "  10 tabs\n"
    "  5 picture\n"
    "  6 text \"Probe dialog\"\n";

/// A dialog that comes with no action queued is cancelled, and the message lists its items, so that the
/// next line of the script can name one.
TEST_F(DialogSession, AnUnexpectedDialogStopsTheScriptAtItsLineListingItsItems)
{
    const ExitStatus status = run("echo before\n"
                                  "menu Probe > Dialog...\n"
                                  "echo never\n");
    EXPECT_EQ(status, ExitStatus::Failed);
    EXPECT_EQ(m_out.str(), "before\n[dialog] \" Probe\" -> Cancel\n"
                           "[dialog problem] no scripted action was queued for this dialog: the host cancelled it\n");
    EXPECT_EQ(m_err.str(), std::string("session.txt:2: the dialog \" Probe\" was not expected: no scripted action was "
                                       "queued for this dialog: the host cancelled it\n")
            + kProbeItems);
}

/// The listed items show what the user's actions left in them, so that a script can see what it set.
TEST_F(DialogSession, TheListedItemsShowWhatTheActionsLeftInThem)
{
    const ExitStatus status = run("dialog check \"Large\" on\n"
                                  "dialog check \"Bold\" off\n"
                                  "dialog set 7 \"3 pt\"\n"
                                  "dialog choose 9 2\n"
                                  "dialog choose 12 1\n"
                                  "menu Probe > Dialog...\n");
    EXPECT_EQ(status, ExitStatus::Failed);
    const std::string shown = m_err.str();
    for (const char* line : {"  1 radio button \"Small\" off\n", "  2 radio button \"Large\" on\n", "  4 check box \"Bold\" off\n",
             "  7 field holding \"3 pt\"\n", "  9 popup, row 2 \"Third\" chosen, rows 0 \"First\", 1 \"Second\", 2 \"Third\"\n",
             "  12 list, row 1 \"beta\" chosen, rows 0 \"alpha\", 1 \"beta\"\n"})
        EXPECT_NE(shown.find(line), std::string::npos) << line << " in\n" << shown;
}

/// Items named by their labels get the very actions their numbers would: a radio button and a check box of
/// the page in front (a label of one word needs no quotes, and case does not matter when only one item
/// fits), the dialog's own buttons where the page has none of the label (its OK, and Apply, which closes it).
TEST_F(DialogSession, LabelsNameTheItemsTheirNumbersName)
{
    const auto ran = [this](const char* script) {
        m_out.str("");
        EXPECT_EQ(run(script), ExitStatus::Ok) << m_err.str();
        return std::make_pair(probeLog(), m_out.str());
    };
    EXPECT_EQ(ran("dialog click \"Large\"\ndialog check bold on\ndialog click \"Apply...\"\nmenu Probe > Dialog...\n"),
        ran("dialog click 2\ndialog check 4 on\ndialog click main 3\nmenu Probe > Dialog...\n"));
    EXPECT_EQ(ran("dialog click \"Small\"\ndialog click OK\nmenu Probe > Dialog...\n"),
        ran("dialog click 1\ndialog click main 1\nmenu Probe > Dialog...\n"));
}

/// An action the dialog refuses (a label no item of the action's kind has, a missing or disabled item, a row or
/// tab it lacks) stops the dialog there: the host cancels it before the actions after it, so the plug-in never
/// hears OK, and the script stops with the dialog's items.
TEST_F(DialogSession, ARefusedActionCancelsTheDialogAndListsItsItems)
{
    const struct {
        const char* action;
        const char* problem;
    } cases[] = {
        {"dialog click \"Bolder\"", "click \"Bolder\": no button, check box, radio button or picture is labelled \"Bolder\""},
        {"dialog type Label 3", "set \"Label\" \"3\": no field is labelled \"Label\""},
        {"dialog choose \"Bold\" 1", "choose \"Bold\" 1: no popup or list is labelled \"Bold\""},
        {"dialog click 14", "click 14: item 14 is disabled"},
        {"dialog click 99", "click 99: there is no item 99"},
        {"dialog choose 12 5", "choose 12 5: item 12 has no row 5 (it has 2)"},
        {"dialog set 13 \"x\"", "set 13 \"x\": item 13 is not a field"},
        {"dialog tab 7", "tab 7: there is no tab 7"},
        {"dialog focus 99", "focus 99: there is no item 99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        m_out.str("");
        m_err.str("");
        probeLog();
        const ExitStatus status = run((std::string(c.action) + "\ndialog check 4 off\ndialog ok\nmenu Probe > Dialog...\n").c_str());
        EXPECT_EQ(status, ExitStatus::Failed);
        EXPECT_EQ(m_out.str(), std::string("[dialog] \" Probe\" -> Cancel\n[dialog problem] ") + c.problem + "\n");
        EXPECT_EQ(m_err.str(), std::string("session.txt:4: the dialog \" Probe\": ") + c.problem + "\n" + kProbeItems);
        const auto log = probeLog();
        EXPECT_EQ(std::count(log.begin(), log.end(), "pageA: hit 4 detail 1"), 0) << "the action after it is not taken";
        EXPECT_EQ(std::count(log.begin(), log.end(), "main: ok"), 0);
        EXPECT_EQ(std::count(log.begin(), log.end(), "main: cancel"), 1);
        EXPECT_EQ(std::count(log.begin(), log.end(), "menu: dialog status 0 result 0"), 1) << "the plug-in sees a cancelled dialog";
        m_host->windows().dialogUser().clear();
    }
}

TEST_F(DialogSession, ActionsNoDialogTookFailTheScriptAtTheirLine)
{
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

/// Opens the probe's palette as its View item would; `record` is the palette's preference record.
xt::WindowRef openProbePalette(xt::Handle record)
{
    void* library = context().plugins().modules().front()->library;
    auto base = reinterpret_cast<int32_t (*)()>(dlsym(library, "DialogProbeWindowBase"));
    EXPECT_TRUE(base);
    xt::WindowRef palette = 0;
    auto open = reinterpret_cast<xt::op::OpenPalette::Signature*>(context().tables().entryOf(xt::op::OpenPalette::number));
    EXPECT_EQ(open(base() + 3, record, &palette), 0);
    return palette;
}

/// `palette size` drags the palette opened last; `draw window` saves what the palette drew into its window.
TEST_F(DialogSession, APaletteIsSizedAndItsDrawingSaved)
{
    xt::Handle record = win32::newHandle(42);
    openProbePalette(record);
    const ExitStatus status = run("palette size 248 210\n"
                                  "draw window |Probe palette.svg\n");
    win32::disposeHandle(record);
    ASSERT_EQ(status, ExitStatus::Ok) << m_err.str();
    EXPECT_EQ(m_out.str(), "[window] \"|Probe\" sized 248 x 197\n"
                           "[window] drew \"|Probe\" as \"palette.svg\": 1 shape\n");
    std::ifstream saved(m_folder.path() / "palette.svg");
    const std::string svg((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_NE(svg.find("fill=\"#ff8000\""), std::string::npos) << svg;

    EXPECT_EQ(run("draw window Nowhere nowhere.svg\n"), ExitStatus::Failed);
    EXPECT_EQ(m_err.str(), "session.txt:1: draw window: no open window is titled \"Nowhere\"\n");
    EXPECT_FALSE(std::filesystem::exists(m_folder.path() / "nowhere.svg"));
}

/// A palette item the palette does not have, by label or by number, fails the command with the palette's items.
TEST_F(DialogSession, APaletteItemThatIsNotThereListsThePalettesItems)
{
    xt::Handle record = win32::newHandle(42);
    openProbePalette(record);
    const std::string items = "the window \"|Probe\" has these items (number, kind, label):\n"
                              "  1 picture\n"
                              "  3 popup, no rows\n";
    EXPECT_EQ(run("palette click \"Spot\"\n"), ExitStatus::Failed);
    EXPECT_EQ(m_err.str(), "session.txt:1: palette: no button, check box, radio button or picture is labelled \"Spot\"\n" + items);
    m_err.str("");
    EXPECT_EQ(run("palette click 9\n"), ExitStatus::Failed);
    EXPECT_EQ(m_err.str(), "session.txt:1: palette: there is no item 9\n" + items);
    win32::disposeHandle(record);
}

} // namespace
} // namespace host::app
