// The palette's scale command: factors from percentages, sizes and "Fit to" entries, and the
// refusals that leave the document as it was.
#include <functional>

#include "amplex/tests/commands_fixture.h"
#include "host/model/spread_layout.h"

namespace amplex::testing {
namespace {

using host::model::testdoc::addBox;

// These are the exact texts the command shows, and each test compares the last message with one of
// them.
constexpr char kImproper[] = "Improper scaling number! Must be greater than zero.";
constexpr char kOffPasteboard[] = "Can't scale items off pasteboard!";
constexpr char kMayScaleOff[] = "Items may scale off pasteboard on some pages.";

// At 0.75 about the upper left, the box 200 pt wide and 100 pt high becomes 150 by 75, so its
// bottom moves to 175 and its right to 250.
TEST_F(CommandTest, PercentScalesTheSelectionInOneUndoableStep)
{
    const int32_t box = addBox(layout(), 0, rect(100, 100, 200, 300)).ref();
    select({box});
    setFactors(0.75, 0.75);
    settings().ScaleFrom = FromUpperLeftOfSelection;

    m_commands->scaleWithSettings();

    EXPECT_TRUE(sameRect(boundsOf(box), rect(100, 100, 175, 250)));
    EXPECT_EQ(m_host->undoText(), "Undo Amplex");
    EXPECT_TRUE(messageTexts().empty());
}

// One refused setting: a name for the trace and a change applied to the settings after the shared
// defaults.
struct RefusalCase {
    const char* what;
    std::function<void(ScaleSettings&)> set;
};

TEST_F(CommandTest, AnUnusableFactorShowsItsMessageAndChangesNothing)
{
    const RefusalCase cases[] = {
        {"zero percent", [](ScaleSettings& s) { s.HorizontalFactor = 0; }},
        {"negative percent", [](ScaleSettings& s) { s.VerticalFactor = -pt(0.5); }},
        // A target width with no target height asks for a height of nothing.
        {"size without height", [](ScaleSettings& s) {
            s.ScaleByPercent = 0;
            s.TargetWidth = pt(300);
            s.TargetHeight = 0;
        }},
    };
    const int32_t box = addBox(layout(), 0, rect(100, 100, 200, 300)).ref();
    // Every case starts from the same selection, 0.75 factors and percent mode, so each case
    // differs only by what its lambda sets.
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        select({box});
        setFactors(0.75, 0.75);
        settings().ScaleByPercent = 1;
        c.set(settings());
        // Snapshots taken just before the command let a refusal be checked as exactly one new
        // message and an unchanged document.
        const std::string before = saved();
        const size_t shown = messageTexts().size();

        m_commands->scaleWithSettings();

        ASSERT_EQ(messageTexts().size(), shown + 1);
        EXPECT_EQ(messageTexts().back(), kImproper);
        EXPECT_EQ(saved(), before);
        EXPECT_EQ(m_host->undoText(), "");
    }
}

// The refused scale here has a zero horizontal factor, and the undo entries of the earlier scale
// must stay as many as before.
TEST_F(CommandTest, ARefusalKeepsTheUndoOfTheScaleBefore)
{
    const int32_t box = scaledBoxToUndo();
    const int32_t entries = m_commands->undoEntryCount();
    ASSERT_GT(entries, 0);

    select({box});
    setFactors(0, 0.5);
    m_commands->scaleWithSettings();

    EXPECT_EQ(m_commands->undoEntryCount(), entries);
    EXPECT_EQ(m_host->undoText(), "Undo Amplex");
}

class PageRangeCommandTest : public CommandTest {
protected:
    /// A "From page" scale of pages `first` to `last` at 50 % with nothing selected: refused with the message
    /// `refusal` and the document as it was, or, with no refusal given, run without a message.
    void expectPageRangeScale(int32_t first, int32_t last, const char* refusal)
    {
        // With an empty selection, the command scales the page range rather than any items.
        select({});
        settings().ScaleWhat = ScaleWhatFromPage;
        setFactors(0.5, 0.5);
        m_commands->setDialogPages(first, last);
        const std::string before = saved();
        const size_t shown = messageTexts().size();

        m_commands->scaleWithSettings();

        // A scaled range is only checked for no new message here; the caller checks that the
        // document changed.
        if (!refusal) {
            EXPECT_EQ(messageTexts().size(), shown);
            return;
        }
        ASSERT_EQ(messageTexts().size(), shown + 1);
        EXPECT_EQ(messageTexts().back(), refusal);
        EXPECT_EQ(saved(), before) << "the margins and the baseline grid stay";
    }
};

TEST_F(PageRangeCommandTest, ARangeThatHoldsNoPageIsRefusedBeforeAnythingChanges)
{
    struct Case {
        int32_t first;
        int32_t last;
        const char* refusal; // null: the range holds a page and is scaled
    };
    // The layout has two pages.
    const Case cases[] = {
        {5, 9, "There is no page 5: the layout has 2 pages."},
        {3, 3, "There is no page 3: the layout has 2 pages."}, // one past the last page
        {0, 0, "There is no page 0: pages count from 1."},
        {2, 1, "From page 2 to 1 runs backwards: type the lower page first."},
        {2, 9, nullptr}, // runs past the end: its one page is scaled
        {0, 1, nullptr},
    };
    // An earlier scale leaves an undo entry that each refused range must keep.
    scaledBoxToUndo();
    const int32_t entries = m_commands->undoEntryCount();
    ASSERT_GT(entries, 0);
    // Guides and tabs are on so that a range run by mistake would change the margins and the
    // baseline grid, which the saved document would show.
    settings().ScaleGuides = 1;
    settings().ScaleTabs = 1; // the baseline grid too
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " to " + std::to_string(c.last));
        const std::string before = saved();
        expectPageRangeScale(c.first, c.last, c.refusal);
        if (!c.refusal) {
            EXPECT_NE(saved(), before);
            continue;
        }
        EXPECT_EQ(m_commands->undoEntryCount(), entries) << "the scale before can still be undone";
        EXPECT_EQ(m_host->undoText(), "Undo Amplex");
    }
}

TEST_F(PageRangeCommandTest, OnMasterPagesARangeCountsTheMasterPagesTheWindowShows)
{
    struct Case {
        bool facing;
        int32_t page;
        const char* refusal; // null: scaled
    };
    const Case cases[] = {
        {false, 2, "There is no page 2: the master spread shown has 1 page."},
        {true, 3, "There is no page 3: the master spread shown has 2 pages."},
        {true, 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + (c.facing ? " of a facing document" : " of a single-sided one"));
        // Each case starts a new two-page document, so the master spread shows one page when
        // single-sided and two when facing.
        newDocument(2);
        host::model::setFacingPages(layout(), c.facing);
        ASSERT_TRUE(host::model::showMasterSpread(layout(), 1));
        expectPageRangeScale(c.page, c.page, c.refusal);
    }
}

// One size-mode case: a modifier, target sizes in points, and the factors the command must derive
// from them.
struct SizeCase {
    const char* what;
    int32_t modifier;  // 0 none, 1 Alt, 2 Ctrl
    double targetWidth;
    double targetHeight;
    double horizontal;
    double vertical;
};

TEST_F(CommandTest, SizeModeTurnsTargetSizesIntoFactors)
{
    // The selection is 200 pt wide and 100 pt high.
    const SizeCase cases[] = {
        {"no target keeps the size", 0, 0, 0, 1.0, 1.0},
        {"both targets", 0, 300, 50, 1.5, 0.5},
        {"Alt: the width for both", 1, 300, 0, 1.5, 1.5},
        {"Alt without a width", 1, 0, 80, 1.0, 1.0},
        {"Ctrl: the height for both", 2, 300, 150, 1.5, 1.5},
        {"Ctrl without a height keeps the size", 2, 300, 0, 1.0, 1.0},
    };
    // Worked cases on the 200 by 100 pt box: both targets give 300/200 = 1.5 and 50/100 = 0.5. Alt
    // takes 300/200 = 1.5 for both axes, Ctrl takes 150/100 = 1.5 for both, and a missing target
    // leaves 1.0.
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new box is made for each case, because the case before has resized the last one.
        const int32_t box = addBox(layout(), 0, rect(100, 100, 200, 300)).ref();
        select({box});
        settings().ScaleByPercent = 0;
        settings().TargetWidth = pt(c.targetWidth);
        settings().TargetHeight = pt(c.targetHeight);
        m_commands->setClickModifier(c.modifier);

        m_commands->scaleWithSettings();

        EXPECT_EQ(settings().HorizontalFactor, pt(c.horizontal));
        EXPECT_EQ(settings().VerticalFactor, pt(c.vertical));
        // The box keeps its upper left at 100, 100 and grows from 100 pt high by the vertical
        // factor and from 200 pt wide by the horizontal one.
        EXPECT_TRUE(sameRect(boundsOf(box), rect(100, 100, 100 + 100 * c.vertical, 100 + 200 * c.horizontal)));
    }
    EXPECT_TRUE(messageTexts().empty());
}

// One "Fit to" case: the entry number named by what, whether the factors are constrained, and the
// expected factors, with 0 for an axis the case leaves unchecked.
struct FitToCase {
    const char* what;
    int16_t choice;
    bool constrain;
    double horizontal;  // 0: not checked here
    double vertical;
};

TEST_F(CommandTest, FitToEntriesSetTheFactors)
{
    // The selection is 171 pt wide and 114 pt high.
    const FitToCase cases[] = {
        {"CD cover, constrained", 11, true, 2.0, 2.0},
        {"CD cover", 11, false, 2.0, 3.0},
        {"business card", 12, false, 252.0 / 171, 144.0 / 114},
        {"banner ad, constrained", 13, true, 68.0 / 114, 68.0 / 114},
        {"single column leaves the height", 4, false, 0, 1.0},
        {"half page horizontal leaves the width", 6, false, 1.0, 0},
    };
    // On the 171 by 114 pt box, the CD cover needs 342 pt both ways: 342/171 = 2 and 342/114 = 3,
    // or 2 for both when constrained. A business card gives 252/171 by 144/114.
    for (const FitToCase& c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t box = addBox(layout(), 0, rect(100, 100, 214, 271)).ref();
        select({box});
        settings().FitToChoice = c.choice;
        settings().Constrain = c.constrain ? 1 : 0;
        m_commands->setFitTo(true, false);

        m_commands->scaleWithSettings();

        if (c.horizontal != 0) {
            // Factors are 16.16 fixed point, so dividing by 65536 gives each factor as a double.
            EXPECT_NEAR(settings().HorizontalFactor / 65536.0, c.horizontal, 1e-4);
        }
        if (c.vertical != 0) {
            EXPECT_NEAR(settings().VerticalFactor / 65536.0, c.vertical, 1e-4);
        }
    }
    EXPECT_TRUE(messageTexts().empty());
}

TEST_F(CommandTest, PanelEntriesSizeBothAxesFromTheLiveArea)
{
    // A quarter-page panel is half the live width, a sixth-page panel a third; both half the live height.
    auto factorsFor = [&](int16_t choice) {
        // Each call adds a fresh 100 by 100 pt box and returns the factors the command left in the
        // settings.
        const int32_t box = addBox(layout(), 0, rect(100, 100, 200, 200)).ref();
        select({box});
        settings().FitToChoice = choice;
        m_commands->setFitTo(true, false);
        m_commands->scaleWithSettings();
        return std::pair{settings().HorizontalFactor, settings().VerticalFactor};
    };
    const auto quarter = factorsFor(9);
    const auto sixth = factorsFor(10);
    // On the same box, the quarter panel's half of the live width is 1.5 times the sixth panel's
    // third, and both share a height factor other than 1.
    EXPECT_NEAR(quarter.first / 65536.0, 1.5 * sixth.first / 65536.0, 1e-3);
    EXPECT_EQ(quarter.second, sixth.second);
    EXPECT_NE(quarter.second, pt(1));
}

TEST_F(CommandTest, FitToPageMovesTheSelectionOntoThePageBeforeItScales)
{
    const int32_t box = addBox(layout(), 0, rect(100, 100, 200, 300)).ref();
    select({box});
    settings().FitToChoice = 1;
    settings().Constrain = 1;
    settings().ScaleFrom = FromCenterOfSelection;
    m_commands->setFitTo(true, false);

    // The command switches the origin to the upper left and moves the box onto the page first. It
    // then scales by 612/200 = 3.06 on both axes, and fitOffset records the 100 pt move up.
    m_commands->scaleWithSettings();

    // The page is 612 pt wide: the 200 pt selection grows by 612/200 about its new upper left, the
    // page's corner, so that it covers the page exactly.
    EXPECT_EQ(settings().ScaleFrom, FromUpperLeftOfSelection);
    const xt::FixedRect moved = boundsOf(box);
    EXPECT_EQ(moved.top, 0);
    EXPECT_EQ(moved.left, 0);
    EXPECT_NEAR((moved.right - moved.left) / 65536.0, 612.0, 0.01);
    EXPECT_EQ(m_commands->fitOffset().v, -pt(100));
}

TEST_F(CommandTest, AFitToThatIsRefusedLeavesTheSelectionWhereItWas)
{
    // A vertical line has no width to fit to the page: its horizontal factor is unusable.
    const int32_t line = host::model::testdoc::addLine(layout(), 0, point(100, 100), point(200, 100)).ref();
    // Its two points share the horizontal coordinate, so its width is 0 and no factor can fit it
    // to the page's width; the refusal must come before any move.
    select({line});
    settings().FitToChoice = 1;
    m_commands->setFitTo(true, false);
    const std::string before = saved();

    m_commands->scaleWithSettings();

    EXPECT_EQ(messageTexts(), std::vector<std::string>{kImproper});
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(m_host->undoText(), "");
}

TEST_F(CommandTest, TheSameGrowthOfTheSelectionIsNotCheckedAgainstThePasteboard)
{
    const int32_t box = addBox(layout(), 0, rect(100, 100, 200, 200)).ref();
    select({box});
    settings().ScaleText = 1;
    // Factors of 30 take the 100 by 100 pt box to 3000 pt each way, with its corner at 3100, 3100,
    // yet no pasteboard message appears.
    setFactors(30, 30);

    m_commands->scaleWithSettings();

    EXPECT_TRUE(messageTexts().empty());
    EXPECT_TRUE(sameRect(boundsOf(box), rect(100, 100, 3100, 3100)));
}

TEST_F(CommandTest, TheScaledExtentIsWorkedOutFromTheFactorsWithoutFitTo)
{
    // With nothing selected and page 1 chosen, the 612 by 792 pt page times 4 gives 2448 by 3168
    // pt. That extent draws both pasteboard messages, in order, and the scale is refused.
    settings().ScaleWhat = ScaleWhatFromPage;
    settings().ScaleText = 1;
    setFactors(4, 4);
    m_commands->setDialogPages(1, 1);
    const std::string before = saved();

    // Nothing is selected: the page (612 x 792) stands for the selection.
    m_commands->scaleWithSettings();

    EXPECT_EQ(m_commands->scaledExtent().v, pt(792 * 4));
    EXPECT_EQ(m_commands->scaledExtent().h, pt(612 * 4));
    EXPECT_EQ(messageTexts(), (std::vector<std::string>{kMayScaleOff, kOffPasteboard}));
    EXPECT_EQ(saved(), before);
    EXPECT_TRUE(m_commands->noSelection());
}

} // namespace
} // namespace amplex::testing
