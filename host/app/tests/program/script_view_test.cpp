// The words for what a user does to the host outside any plug-in: `window size` and `colour edit`, how they read,
// and a session in which an open palette hears of a new document, an opened one and a colour edited.
#include <gtest/gtest.h>

#include "host/app/tests/program/probe_session.h"
#include "win32/standin.h"
#include "xtapi/operations.h"
#include "xtapi/view_records.h"

namespace host::app {
namespace {

using Lines = std::vector<std::string>;

// The accepted forms: `color` is read as `colour`, a quoted name keeps its blanks, and `spot` or
// `process` may come before or after the values. A `ColourEditCommand` holds the name, then the
// RGB values, then the CMYK values, then the spot flag. Only the values given are filled, and the
// flag is `std::nullopt` when neither `spot` nor `process` is written, as in the "Harbour Blue"
// case.
TEST(ViewCommandParser, ReadsTheWindowSizeAndTheColourEdits)
{
    // Each case is one script line and the single action it must parse to.
    struct Case {
        const char* line;
        CommandAction action;
    };
    const Case cases[] = {
        {"window size 800 600", WindowSizeCommand{800, 600}},
        {"window size 1 10000", WindowSizeCommand{1, 10000}},
        {"colour edit Red cmyk 0 100 100 0 spot", ColourEditCommand{"Red", {}, {0, 100, 100, 0}, true}},
        {"color edit \"Harbour Blue\" rgb 10 20.5 30", ColourEditCommand{"Harbour Blue", {10, 20.5, 30}, {}, std::nullopt}},
        {"colour edit Red process", ColourEditCommand{"Red", {}, {}, false}},
        {"colour edit Moss spot rgb 0 50 0", ColourEditCommand{"Moss", {0, 50, 0}, {}, true}}, // in either order
        {"show selection", ShowSelectionCommand{}},
    };
    // Each line is parsed as a whole script of its own, so only its first command is compared.
    for (const auto& c : cases) {
        const ParseResult parsed = parseScript(c.line);
        ASSERT_TRUE(parsed.script) << c.line << ": " << parsed.errors.front().message;
        EXPECT_EQ(parsed.script->commands.front().action, c.action) << c.line;
    }
}

// Every refused `window` line gets the same message, and so does every refused `colour` line. The
// message gives the whole expected form, not the particular fault, so a short value list, a value
// past 100, two kinds of value and an open quote all read alike.
TEST(ViewCommandParser, RefusesSizesAndEditsNoUserCouldMake)
{
    const std::string window = "window: expected \"window size W H\" with a width and a height in pixels from 1 to 10000";
    const std::string colour = "colour: expected \"colour edit NAME\" and rgb R G B, cmyk C M Y K (percentages from 0 to "
                               "100), spot or process, like \"colour edit Red cmyk 0 100 100 0 spot\"";
    const std::string show = "show: expected \"show selection\"";
    // The message is held by reference to the strings declared above, which outlive the case
    // array.
    struct Case {
        const char* line;
        const std::string& message;
    };
    const Case cases[] = {
        {"window size 0 600", window},
        {"window size 800", window},
        {"window size 800 10001", window},
        {"window 800 600", window},
        {"colour edit Red", colour},                       // nothing to change
        {"colour edit Red rgb 10 20", colour},             // a component short
        {"colour edit Red rgb 10 20 101", colour},         // beyond 100 %
        {"colour edit Red cmyk 0 0 0 -1", colour},
        {"colour edit Red cmyk 0 0 0 0 rgb 1 2 3", colour}, // two values
        {"colour edit Red spot process", colour},
        {"colour edit Red cmyk 0 0 0 0 sometimes", colour},
        {"colour Red cmyk 0 0 0 0", colour},
        {"colour edit \"Red cmyk 0 0 0 0", colour},       // a quote left open
        {"show selections", show},
        {"show", show},
    };
    // `ASSERT_FALSE` stops the loop at the first line that wrongly parses, so the message is never
    // read from a missing error.
    for (const auto& c : cases) {
        const ParseResult parsed = parseScript(c.line);
        ASSERT_FALSE(parsed.script) << c.line;
        EXPECT_EQ(parsed.errors.front().message, c.message) << c.line;
    }
}

class ViewSession : public DialogSession {
protected:
    // Finds the probe's window base through its exported function and opens the palette at an
    // offset from it through the host's `OpenPalette` entry, with a new handle as the palette's
    // record. The closing `probeLog()` call empties the probe's log, so `heard()` afterwards
    // reports only what happens after the palette is open.
    void openProbePalette()
    {
        void* library = context().plugins().modules().front()->library;
        auto base = reinterpret_cast<int32_t (*)()>(dlsym(library, "DialogProbeWindowBase"));
        ASSERT_TRUE(base);
        // `m_record` is kept so that `TearDown` can dispose of it after the test.
        m_record = win32::newHandle(42);
        xt::WindowRef palette = 0;
        auto open = reinterpret_cast<xt::op::OpenPalette::Signature*>(context().tables().entryOf(xt::op::OpenPalette::number));
        ASSERT_EQ(open(base() + 3, m_record, &palette), 0);
        probeLog();
    }
    void TearDown() override { win32::disposeHandle(m_record); }

    /// The probe's lines about documents, colours and the view, in order.
    Lines heard()
    {
        // Keeps only the three lines about documents, colour refills and change notices, in the
        // order logged, and drops the rest of the probe's chatter.
        Lines found;
        for (const auto& line : probeLog()) {
            if (line == "palette: document changed" || line == "palette: refill" || line == "host: change notice")
                found.push_back(line);
        }
        return found;
    }

    // Asks `XdnOp3555` for the farthest point the current document's view can scroll to. The point
    // starts at -1, -1, so an answer that was never written shows up in the test. A document must
    // be current, because its reference is read unchecked.
    xt::ViewPoint largestScroll()
    {
        auto op = reinterpret_cast<xt::op::XdnOp3555::Signature*>(context().tables().entryOf(xt::op::XdnOp3555::number));
        xt::ViewPoint largest{-1, -1};
        EXPECT_EQ(op(m_host->currentDocument()->ref(), &largest), 0);
        return largest;
    }

    xt::Handle m_record = nullptr;
};

// One palette hears `new`, a colour edited by script and `open` in turn. The edit is then saved
// and read back, so it is more than a change in memory.
TEST_F(ViewSession, APaletteHearsOfNewAndOpenedDocumentsAndOfAColourEditedOutsideAnyPlugin)
{
    openProbePalette();
    ASSERT_EQ(run("new\n"), ExitStatus::Ok) << m_err.str();
    EXPECT_EQ(heard(), (Lines{"palette: document changed"}));
    ASSERT_EQ(run("colour edit Red cmyk 0 100 100 0 spot\n"), ExitStatus::Ok) << m_err.str();
    EXPECT_EQ(heard(), (Lines{"host: change notice", "palette: refill"})) << "the notice comes first, so the refill reads anew";
    const model::Colour* red = m_host->currentDocument()->colours().findByName("Red");
    ASSERT_TRUE(red);
    EXPECT_TRUE(red->isSpot());
    // The edit's CMYK percentages are stored as 16-bit components: 100 becomes `0xFFFF` and 0
    // stays 0.
    EXPECT_EQ(red->value(), model::ColourValue::cmyk({0, 0xFFFF, 0xFFFF, 0}));
    ASSERT_EQ(run("save edited.json\nopen edited.json\n"), ExitStatus::Ok) << m_err.str();
    EXPECT_EQ(heard(), (Lines{"palette: document changed"}));
    EXPECT_TRUE(m_host->currentDocument()->colours().findByName("Red")->isSpot()) << "the edit is saved with the document";
}

// `window size` resizes the host window itself, and the view's scroll limit follows from that
// window size.
TEST_F(ViewSession, TheWindowSizeSetsWhatTheViewShowsAndHowFarItScrolls)
{
    ASSERT_EQ(run("new\nwindow size 400 300\n"), ExitStatus::Ok) << m_err.str();
    EXPECT_NE(m_out.str().find("[window] the host window sized 400 x 300\n"), std::string::npos) << m_out.str();
    RECT host{};
    GetWindowRect(win32::hostWindow(), &host);
    EXPECT_EQ(host.right - host.left, 400);
    EXPECT_EQ(host.bottom - host.top, 300);
    // One 612 x 792 pt page: 612 - 400 across; its 2376 pt strip, 2377 pixels, less 300 down.
    const xt::ViewPoint largest = largestScroll();
    EXPECT_EQ(largest.x, 212);
    EXPECT_EQ(largest.y, 2077);
}

// Each refused edit fails with its own reason: no document open, an unknown colour, or one of the
// host's own colours.
TEST_F(ViewSession, AColourEditTheHostCannotMakeStopsTheScriptAndChangesNothing)
{
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"colour edit Red spot\n", "session.txt:1: colour edit: no document is open\n"},
        {"new\ncolour edit Sea spot\n", "session.txt:2: colour edit: the layout has no colour \"Sea\"\n"},
        {"new\ncolour edit Black cmyk 0 0 0 50\n",
            "session.txt:2: colour edit: \"Black\" is one of the host's own colours, which never change\n"},
    };
    for (const auto& c : cases) {
        m_err.str("");
        EXPECT_EQ(run(c.script), ExitStatus::Failed) << c.script;
        EXPECT_EQ(m_err.str(), c.error) << c.script;
    }
    // Black's value after the refused edit is compared with the Black of a fresh document, which
    // shows that the failed edit left the default untouched.
    const model::ColourValue tried = m_host->currentDocument()->colours().findByName("Black")->value();
    m_host->newDocument({});
    EXPECT_EQ(tried, m_host->currentDocument()->colours().findByName("Black")->value());
}

} // namespace
} // namespace host::app
