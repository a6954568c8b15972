// The Options and Text Fit pages: their switches shown and written back, and their enabling rules.
#include <string>

#include "amplex/resources/window_ids.h"
#include "amplex/tests/ui_fixture.h"

namespace amplex::testing {
namespace {

using host::ui::DialogAction;

class OptionsPageTest : public AmplexUiTest {};

TEST_F(OptionsPageTest, EachCheckBoxShowsAndSetsItsSwitch)
{
    // Each case maps a dialog item number to a pointer-to-member of a one-byte switch in
    // ScaleSettings, so one loop can cover every check box.
    struct Case {
        int32_t item;
        uint8_t ScaleSettings::*field;
    };
    const Case cases[] = {
        {4, &ScaleSettings::ScaleText}, {5, &ScaleSettings::ScaleLeading}, {6, &ScaleSettings::ScaleTabs},
        {7, &ScaleSettings::ScaleGutters}, {8, &ScaleSettings::ScaleAnchoredBoxes}, {9, &ScaleSettings::ScaleRunaround},
        {10, &ScaleSettings::ScaleLines}, {11, &ScaleSettings::ScaleLineWeights}, {12, &ScaleSettings::ScalePictureBoxes},
        {13, &ScaleSettings::ScaleGraphics}, {14, &ScaleSettings::ScaleBezierShapes},
        {15, &ScaleSettings::ScaleDropShadows}, {20, &ScaleSettings::SizeWarnings},
        {22, &ScaleSettings::KeepTextProportional}, {26, &ScaleSettings::KeepGraphicsProportional},
    };
    settings().ScaleWhat = ScaleWhatDocument;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.item);
        // The switch is set to 1 before the page opens, so the check box must show it. One click
        // then turns the switch off and writes 0 back into the record at once.
        settings().*row.field = 1;
        const xt::WindowRef page = openPage(OptionsPageWindow);
        EXPECT_EQ(item(page, row.item).value(), 1);
        act(page, DialogAction::click(row.item));
        EXPECT_EQ(settings().*row.field, 0);
    }
}

TEST_F(OptionsPageTest, ThePageScopeDecidesTheDocumentSwitches)
{
    struct Case {
        int16_t scaleWhat;
        bool styleSheets, guides, documentSize;
    };
    // Item 16 is enabled from the page scope up, while items 17 and 18 are enabled only when the
    // whole document is scaled.
    for (const Case row : {Case{ScaleWhatSelection, false, false, false}, Case{ScaleWhatFromPage, true, false, false},
             Case{ScaleWhatDocument, true, true, true}}) {
        SCOPED_TRACE(row.scaleWhat);
        settings().ScaleWhat = row.scaleWhat;
        const xt::WindowRef page = openPage(OptionsPageWindow);
        EXPECT_EQ(item(page, 16).enabled(), row.styleSheets);
        EXPECT_EQ(item(page, 17).enabled(), row.guides);
        EXPECT_EQ(item(page, 18).enabled(), row.documentSize);
    }
}

TEST_F(OptionsPageTest, AllSetsTheKeepColumnAndAnyOneTurnedOffClearsIt)
{
    // Constrain is turned off because with it on the keep column is disabled, as the next test
    // shows.
    settings().Constrain = 0;
    settings().FitToChoice = 0;
    const xt::WindowRef page = openPage(OptionsPageWindow);
    // Clicking item 28 checks every item from 21 to 27. Turning item 24 off then clears item 28 as
    // well as both KeepAllProportional and KeepLinesProportional in the record.
    act(page, DialogAction::click(28));
    for (int32_t keep = 21; keep <= 27; ++keep)
        EXPECT_EQ(item(page, keep).value(), 1) << keep;
    EXPECT_EQ(settings().KeepLinesProportional, 1);
    act(page, DialogAction::click(24));
    EXPECT_EQ(item(page, 28).value(), 0);
    EXPECT_EQ(settings().KeepAllProportional, 0);
    EXPECT_EQ(settings().KeepLinesProportional, 0);
}

TEST_F(OptionsPageTest, ConstrainDisablesTheKeepColumn)
{
    settings().Constrain = 1;
    settings().FitToChoice = 0;
    const xt::WindowRef page = openPage(OptionsPageWindow);
    // While Constrain is 1, items 3, 21, 24, 27 and 28 are all disabled.
    for (int32_t keep : {3, 21, 24, 27, 28})
        EXPECT_FALSE(item(page, keep).enabled()) << keep;
}

TEST_F(OptionsPageTest, RoundingOffDisablesTheStepButKeepsIt)
{
    settings().RoundFonts = 1;
    // A step of 0x8000 is shown as "0.5 pt". Turning rounding off with item 19 disables the step
    // field but leaves RoundFontsStep unchanged.
    settings().RoundFontsStep = 0x8000;
    const xt::WindowRef page = openPage(OptionsPageWindow);
    EXPECT_EQ(item(page, 29).text(), "0.5 pt");
    act(page, DialogAction::click(19));
    EXPECT_FALSE(item(page, 29).enabled());
    EXPECT_EQ(settings().RoundFonts, 0);
    EXPECT_EQ(settings().RoundFontsStep, 0x8000);
}

TEST_F(OptionsPageTest, TextFitRowsFollowTheirSwitches)
{
    // With FitTracking off, items 11 and 23 start disabled. Clicking item 5 turns both on and off,
    // and the tracking increment stays at kFixedOne through both clicks.
    settings().FitTracking = 0;
    settings().TrackingIncrement = xt::kFixedOne;
    const xt::WindowRef page = openPage(TextFitPageWindow);
    EXPECT_FALSE(item(page, 11).enabled());
    EXPECT_FALSE(item(page, 23).enabled());
    act(page, DialogAction::click(5)); // "Tracking"
    EXPECT_EQ(settings().FitTracking, 1);
    EXPECT_TRUE(item(page, 11).enabled());
    EXPECT_TRUE(item(page, 23).enabled());
    act(page, DialogAction::click(5));
    EXPECT_FALSE(item(page, 11).enabled());
    EXPECT_EQ(settings().TrackingIncrement, xt::kFixedOne);
}

TEST_F(OptionsPageTest, TextFitCommandAndIncrementsAreWrittenBack)
{
    const xt::WindowRef page = openPage(TextFitPageWindow);
    // The command list, item 28, has four rows; row 3 stores FitBoxToStory.
    EXPECT_EQ(item(page, 28).rowCount(), 4);
    act(page, DialogAction::choose(28, 3)); // "Fit Box to Story"
    EXPECT_EQ(settings().FitCommand, FitBoxToStory);
    act(page, DialogAction::click(6)); // "Horizontal Scale" on, so that its increment can be typed
    // Typing "1%" is stored as 0x28F, the same value as the default HorizontalScaleIncrement
    // checked in the settings test.
    act(page, DialogAction::setText(12, "1%"));
    EXPECT_EQ(settings().HorizontalScaleIncrement, 0x28F);
    // Clicking item 14 writes 0 into FitToBox.
    act(page, DialogAction::click(14)); // "Fit to column"
    EXPECT_EQ(settings().FitToBox, 0);
}

} // namespace
} // namespace amplex::testing
