// Fit Text to Box and to columns: overset text shrinks until it just fits, text with room grows
// until the next step would overflow, and commands with nothing to fit change nothing.
#include "amplex/tests/fit_fixture.h"

#include <cmath>

namespace amplex::testing {
namespace {

// 19 characters a line in a 100 pt box, three lines in 40 pt.
constexpr std::string_view kLongText =
    "Every good story needs a box that holds it and a reader who has time to read it through\r";
constexpr std::string_view kShortText = "Fit me\r";

class FitTextTest : public FitTest {
protected:
    /// Whether the story would overflow with every character at `size`; the sizes are put back.
    bool overflowsAt(int32_t box, double size)
    {
        const xt::Fixed kept = sizeAt(box, 0);
        const int32_t length = story(box).length();
        setSizes(box, 0, length, pt(size));
        const bool result = overflows(box);
        setSizes(box, 0, length, kept);
        return result;
    }

    bool uniformSize(int32_t box)
    {
        for (int32_t i = 0; i < story(box).length(); ++i) {
            if (sizeAt(box, i) != sizeAt(box, 0))
                return false;
        }
        return true;
    }

    static double nextCoarseSize(double size) { return std::floor(size * 1.05 / 0.25 + 0.5) * 0.25; }
};

TEST_F(FitTextTest, TheStoryEndsJustFittingWhetherItStartedOversetOrWithRoom)
{
    // The short text's box is wide enough that its depth stops the growth: across, the tracking that
    // grows with the size would stop it, which the check of one more size step below does not take.
    const struct {
        const char* name;
        std::string_view text;
        double width;
        bool fineTune;
        bool startsOverset;
    } cases[] = {
        {"overset, coarse", kLongText, 100, false, true},
        {"overset, fine tune", kLongText, 100, true, true},
        {"room to spare, coarse", kShortText, 200, false, false},
        {"room to spare, fine tune", kShortText, 200, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t box = textBox(rect(0, 0, 40, c.width), c.text);
        settings().FineTuneTextSize = c.fineTune;
        ASSERT_EQ(overflows(box), c.startsOverset);

        m_fit->fitTextToBox(box);

        EXPECT_FALSE(overflows(box));
        EXPECT_TRUE(uniformSize(box));
        const double size = sizeAt(box, 0) / 65536.0;
        EXPECT_EQ(size < 10, c.startsOverset) << size;
        // Just fits: one more step of the last kind would overflow.
        const double nextSize = c.fineTune ? size * 1.01 : nextCoarseSize(size);
        EXPECT_TRUE(overflowsAt(box, nextSize)) << size << " -> " << nextSize;
        EXPECT_EQ(openUndoSteps(), 0);
        EXPECT_EQ(m_host->undoText(), "Undo Amplex");
    }
}

TEST_F(FitTextTest, ASelectionFitsOnlyItsOwnCharactersAndIsSelectedAgain)
{
    const int32_t box = textBox(rect(0, 0, 40, 100), kShortText);
    settings().FitCommand = FitSelectionToBox;
    // "it" in the middle of the story's one run.
    story(box).select(1, 3);

    m_fit->fitTextToBox(box);

    EXPECT_EQ(sizeAt(box, 0), pt(10));
    EXPECT_GT(sizeAt(box, 1), pt(10));
    EXPECT_EQ(sizeAt(box, 1), sizeAt(box, 2));
    EXPECT_EQ(sizeAt(box, 3), pt(10));
    EXPECT_FALSE(overflows(box));
    EXPECT_EQ(story(box).selection(), (host::model::TextRange{1, 3}));
}

TEST_F(FitTextTest, StoryModeSelectsTheUsersSelectionAgain)
{
    const int32_t box = textBox(rect(0, 0, 40, 100), kLongText);
    story(box).select(4, 9);
    m_fit->fitTextToBox(box);
    EXPECT_LT(sizeAt(box, 0), pt(10));
    EXPECT_EQ(story(box).selection(), (host::model::TextRange{4, 9}));
}

TEST_F(FitTextTest, NothingToFitChangesNothingAndLeavesNoUndoStepOpen)
{
    const struct {
        const char* name;
        std::string_view text;
        FitCommandChoice command;
    } cases[] = {
        {"collapsed selection", kLongText, FitSelectionToBox},
        {"empty story", "", FitStoryToBox},
        {"empty story, selection mode", "", FitSelectionToBox},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t box = textBox(rect(0, 0, 40, 100), c.text);
        settings().FitCommand = c.command;
        story(box).select(3, 3);
        const int32_t probesBefore = probes();

        m_fit->fitTextToBox(box);

        EXPECT_EQ(probes(), probesBefore);
        EXPECT_TRUE(story(box).length() == 0 || sizeAt(box, 0) == pt(10));
        EXPECT_EQ(openUndoSteps(), 0);
        EXPECT_EQ(m_host->cursorKinds().back(), 0);
    }
}

TEST_F(FitTextTest, LeadingAloneFitsTheStoryAndBecomesAbsolute)
{
    const int32_t box = textBox(rect(0, 0, 40, 100), "one two three four five six\rseven eight nine ten\r");
    settings().FitTextSize = 0;
    settings().FitLeading = 1;
    ASSERT_TRUE(overflows(box));

    m_fit->fitTextToBox(box);

    EXPECT_FALSE(overflows(box));
    EXPECT_EQ(sizeAt(box, 0), pt(10));
    const xt::Fixed leading = story(box).paragraphRuns().valueAt(0).leading;
    EXPECT_GT(leading, 0); // auto leading (0) was made absolute
    EXPECT_LT(leading, pt(12));
}

/// A story of one line: its leading and the space before and after its paragraph move nothing in the box,
/// so the fit grows them no further than the size takes them, in a box of one column or by columns.
TEST_F(FitTextTest, AttributesThatMoveNothingDoNotGrowWithoutEnd)
{
    const struct {
        const char* name;
        uint8_t columns;
        bool fitToBox;
    } cases[] = {
        {"to the box", 1, true},
        {"by columns", 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t box = textBox(rect(0, 0, 40, 200), kShortText, c.columns);
        ScaleSettings& s = settings();
        s.FitToBox = c.fitToBox;
        s.FitLeading = s.FitSpaceBefore = s.FitSpaceAfter = 1;
        s.FineTuneLeading = s.FineTuneSpaceBefore = s.FineTuneSpaceAfter = 1;

        m_fit->fitTextToBox(box);

        EXPECT_FALSE(overflows(box));
        const host::model::ParagraphAttributes& paragraph = story(box).paragraphRuns().valueAt(0);
        const xt::Fixed size = sizeAt(box, 0);
        EXPECT_GT(size, pt(10)) << "the size grew into the room";
        EXPECT_LT(paragraph.leading, 2 * size) << "the leading grew with the size, and no further";
        EXPECT_LT(paragraph.spaceBefore, size);
        EXPECT_LT(paragraph.spaceAfter, size);
    }
}

/// A line too high for its box, with only its leading taking part: no step can make it fit, and the leading
/// is not shrunk away trying.
TEST_F(FitTextTest, AttributesThatMoveNothingDoNotShrinkWithoutEnd)
{
    const int32_t box = textBox(rect(0, 0, 8, 100), kShortText);
    settings().FitTextSize = 0;
    settings().FitLeading = settings().FineTuneLeading = 1;
    ASSERT_TRUE(overflows(box));

    m_fit->fitTextToBox(box);

    EXPECT_TRUE(overflows(box));
    EXPECT_GT(story(box).paragraphRuns().valueAt(0).leading, pt(10));
}

TEST_F(FitTextTest, AFineTuneSwitchWithoutItsAttributeRunsTheFinePhasesWithoutSteppingIt)
{
    int32_t probesTaken[2] = {};
    for (const uint8_t fineTuneLeading : {uint8_t{0}, uint8_t{1}}) {
        const int32_t box = textBox(rect(0, 0, 40, 100), kLongText);
        settings().FineTuneLeading = fineTuneLeading; // leading itself is off
        const int32_t probesBefore = probes();

        m_fit->fitTextToBox(box);

        EXPECT_FALSE(overflows(box));
        EXPECT_EQ(story(box).paragraphRuns().valueAt(0).leading, 0);
        probesTaken[fineTuneLeading] = probes() - probesBefore;
    }
    // The fine phases step nothing: each ends after its first step, which moved nothing.
    EXPECT_EQ(probesTaken[1], probesTaken[0] + 2);
}

TEST_F(FitTextTest, WithEveryAttributeOffEachPhaseEndsAfterAStepThatMovesNothing)
{
    const int32_t box = textBox(rect(0, 0, 40, 100), kShortText);
    settings().FitTextSize = 0;
    const int32_t probesBefore = probes();

    m_fit->fitTextToBox(box);

    // The first probe, one grow step and one shrink step, neither of which moved the text.
    EXPECT_EQ(probes() - probesBefore, 1 + 1 + 1);
    EXPECT_EQ(sizeAt(box, 0), pt(10));
    EXPECT_EQ(openUndoSteps(), 0);
}

TEST_F(FitTextTest, WithoutMemoryForTheProbeTheCommandEndsCleanly)
{
    const int32_t box = textBox(rect(0, 0, 40, 100), kLongText);
    m_host->faults().failFrom("NewHandle", 1);

    m_fit->fitTextToBox(box);

    m_host->faults().clear();
    EXPECT_EQ(sizeAt(box, 0), pt(10));
    EXPECT_EQ(openUndoSteps(), 0);
    EXPECT_EQ(m_host->cursorKinds().back(), 0);
}

TEST_F(FitTextTest, FitToColumnKeepsTheTextInTheColumnWhereItEnds)
{
    // Two 100 pt columns; the text ends in the first.
    const int32_t box = textBox(rect(0, 0, 40, 200), kShortText, 2);
    settings().FitToBox = 0;

    m_fit->fitTextToBox(box);

    EXPECT_GT(sizeAt(box, 0), pt(10));
    const int32_t end = story(box).length();
    const auto chain = host::model::chainLayoutOf(layout(), box);
    EXPECT_EQ(chain->boxHolding(end), box);
    EXPECT_LT(chain->positionOf(end).x, pt(100));
    EXPECT_EQ(openUndoSteps(), 0);
}

TEST_F(FitTextTest, ALinkedBoxFitsTheRangeIntoItself)
{
    const int32_t first = textBox(rect(0, 0, 40, 100), kLongText);
    const int32_t second = host::model::testdoc::addTextBox(layout(), 0, rect(100, 0, 300, 100)).ref();
    ASSERT_TRUE(host::model::testdoc::linkChain(layout(), {first, second}));
    host::model::testdoc::select(layout(), {first});
    const int32_t end = story(first).length();
    ASSERT_EQ(boxHolding(first, end), second);

    m_fit->fitTextToBox(first);

    EXPECT_LT(sizeAt(first, 0), pt(10));
    EXPECT_EQ(boxHolding(first, end), first);
    EXPECT_EQ(openUndoSteps(), 0);
}

} // namespace
} // namespace amplex::testing
