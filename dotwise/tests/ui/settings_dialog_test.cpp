// The settings dialog from the "VORNE" menu: the bullet font popup from the installed families, the
// Character field, the gap amounts that only a tab gap uses, OK saving the file and Cancel keeping it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dotwise/tests/dotwise_host_fixture.h"
#include "win32/standin.h"

namespace dotwise::testing {
namespace {

class SettingsDialogTest : public DotwiseHostTest {
protected:
    void SetUp() override
    {
        DotwiseHostTest::SetUp();
        m_host->startSession();
        m_host->updateMenus();
        win32::setFontFamilies({"Zeta Sans", "Alpha Serif", "Mid Mono"});
    }

    host::ui::DialogUser& user() { return m_host->windows().dialogUser(); }
    const std::vector<host::ui::DialogRecord>& dialogs() { return m_host->windows().dialogLog().entries(); }

    /// Runs the dialog with the queued actions; the record as the settings file then holds it.
    ListSettings runDialog()
    {
        EXPECT_TRUE(m_host->chooseMenuItem("VORNE > Dotwise..."));
        ListSettings saved = defaultListSettings();
        m_probe->loadSettingsFile(&saved);
        return saved;
    }

    std::filesystem::path settingsFile() const { return realPath("Dotwise Settings"); }
};

TEST_F(SettingsDialogTest, TheFontPopupOffersSameFontThenTheFamiliesSorted)
{
    user().choose(21, 1);
    user().ok();
    ListSettings saved = runDialog();
    EXPECT_STREQ(saved.bulletFont, "Alpha Serif");
    EXPECT_EQ(saved.bulletFontIndex, 1);

    user().choose(21, 3);
    user().ok();
    saved = runDialog();
    EXPECT_STREQ(saved.bulletFont, "Zeta Sans");

    user().ok();
    EXPECT_STREQ(runDialog().bulletFont, "Zeta Sans") << "the saved family is chosen again when the dialog opens";
    ASSERT_EQ(dialogs().size(), 3u);
    EXPECT_TRUE(dialogs()[2].problems.empty());
}

TEST_F(SettingsDialogTest, AFamilyNoLongerInstalledFallsBackToSameFont)
{
    ListSettings stored = defaultListSettings();
    std::snprintf(stored.bulletFont, kNameSize, "%s", "Gone Gothic");
    ASSERT_EQ(m_probe->saveSettings(&stored), 0);
    user().ok();
    EXPECT_STREQ(runDialog().bulletFont, kSameFont);
}

TEST_F(SettingsDialogTest, TheCharacterFieldKeepsItsFirstCharacterAndAnEmptyOneKeepsTheBullet)
{
    user().setText(22, "\xC2\xBBxy");  // U+00BB then two more
    user().ok();
    EXPECT_EQ(runDialog().bulletChar, 0xBB);

    user().setText(22, "");
    user().ok();
    EXPECT_EQ(runDialog().bulletChar, 0xBB) << "no NUL character goes into the record";

    user().ok();
    EXPECT_EQ(runDialog().bulletChar, 0xBB) << "the field shows the saved bullet when the dialog opens";
}

/// A character no 16-bit bullet holds (past the basic plane, a surrogate half, a broken sequence) keeps
/// the bullet, as an empty field does; OK still takes the rest of the dialog.
TEST_F(SettingsDialogTest, ACharacterNoBulletHoldsKeepsTheBullet)
{
    user().setText(22, "*");
    user().ok();
    ASSERT_EQ(runDialog().bulletChar, '*');
    const char* const typed[] = {
        "\xF0\x9F\x98\x80",   // U+1F600
        "\xF0\x9D\x84\x9Ex",  // U+1D11E, then more
        "\xED\xA0\x80",        // a lone surrogate
        "\xBFx",                // a continuation byte first
        "\xE2\x80",            // a sequence cut short
    };
    int16_t bold = 0;
    for (const char* text : typed) {
        SCOPED_TRACE(text);
        bold = static_cast<int16_t>(1 - bold);
        user().setText(22, text);
        user().check(33, bold != 0);
        user().ok();
        const ListSettings saved = runDialog();
        EXPECT_EQ(saved.bulletChar, '*');
        EXPECT_EQ(saved.boldMarkers, bold) << "the other items are taken";
    }
    EXPECT_TRUE(messageTexts().empty());
}

TEST_F(SettingsDialogTest, GapAndLeadAmountsOnlyForATabGap)
{
    user().choose(17, 1);  // Space
    user().setText(18, "6 pt");
    user().ok();
    ListSettings saved = runDialog();
    ASSERT_EQ(dialogs().size(), 1u);
    ASSERT_EQ(dialogs()[0].problems.size(), 1u);
    EXPECT_NE(dialogs()[0].problems[0].find("disabled"), std::string::npos) << dialogs()[0].problems[0];
    EXPECT_EQ(dialogs()[0].outcome, host::ui::DialogOutcome::Cancelled) << "the host cancels the dialog there";
    EXPECT_FALSE(std::filesystem::exists(settingsFile())) << "nothing is saved";

    user().choose(17, 1);
    user().ok();
    saved = runDialog();
    EXPECT_EQ(saved.gapKind, GapSpace);
    EXPECT_EQ(saved.gapAmount, pt(9)) << "the amount a space gap ignores stays";

    user().choose(17, 2);  // Tab
    user().setText(18, "6 pt");
    user().setText(19, "10 pt");
    user().ok();
    saved = runDialog();
    EXPECT_EQ(saved.gapKind, GapTab);
    EXPECT_EQ(saved.gapAmount, pt(6));
    EXPECT_EQ(saved.leadAmount, pt(10));
}

TEST_F(SettingsDialogTest, OkSavesTheFieldsAndCancelLeavesTheFileAlone)
{
    user().setText(4, "24 pt");
    user().choose(26, 6);  // "IV."
    user().check(33, true);
    user().cancel();
    runDialog();
    EXPECT_FALSE(std::filesystem::exists(settingsFile()));
    EXPECT_EQ(settings().leftIndent[1], pt(36));

    user().setText(4, "24 pt");
    user().choose(26, 6);
    user().check(33, true);
    user().ok();
    const ListSettings saved = runDialog();
    EXPECT_EQ(std::filesystem::file_size(settingsFile()), 464u);
    EXPECT_EQ(saved.leftIndent[1], pt(24));
    EXPECT_EQ(saved.numberType[1], NumberUpperRoman);
    EXPECT_EQ(saved.boldMarkers, 1);
}

TEST_F(SettingsDialogTest, ASaveTheHostRefusesIsToldAndTheSavedSettingsStay)
{
    user().setText(4, "24 pt");
    user().ok();
    runDialog();
    const std::string kept = xt_testing::readFile(settingsFile());
    const struct {
        const char* operation;
        int32_t call;
    } cases[] = {
        {"CreateFile", 1},
        {"OpenFile", 2},  // the first reads the settings before the dialog opens
        {"WriteFile", 1},
        {"ToolboxOp2012", 1},  // the old file steps aside
        {"ToolboxOp2012", 2},  // the whole new file takes the old one's place
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        m_host->faults().failNth(c.operation, c.call);
        user().setText(4, "48 pt");
        user().ok();
        const ListSettings saved = runDialog();
        EXPECT_EQ(messageTexts().back(), "Sorry, the Dotwise settings could not be saved.");
        EXPECT_EQ(saved.leftIndent[1], pt(24));
        EXPECT_EQ(xt_testing::readFile(settingsFile()), kept);
        EXPECT_FALSE(std::filesystem::exists(realPath("Dotwise Settings~"))) << "no half-made file is left";
        EXPECT_FALSE(std::filesystem::exists(realPath("Dotwise Settings~old")));
        m_host->faults().clear();
    }
    EXPECT_EQ(messageTexts().size(), std::size(cases));

    // The next save over the kept file leaves the new settings alone in the folder.
    user().setText(4, "48 pt");
    user().ok();
    EXPECT_EQ(runDialog().leftIndent[1], pt(48));
    EXPECT_EQ(messageTexts().size(), std::size(cases));
    EXPECT_FALSE(std::filesystem::exists(realPath("Dotwise Settings~")));
    EXPECT_FALSE(std::filesystem::exists(realPath("Dotwise Settings~old"))) << "the old file goes once replaced";
}

TEST_F(SettingsDialogTest, WithoutStyleSheetsTheStylePopupsOfferNoOverrideOnly)
{
    for (const int32_t popup : {6, 24}) {
        SCOPED_TRACE(popup);
        user().choose(popup, 1);
        user().ok();
        runDialog();
        ASSERT_FALSE(dialogs().empty());
        EXPECT_EQ(dialogs().back().problems.size(), 1u) << "row 1 of an empty style popup cannot be chosen";
    }
    user().choose(6, 0);
    user().choose(24, 0);
    user().ok();
    const ListSettings saved = runDialog();
    EXPECT_EQ(saved.levelStyleId[1], kNoStyle);
    EXPECT_EQ(saved.bulletStyleId, kNoStyle);
}

} // namespace
} // namespace dotwise::testing
