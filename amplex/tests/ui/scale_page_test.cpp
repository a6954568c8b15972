// The Scale page: what it shows for a record, what it writes back for what the user typed, and its rules.
#include <functional>
#include <string>
#include <vector>

#include "amplex/resources/window_ids.h"
#include "amplex/tests/ui_fixture.h"
#include "amplex/ui/scale_page.h"

namespace amplex::testing {
namespace {

using host::ui::DialogAction;
using namespace amplex::ui;

// Opens the Scale page in a window of its own and checks it both ways: what each item shows or has
// turned on for a given settings record, and what the record holds after a user's actions and a
// read. Each table of cases runs in one loop that sets the fields it depends on before every row,
// and SCOPED_TRACE names the failing row. Further cases follow the live updates while the user
// types: Constrain copying values, Fit To entries, switching between percent and size, and the
// "Scaled Size" line.
class ScalePageTest : public AmplexUiTest {};

// One fill row: a label, an edit made to the record before the page opens, the item to look at and
// the exact text it must show.
struct FillCase {
    const char* what;
    std::function<void(ScaleSettings&)> record;
    int32_t item;
    std::string text;
};

TEST_F(ScalePageTest, FillShowsEveryValueOfTheRecord)
{
    // In percent mode 0xC000 shows as 75% and 0x4000 as 25%. On the size line each factor
    // multiplies the 504 x 288 pt selection, so 0x8000 gives 252 pt and 0x10000 gives 288 pt,
    // while a zero factor shows the error text instead.
    const FillCase cases[] = {
        {"horizontal percent", [](ScaleSettings& s) { s.HorizontalFactor = 0xC000; }, HorizontalField, "75%"},
        {"vertical percent", [](ScaleSettings& s) { s.VerticalFactor = 0x8000; }, VerticalField, "50%"},
        {"step percent", [](ScaleSettings& s) { s.StepFactor = 0x4000; }, StepField, "25%"},
        // In Size mode with no wanted size the fields show the selection's own size.
        {"size width", [](ScaleSettings& s) { s.ScaleByPercent = 0; s.TargetWidth = 0; }, HorizontalField, "504 pt"},
        {"size height", [](ScaleSettings& s) { s.ScaleByPercent = 0; s.TargetWidth = 0; }, VerticalField, "288 pt"},
        {"wanted width", [](ScaleSettings& s) { s.ScaleByPercent = 0; s.TargetWidth = points(100); s.TargetHeight = points(40); },
            HorizontalField, "100 pt"},
        {"wanted height", [](ScaleSettings& s) { s.ScaleByPercent = 0; s.TargetWidth = points(100); s.TargetHeight = points(40); },
            VerticalField, "40 pt"},
        {"size step", [](ScaleSettings& s) { s.ScaleByPercent = 0; s.StepFactor = 0x4000; }, StepField, "0 pt"},
        {"size line", [](ScaleSettings& s) { s.HorizontalFactor = 0x8000; s.VerticalFactor = 0x10000; }, SizeLine,
            "Scaled Size: 252 pt x 288 pt"},
        {"factor 0", [](ScaleSettings& s) { s.HorizontalFactor = 0; }, SizeLine, "IMPROPER VALUE!!!"},
        {"repeat count", [](ScaleSettings&) {}, RepeatField, "1"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        // Every row starts in percent mode with both factors at 0x10000 (100%) and no step, so the
        // row's lambda is the only difference.
        settings().ScaleByPercent = 1;
        settings().HorizontalFactor = settings().VerticalFactor = xt::kFixedOne;
        settings().StepFactor = 0;
        row.record(settings());
        // openPage creates the window as the host creates a tab page, so the page is already
        // filled when the item is read.
        const xt::WindowRef page = openPage(ScalePageWindow);
        EXPECT_EQ(item(page, row.item).text(), row.text);
    }
}

// A fill row for on/off items: the value a radio button or check box must hold after the record
// edit.
struct ChoiceCase {
    const char* what;
    std::function<void(ScaleSettings&)> record;
    int32_t item;
    int32_t value;
};

TEST_F(ScalePageTest, FillTurnsOnTheChoicesOfTheRecord)
{
    // This loop resets nothing between rows, so edits carry over. FitToChoice 3 still leaves
    // FitToBox off when the page opens.
    const ChoiceCase cases[] = {
        {"selection", [](ScaleSettings& s) { s.ScaleWhat = ScaleWhatSelection; }, SelectionRadio, 1},
        {"document", [](ScaleSettings& s) { s.ScaleWhat = ScaleWhatDocument; }, DocumentRadio, 1},
        {"from page", [](ScaleSettings& s) { s.ScaleWhat = ScaleWhatFromPage; }, FromPageRadio, 1},
        {"percent", [](ScaleSettings& s) { s.ScaleByPercent = 1; }, PercentRadio, 1},
        {"size", [](ScaleSettings& s) { s.ScaleByPercent = 0; }, SizeRadio, 1},
        {"constrain", [](ScaleSettings& s) { s.Constrain = 1; }, ConstrainBox, 1},
        {"fit to starts off", [](ScaleSettings& s) { s.FitToChoice = 3; }, FitToBox, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        row.record(settings());
        const xt::WindowRef page = openPage(ScalePageWindow);
        EXPECT_EQ(item(page, row.item).value(), row.value);
    }
}

// The Fit To list depends on ScaleWhat: 13 rows for a selection and 6 for the whole document. The
// Scale From list shows the record's ScaleFrom, and the repeat field and step label are enabled
// only outside document mode.
TEST_F(ScalePageTest, TheListsFollowWhatIsScaled)
{
    settings().ScaleWhat = ScaleWhatSelection;
    settings().ScaleFrom = FromCenterOfItems;
    xt::WindowRef page = openPage(ScalePageWindow);
    EXPECT_EQ(item(page, FitToList).rowCount(), 13);
    EXPECT_EQ(item(page, FitToList).row(11), "Business card");
    EXPECT_EQ(item(page, ScaleFromList).selection(), 3);
    EXPECT_TRUE(item(page, RepeatField).enabled());

    settings().ScaleWhat = ScaleWhatDocument;
    // Reopened so that the fill runs again with the new ScaleWhat.
    page = openPage(ScalePageWindow);
    EXPECT_EQ(item(page, FitToList).rowCount(), 6);
    EXPECT_EQ(item(page, FitToList).row(5), "#10 Envelope");
    EXPECT_FALSE(item(page, RepeatField).enabled());
    EXPECT_FALSE(item(page, StepLabel).enabled());
}

// One read row: the user's actions, a getter for the single record field to check, and the value
// that field must hold after the read.
struct ReadCase {
    const char* what;
    std::vector<DialogAction> actions;
    std::function<int32_t(const ScaleSettings&)> field;
    int32_t expected;
};

TEST_F(ScalePageTest, ReadBackWritesWhatTheUserSetIntoTheRecord)
{
    // Size-mode rows turn a typed length into a factor against the 504 x 288 pt selection: 252 /
    // 504 gives 0x8000 and 72 / 288 gives 0x4000. The step's 126 pt gives 0x4000 only against the
    // 504 pt width. "200%" becomes 0x20000, and Fit To row 11 is stored as choice 12.
    const ReadCase cases[] = {
        {"horizontal percent", {DialogAction::setText(HorizontalField, "50%")},
            [](const ScaleSettings& s) { return s.HorizontalFactor; }, 0x8000},
        {"vertical percent", {DialogAction::setText(VerticalField, "200%")},
            [](const ScaleSettings& s) { return s.VerticalFactor; }, 0x20000},
        {"step percent", {DialogAction::setText(StepField, "25%")}, [](const ScaleSettings& s) { return s.StepFactor; },
            0x4000},
        {"document", {DialogAction::click(DocumentRadio)}, [](const ScaleSettings& s) { return int32_t{s.ScaleWhat}; },
            ScaleWhatDocument},
        {"from page", {DialogAction::click(FromPageRadio)}, [](const ScaleSettings& s) { return int32_t{s.ScaleWhat}; },
            ScaleWhatFromPage},
        {"size mode", {DialogAction::click(SizeRadio)}, [](const ScaleSettings& s) { return int32_t{s.ScaleByPercent}; }, 0},
        {"constrain", {DialogAction::click(ConstrainBox)}, [](const ScaleSettings& s) { return int32_t{s.Constrain}; }, 1},
        {"scale from", {DialogAction::choose(ScaleFromList, 2)}, [](const ScaleSettings& s) { return int32_t{s.ScaleFrom}; },
            FromUpperLeftOfItems},
        // A width typed in Size mode becomes the factor against the 504 pt selection, and the wanted width.
        {"size width factor", {DialogAction::click(SizeRadio), DialogAction::setText(HorizontalField, "252 pt")},
            [](const ScaleSettings& s) { return s.HorizontalFactor; }, 0x8000},
        {"size wanted width", {DialogAction::click(SizeRadio), DialogAction::setText(HorizontalField, "252 pt")},
            [](const ScaleSettings& s) { return s.TargetWidth; }, points(252)},
        {"size height factor", {DialogAction::click(SizeRadio), DialogAction::setText(VerticalField, "72 pt")},
            [](const ScaleSettings& s) { return s.VerticalFactor; }, 0x4000},
        {"size step factor", {DialogAction::click(SizeRadio), DialogAction::setText(StepField, "126 pt")},
            [](const ScaleSettings& s) { return s.StepFactor; }, 0x4000},
        // The host refuses text a user types that is no measurement before the dialog is confirmed
        // (field_refusal_session_test); a read that fails all the same keeps the value the record had.
        {"unreadable text", {DialogAction::setText(HorizontalField, "lots")},
            [](const ScaleSettings& s) { return s.HorizontalFactor; }, xt::kFixedOne},
        {"business card", {DialogAction::choose(FitToList, 11)}, [](const ScaleSettings& s) { return s.HorizontalFactor; },
            0x8000},
        {"business card choice", {DialogAction::choose(FitToList, 11)},
            [](const ScaleSettings& s) { return int32_t{s.FitToChoice}; }, 12},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        // Selection, mode, scale origin, Constrain and the factors are all reset, so every
        // expected factor is measured from 504 x 288 pt at 100%.
        state().setSelectionBounds({0, 0, points(288), points(504)});
        settings().ScaleWhat = ScaleWhatSelection;
        settings().ScaleByPercent = 1;
        settings().ScaleFrom = FromUpperLeftOfSelection;
        settings().Constrain = 0;
        settings().HorizontalFactor = settings().VerticalFactor = xt::kFixedOne;
        settings().StepFactor = 0;
        const xt::WindowRef page = openPage(ScalePageWindow);
        for (const auto& action : row.actions)
            act(page, action);
        // This event, sent after all actions, triggers the read that the row then checks.
        send(page, 23);
        EXPECT_EQ(row.field(settings()), row.expected);
    }
}

// Choosing a Fit To entry fills both fields with its size in points, switches to size mode, turns
// Constrain off and names the entry on the size line.
TEST_F(ScalePageTest, ChoosingAFitToEntryShowsItsSizeAndTurnsConstrainOff)
{
    settings().Constrain = 1;
    const xt::WindowRef page = openPage(ScalePageWindow);
    act(page, DialogAction::choose(FitToList, 12)); // "Banner ad"
    EXPECT_EQ(item(page, HorizontalField).text(), "450 pt");
    EXPECT_EQ(item(page, VerticalField).text(), "68 pt");
    EXPECT_EQ(item(page, ConstrainBox).value(), 0);
    EXPECT_EQ(item(page, SizeRadio).value(), 1);
    EXPECT_EQ(item(page, SizeLine).text(), "Fit to Banner ad");

    // Constrain keeps the smaller ratio (68 / 288) for both directions.
    act(page, DialogAction::click(ConstrainBox));
    EXPECT_EQ(item(page, VerticalField).text(), "68 pt");
    // The width follows the same ratio (504 x 68 / 288, about 119 pt), so it can no longer read
    // 450 pt.
    EXPECT_NE(item(page, HorizontalField).text(), "450 pt");
}

// Here the selection is 200 pt wide by 100 pt tall, so 0xC000 (75%) shows as 150 pt by 75 pt.
// Switching back turns 150 pt into 75% again.
TEST_F(ScalePageTest, SwitchingBetweenPercentAndSizeConvertsTheValues)
{
    state().setSelectionBounds({0, 0, points(100), points(200)});
    settings().HorizontalFactor = settings().VerticalFactor = 0xC000;
    const xt::WindowRef page = openPage(ScalePageWindow);
    act(page, DialogAction::click(SizeRadio));
    EXPECT_EQ(item(page, HorizontalField).text(), "150 pt");
    EXPECT_EQ(item(page, VerticalField).text(), "75 pt");
    act(page, DialogAction::click(PercentRadio));
    EXPECT_EQ(item(page, HorizontalField).text(), "75%");
}

// With Constrain on, a percentage typed into one field is mirrored into the other at once, before
// any read.
TEST_F(ScalePageTest, ConstrainCopiesATypedPercentageAtOnce)
{
    settings().Constrain = 1;
    const xt::WindowRef page = openPage(ScalePageWindow);
    act(page, DialogAction::setText(HorizontalField, "40%"));
    EXPECT_EQ(item(page, VerticalField).text(), "40%");
}

// One size-line row: the starting mode and Constrain setting, the user's actions, and the exact
// text the line must show.
struct SizeLineCase {
    const char* what;
    bool percent;
    bool constrain;
    std::vector<DialogAction> actions;
    const char* line;
};

/// The "Scaled Size:" line shows the size the dialog will give as soon as the user types a value, not the size
/// the record held when the page opened (75 % of the 504 x 288 pt selection).
TEST_F(ScalePageTest, TheSizeLineFollowsWhatTheUserTypes)
{
    // Worked numbers on 504 x 288 pt: 50% gives 252 x 144. Only 25% vertical, with the width left
    // at 75%, gives 378 x 72. 200% and 12.5% give 1008 x 36. A 72 pt height kept in proportion is
    // a factor of 25%, so the width becomes 126 pt.
    const SizeLineCase cases[] = {
        {"a percentage Constrain copies", true, true, {DialogAction::setText(HorizontalField, "50%")},
            "Scaled Size: 252 pt x 144 pt"},
        {"one percentage", true, false, {DialogAction::setText(VerticalField, "25%")}, "Scaled Size: 378 pt x 72 pt"},
        {"both percentages", true, false,
            {DialogAction::setText(HorizontalField, "200%"), DialogAction::setText(VerticalField, "12.5%")},
            "Scaled Size: 1008 pt x 36 pt"},
        {"Constrain clicked after typing", true, false,
            {DialogAction::setText(HorizontalField, "50%"), DialogAction::click(ConstrainBox)},
            "Scaled Size: 252 pt x 144 pt"},
        {"Constrain clicked twice", true, false,
            {DialogAction::setText(HorizontalField, "50%"), DialogAction::click(ConstrainBox),
                DialogAction::click(ConstrainBox)},
            "Scaled Size: 252 pt x 144 pt"},
        {"a width Constrain keeps in proportion", false, true, {DialogAction::setText(HorizontalField, "252 pt")},
            "Scaled Size: 252 pt x 144 pt"},
        {"a height Constrain keeps in proportion", false, true, {DialogAction::setText(VerticalField, "72 pt")},
            "Scaled Size: 126 pt x 72 pt"},
        {"Constrain clicked after typing a width", false, false,
            {DialogAction::setText(HorizontalField, "252 pt"), DialogAction::click(ConstrainBox)},
            "Scaled Size: 252 pt x 144 pt"},
        {"a factor of nothing", true, false, {DialogAction::setText(HorizontalField, "0%")}, "IMPROPER VALUE!!!"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        // Each row resets the selection, mode, wanted size, Constrain and both factors to 0xC000,
        // so every row starts from the same 378 x 216 pt line.
        state().setSelectionBounds({0, 0, points(288), points(504)});
        settings().ScaleWhat = ScaleWhatSelection;
        settings().ScaleByPercent = row.percent ? 1 : 0;
        settings().TargetWidth = settings().TargetHeight = 0;
        settings().Constrain = row.constrain ? 1 : 0;
        settings().HorizontalFactor = settings().VerticalFactor = 0xC000;
        const xt::WindowRef page = openPage(ScalePageWindow);
        for (const auto& action : row.actions)
            act(page, action);
        EXPECT_EQ(item(page, SizeLine).text(), row.line);
    }
}

// In document mode list row 5 is "#10 Envelope", and its fields show it wider than tall: 684 pt by
// 297 pt.
TEST_F(ScalePageTest, AnEnvelopeInDocumentModeIsLandscape)
{
    settings().ScaleWhat = ScaleWhatDocument;
    const xt::WindowRef page = openPage(ScalePageWindow);
    act(page, DialogAction::choose(FitToList, 5));
    EXPECT_EQ(item(page, HorizontalField).text(), "684 pt");
    EXPECT_EQ(item(page, VerticalField).text(), "297 pt");
}

// The page-range and repeat fields are read on xt::AcceptEvent into the dialog state, not the
// record, as fixed numbers: "2" becomes points(2). A repeat of 0 is stored as one, and the field
// is rewritten to "1".
TEST_F(ScalePageTest, TheRangeAndRepeatFieldsAreReadWhenTheHostAsks)
{
    const xt::WindowRef page = openPage(ScalePageWindow);
    act(page, DialogAction::setText(PageFromField, "2"));
    act(page, DialogAction::setText(PageToField, "5"));
    act(page, DialogAction::setText(RepeatField, "0"));
    send(page, xt::AcceptEvent);
    EXPECT_EQ(state().pageFrom(), points(2));
    EXPECT_EQ(state().pageTo(), points(5));
    EXPECT_EQ(state().repeatCount(), points(1)); // no copies means one
    EXPECT_EQ(item(page, RepeatField).text(), "1");
}

// Without a selection the Selection radio is disabled and the list offers the six document sizes.
// Opening the page also sets ScaleDocumentSize in the record from 0 to 1.
TEST_F(ScalePageTest, WithoutASelectionThePageOffersNoSelectionChoice)
{
    state().setNoSelection(true);
    settings().ScaleWhat = ScaleWhatSelection;
    settings().ScaleDocumentSize = 0;
    const xt::WindowRef page = openPage(ScalePageWindow);
    EXPECT_FALSE(item(page, SelectionRadio).enabled());
    EXPECT_EQ(item(page, FitToList).rowCount(), 6);
    EXPECT_EQ(settings().ScaleDocumentSize, 1);
}

} // namespace
} // namespace amplex::testing
