// The colour pick end to end: a click with the eyedropper, the cursor moved onto a coloured box and
// pressed, the Create New Color dialog answered; the colours the document then lists, checked against an
// HSB computation of the test's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "host/model/colours/colour_table.h"
#include "sipette/tests/sipette_fixture.h"
#include "win32/standin.h"
#include "xtapi/tools.h"

namespace sipette::testing {
namespace {

using host::app::ExitStatus;
using Rgb16 = std::array<uint16_t, 3>;

/// Hue on a circle of 65535, saturation and brightness 0 to 1: the textbook conversion, in doubles.
struct Hsb {
    double hue, saturation, brightness;
};

Hsb toHsb(const Rgb16& rgb)
{
    const double r = rgb[0] / 65535.0, g = rgb[1] / 65535.0, b = rgb[2] / 65535.0;
    const double high = std::max({r, g, b}), low = std::min({r, g, b});
    const double span = high - low;
    if (high == 0 || span == 0)
        return {0, 0, high};
    double sector = high == r ? (g - b) / span : high == g ? 2 + (b - r) / span : 4 + (r - g) / span;
    if (sector < 0)
        sector += 6;
    return {sector / 6 * 65535.0, span / high, high};
}

Rgb16 toRgb(const Hsb& hsb)
{
    const double h = std::fmod(hsb.hue, 65535.0) / 65535.0 * 6;
    const double c = hsb.brightness * hsb.saturation;
    const double x = c * (1 - std::fabs(std::fmod(h, 2) - 1));
    const double m = hsb.brightness - c;
    const std::array<std::array<double, 3>, 6> sectors = {{{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}}};
    const auto& s = sectors[std::min(static_cast<size_t>(h), size_t{5})];
    const auto wide = [&](double v) { return static_cast<uint16_t>(std::lround((v + m) * 65535)); };
    return {wide(s[0]), wide(s[1]), wide(s[2])};
}

Rgb16 turned(const Rgb16& rgb, double by)
{
    Hsb hsb = toHsb(rgb);
    hsb.hue = std::fmod(std::round(hsb.hue) + by, 65535.0);
    return toRgb(hsb);
}

/// What the dialog keeps of an 8-bit value when it reads it back: v x 257, so that it reads as v again.
uint16_t readBack(uint8_t v)
{
    return static_cast<uint16_t>(v * 257);
}

std::string rgbName(const std::array<uint8_t, 3>& rgb)
{
    return "R " + std::to_string(rgb[0]) + " G " + std::to_string(rgb[1]) + " B " + std::to_string(rgb[2]);
}

class ColourPickTest : public SipetteTest {
protected:
    Rgb16 rgbOf(const std::string& name)
    {
        const host::model::Colour* found = colour(name);
        EXPECT_NE(found, nullptr) << "no colour named \"" << name << "\"";
        if (!found)
            return {};
        const auto& c = found->value().components();
        return {c[0], c[1], c[2]};
    }

    void expectNear(const std::string& name, const Rgb16& expected, int tolerance = 257)
    {
        const Rgb16 made = rgbOf(name);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(made[i], expected[i], tolerance) << name << " component " << i;
    }

    /// Every variant on: a darker tint at half, the complement, two harmony colours over 90 degrees both ways.
    static constexpr const char* kAllVariants = "dialog check 12 on\ndialog check 27 on\ndialog check 28 on\n"
                                                "dialog set 29 \"2\"\ndialog set 31 \"90\"\ndialog check 34 on\ndialog ok\n";
};

/// A box of each colour sampled through the dialog with every variant: the document lists the base colour
/// by its components, its " Dark" at half, its " Comp" half round the hue circle, and the harmony colours
/// 02 and 04 (01 would repeat the sample's hue, so one more is made past the series).
TEST_F(ColourPickTest, SampledColoursAndTheirVariantsAreNamedAndComputedFromTheSample)
{
    struct Row {
        std::array<uint8_t, 3> rgb;
        At at;
    };
    const Row rows[] = {
        {{255, 0, 0}, {100, 100}},
        {{0, 128, 255}, {300, 100}},
        {{30, 200, 90}, {100, 300}},
        {{128, 128, 128}, {300, 300}}, // no hue: every variant but the dark one is the same grey
        {{250, 20, 200}, {100, 500}},  // a hue near the top of the circle: the harmony hues wrap round
    };
    for (const Row& row : rows) {
        const int16_t id = addRgbColour("Fill " + rgbName(row.rgb), row.rgb);
        colourBox(rect(row.at.y - 20, row.at.x - 20, row.at.y + 20, row.at.x + 20), id);
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(rgbName(row.rgb));
        ASSERT_EQ(run(colourPick(row.at, false, kAllVariants)), ExitStatus::Ok) << m_err.str();
        const std::string name = rgbName(row.rgb);
        const Rgb16 base = {readBack(row.rgb[0]), readBack(row.rgb[1]), readBack(row.rgb[2])};
        expectNear(name, base, 0);
        expectNear(name + " Dark", {static_cast<uint16_t>((base[0] + 1) / 2), static_cast<uint16_t>((base[1] + 1) / 2),
                                       static_cast<uint16_t>((base[2] + 1) / 2)}, 1);
        expectNear(name + " Comp", turned(base, 0x8000));
        // Count 2 over 90 degrees: a step of 8191, the series starting a step back.
        expectNear(name + " H02", turned(base, 8191));
        expectNear(name + " H04", turned(base, 3 * 8191));
        EXPECT_EQ(colour(name + " H01"), nullptr) << "01 repeats the sample's hue";
    }
}

/// With Alt held at the press no dialog opens: the sample is kept as the screen gave it (8-bit x 257).
TEST_F(ColourPickTest, AltAtThePressMakesTheColourWithoutTheDialog)
{
    colourBox(rect(50, 50, 150, 150), addRgbColour("Scarlet", {255, 36, 0}));
    ASSERT_EQ(run(colourPick({100, 100}, true)), ExitStatus::Ok) << m_err.str();
    EXPECT_EQ(rgbOf("R 255 G 36 B 0"), (Rgb16{0xFFFF, 0x2424, 0}));
    EXPECT_TRUE(dialogs().empty()) << "no dialog opened";
    EXPECT_EQ(userColours(), (std::vector<std::string>{"Scarlet", "R 255 G 36 B 0"}));
}

/// CMYK values typed into the dialog are the colour's; the name follows them while none is typed, the
/// darker tint adds to black (at most full), and the complement inverts cyan, magenta and yellow.
TEST_F(ColourPickTest, TheDialogsCmykFieldsAreTheColoursValues)
{
    colourBox(rect(50, 50, 150, 150), addRgbColour("Teal", {0, 128, 128}));
    const std::string dialog = "dialog check 4 on\ndialog set 8 \"10%\"\ndialog set 9 \"20%\"\ndialog set 10 \"30%\"\n"
                               "dialog set 11 \"80%\"\ndialog check 12 on\ndialog check 27 on\ndialog ok\n";
    ASSERT_EQ(run(colourPick({100, 100}, false, dialog)), ExitStatus::Ok) << m_err.str();
    const auto percent = [](double p) { return static_cast<uint16_t>(std::lround(p * 0xFFFF)); };
    const host::model::Colour* made = colour("C 10 M 20 Y 30 K 80");
    ASSERT_NE(made, nullptr) << ::testing::PrintToString(userColours());
    EXPECT_EQ(made->value().model(), host::model::ColourModel::Cmyk);
    const auto& c = made->value().components();
    EXPECT_EQ((std::array<uint16_t, 4>{c[0], c[1], c[2], c[3]}),
        (std::array<uint16_t, 4>{percent(0.1), percent(0.2), percent(0.3), percent(0.8)}));
    const auto& dark = colour("C 10 M 20 Y 30 K 80 Dark")->value().components();
    EXPECT_EQ(dark[3], 0xFFFF) << "black 80 % + 50 % stops at full";
    EXPECT_EQ(dark[0], c[0]);
    const auto& comp = colour("C 10 M 20 Y 30 K 80 Comp")->value().components();
    EXPECT_EQ((std::array<uint16_t, 4>{comp[0], comp[1], comp[2], comp[3]}),
        (std::array<uint16_t, 4>{static_cast<uint16_t>(0xFFFF - c[0]), static_cast<uint16_t>(0xFFFF - c[1]),
            static_cast<uint16_t>(0xFFFF - c[2]), c[3]}));
}

/// CMYK harmony colours: no offset and no skip, numbered from 01, each a step further round from the sample.
TEST_F(ColourPickTest, CmykHarmonyColoursStepRoundFromTheSample)
{
    colourBox(rect(50, 50, 150, 150), addRgbColour("Leaf", {60, 180, 60}));
    const std::string dialog = "dialog check 4 on\ndialog check 28 on\ndialog set 29 \"3\"\ndialog set 31 \"120\"\ndialog ok\n";
    ASSERT_EQ(run(colourPick({100, 100}, false, dialog)), ExitStatus::Ok) << m_err.str();
    const std::vector<std::string> names = userColours();
    ASSERT_EQ(names.size(), 5u) << ::testing::PrintToString(names);
    const std::string base = names[1];
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(names[static_cast<size_t>(i + 1)], base + " H0" + std::to_string(i));
}

/// A harmony count of 1 steps a whole range round the circle rather than landing on the sample's own hue.
TEST_F(ColourPickTest, OneHarmonyColourLiesTheRangeAwayFromTheSample)
{
    colourBox(rect(50, 50, 150, 150), addRgbColour("Sky", {40, 120, 220}));
    const std::string dialog = "dialog check 28 on\ndialog set 29 \"1\"\ndialog set 31 \"180\"\ndialog check 35 on\ndialog ok\n";
    ASSERT_EQ(run(colourPick({100, 100}, false, dialog)), ExitStatus::Ok) << m_err.str();
    const std::string name = "R 40 G 120 B 220";
    const Rgb16 base = {readBack(40), readBack(120), readBack(220)};
    // 180 degrees of 65535 parts: a step of 32767, Cooler starting at the sample.
    expectNear(name + " H01", turned(base, 32767));
    EXPECT_EQ(userColours().size(), 3u) << ::testing::PrintToString(userColours());
}

/// A name typed in the dialog names every colour; one longer than the host keeps is cut so that each
/// suffix still fits.
TEST_F(ColourPickTest, ATypedNameIsCutSoThatItsSuffixesFit)
{
    colourBox(rect(50, 50, 150, 150), addRgbColour("Sand", {220, 200, 150}));
    const std::string longName(300, 'x');
    const std::string dialog = "dialog set 14 \"" + longName + "\"\ndialog check 12 on\ndialog ok\n";
    ASSERT_EQ(run(colourPick({100, 100}, false, dialog)), ExitStatus::Ok) << m_err.str();
    EXPECT_NE(colour(std::string(255, 'x')), nullptr);
    EXPECT_NE(colour(std::string(250, 'x') + " Dark"), nullptr);
}

/// Cancel makes no colour, and the tool in hand before the eyedropper comes back.
TEST_F(ColourPickTest, CancelMakesNothingAndTheToolBeforeComesBack)
{
    colourBox(rect(50, 50, 150, 150), addRgbColour("Plum", {140, 60, 140}));
    ASSERT_EQ(run("tool content\nidle\n" + colourPick({100, 100}, false, "dialog cancel\n")), ExitStatus::Ok) << m_err.str();
    EXPECT_EQ(userColours(), (std::vector<std::string>{"Plum"}));
    EXPECT_EQ(currentTool(), xt::kContentTool);
}

/// Off the page the eyedropper reads the pasteboard, and a colour of its grey is made.
TEST_F(ColourPickTest, APressOnThePasteboardSamplesThePasteboard)
{
    ASSERT_EQ(run(colourPick({-30, 100}, true)), ExitStatus::Ok) << m_err.str();
    EXPECT_EQ(userColours(), (std::vector<std::string>{"R 230 G 230 B 230"}));
}

/// The same colour sampled twice: the host will not take a second colour of one name, and the user is told.
TEST_F(ColourPickTest, ASampleTakenAgainIsToldAndNotMadeTwice)
{
    colourBox(rect(50, 50, 150, 150), addRgbColour("Rust", {180, 70, 30}));
    ASSERT_EQ(run(colourPick({100, 100}, true)), ExitStatus::Ok) << m_err.str();
    ASSERT_EQ(run("answer OK\n" + colourPick({100, 100}, true)), ExitStatus::Ok) << m_err.str();
    EXPECT_EQ(userColours(), (std::vector<std::string>{"Rust", "R 180 G 70 B 30"}));
    ASSERT_FALSE(messageTexts().empty());
    EXPECT_EQ(messageTexts().back(), "Not every new color could be made: a color whose name the list already has is not made again.");
}

/// The new colours are one step of Edit > Undo: Undo takes them all away, Redo gives them back.
TEST_F(ColourPickTest, TheNewColoursAreOneUndoStep)
{
    colourBox(rect(50, 50, 150, 150), addRgbColour("Moss", {90, 110, 40}));
    const std::string before = saved();
    ASSERT_EQ(run(colourPick({100, 100}, false, kAllVariants)), ExitStatus::Ok) << m_err.str();
    const std::string after = saved();
    ASSERT_NE(after, before);
    ASSERT_TRUE(m_host->undo());
    EXPECT_EQ(saved(), before);
    ASSERT_TRUE(m_host->redo());
    EXPECT_EQ(saved(), after);
}

/// Two documents open, each changed by the same pick: Undo in each takes back its own change only.
TEST_F(ColourPickTest, EachDocumentUndoesItsOwnPick)
{
    struct Road {
        const char* name;
        std::string lines;
    };
    const Road roads[] = {
        {"new colours", colourPick({100, 100}, true)},
        {"attributes copied", attributePick({100, 100}, {300, 100}, true)},
    };
    const auto twoBoxes = [this] {
        colourBox(rect(50, 50, 150, 150), addRgbColour("Moss", {90, 110, 40}));
        colourBox(rect(50, 250, 150, 350), xt::kWhiteColour);
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        const auto pick = [&] { ASSERT_EQ(run(road.lines), ExitStatus::Ok) << m_err.str(); };
        ASSERT_NO_FATAL_FAILURE(expectEachDocumentUndoesItsOwnCommand(1, twoBoxes, pick));
    }
    EXPECT_TRUE(messageTexts().empty()) << ::testing::PrintToString(messageTexts());
}

/// With no document open the colours go to the application's list, which every new document starts from.
TEST_F(ColourPickTest, WithNoDocumentTheColourGoesToTheApplicationsList)
{
    ASSERT_NO_FATAL_FAILURE(startWithoutDocument());
    ASSERT_EQ(run(colourPick({10, 10}, true)), ExitStatus::Ok) << m_err.str();
    ASSERT_EQ(userColours().size(), 1u) << ::testing::PrintToString(userColours());
    EXPECT_EQ(userColours().front(), "R 128 G 128 B 128") << "the desktop around the layout window";
    EXPECT_TRUE(messageTexts().empty()) << ::testing::PrintToString(messageTexts());

    ASSERT_EQ(run("new\nlist-colours\n"), ExitStatus::Ok) << m_err.str();
    EXPECT_NE(m_out.str().find("[colours] \"R 128 G 128 B 128\": RGB 128 128 128, process\n"), std::string::npos) << m_out.str();
    ASSERT_EQ(run("new\nlist-colours\n"), ExitStatus::Ok) << m_err.str();
    EXPECT_NE(m_out.str().find("\"R 128 G 128 B 128\""), std::string::npos) << "every new document: " << m_out.str();
}

/// A pick the script never presses for ends when the host stops waiting: the command fails and says why,
/// no colour is made, and the sampling window is gone.
TEST_F(ColourPickTest, APickWaitingForAPressTheScriptNeverGivesEnds)
{
    EXPECT_EQ(run("tool SipetteProbe\nclick 10 10\n"), ExitStatus::Failed);
    EXPECT_NE(m_err.str().find("SipetteProbe waited for the mouse button to go down"), std::string::npos) << m_err.str();
    EXPECT_NE(m_err.str().find("give \"mouse down\" before this command"), std::string::npos) << m_err.str();
    EXPECT_EQ(m_probe->state()->samplingWindow, nullptr);
}

/// Escape ends a pick wherever it waits: nothing is made and the tool goes back.
TEST_F(ColourPickTest, EscapeEndsThePickWithNothingMade)
{
    colourBox(rect(50, 50, 150, 150), addRgbColour("Ink", {20, 20, 60}));
    win32::queueKeyChange(VK_ESCAPE, true, 4);
    ASSERT_EQ(run("tool content\nidle\ntool SipetteProbe\nclick 100 100\n"), ExitStatus::Ok) << m_err.str();
    EXPECT_EQ(userColours(), (std::vector<std::string>{"Ink"}));
    EXPECT_EQ(currentTool(), xt::kContentTool);
}

} // namespace
} // namespace sipette::testing
