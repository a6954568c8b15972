// Fit Box to Text and to Picture, and the bottom-edge move they use.
#include "amplex/tests/fit_fixture.h"

namespace amplex::testing {
namespace {

namespace testdoc = host::model::testdoc;
using host::model::testdoc::point;

// Three lines of 10 pt mono type: 33 pt of lines (the first 9 pt, its type's height, the others 12 pt of
// leading) and 1 pt insets above and below.
constexpr std::string_view kThreeLines = "one\rtwo\rthree";
// The 35 is 1 + 9 + 12 + 12 + 1, and every one-column Fit Box to Story below expects exactly this
// depth, whatever the box's starting height.
constexpr double kThreeLinesDepth = 35;

// Every test in this fixture fits to the whole story unless it switches to FitBoxToSelection
// itself; FitPictureTest inherits the same setting.
class FitBoxTest : public FitTest {
protected:
    void SetUp() override
    {
        FitTest::SetUp();
        // Set after FitTest::SetUp so that the command is applied on top of the base fixture's
        // settings.
        settings().FitCommand = FitBoxToStory;
    }

    xt::FixedRect boundsOf(int32_t ref) { return layout().items().bounds(item(ref)); }
    double height(int32_t ref)
    {
        const xt::FixedRect r = boundsOf(ref);
        // Bounds are 16.16 fixed point, so dividing by 65536 gives points: a top of pt(10) and a
        // bottom of pt(45) give 35.
        return (r.bottom - r.top) / 65536.0;
    }
    /// Whether the text would overflow with the box's bottom `by` points higher; the box is put back.
    bool overflowsWhenShorter(int32_t box, double by)
    {
        // The rect is kept so it can be restored after the probe. Without the restore, the
        // shortened bottom would stay, and the caller's next checks of height or overflow would
        // see the trial box instead of the fitted one.
        const xt::FixedRect kept = item(box).rect();
        xt::FixedRect shorter = kept;
        shorter.bottom -= pt(by);
        item(box).setRect(shorter);
        const bool result = overflows(box);
        item(box).setRect(kept);
        return result;
    }
};

TEST_F(FitBoxTest, AOneColumnBoxTakesTheDepthOfItsTextInOneStep)
{
    // The three start heights are overset (20), already exact (35) and roomy (300). All three must
    // reach 35 with a single probe, so the depth comes from measuring the text, not from stepping
    // the edge.
    for (const double startHeight : {20.0, kThreeLinesDepth, 300.0}) {
        SCOPED_TRACE(startHeight);
        const int32_t box = textBox(rect(10, 20, 10 + startHeight, 120), kThreeLines);
        const int32_t probesBefore = probes();

        m_fit->fitBoxToText(box);

        EXPECT_EQ(boundsOf(box).top, pt(10));
        EXPECT_EQ(boundsOf(box).left, pt(20));
        EXPECT_EQ(boundsOf(box).right, pt(120));
        EXPECT_DOUBLE_EQ(height(box), kThreeLinesDepth);
        EXPECT_EQ(probes() - probesBefore, 1);
        EXPECT_FALSE(overflows(box));
        // The fit leaves no undo step open, and the one it closed carries the host's "Undo Amplex"
        // text.
        EXPECT_EQ(openUndoSteps(), 0);
        EXPECT_EQ(m_host->undoText(), "Undo Amplex");
        // In story mode the whole story, 0 to its length, is selected afterwards.
        EXPECT_EQ(story(box).selection(), (host::model::TextRange{0, story(box).length()}));
    }
}

TEST_F(FitBoxTest, FitBoxToSelectionTakesTheDepthDownToTheSelectionsEnd)
{
    const int32_t box = textBox(rect(0, 0, 300, 100), kThreeLines);
    settings().FitCommand = FitBoxToSelection;
    story(box).select(4, 6); // in "two"
    m_fit->fitBoxToText(box);
    EXPECT_DOUBLE_EQ(height(box), 1 + 9 + 12 + 1);
    // The user's selection is selected again afterwards, not widened to the story.
    EXPECT_EQ(story(box).selection(), (host::model::TextRange{4, 6}));
}

TEST_F(FitBoxTest, AMultiColumnBoxEndsAtMostOnePointTallerThanNeeded)
{
    const struct {
        const char* name;
        double startHeight;
    } cases[] = {
        {"overset: grows by 1 pt steps", 20},
        {"room to spare: shrinks by 10 pt, grows back by 1 pt", 300},
    };
    const std::string text(120, 'x');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The box has two columns. The checks below then only bound the result to within 1 pt,
        // because a multi-column fit steps the edge instead of taking a measured depth.
        const int32_t box = textBox(rect(0, 0, c.startHeight, 200), text + "\r", 2);

        m_fit->fitBoxToText(box);

        EXPECT_FALSE(overflows(box));
        // This checks that the fit stops at most 1 pt above the smallest depth that still holds
        // the text: shortening by 1 pt must overflow. The height is printed when the check fails.
        EXPECT_TRUE(overflowsWhenShorter(box, 1.0)) << height(box);
        EXPECT_EQ(openUndoSteps(), 0);
    }
}

TEST_F(FitBoxTest, ABoxWhoseTextRunsOnKeepsTheRangesEndInItself)
{
    const int32_t first = textBox(rect(0, 0, 300, 100), kThreeLines);
    const int32_t second = testdoc::addTextBox(layout(), 0, rect(400, 0, 500, 100)).ref();
    ASSERT_TRUE(testdoc::linkChain(layout(), {first, second}));
    testdoc::select(layout(), {first});
    settings().FitCommand = FitBoxToSelection;
    story(first).select(0, 3); // "one", the first line

    m_fit->fitBoxToText(first);

    // Offset 3, the end of "one", must lie in the first box, even though the rest of the story
    // runs on into the second.
    EXPECT_EQ(boxHolding(first, 3), first);
    // Shrunk in 10 pt steps until "one" left the box, then grown back in 1 pt steps.
    EXPECT_LT(height(first), 1 + 9 + 1 + 1);
    // The range is 11 pt or more (insets 1 + 1 and the 9 pt line) and less than 12 pt, so the 1 pt
    // growth steps end within 1 pt of that.
    EXPECT_GE(height(first), 1 + 9 + 1);
    EXPECT_EQ(openUndoSteps(), 0);
}

TEST_F(FitBoxTest, NothingToFitChangesNothingAndLeavesNoUndoStepOpen)
{
    const struct {
        const char* name;
        std::string_view text;
        FitCommandChoice command;
    } cases[] = {
        {"empty story", "", FitBoxToStory},
        {"collapsed selection", kThreeLines, FitBoxToSelection},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t box = textBox(rect(0, 0, 300, 100), c.text);
        settings().FitCommand = c.command;
        // A collapsed selection at 0 is also the only selection an empty story can have. In both
        // cases there is nothing to fit.
        story(box).select(0, 0);
        m_fit->fitBoxToText(box);
        // The box keeps its 300 pt starting height.
        EXPECT_DOUBLE_EQ(height(box), 300);
        EXPECT_EQ(openUndoSteps(), 0);
    }
}

TEST_F(FitBoxTest, GrowBoxByMovesTheBottomEdgeOfRectanglesAndOutlinesOnly)
{
    // These two boxes differ only in their last argument, and both are expected to move as
    // rectangles.
    const int32_t framed = testdoc::addBox(layout(), 0, rect(10, 10, 50, 50), xt::BoxKind::Plain, 5).ref();
    const int32_t oldFramed = testdoc::addBox(layout(), 0, rect(10, 10, 50, 50), xt::BoxKind::Plain, 0).ref();
    const int32_t outline = testdoc::addShape(layout(), 0, {point(10, 10), point(10, 50), point(50, 30)},
        xt::shape::kPolygon, xt::BoxKind::Plain).ref();
    const int32_t line = testdoc::addLine(layout(), 0, point(10, 10), point(10, 50)).ref();
    const struct {
        const char* name;
        int32_t ref;
        double delta;
        bool changes;
        double bottom;
    } cases[] = {
        {"rectangle down", framed, 5, true, 55},
        {"rectangle up", framed, -10, true, 45},
        {"shape 0 is a rectangle too", oldFramed, -10, true, 40},
        {"outline", outline, 10, true, 60},
        {"line", line, 10, false, 10},
        // A bottom above the top would turn the box inside out.
        {"not past the top", framed, -100, false, 45},
    };
    // The cases run in order on the same items, so each starts where the last left it. "rectangle
    // up" starts from the 55 of "rectangle down" (55 − 10 = 45). "not past the top" would put the
    // bottom at 45 − 100 = −55, above the top at 10, so it is refused and the bottom stays at 45.
    // The outline goes from 50 + 10 to 60.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // growBoxBy reports whether it changed the item. For the line, whose two ends share v =
        // 10, the call returns false and the bottom stays at 10.
        EXPECT_EQ(m_fit->growBoxBy(c.ref, pt(c.delta)), c.changes);
        EXPECT_EQ(boundsOf(c.ref).top, pt(10));
        EXPECT_EQ(boundsOf(c.ref).bottom, pt(c.bottom));
    }
}

class FitPictureTest : public FitBoxTest {
protected:
    // This builds a selected picture box whose picture has the given width and height in bounds[2]
    // and bounds[3]. The offsets are set to 7 and 9 pt so the tests can see whether they get
    // zeroed, and the scales are set as given.
    int32_t pictureBox(const xt::FixedRect& bounds, double across, double down, int16_t width, int16_t height)
    {
        const int32_t box = testdoc::addPictureBox(layout(), 0, bounds).ref();
        xt::PictureFields picture = item(box).picture();
        picture.bounds[2] = width;
        picture.bounds[3] = height;
        picture.offsets[0] = pt(7);
        picture.offsets[1] = pt(9);
        picture.scales[0] = pt(across);
        picture.scales[1] = pt(down);
        item(box).setPicture(picture);
        testdoc::select(layout(), {box});
        return box;
    }
};

TEST_F(FitPictureTest, TheBoxTakesThePicturesScaledSizeAndThePictureItsCorner)
{
    // A picture 100 by 50 pt at 50 % across and 200 % down.
    const int32_t box = pictureBox(rect(10, 20, 30, 40), 0.5, 2.0, 100, 50);

    // Traced: across 100 × 0.5 = 50 and down 50 × 2.0 = 100. The box keeps its top-left corner
    // (10, 20), so its right edge moves to 70 and its bottom to 110.
    m_fit->fitBoxToPicture(box);

    const xt::FixedRect bounds = boundsOf(box);
    EXPECT_EQ(bounds.top, pt(10));
    EXPECT_EQ(bounds.left, pt(20));
    EXPECT_EQ(bounds.right, pt(20 + 50));
    EXPECT_EQ(bounds.bottom, pt(10 + 100));
    EXPECT_EQ(xt::Fixed{item(box).picture().offsets[0]}, 0);
    EXPECT_EQ(xt::Fixed{item(box).picture().offsets[1]}, 0);
    EXPECT_EQ(openUndoSteps(), 0);
    EXPECT_EQ(m_host->undoText(), "Undo Amplex");
}

TEST_F(FitPictureTest, OnlyAPictureBoxWithAPictureIsFitted)
{
    // A width and height of 0 count as no picture. The box keeps its bottom at 30 and its 7 pt
    // offset.
    const int32_t empty = pictureBox(rect(10, 20, 30, 40), 1, 1, 0, 0);
    m_fit->fitBoxToPicture(empty);
    EXPECT_EQ(boundsOf(empty).bottom, pt(30));
    EXPECT_EQ(xt::Fixed{item(empty).picture().offsets[0]}, pt(7));

    // A text box's bytes at the picture offsets are its columns: they must stay.
    const int32_t text = textBox(rect(0, 0, 40, 200), kThreeLines, 2);
    // For a text box the call must leave the two columns and the 40 pt bottom alone.
    m_fit->fitBoxToPicture(text);
    EXPECT_EQ(item(text).text().columns, 2);
    EXPECT_EQ(boundsOf(text).bottom, pt(40));

    // Ref 0 names no item. None of the three calls fitted anything, so no undo step is open and
    // the undo text stays empty.
    m_fit->fitBoxToPicture(0);
    EXPECT_EQ(openUndoSteps(), 0);
    EXPECT_EQ(m_host->undoText(), "");
}

} // namespace
} // namespace amplex::testing
