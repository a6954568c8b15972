// What the user does in the Create New Color and attribute dialogs, seen in the colours and items made.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "host/model/colours/colour_table.h"
#include "sipette/tests/sipette_fixture.h"

namespace sipette::testing {
namespace {

using host::app::ExitStatus;

class DialogsTest : public SipetteTest {
protected:
    void SetUp() override
    {
        SipetteTest::SetUp();
        colourBox(rect(50, 50, 150, 150), addRgbColour("Signal", {255, 0, 0}));
    }

    std::array<uint16_t, 3> rgbOf(const std::string& name)
    {
        const host::model::Colour* found = colour(name);
        EXPECT_NE(found, nullptr) << name;
        if (!found)
            return {};
        const auto& c = found->value().components();
        return {c[0], c[1], c[2]};
    }
};

/// A name the user typed stays when a value changes afterwards; the values typed are read back whole,
/// 255 as the full 0xFFFF, 12 as 12 x 257.
TEST_F(DialogsTest, ATypedNameStaysWhenAValueChangesAfterIt)
{
    const std::string dialog = "dialog set 14 \"Sea glass\"\ndialog set 6 \"255\"\ndialog set 7 \"12\"\ndialog ok\n";
    ASSERT_EQ(run(colourPick({100, 100}, false, dialog)), ExitStatus::Ok) << m_err.str();
    EXPECT_EQ(userColours(), (std::vector<std::string>{"Signal", "Sea glass"}));
    EXPECT_EQ(rgbOf("Sea glass"), (std::array<uint16_t, 3>{0xFFFF, 0xFFFF, 12 * 257}));
}

/// Until a name is typed, the name follows the values and the model; in CMYK each percentage is written as
/// the host writes it, its percent sign left off.
TEST_F(DialogsTest, TheNameFollowsTheValuesUntilOneIsTyped)
{
    ASSERT_EQ(run(colourPick({100, 100}, false, "dialog set 6 \"40\"\ndialog ok\n")), ExitStatus::Ok) << m_err.str();
    EXPECT_NE(colour("R 255 G 40 B 0"), nullptr) << ::testing::PrintToString(userColours());
    ASSERT_EQ(run(colourPick({100, 100}, false, "dialog check 4 on\ndialog ok\n")), ExitStatus::Ok) << m_err.str();
    EXPECT_NE(colour("C 0 M 100 Y 100 K 0"), nullptr) << ::testing::PrintToString(userColours());
}

/// Invert turns each value to its complement: red becomes cyan.
TEST_F(DialogsTest, InvertGivesTheComplement)
{
    ASSERT_EQ(run(colourPick({100, 100}, false, "dialog click 26\ndialog ok\n")), ExitStatus::Ok) << m_err.str();
    EXPECT_EQ(rgbOf("R 0 G 255 B 255"), (std::array<uint16_t, 3>{0, 0xFFFF, 0xFFFF}));
}

/// The harmony fields take 1 to 36 colours and 1 to 360 degrees, and are offered only with harmony on.
TEST_F(DialogsTest, HarmonyFieldsKeepToTheirRanges)
{
    EXPECT_EQ(run(colourPick({100, 100}, false, "dialog set 29 \"3\"\ndialog ok\n")), ExitStatus::Failed)
        << "the count is greyed out while harmony colours are off";
    const std::string dialog = "dialog check 28 on\ndialog set 29 \"37\"\ndialog ok\ndialog set 29 \"36\"\n"
                               "dialog set 31 \"361\"\ndialog ok\ndialog set 31 \"360\"\ndialog ok\n";
    ASSERT_EQ(run(colourPick({100, 100}, false, dialog)), ExitStatus::Ok) << m_err.str();
    EXPECT_NE(m_out.str().find("kept open: the host refused item 31 \"361\""), std::string::npos) << m_out.str();
    EXPECT_NE(m_out.str().find("kept open: the host refused item 29 \"37\""), std::string::npos) << m_out.str();
    EXPECT_NE(colour("R 255 G 0 B 0 H36"), nullptr) << "36 colours round the whole circle";
}

/// What the user typed is what is made, whatever is ticked after it: a darker amount typed before
/// "Create harmony" is ticked makes the Dark colour at that amount.
TEST_F(DialogsTest, ATypedDarkAmountStaysWhenHarmonyIsTicked)
{
    const std::string dialog = "dialog check 12 on\ndialog set 13 \"25%\"\ndialog check 28 on\ndialog ok\n";
    ASSERT_EQ(run(colourPick({100, 100}, false, dialog)), ExitStatus::Ok) << m_err.str();
    ASSERT_EQ(run("list-colours\n"), ExitStatus::Ok) << m_err.str();
    EXPECT_NE(m_out.str().find("[colours] \"R 255 G 0 B 0 Dark\": RGB 64 0 0, process\n"), std::string::npos) << m_out.str();
}

/// CMYK values typed into the dialog are the colour's, and its name says what it holds, however many
/// boxes are ticked after them.
TEST_F(DialogsTest, TypedCmykValuesAreKeptAndTheNameSaysThem)
{
    const std::string typed = "dialog check 4 on\ndialog set 8 \"10%\"\ndialog set 9 \"20%\"\ndialog set 10 \"30%\"\n"
                              "dialog set 11 \"40%\"\n";
    const std::string ticks[] = {"", "dialog check 28 on\n", "dialog check 28 on\ndialog check 28 off\n", "dialog check 12 on\n"};
    for (const std::string& tick : ticks) {
        SCOPED_TRACE(tick);
        newDocument(1);
        colourBox(rect(50, 50, 150, 150), addRgbColour("Signal", {255, 0, 0}));
        ASSERT_EQ(run(colourPick({100, 100}, false, typed + tick + "dialog ok\n")), ExitStatus::Ok) << m_err.str();
        ASSERT_EQ(run("list-colours\n"), ExitStatus::Ok) << m_err.str();
        EXPECT_NE(m_out.str().find("[colours] \"C 10 M 20 Y 30 K 40\": CMYK 10 20 30 40, process\n"), std::string::npos)
            << m_out.str();
    }
}

/// A sample is named by the values it is stored with: the list shows the same values as the name, through
/// the dialog or without it.
TEST_F(DialogsTest, ASampleIsStoredWithTheValuesItIsNamedBy)
{
    for (const bool alt : {false, true}) {
        SCOPED_TRACE(alt ? "Alt at the press" : "through the dialog");
        newDocument(1);
        colourBox(rect(50, 50, 150, 150), addRgbColour("Sunflower", {255, 204, 26}));
        ASSERT_EQ(run(colourPick({100, 100}, alt)), ExitStatus::Ok) << m_err.str();
        ASSERT_EQ(run("list-colours\n"), ExitStatus::Ok) << m_err.str();
        EXPECT_EQ(m_out.str(), "[colours] \"Blue\": RGB 0 0 255, spot\n[colours] \"Red\": RGB 255 0 0, spot\n"
                               "[colours] \"Green\": RGB 0 255 0, spot\n[colours] \"Sunflower\": RGB 255 204 26, process\n"
                               "[colours] \"R 255 G 204 B 26\": RGB 255 204 26, process\n");
    }
    // A value typed into a field is stored as it reads.
    newDocument(1);
    colourBox(rect(50, 50, 150, 150), addRgbColour("Signal", {255, 204, 0}));
    ASSERT_EQ(run(colourPick({100, 100}, false, "dialog set 7 \"26\"\ndialog ok\n")), ExitStatus::Ok) << m_err.str();
    ASSERT_EQ(run("list-colours\n"), ExitStatus::Ok) << m_err.str();
    EXPECT_NE(m_out.str().find("[colours] \"R 255 G 204 B 26\": RGB 255 204 26, process\n"), std::string::npos) << m_out.str();
}

/// A value typed between two steps: an RGB field takes its whole part (its values are whole 0-255), a CMYK
/// field's percentage is taken at the nearest 16-bit component, never cut down to a whole 8-bit step.
TEST_F(DialogsTest, TypedValuesBetweenStepsAreTakenAsEachFieldReadsThem)
{
    struct Case {
        const char* typed;
        const char* listed; // the colour made, as the list shows it
    };
    const Case cases[] = {
        {"dialog set 5 \"254.6\"\ndialog set 6 \"25.4\"\ndialog set 7 \"100.5\"\n",
            "[colours] \"R 254 G 25 B 100\": RGB 254 25 100, process\n"},
        {"dialog check 4 on\ndialog set 8 \"12.34%\"\ndialog set 9 \"0.1%\"\ndialog set 10 \"33.33%\"\n"
         "dialog set 11 \"99.99%\"\n",
            "[colours] \"C 12.34 M 0.1 Y 33.33 K 99.99\": CMYK 12 0 33 100, process\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        newDocument(1);
        colourBox(rect(50, 50, 150, 150), addRgbColour("Signal", {255, 204, 0}));
        ASSERT_EQ(run(colourPick({100, 100}, false, std::string(c.typed) + "dialog ok\n")), ExitStatus::Ok) << m_err.str();
        ASSERT_EQ(run("list-colours\n"), ExitStatus::Ok) << m_err.str();
        EXPECT_NE(m_out.str().find(c.listed), std::string::npos) << m_out.str();
    }
    // The CMYK components themselves, which the list shows only to the whole percent.
    const host::model::Colour* made = colour("C 12.34 M 0.1 Y 33.33 K 99.99");
    ASSERT_NE(made, nullptr);
    const auto& k = made->value().components();
    const auto nearest = [](double percent) { return static_cast<uint16_t>(std::lround(percent / 100 * 0xFFFF)); };
    EXPECT_EQ((std::array<uint16_t, 4>{k[0], k[1], k[2], k[3]}),
        (std::array<uint16_t, 4>{nearest(12.34), nearest(0.1), nearest(33.33), nearest(99.99)}));
}

/// The attribute dialog offers the text-only attributes for two text boxes alone.
TEST_F(DialogsTest, TextOnlyAttributesNeedTwoTextBoxes)
{
    namespace testdoc = host::model::testdoc;
    testdoc::addBox(layout(), 0, rect(200, 50, 300, 150));
    testdoc::addBox(layout(), 0, rect(200, 250, 300, 350));
    EXPECT_EQ(run(attributePick({100, 250}, {300, 250}, false, "dialog check 12 on\ndialog ok\n")), ExitStatus::Failed);
    ASSERT_FALSE(dialogs().empty());
    EXPECT_EQ(dialogs().back().problems, (std::vector<std::string>{"check 12 on: item 12 is disabled"}));
}

} // namespace
} // namespace sipette::testing
