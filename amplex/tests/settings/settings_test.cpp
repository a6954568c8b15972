// ScaleSettings: the defaults a fresh load shows and the ranges a stored record must keep.
#include <gtest/gtest.h>

#include "amplex/settings/settings.h"

namespace amplex {
namespace {

TEST(ScaleSettings, FreshLoadShowsTheDefaults)
{
    // Starting from a value-initialised record with both keep flags set to 1 shows that
    // resetSettingsAtStartup clears those flags itself rather than keeping what the record held.
    currentSettings() = ScaleSettings{};
    currentSettings().KeepTextBoxesProportional = 1;
    currentSettings().KeepAllProportional = 1;
    resetSettingsAtStartup();
    const ScaleSettings& s = currentSettings();
    EXPECT_EQ(s.HorizontalFactor, 0xC000);  // 75 %
    EXPECT_EQ(s.VerticalFactor, 0xC000);
    EXPECT_EQ(s.ScaleWhat, ScaleWhatSelection);
    EXPECT_EQ(s.ScaleByPercent, 1);
    EXPECT_EQ(s.Constrain, 1);
    EXPECT_EQ(s.ScaleFrom, FromUpperLeftOfSelection);
    EXPECT_EQ(s.FitCommand, FitSelectionToBox);
    // The fields are gathered into one array so that a mismatch is reported by its index. The
    // order here must match the expected values below, position by position.
    const Fixed increments[] = {s.TextSizeIncrement, s.LeadingIncrement, s.SpaceBeforeIncrement,
        s.SpaceAfterIncrement, s.TrackingIncrement, s.HorizontalScaleIncrement, s.IndentsIncrement};
    const Fixed expected[] = {0x4000, 0x8000, 0x8000, 0x8000, 0x10000, 0x28F, 0x8000};
    // The loop bound comes from expected, so a new increment must be added to both arrays at the
    // same index.
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(increments[i], expected[i]) << "increment " << i;
    const uint8_t kinds[] = {s.ScaleText, s.ScaleLeading, s.ScaleTabs, s.ScaleGutters, s.ScaleRunaround,
        s.ScaleLines, s.ScaleLineWeights, s.ScalePictureBoxes, s.ScaleGraphics, s.ScaleBezierShapes};
    for (uint8_t kind : kinds)
        EXPECT_EQ(kind, 1);
    // The keep-proportional bytes are cleared first, so the two flags Init leaves alone start at 0.
    EXPECT_EQ(s.KeepTextBoxesProportional, 0);
    EXPECT_EQ(s.KeepAllProportional, 0);
    EXPECT_EQ(s.reserved17[0], 0);
    EXPECT_EQ(s.reserved20, 0);
}

TEST(ScaleSettings, InitDefaultsLeavesTheTwoKeepFlagsAndReservedBytes)
{
    // The test starts from the defaults, so only the four fields set below differ from them when
    // InitDefaultSettings runs.
    currentSettings() = defaultSettings();
    currentSettings().KeepTextBoxesProportional = 1;
    currentSettings().KeepAllProportional = 1;
    currentSettings().HorizontalFactor = 0x20000;
    currentSettings().reserved144[3] = 7;
    // Unlike the startup reset in the test above, InitDefaultSettings sets HorizontalFactor back
    // to 0xC000 but keeps both keep flags at 1 and keeps reserved144[3] at 7.
    InitDefaultSettings();
    EXPECT_EQ(currentSettings().KeepTextBoxesProportional, 1);
    EXPECT_EQ(currentSettings().KeepAllProportional, 1);
    EXPECT_EQ(currentSettings().HorizontalFactor, 0xC000);
    EXPECT_EQ(currentSettings().reserved144[3], 7);
    // The current record is shared by every test, so it is put back to the defaults here to keep
    // the flags and the reserved byte out of later tests.
    currentSettings() = defaultSettings();
}

TEST(ScaleSettings, DefaultsAreWithinEveryRange)
{
    EXPECT_TRUE(keepsEveryRange(defaultSettings()));
}

// Each case pairs a label for the failure message with a function that pushes exactly one field
// out of its range.
struct RangeCase {
    const char* what;
    void (*damage)(ScaleSettings&);
};

// The cases probe both sides of enumerated fields (FitCommand fails at both 0 and 5, ScaleFrom at
// 4 and -1) and also cover flag bytes other than 0 or 1, a zero step, negative increments and
// targets, and any nonzero reserved or padding byte.
const RangeCase kRangeCases[] = {
    {"FitCommand 0", [](ScaleSettings& s) { s.FitCommand = 0; }},
    {"FitCommand 5", [](ScaleSettings& s) { s.FitCommand = 5; }},
    {"ScaleFrom 4", [](ScaleSettings& s) { s.ScaleFrom = 4; }},
    {"ScaleFrom -1", [](ScaleSettings& s) { s.ScaleFrom = -1; }},
    {"ScaleWhat 3", [](ScaleSettings& s) { s.ScaleWhat = 3; }},
    {"ScaleByPercent 2", [](ScaleSettings& s) { s.ScaleByPercent = 2; }},
    {"FitToChoice -1", [](ScaleSettings& s) { s.FitToChoice = -1; }},
    {"FitToChoice past the longest list", [](ScaleSettings& s) { s.FitToChoice = kMaxFitToChoice + 1; }},
    {"FitToListKind 3", [](ScaleSettings& s) { s.FitToListKind = 3; }},
    {"a flag of 2", [](ScaleSettings& s) { s.ScaleGuides = 2; }},
    {"a flag of 0xFF", [](ScaleSettings& s) { s.KeepBezierProportional = 0xFF; }},
    {"a step of 0", [](ScaleSettings& s) { s.RoundFontsStep = 0; }},
    {"a negative increment", [](ScaleSettings& s) { s.LeadingIncrement = -0x8000; }},
    {"a negative target", [](ScaleSettings& s) { s.TargetWidth = -1; }},
    {"reserved bytes", [](ScaleSettings& s) { s.reserved27[5] = 1; }},
    {"padding", [](ScaleSettings& s) { s.padding74[1] = 9; }},
};

TEST(ScaleSettings, EachFieldOutOfRangeBreaksTheRecord)
{
    for (const auto& c : kRangeCases) {
        ScaleSettings s = defaultSettings();
        // The base record is first moved off the defaults with values that still pass. A case then
        // fails because of its own damage, not merely because the record differs from the
        // defaults.
        s.HorizontalFactor = 0x20000;  // values of the user's, in range
        s.ScaleText = 0;
        // An ASSERT here ends the whole test. If the base record already fails, none of the later
        // cases could show anything.
        ASSERT_TRUE(keepsEveryRange(s)) << c.what;
        c.damage(s);
        EXPECT_FALSE(keepsEveryRange(s)) << c.what;
    }
}

TEST(ScaleSettings, FactorsOfAnyValueAreKept)
{
    // The dialog lets any factor through and the commands refuse what cannot be scaled by.
    ScaleSettings s = defaultSettings();
    // A zero HorizontalFactor and a negative VerticalEntry both still pass keepsEveryRange.
    s.HorizontalFactor = 0;
    s.VerticalEntry = -0x10000;
    EXPECT_TRUE(keepsEveryRange(s));
}

} // namespace
} // namespace amplex
