// The settings dialog's pages: each shows the working settings and gives back what the user changed,
// item by item; the Presets popup puts the settings the dialog opened with back.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "host/host_context.h"
#include "host/model/data_blocks.h"
#include "host/model/spread_layout.h"
#include "trimora/resources/trimora_id.h"
#include "trimora/tests/trimora_fixture.h"
#include "xtapi/measurement_unit.h"

namespace trimora::testing {
namespace {

using host::ui::DialogAction;

// Builds on TrimoraTest; its helpers open the dialog on the current page and read back what that
// page stored.
class SettingsDialogTest : public TrimoraTest {
protected:
    /// The dialog answered with `actions`, then OK; the settings the page then keeps.
    CropSet applied(const std::vector<DialogAction>& actions)
    {
        // Queued before the menu is chosen, with OK last, exactly as runSettings does.
        for (const auto& action : actions)
            user().queue(action);
        user().ok();
        EXPECT_TRUE(m_host->chooseMenuItem("VORNE > Trimora > Trimora Settings..."));
        const auto block = pageBlock();
        // Value-initialised CropSet when no block was stored, so a failed expectation shows zeros
        // rather than stale values.
        return block ? block->cropSet : CropSet{};
    }

    /// Settings unlike the built-in ones in every field a page shows.
    static CropSet unusual()
    {
        // Starts from the fixture's settings (400 x 600 trim, 18 pt safety) and then changes the
        // remaining fields, so a page that drops or swaps a field shows up in the comparison.
        CropSet s = settings(400, 600);
        s.bleedCropMarks = 1;
        s.bleedArrows = 1;
        s.bleedWidth = pt(12);
        s.bleedHeight = pt(15);
        s.trimGuides = 0;
        s.safetyCropMarks = 1;
        s.safetyWidth = pt(300);
        s.safetyHeight = pt(400);
        s.lockGuides = 1;
        s.verticalCenter = 1;
        s.horizontalCenter = 0;
        s.horizontalPosition = pt(80);
        s.resetRulerOrigin = 1;
        s.markSpacing = pt(6);
        s.markThickness = pt(0.5);
        s.markLength = pt(20);
        s.foldMode = 1;
        s.customVerticalFolds[0] = pt(100);
        s.customVerticalFolds[1] = pt(150);
        s.customHorizontalFolds[2] = pt(50);
        s.customVerticalGutter = pt(10);
        s.relativeFolds = 1;
        s.foldArrows = 1;
        s.registrationMarks = 1;
        s.regCenters = 1;
        s.regNegative = 1;
        s.slugNotes = 1;
        setText(s.notes, "Second proof");
        s.slugDateTime = 1;
        s.scaleOn = 1;
        s.scaleUnit = ScaleCentimetres;
        s.scaleRealLength = pt(3);
        setText(s.trimLabel, "Trim");
        setText(s.trimColor, "Cyan");
        setText(s.foldColor, "Magenta");
        setText(s.slugColor, "Black");
        return s;
    }
};

TEST_F(SettingsDialogTest, EveryPageShowsTheStoredSettingsAndGivesThemBackUnchanged)
{
    const CropSet stored = unusual();
    // Storing the settings through the probe first means the dialog opens on them rather than on
    // the built-in ones.
    ASSERT_TRUE(apply(stored));
    // Every other tab is visited and the first is returned to, so each page shows the settings and
    // gives them back before OK.
    const CropSet back = applied({DialogAction::tab(1), DialogAction::tab(2), DialogAction::tab(3), DialogAction::tab(0)});
    // memcmp compares every byte, so the round trip has to be exact, not only field by field.
    EXPECT_EQ(std::memcmp(&back, &stored, sizeof back), 0);
    EXPECT_EQ(m_probe->mode(), 1);
}

TEST_F(SettingsDialogTest, AnOlderPageBlockIsReadAndKeptAtTodaysSize)
{
    CropSet old = settings(300, 500);
    setText(old.notes, "From an older version");
    // Builds an older block: version byte 3 at offset 0, and only the first kCropSet984Part bytes
    // of the settings copied from offset 16 of a kCropSet984Size buffer.
    std::vector<uint8_t> bytes(kCropSetBlock984Size, 0);
    bytes[0] = 3;
    std::memcpy(bytes.data() + 16, &old, kCropSet984Part);
    auto& blocks = layout().dataBlocks();
    const int32_t page = host::model::refOf(layout(), {host::model::PageList::Document, 0});
    // holderRef gives the page's holder, and set puts these bytes under kPageBlockId in place of
    // the block a page would normally hold.
    blocks.holder(blocks.holderRef(host::model::HolderKind::Page, page))->set(kPageBlockId, bytes);
    const CropSet back = applied({});
    EXPECT_EQ(m_probe->mode(), 1);
    EXPECT_EQ(back.trimWidth, pt(300));
    EXPECT_STREQ(back.notes, "From an older version");
    // slugColor lies outside the older part, so it shows the default "Registration" instead of the
    // zero bytes of the buffer.
    EXPECT_STREQ(back.slugColor, "Registration");
    const auto block = pageBlock();
    ASSERT_TRUE(block);
    // After OK the block is written back at version 4, so the older layout is not kept.
    EXPECT_EQ(block->version, 4);
}

TEST_F(SettingsDialogTest, ABlockOfNoLayoutTrimoraKnowsIsRefusedWithAMessageAndNeverReadAsSettings)
{
    // What a page marked with the built-in settings shows.
    applied({});
    // The baseline comes from the first document, before any unknown block is stored.
    const size_t expectedMarks = marks().size();
    const size_t expectedGuides = guides().size();
    ASSERT_GT(expectedMarks, 0u);
    // Three sizes that match no known layout: 1000 and 200 bytes, and 8 bytes short of the current
    // size.
    for (const size_t size : {size_t{1000}, size_t{200}, kCropSetBlockSize - 8}) {
        SCOPED_TRACE(size);
        // Each size gets a fresh one-page document, so messages and blocks from the previous size
        // do not carry over.
        restartWithDocument(1);
        std::vector<uint8_t> bytes(size, 0);
        for (size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<uint8_t>(i * 37);
        auto& blocks = layout().dataBlocks();
        const int32_t page = host::model::refOf(layout(), {host::model::PageList::Document, 0});
        blocks.holder(blocks.holderRef(host::model::HolderKind::Page, page))->set(kPageBlockId, bytes);
        const CropSet back = applied({});
        // Exactly one message, and it must name the block's size in bytes.
        ASSERT_EQ(messageTexts().size(), 1u);
        EXPECT_NE(messageTexts()[0].find("no layout Trimora knows"), std::string::npos) << messageTexts()[0];
        EXPECT_NE(messageTexts()[0].find(std::to_string(size) + " bytes"), std::string::npos) << messageTexts()[0];
        // The trim width comes back at the pages' 612 pt width, as with no block, so none of the
        // unknown bytes were taken as settings.
        EXPECT_EQ(back.trimWidth, pt(612));
        // The marks and guides match the baseline, so the page was marked with the built-in
        // settings.
        EXPECT_EQ(marks().size(), expectedMarks);
        EXPECT_EQ(guides().size(), expectedGuides);
    }
}

TEST_F(SettingsDialogTest, EachItemGivesBackItsField)
{
    // Each case is a script of dialog item numbers on a tab, together with a check on the one
    // field those items should change.
    struct Case {
        const char* what;
        std::vector<DialogAction> actions;
        std::function<bool(const CropSet&)> holds;
    };
    // Text fields are cut when read (labels to 31 characters, notes to 255), and popups are chosen
    // by row: row 2 of the bleed colour gives "Cyan" and row 3 of the scale unit gives metres once
    // box 38 turns the scale on.
    const Case cases[] = {
        {"bleed width", {DialogAction::setText(9, "20")}, [](const CropSet& s) { return s.bleedWidth == pt(20); }},
        {"safety height", {DialogAction::setText(28, "100")}, [](const CropSet& s) { return s.safetyHeight == pt(100); }},
        {"trim crop marks off", {DialogAction::check(17, false)}, [](const CropSet& s) { return s.trimCropMarks == 0; }},
        {"bleed colour", {DialogAction::choose(14, 2)}, [](const CropSet& s) { return trimora::textOf(s.bleedColor) == "Cyan"; }},
        {"safety label", {DialogAction::setText(33, "Keep inside")},
            [](const CropSet& s) { return trimora::textOf(s.safetyLabel) == "Keep inside"; }},
        {"a label cut to 31 characters", {DialogAction::setText(15, std::string(40, 'b'))},
            [](const CropSet& s) { return trimora::textOf(s.bleedLabel) == std::string(31, 'b'); }},
        {"no crops", {DialogAction::check(35, true)}, [](const CropSet& s) { return s.noCrops == 1; }},
        {"scale unit", {DialogAction::check(38, true), DialogAction::choose(42, 3)},
            [](const CropSet& s) { return s.scaleOn == 1 && s.scaleUnit == ScaleMetres; }},
        {"vertical centre", {DialogAction::tab(1), DialogAction::check(5, true)},
            [](const CropSet& s) { return s.verticalCenter == 1; }},
        {"horizontal position", {DialogAction::tab(1), DialogAction::check(8, true), DialogAction::setText(7, "30")},
            [](const CropSet& s) { return s.horizontalCenter == 0 && s.horizontalPosition == pt(30); }},
        {"mark length", {DialogAction::tab(1), DialogAction::setText(17, "18")},
            [](const CropSet& s) { return s.markLength == pt(18); }},
        {"even folds", {DialogAction::tab(2), DialogAction::check(9, true), DialogAction::setText(11, "3")},
            [](const CropSet& s) { return s.evenHorizontalFolds == 1 && s.horizontalFoldCount == 3; }},
        {"custom folds", {DialogAction::tab(2), DialogAction::check(2, true), DialogAction::setText(30, "72")},
            [](const CropSet& s) { return s.foldMode == 1 && s.customVerticalFolds[2] == pt(72); }},
        {"registration corners off", {DialogAction::tab(3), DialogAction::check(1, true), DialogAction::check(3, false)},
            [](const CropSet& s) { return s.registrationMarks == 1 && s.regCorners == 0; }},
        {"notes cut to 255 characters", {DialogAction::tab(3), DialogAction::setText(13, std::string(300, 'n'))},
            [](const CropSet& s) { return trimora::textOf(s.notes) == std::string(255, 'n'); }},
        {"slug colour", {DialogAction::tab(3), DialogAction::choose(22, 1)},
            [](const CropSet& s) { return trimora::textOf(s.slugColor) == "Black"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh document per case, so the block one case stored does not become the next case's
        // starting point.
        restartWithDocument(1);
        EXPECT_TRUE(c.holds(applied(c.actions)));
    }
}

TEST_F(SettingsDialogTest, TheFoldButtonsCopyZeroAndMirrorTheCustomFolds)
{
    // Two even vertical folds over a 612 pt trim: 204 pt apart, copied as custom folds.
    CropSet s = applied({DialogAction::tab(2), DialogAction::check(3, true), DialogAction::setText(5, "2"),
        DialogAction::click(15)});
    EXPECT_EQ(s.customVerticalFolds[0], pt(204));
    EXPECT_EQ(s.customVerticalFolds[1], pt(408));
    EXPECT_EQ(s.customVerticalFolds[2], 0);
    // The dialog reopens on the folds just stored. Item 41 with custom folds on maps each fold x
    // to 612 - x in place: 204 becomes 408 and 408 becomes 204.
    s = applied({DialogAction::tab(2), DialogAction::check(2, true), DialogAction::click(41)});
    EXPECT_EQ(s.customVerticalFolds[0], pt(408));
    EXPECT_EQ(s.customVerticalFolds[1], pt(204));
    // Item 35 sets the custom vertical folds back to 0.
    s = applied({DialogAction::tab(2), DialogAction::click(35)});
    EXPECT_EQ(s.customVerticalFolds[0], 0);
    EXPECT_EQ(s.customVerticalFolds[1], 0);
}

TEST_F(SettingsDialogTest, PlusAndMinusNudgeTheLastFoldFieldByHalfAPicaOrAMillimetre)
{
    // Item 29 sets the second custom vertical fold, and clicking item 39 takes it from 100 pt to
    // 104.5 pt.
    CropSet s = applied({DialogAction::tab(2), DialogAction::check(2, true), DialogAction::setText(29, "100"),
        DialogAction::click(39)});
    EXPECT_EQ(s.customVerticalFolds[1], pt(104.5));
    // The host's unit is changed through the context before the dialog opens again, so the fold
    // fields show millimetres and item 40 moves the field by a step in that unit.
    m_host->context().measurementUnit() = xt::HostUnitMillimetres;
    s = applied({DialogAction::tab(2), DialogAction::setText(29, "100"), DialogAction::click(40)});
    // The field shows millimetres, so what it gives back may differ from 100 pt in the last places.
    EXPECT_NEAR(s.customVerticalFolds[1], pt(100) - 185771, 64);
}

TEST_F(SettingsDialogTest, TheScaleUnitPopupOffersTheFourUnitsAndNoMore)
{
    // Rows 0 to 3 are inches, centimetres, feet and metres; there is no fifth row to choose, and choosing it
    // cancels the dialog with nothing kept.
    const CropSet s = applied({DialogAction::check(38, true), DialogAction::choose(42, 3)});
    EXPECT_EQ(s.scaleUnit, ScaleMetres);
    // The first run must leave a dialog record with no problems.
    EXPECT_FALSE(dialogs().empty() || !dialogs().back().problems.empty());
    // Row 4 is past the popup's last row. The dialog records one problem naming it and is
    // cancelled, so the page keeps the metres from the first run.
    const CropSet refused = applied({DialogAction::check(38, true), DialogAction::choose(42, 4)});
    ASSERT_FALSE(dialogs().empty());
    ASSERT_EQ(dialogs().back().problems.size(), 1u);
    EXPECT_NE(dialogs().back().problems[0].find("row 4"), std::string::npos) << dialogs().back().problems[0];
    EXPECT_EQ(refused.scaleUnit, ScaleMetres) << "the unit stays as it was";
}

TEST_F(SettingsDialogTest, CancelKeepsNothingOfWhatThePagesRead)
{
    user().queue(DialogAction::check(35, true));
    user().queue(DialogAction::setText(15, "Bleed"));
    user().queue(DialogAction::tab(1));  // the Crops page gives up its values as it goes to the back
    user().cancel();
    // The menu runs the dialog with the queued edits and then Cancel.
    m_host->chooseMenuItem("VORNE > Trimora > Trimora Settings...");
    // No page block is stored after Cancel, even though the Crops page already gave up its values.
    EXPECT_FALSE(pageBlock());
    // The next dialog opens on the built-in values, so the cancelled edits did not survive as
    // working settings either.
    const CropSet next = applied({});
    EXPECT_EQ(next.noCrops, 0);
    EXPECT_STREQ(next.bleedLabel, "");
}

TEST_F(SettingsDialogTest, TheLastPopupEntryPutsBackTheSettingsTheDialogOpenedWith)
{
    const CropSet stored = unusual();
    ASSERT_TRUE(apply(stored));
    // The page shows its stored settings ("Page Specs"); changed, then the last entry chosen again.
    const CropSet back = applied({DialogAction::setText(18, "200"), DialogAction::tab(1), DialogAction::tab(0),
        DialogAction::choose(5, 0, host::ui::ItemScope::Dialog)});
    EXPECT_EQ(back.trimWidth, stored.trimWidth);
}

} // namespace
} // namespace trimora::testing
