// The palette on a document of spot and process colours: its two groups, the info line, the conversions
// of all colours and of one, colours changed outside it, its size and the help dialog.
#include "host/ui/dialogs/dialog_runner.h"
#include "vettor/tests/vettor_fixture.h"
#include "win32/standin.h"

namespace vettor::testing {
namespace {

using Lines = std::vector<std::string>;
using host::ui::DialogAction;

/// A document of the host's colours (Blue, Red and Green are spot) with a process and a spot colour of
/// its own, and the palette shown.
class PaletteTest : public VettorTest {
protected:
    // Harbour Blue is added as a process colour and Moss as a spot one, so each group holds one of
    // the document's own colours beside the host's.
    void SetUp() override
    {
        VettorTest::SetUp();
        newDocument(1);
        addCmykColour("Harbour Blue", 90, 40, 0, 20, false);
        addCmykColour("Moss", 40, 0, 90, 30, true);
        ASSERT_NO_FATAL_FAILURE(chooseVettorItem());
        ASSERT_NE(palette(), nullptr);
    }

    /// The rows' names and kinds, without their swatches.
    Lines kinds()
    {
        // Cuts each row at its last space, which drops the "#rrggbb" swatch and leaves the name
        // and the kind.
        Lines out;
        for (const std::string& row : rows())
            out.push_back(row.substr(0, row.rfind(' ')));
        return out;
    }
};

TEST_F(PaletteTest, SpotColoursComeFirstThenProcessColoursEachWithASwatchAndAnIcon)
{
    // Black, Cyan, Magenta and Yellow carry both the fixed mark and the not-spot mark. Harbour
    // Blue carries only the not-spot mark, so it can be switched.
    const Lines expected = {
        "Blue: spot #0000ff",
        "Red: spot #ff0000",
        "Green: spot #00ff00",
        "Moss: spot #6bb311",
        "Black: process, fixed, not spot #000000",
        "Cyan: process, fixed, not spot #00ffff",
        "Magenta: process, fixed, not spot #ff00ff",
        "Yellow: process, fixed, not spot #ffff00",
        "Harbour Blue: process, not spot #147acc",
    };
    EXPECT_EQ(rows(), expected) << "White and Registration are never listed";
    EXPECT_EQ(infoLine(), "<no selection>");
}

TEST_F(PaletteTest, TheInfoLineGivesTheSelectedColoursNameAndInksInPercent)
{
    // RGB colours become CMYK as K = 1 - the largest component, each ink = (largest - its own) / largest.
    addRgbColour("Slate", 20, 40, 80, false);
    addCmykColour("Eighth", 12.5, 0, 100, 0, false);
    // Both the change notice and the selection notice are sent, so the list is filled again with
    // Slate and Eighth before any row is looked up.
    m_host->noticeColourChanges();
    host::ui::notifySelectionChanged();
    struct Case {
        const char* name;
        const char* info;
    };
    // Slate worked through: the largest component 0.8 gives K 20, cyan (0.8 - 0.2) / 0.8 = 75,
    // magenta (0.8 - 0.4) / 0.8 = 50, and yellow 0.
    const Case cases[] = {
        {"Red", "Red\nC0 M100 Y100 K0"},
        {"Slate", "Slate\nC75 M50 Y0 K20"},
        {"Harbour Blue", "Harbour Blue\nC90 M40 Y0 K20"},
        {"Eighth", "Eighth\nC12.5 M0 Y100 K0"},
        {"Black", "Black\nC0 M0 Y0 K100"},
    };
    for (const Case& c : cases) {
        const int32_t row = rowOf(c.name);
        ASSERT_GE(row, 0) << c.name;
        chooseRow(row);
        EXPECT_EQ(infoLine(), c.info) << c.name;
    }
}

TEST_F(PaletteTest, ProcessMakesEverySpotColourProcessAndSpotEveryProcessColourSpot)
{
    // Row 2 is Green before the click. After it the spot group is empty, so row 2 is the third
    // process row, Magenta.
    chooseRow(2);
    click(kProcessButton);
    for (const char* name : {"Blue", "Red", "Green", "Moss"})
        EXPECT_FALSE(isSpot(name)) << name;
    EXPECT_EQ(kinds().front(), "Black: process, fixed, not spot") << "the spot group is empty";
    EXPECT_EQ(palette()->item(kList)->selection(), 2) << "the same row stays selected";
    EXPECT_EQ(infoLine().substr(0, infoLine().find('\n')), "Magenta") << "the row now shows another colour";

    // Spot turns every colour that can be switched to spot, Moss included, which the previous
    // click had made process; the four fixed inks stay in the process group.
    click(kSpotButton);
    const Lines spotFirst = {"Blue: spot", "Red: spot", "Green: spot", "Harbour Blue: spot", "Moss: spot",
        "Black: process, fixed, not spot", "Cyan: process, fixed, not spot", "Magenta: process, fixed, not spot",
        "Yellow: process, fixed, not spot"};
    EXPECT_EQ(kinds(), spotFirst) << "every colour that may be switched is spot; the host's inks never change";
    EXPECT_EQ(beepCount(), 0u);
}

TEST_F(PaletteTest, AClickOnAnIconSwitchesThatColourAndAFixedColourBeeps)
{
    // Column 1 is the icon. Red leaves the spot group, leaving Blue, Green and Moss there, and
    // goes after the four fixed process rows, at row 7.
    chooseRow(rowOf("Red"), 1);
    EXPECT_FALSE(isSpot("Red"));
    EXPECT_EQ(rowOf("Red"), 7) << "Red joins the process group, after Yellow";
    EXPECT_EQ(palette()->item(kList)->selection(), 1);

    chooseRow(rowOf("Red"), 1);
    EXPECT_TRUE(isSpot("Red")) << "and back";

    chooseRow(rowOf("Black"), 1);
    EXPECT_EQ(beepCount(), 1u);
    EXPECT_EQ(kinds()[rowOf("Black")], "Black: process, fixed, not spot");

    const Lines before = rows();
    chooseRow(rowOf("Moss"), 0);
    EXPECT_EQ(rows(), before) << "a click on the name only shows the colour";
    EXPECT_EQ(infoLine(), "Moss\nC40 M0 Y90 K30");
}

TEST_F(PaletteTest, AColourChangedOutsideThePaletteShowsInItAfterTheChangeNotice)
{
    const int16_t moss = layout().colours().findByName("Moss")->id();
    // The ink is changed in the host's model directly, not through the palette, and the two
    // notices then make the palette look again.
    layout().colours().setInk(moss, host::model::Ink::Process);
    m_host->noticeColourChanges();
    host::ui::notifySelectionChanged();
    EXPECT_EQ(kinds().back(), "Moss: process, not spot");

    // Only the value changes here, so the row keeps its kind while its swatch shows the new CMYK
    // value.
    layout().colours().setValue(moss, host::model::ColourValue::cmyk({0, 0xFFFF, 0xFFFF, 0}));
    host::ui::notifyDocumentChanged();
    EXPECT_EQ(rows().back(), "Moss: process, not spot #ff0000") << "the colour count moved, so the list looks again";
}

TEST_F(PaletteTest, AfterItsOwnConversionsTheChosenRowOutlivesTheNextChangeInTheDocument)
{
    // The palette shows its own conversions at once; a click in the layout afterwards must not fill the list
    // again and leave the buttons with no row to act on.
    chooseRow(rowOf("Moss"), 1);
    chooseRow(rowOf("Harbour Blue"));
    host::ui::notifySelectionChanged();
    EXPECT_EQ(palette()->item(kList)->selection(), rowOf("Harbour Blue"));
    EXPECT_EQ(infoLine(), "Harbour Blue\nC90 M40 Y0 K20");

    click(kSpotButton);
    // The row chosen after Spot reordered the list is read back, so the document notice is checked
    // against the place the palette left it.
    const int32_t row = palette()->item(kList)->selection();
    host::ui::notifyDocumentChanged();
    EXPECT_EQ(palette()->item(kList)->selection(), row);
    EXPECT_NE(infoLine(), "<no selection>");
}

TEST_F(PaletteTest, ThePaletteKeepsItsWidthAndWholeRowsWhenTheUserSizesIt)
{
    struct Case {
        int32_t width;
        int32_t height;
        int32_t takenHeight;
    };
    // Heights snap to top 80 + 1 + whole rows of 14 pixels: 300 gives (220 + 7) / 14 = 16 rows, so
    // 80 + 224 + 1 = 305.
    const Case cases[] = {
        {400, 300, 305},   // 220 pixels of list make 16 rows
        {332, 100, 180},   // never below 180
        {332, 5000, 768},  // never above the host window
    };
    for (const Case& c : cases) {
        const auto resized = host::ui::resizePalette(palette()->ref(), c.width, c.height);
        ASSERT_TRUE(std::holds_alternative<xt::PaletteProposedSize>(resized));
        const auto size = std::get<xt::PaletteProposedSize>(resized);
        EXPECT_EQ(size.width, 332) << "the wide palette's, in a host window of 1024 pixels";
        EXPECT_EQ(size.height, c.takenHeight) << c.height;
        EXPECT_EQ(palette()->item(kList)->rect().bottom, c.takenHeight) << "the list reaches the bottom";
    }
}

TEST_F(PaletteTest, AHostWindowWiderThan260PixelsGetsTheWidePaletteAndItsBitmaps)
{
    struct Case {
        int32_t hostWidth;
        int32_t width;
        int32_t spotBitmap;
    };
    const Case cases[] = {{260, 248, 20011}, {261, 332, 21011}};
    for (const Case& c : cases) {
        // The palette is hidden before the host window changes and shown after it, so it opens
        // again at the width for the new host window.
        chooseVettorItem();
        win32::setHostWindowRect({0, 0, c.hostWidth, 700});
        chooseVettorItem();
        ASSERT_NE(palette(), nullptr);
        EXPECT_EQ(palette()->rect().right - palette()->rect().left, c.width) << c.hostWidth;
        EXPECT_EQ(palette()->item(kSpotButton)->bitmap(), c.spotBitmap) << c.hostWidth;
    }
    // Puts back the 1024 by 768 host window that the widths expected in other tests, such as 332,
    // rest on.
    win32::setHostWindowRect({0, 0, 1024, 768});
}

TEST_F(PaletteTest, TheHelpDialogOpensWithItsTextsAndLeavesNoTimerBehind)
{
    // The OK is queued before the click, so the modal help dialog is answered as soon as it opens.
    user().queue(DialogAction::ok());
    click(kHelp);
    ASSERT_FALSE(dialogs().empty());
    EXPECT_EQ(dialogs().back().title, "VORNE Vettor Help");
    EXPECT_TRUE(m_host->windows().timers().empty());
}

} // namespace
} // namespace vettor::testing
