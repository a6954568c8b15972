// Vettor loaded by the host: its one item in the View menu, the palette shown and hidden, and
// "VORNE_Vettor.prf" made, read, checked and written back across runs.
#include <algorithm>

#include "vettor/tests/vettor_fixture.h"
#include "xtapi/messages.h"

namespace vettor::testing {
namespace {

using Lines = std::vector<std::string>;

const std::string kDamagedMessage = "The palette's preferences file \"VORNE_Vettor.prf\" is damaged: Vettor uses its "
                                    "built-in settings and writes them into the file.";
const std::string kUnreadableMessage = "The palette's preferences file \"VORNE_Vettor.prf\" could not be read: Vettor "
                                       "uses its built-in settings, and the palette's place is not kept at quit.";

class StartupTest : public VettorTest {};

// SetUp has already started Vettor on a fresh folder, so the file checked here is the one that
// first start made.
TEST_F(StartupTest, AFirstStartWritesTheDefaultsAndOffersShowVettorInTheViewMenu)
{
    EXPECT_EQ(preferenceBytes(), prefsRecord(0, 72, 200, 320, 407));
    EXPECT_EQ(vettorMenuLines(), (Lines{"View > Show Vettor"})) << "never under VORNE, and enabled with no document";
    EXPECT_EQ(palette(), nullptr);
    EXPECT_TRUE(messageTexts().empty()) << "a new file is no news to the user";
}

TEST_F(StartupTest, TheItemShowsAndHidesThePaletteAndNamesWhatItWillDo)
{
    chooseVettorItem();
    ASSERT_NE(palette(), nullptr);
    EXPECT_EQ(vettorMenuLines(), (Lines{"View > Hide Vettor"}));
    chooseVettorItem();
    EXPECT_EQ(palette(), nullptr);
    EXPECT_EQ(vettorMenuLines(), (Lines{"View > Show Vettor"}));
}

// The palette comes back at its saved left and top, but at the wide width (300 + 332 = 632) and
// with its 245 pixels snapped to 249. The file still holds the rectangle exactly as it was set
// before the quit.
TEST_F(StartupTest, APaletteOpenAtQuitComesBackWhereItWasAtTheNextStart)
{
    chooseVettorItem();
    const xt::WindowRect moved{300, 150, 548, 395};
    palette()->setRect(moved);
    restart();
    ASSERT_NE(palette(), nullptr);
    const xt::WindowRect place = palette()->rect();
    EXPECT_EQ(place.left, 300);
    EXPECT_EQ(place.top, 150);
    EXPECT_EQ(place.right, 632) << "the palette's own width in a host window of 1024 pixels";
    EXPECT_EQ(place.bottom - place.top, 249) << "245 pixels snap to whole rows below the list";
    EXPECT_EQ(vettorMenuLines(), (Lines{"View > Hide Vettor"}));
    EXPECT_EQ(preferenceBytes(), prefsRecord(1, 300, 150, 548, 395));
}

// Hiding before the restart writes a shown flag of 0 but keeps the place set while the palette was
// open, and the next Show uses that place.
TEST_F(StartupTest, APaletteClosedBeforeQuitStaysClosedButKeepsItsPlace)
{
    chooseVettorItem();
    palette()->setRect({40, 60, 288, 267});
    chooseVettorItem();
    restart();
    EXPECT_EQ(palette(), nullptr);
    EXPECT_EQ(preferenceBytes(), prefsRecord(0, 40, 60, 288, 267));
    chooseVettorItem();
    ASSERT_NE(palette(), nullptr);
    EXPECT_EQ(palette()->rect().left, 40);
    EXPECT_EQ(palette()->rect().top, 60);
}

TEST_F(StartupTest, ADamagedFileIsNamedTheBuiltInSettingsAreUsedAndTheFileIsWrittenAnew)
{
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The cases are a file too short, a bad flag, inside-out corners and a bottom of 1 << 20, each
    // of which the record check refuses.
    const Case cases[] = {
        {"left empty", ""},  // Vettor writes the whole record into the file it makes
        {"cut short", prefsRecord(1, 300, 150, 548, 395).substr(0, 13)},
        {"a shown flag of 7", prefsRecord(7, 300, 150, 548, 395)},
        {"a rectangle turned inside out", prefsRecord(1, 548, 395, 300, 150)},
        {"a corner beyond any screen", prefsRecord(1, 300, 150, 548, 1 << 20)},
    };
    // Each pass quits the running host first, so the bytes are written between two runs and every
    // case starts from the same state.
    for (const Case& c : cases) {
        m_host->quit();
        writePreferenceBytes(c.bytes);
        ASSERT_NO_FATAL_FAILURE(startVettor()) << c.what << ": Vettor still loads";
        EXPECT_EQ(messageTexts(), (Lines{kDamagedMessage})) << c.what;
        EXPECT_EQ(palette(), nullptr) << c.what;
        EXPECT_EQ(vettorMenuLines(), (Lines{"View > Show Vettor"})) << c.what;
        // The damaged file is replaced by the built-in record, with the palette hidden.
        EXPECT_EQ(preferenceBytes(), prefsRecord(0, 72, 200, 320, 407)) << c.what;
    }
}

TEST_F(StartupTest, AFileLongerThanTheRecordIsReadForItsFirstTwentyBytes)
{
    m_host->quit();
    // Four extra bytes after a valid record do not make it damaged, and its shown flag of 1 opens
    // the palette at once.
    writePreferenceBytes(prefsRecord(1, 300, 150, 548, 395) + "tail");
    ASSERT_NO_FATAL_FAILURE(startVettor());
    ASSERT_NE(palette(), nullptr);
    EXPECT_EQ(palette()->rect().left, 300);
}

TEST_F(StartupTest, APreferenceFileThatCannotBeReadIsNamedAndTheBuiltInSettingsAreUsed)
{
    m_host->quit();
    // A folder at the file's path makes the read fail without the file being damaged, which brings
    // the unreadable message rather than the damaged one.
    const auto path = realPath("Preferences/VORNE_Vettor.prf");
    std::filesystem::remove(path);
    std::filesystem::create_directories(path);  // a folder where the file should be
    ASSERT_NO_FATAL_FAILURE(startVettor()) << "Vettor still loads";
    EXPECT_EQ(messageTexts(), (Lines{kUnreadableMessage}));
    EXPECT_EQ(vettorMenuLines(), (Lines{"View > Show Vettor"}));
    chooseVettorItem();
    ASSERT_NE(palette(), nullptr);
    EXPECT_EQ(palette()->rect().left, 72) << "the built-in place";
    EXPECT_EQ(palette()->rect().top, 200);
    // Quitting with the palette open is the moment a place would be written.
    m_host->quit();
    EXPECT_TRUE(std::filesystem::is_directory(path)) << "nothing is written where the file cannot be";

    // A file that opens but cannot be read is left as it was, too.
    std::filesystem::remove(path);
    writePreferenceBytes(prefsRecord(1, 300, 150, 548, 395));
    // The first ReadFile the host makes fails. The session is started by hand after the hook is
    // set, and the valid file must still hold its bytes after the quit.
    ASSERT_NO_FATAL_FAILURE(startHost(0, [](host::Host& host) { host.faults().failNth("ReadFile", 1); }));
    m_host->startSession();
    EXPECT_EQ(messageTexts(), (Lines{kUnreadableMessage}));
    m_host->quit();
    EXPECT_EQ(preferenceBytes(), prefsRecord(1, 300, 150, 548, 395));
}

TEST_F(StartupTest, ALanguageChangeRebuildsAShownPaletteAndLeavesAHiddenOneHidden)
{
    // The same block is sent twice: first with the palette hidden, which must not open it, then
    // with the palette shown.
    xt::LanguageBlock block{};
    block.languageCode = 3;
    m_host->sendMessage(xt::LanguageMessage, &block);
    EXPECT_EQ(palette(), nullptr);

    chooseVettorItem();
    palette()->setRect({500, 100, 748, 307});
    const xt::WindowRef before = palette()->ref();
    m_host->sendMessage(xt::LanguageMessage, &block);
    ASSERT_NE(palette(), nullptr);
    EXPECT_NE(palette()->ref(), before) << "closed and opened again";
    EXPECT_EQ(palette()->rect().left, 500) << "where it was";
    EXPECT_EQ(vettorMenuLines(), (Lines{"View > Hide Vettor"}));
}

TEST_F(StartupTest, ReopeningPalettesTwiceLeavesOnePalette)
{
    chooseVettorItem();
    // The palette is shown before the message, so a second palette window would mean the message
    // opened a duplicate.
    m_host->sendMessage(xt::ReopenPalettesMessage);
    EXPECT_EQ(m_host->windows().windowsOfKind(host::ui::WindowKind::Palette).size(), 1u);
}

} // namespace
} // namespace vettor::testing
