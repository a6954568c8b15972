// Amplex loaded by the host: its menu items under "VORNE" and in the host's menu, the language
// rule, the mouse hook and the palette preference record.
#include <algorithm>
#include <cstring>

#include "amplex/settings/palette_state.h"
#include "amplex/tests/amplex_host_fixture.h"
#include "testing/test_document.h"
#include "win32/standin.h"
#include "xtapi/messages.h"

namespace amplex::testing {
namespace {

// The folder of helper plug-ins comes from a build-time macro. It is joined with plug-in file
// names below.
const fs::path kTestPlugins = XT_TEST_PLUGIN_FOLDER;

// This returns true when each wanted line appears in lines after the line that matched the one
// before it; other lines may fall in between. For example, wanted {"A", "---", "B"} matches {"A",
// "x", "---", "B"} but not {"B", "A", "---"}.
bool containsInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& wanted)
{
    auto at = lines.begin();
    for (const auto& line : wanted) {
        at = std::find(at, lines.end(), line);
        if (at == lines.end())
            return false;
        // Moving past the match means a repeated wanted line such as "VORNE > ---" must be found
        // at two separate places, not matched twice at the same one.
        ++at;
    }
    return true;
}

class AmplexMenusTest : public ::testing::Test {
protected:
    // The host is destroyed at the end of each test, before the fixture and its temporary system
    // folder go away.
    void TearDown() override { m_host.reset(); }

    // This builds a fresh host that uses the temporary folder as its system directory and loads
    // the modules in the order given. It then starts a session and updates the menus so that
    // menuLines reflects the setup. The order of modules matters: the tests below show that the
    // first plug-in loaded creates the VORNE menu.
    void load(const std::vector<fs::path>& modules)
    {
        host::HostOptions options;
        options.systemDirectory = m_systemFolder.path();
        m_host = std::make_unique<host::Host>(options);
        // A module that fails to load fails the test, with the host's own message attached.
        for (const auto& result : m_host->loadModules(modules))
            ASSERT_TRUE(result.loaded) << result.message;
        m_host->startSession();
        m_host->updateMenus();
    }

    xt_testing::TemporaryFolder m_systemFolder{"amplex-menus"};
    std::unique_ptr<host::Host> m_host;
};

TEST_F(AmplexMenusTest, AmplexJoinsVorneAndEnablesOnlyWithADocument)
{
    // Cellora is loaded first, so it creates VORNE, and Amplex joins after a separator. With no
    // document open, the Amplex line is shown in parentheses and choosing it fails.
    load({kTestPlugins / "TestCellora.xnt", XT_MODULE_FILE});
    const auto lines = m_host->menuLines();
    EXPECT_TRUE(containsInOrder(lines, {"VORNE > Cellora...", "VORNE > ---", "VORNE > (Amplex...)"}));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "View > Show Amplex Palette"), lines.end());
    EXPECT_FALSE(m_host->chooseMenuItem("VORNE > Amplex..."));

    // Once a document exists and the menus are updated, the parentheses are gone and choosing the
    // item succeeds.
    m_host->newDocument();
    m_host->updateMenus();
    const auto withDocument = m_host->menuLines();
    EXPECT_TRUE(containsInOrder(withDocument, {"VORNE > Cellora...", "VORNE > ---", "VORNE > Amplex..."}));
    EXPECT_TRUE(m_host->chooseMenuItem("VORNE > Amplex..."));
}

TEST_F(AmplexMenusTest, AmplexFirstCreatesVorneAndOthersJoinIt)
{
    // Amplex loads first here, so it creates VORNE and its own group leads. Each plug-in that
    // joins later is preceded by a "---" line.
    load({XT_MODULE_FILE, kTestPlugins / "TestCellora.xnt", kTestPlugins / "TestLowSibling.xnt"});
    const auto lines = m_host->menuLines();
    EXPECT_TRUE(containsInOrder(lines, {"VORNE > (Amplex...)", "VORNE > ---", "VORNE > Cellora...", "VORNE > ---",
        "VORNE > Low Sibling..."}));
    // This finds the first line under VORNE. rfind with a start position of 0 can only match at
    // the beginning of the line, so it acts as a prefix test.
    const auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& line) { return line.rfind("VORNE > ", 0) == 0; });
    ASSERT_NE(first, lines.end());
    EXPECT_EQ(*first, "VORNE > (Amplex...)");  // the group of the plug-in that made the menu has no separator
}

TEST_F(AmplexMenusTest, OneMouseHookWhateverTheMenuSetupsAndNoneAfterQuit)
{
    load({XT_MODULE_FILE});
    // A zero-filled menu-setup block is sent on top of the setup that load already ran. The counts
    // below show that a repeated setup adds no second hook and no duplicate menu lines.
    xt::MenuSetupBlock block{};
    m_host->sendMessage(xt::MenuSetupMessage, &block);
    EXPECT_EQ(win32::hooks().size(), 1u);
    const auto lines = m_host->menuLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "VORNE > (Amplex...)"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "View > Show Amplex Palette"), 1);

    // Quitting must remove the mouse hook that was installed at load.
    m_host->sendMessage(xt::QuitMessage);
    EXPECT_TRUE(win32::hooks().empty());
}

TEST_F(AmplexMenusTest, AClickWithNoBoxPassesThroughTheHook)
{
    load({XT_MODULE_FILE});
    m_host->newDocument();
    // In a new, empty document, a click through the hook asks for the current box once. Finding
    // none, it never reads a box record.
    MOUSEHOOKSTRUCT mouse{};
    win32::callHooks(WH_MOUSE, HC_ACTION, WM_LBUTTONDOWN, reinterpret_cast<LPARAM>(&mouse));
    EXPECT_EQ(m_host->faults().callCount("GetCurrentBox"), 1);
    EXPECT_EQ(m_host->faults().callCount("GetBoxRecord"), 0);
}

TEST_F(AmplexMenusTest, AClickReadsWhatIsSelectedByItsKindAndGroupFlag)
{
    namespace testdoc = host::model::testdoc;
    enum class Pick { OneBox, TwoBoxes, RealGroup, PlainItem };
    // Each row gives the number of calls to GroupOp720 and ItemOp224 expected after one click with
    // the given selection.
    struct Case {
        Pick pick;
        int memberLists;  // GroupOp720: the members of a selection of several items are kept
        int boundsRead;   // ItemOp224: the clicked item's bounds are read unless it is a plain item
    };
    // Every row creates two text boxes, a and b. The pick then selects a alone, both of them, a
    // group made from both, or a separate plain box.
    for (const Case row : {Case{Pick::OneBox, 0, 1}, Case{Pick::TwoBoxes, 1, 1}, Case{Pick::RealGroup, 0, 1},
             Case{Pick::PlainItem, 0, 0}}) {
        SCOPED_TRACE(static_cast<int>(row.pick));
        // Each row loads a fresh host, so every call count starts from zero.
        load({XT_MODULE_FILE});
        host::model::Layout& layout = m_host->newDocument();
        const int32_t a = testdoc::addTextBox(layout, 0, testdoc::rect(10, 10, 50, 50)).ref();
        const int32_t b = testdoc::addTextBox(layout, 0, testdoc::rect(60, 10, 90, 50)).ref();
        switch (row.pick) {
        case Pick::OneBox: testdoc::select(layout, {a}); break;
        case Pick::TwoBoxes: testdoc::select(layout, {a, b}); break;
        case Pick::RealGroup: testdoc::select(layout, {testdoc::addGroup(layout, {a, b}).ref()}); break;
        case Pick::PlainItem: testdoc::select(layout, {testdoc::addBox(layout, 0, testdoc::rect(1, 1, 5, 5)).ref()}); break;
        }
        MOUSEHOOKSTRUCT mouse{};
        win32::callHooks(WH_MOUSE, HC_ACTION, WM_LBUTTONDOWN, reinterpret_cast<LPARAM>(&mouse));
        EXPECT_EQ(m_host->faults().callCount("GetBoxRecord"), 1);
        EXPECT_EQ(m_host->faults().callCount("GroupOp720"), row.memberLists);
        EXPECT_EQ(m_host->faults().callCount("ItemOp224"), row.boundsRead);
        // Quitting first removes the hook before the host is destroyed, so the next row's load
        // installs the only hook.
        m_host->sendMessage(xt::QuitMessage);
        m_host.reset();
    }
}

using AmplexStartTest = AmplexHostTest;

TEST_F(AmplexStartTest, KeepsOnlyTheLanguageCodesItHasAWordFor)
{
    const struct {
        uint16_t sent;
        uint16_t kept;
    } cases[] = {{1, 1}, {3, 3}, {8, 8}, {2, 0}, {0, 0}, {9, 0}};
    for (const auto& c : cases) {
        xt::LanguageBlock block{};
        block.languageCode = c.sent;
        m_host->sendMessage(xt::LanguageMessage, &block);
        EXPECT_EQ(m_probe->languageCode(), c.kept) << "code " << c.sent;
    }
}

// This reads the plug-in's palette record through the probe. A failed read is recorded as a test
// failure, and the zero-filled record is returned.
PalettePreferences paletteRecordOf(const probe::ProbeApi& probe)
{
    PalettePreferences record{};
    EXPECT_TRUE(probe.paletteRecord(&record, sizeof record));
    return record;
}

TEST_F(AmplexStartTest, AHiddenPaletteStartsAtItsDefaultPlaceAndQuitKeepsItsRecord)
{
    // With no palette file, the palette starts hidden at 100,100 with a size of 180 by 32.
    // Reopening palettes then opens nothing.
    EXPECT_FALSE(m_probe->paletteShown());
    const PalettePreferences record = paletteRecordOf(*m_probe);
    EXPECT_EQ(record.left, 100);
    EXPECT_EQ(record.top, 100);
    EXPECT_EQ(record.width, 180);
    EXPECT_EQ(record.height, 32);

    m_host->sendMessage(xt::ReopenPalettesMessage);
    EXPECT_EQ(m_host->faults().callCount("OpenPalette"), 0);

    // Quitting writes Amplex9.palette as exactly one PalettePreferences record. Shifting flags
    // right by one gives 0, so nothing above bit 0 is set for a hidden palette.
    m_host->sendMessage(xt::QuitMessage);
    const auto kept = readFile(realPath("Amplex9.palette"));
    ASSERT_EQ(kept.size(), sizeof(PalettePreferences));
    PalettePreferences saved{};
    std::memcpy(&saved, kept.data(), sizeof saved);
    EXPECT_EQ(saved.flags >> 1, 0);
    EXPECT_EQ(saved.left, 100);
    EXPECT_EQ(saved.width, 180);
}

TEST_F(AmplexStartTest, APaletteShownAtQuitKeepsItsPlaceAndReopens)
{
    const PalettePreferences shown{0x03, 0, 40, 60, 200, 36};  // the host's bit 0 and the shown flag
    // The file is written before startHost so that the plug-in reads it on start. Its place and
    // size must come back unchanged.
    writeBytes(realPath("Amplex9.palette"), &shown, sizeof shown);
    startHost();
    EXPECT_TRUE(m_probe->paletteShown());
    const PalettePreferences record = paletteRecordOf(*m_probe);
    EXPECT_EQ(record.left, 40);
    EXPECT_EQ(record.top, 60);
    EXPECT_EQ(record.width, 200);

    // Starting the session reopens the shown palette exactly once, and the View menu then offers
    // Hide instead of Show.
    m_host->startSession();
    EXPECT_EQ(m_host->faults().callCount("OpenPalette"), 1);
    m_host->updateMenus();
    const auto lines = m_host->menuLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "View > Hide Amplex Palette"), lines.end());

    m_host->sendMessage(xt::QuitMessage);
    PalettePreferences saved{};
    const auto kept = readFile(realPath("Amplex9.palette"));
    ASSERT_EQ(kept.size(), sizeof saved);
    std::memcpy(&saved, kept.data(), sizeof saved);
    EXPECT_EQ(saved.flags, 0x03);  // the host's bit stays, the shown flag is stored above it
}

TEST_F(AmplexStartTest, ADamagedPaletteFileIsNamedAndThePaletteStartsAsNew)
{
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"left empty", ""},  // the host writes a whole record
        {"cut short", std::string("\x03\x00\x28", 3)},
        {"one byte long", std::string(11, '\x03')},
    };
    // Each damaged file is written before a fresh start. Every one of them gives exactly one
    // message naming the file, a hidden palette at the default place, and a whole record written
    // at quit.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(realPath("Amplex9.palette"), c.bytes.data(), c.bytes.size());
        startHost();
        EXPECT_EQ(messageTexts(), std::vector<std::string>{"The palette file \"Amplex9.palette\" is damaged: the palette starts as new."});
        EXPECT_FALSE(m_probe->paletteShown());
        EXPECT_EQ(paletteRecordOf(*m_probe).left, 100);
        m_host->sendMessage(xt::QuitMessage);
        EXPECT_EQ(readFile(realPath("Amplex9.palette")).size(), sizeof(PalettePreferences)) << "written anew at quit";
    }
}

TEST_F(AmplexStartTest, WithNoRecordFromTheHostThePaletteGetsADefaultOne)
{
    // The first call to XpbOp5062 is made to fail. The plug-in still builds the default record,
    // and at quit it never calls XpbOp877.
    startHost(0, [](host::Host& host) { host.faults().failNth("XpbOp5062", 1); });

    const PalettePreferences record = paletteRecordOf(*m_probe);
    EXPECT_EQ(record.left, 100);
    EXPECT_EQ(record.height, 32);
    m_host->startSession();
    m_host->sendMessage(xt::QuitMessage);
    EXPECT_EQ(m_host->faults().callCount("XpbOp877"), 0);  // the plug-in's own record is not the host's to keep
}

TEST_F(AmplexStartTest, OnAScreenOf120PixelsPerInchAHiddenPaletteTakesTheLargerSize)
{
    // The screen resolution is set through startHost's callback. At 120 pixels per inch, the
    // default size is 240 by 34 rather than the 180 by 32 seen above.
    startHost(0, [](host::Host&) { win32::setScreenResolution(120); });
    const PalettePreferences record = paletteRecordOf(*m_probe);
    EXPECT_EQ(record.width, 240);
    EXPECT_EQ(record.height, 34);
}

TEST_F(AmplexStartTest, AMenuUpdateIsAnsweredWithOne)
{
    m_host->startSession();
    // The block starts zero-filled, so an answer of 1 can only have been written by the plug-in.
    xt::MenuUpdateBlock block{};
    m_host->sendMessage(xt::MenuUpdateMessage, &block);
    EXPECT_EQ(block.answer, 1);
}

TEST_F(AmplexStartTest, TheContextMenuGetsASeparatorOnlyWhileABoxIsSelected)
{
    m_host->startSession();
    host::model::Layout& layout = m_host->newDocument();
    // With nothing selected, the context menu holds only the host's three entries. Selecting a box
    // adds a fourth: a separator with id 203.
    EXPECT_EQ(m_host->openContextMenu().size(), 3u) << "the host's own entries alone";

    const int32_t box = host::model::testdoc::addBox(layout, 0, host::model::testdoc::rect(10, 10, 50, 50)).ref();
    host::model::testdoc::select(layout, {box});
    const auto entries = m_host->openContextMenu();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries.back().flags, MF_SEPARATOR);
    EXPECT_EQ(entries.back().id, 203u);
}

} // namespace
} // namespace amplex::testing
