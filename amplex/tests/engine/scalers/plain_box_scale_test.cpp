// Plain boxes scaled through ScaleSelection: origins by mode, keep-proportional switches, frame,
// outsets and drop shadow.
#include "amplex/tests/engine_fixture.h"

namespace amplex::testing {
namespace {

using PlainBoxScaleTest = EngineTest;

// One row of the table below: the five settings the row writes, the factors handed to setFactors
// (h across, v down), and the rectangle (top, left, bottom, right) the box must have afterwards.
// The name only labels a failure.
struct BoxCase {
    const char* name;
    int16_t scaleWhat;
    int16_t scaleFrom;
    double h, v;
    uint8_t keepPictureBoxes;
    uint8_t constrain;
    uint8_t scaleGraphics;
    xt::FixedRect expected;
};

// Each row is traced from 10/20/30/60. Document mode at 0.5/2.0 gives left 20*0.5=10, right
// 60*0.5=30, top 10*2=20 and bottom 30*2=60. With keep proportional at 0.5/1.0, the corner is
// still placed by both factors (top 10, left 10), but the extents use the smaller factor, 0.5,
// giving a box 10 high and 20 wide. With Constrain also on, the plain factors give a box 20 high
// and 20 wide instead.
TEST_F(PlainBoxScaleTest, RectangleLandsWhereModeAndSwitchesSay)
{
    // Every case scales the rectangle 10/20/30/60; the document modes scale about the driver's (0, 0).
    const BoxCase cases[] = {
        {"document mode about (0, 0)", ScaleWhatDocument, FromUpperLeftOfSelection, 0.5, 2.0, 0, 0, 1, rect(20, 10, 60, 30)},
        {"selection: its own upper left", ScaleWhatSelection, FromUpperLeftOfSelection, 0.5, 2.0, 0, 0, 1,
            rect(10, 20, 50, 40)},
        {"selection: its own centre", ScaleWhatSelection, FromCenterOfSelection, 0.5, 2.0, 0, 0, 1, rect(0, 30, 40, 50)},
        // "Center of items" moves the origin to the box's own centre in every mode.
        {"document mode, centre of items", ScaleWhatDocument, FromCenterOfItems, 0.5, 0.5, 0, 0, 1, rect(15, 30, 25, 50)},
        {"keep proportional: extents by the smaller", ScaleWhatDocument, FromUpperLeftOfSelection, 0.5, 1.0, 1, 0, 1,
            rect(10, 10, 20, 30)},
        {"keep proportional ignored when constrained", ScaleWhatDocument, FromUpperLeftOfSelection, 0.5, 1.0, 1, 1, 1,
            rect(10, 10, 30, 30)},
        {"Graphics off: the box stays", ScaleWhatDocument, FromUpperLeftOfSelection, 0.5, 2.0, 0, 0, 0, rect(10, 20, 30, 60)},
        {"100 % leaves it alone", ScaleWhatSelection, FromCenterOfSelection, 1.0, 1.0, 0, 0, 1, rect(10, 20, 30, 60)},
    };
    // Each row adds a fresh box and writes all five switches, so no row inherits the previous
    // row's box or settings. Earlier boxes stay in the layout but are not selected.
    for (const auto& c : cases) {
        const int32_t box = host::model::testdoc::addBox(layout(), 0, rect(10, 20, 30, 60)).ref();
        settings().ScaleWhat = c.scaleWhat;
        settings().ScaleFrom = c.scaleFrom;
        settings().KeepPictureBoxesProportional = c.keepPictureBoxes;
        settings().Constrain = c.constrain;
        settings().ScaleGraphics = c.scaleGraphics;
        setFactors(c.h, c.v);
        // Selection rows go through scaleSelected, which measures the selection first so that the
        // box's own corner or centre becomes the origin. The other rows scale about the driver's
        // origin (0, 0).
        if (c.scaleWhat == ScaleWhatSelection)
            scaleSelected({box});
        else
            scaleInDocument(box, point(0, 0));
        EXPECT_TRUE(sameRect(item(box).rect(), c.expected))
            << c.name << ": " << describe(item(box).rect()) << " instead of " << describe(c.expected);
    }
}

// Each box starts with a 2 pt frame and 4 pt outsets under factors 0.5/2.0. ScalePictureBoxes
// alone decides whether the frame becomes 1 pt, and ScaleLines alone decides whether the outsets
// become 2 pt. All four sides use the factor across, even though the factor down is 2.0.
TEST_F(PlainBoxScaleTest, FrameAndOutsetsFollowTheWidthAndTheirSwitches)
{
    struct FieldCase {
        uint8_t scalePictureBoxes;
        uint8_t scaleLines;
        double weight;
        double outset;
    } cases[] = {
        {1, 1, 1.0, 2.0},  // both by the factor across, 0.5
        {0, 1, 2.0, 2.0},
        {1, 0, 1.0, 4.0},
    };
    // Set once, outside the loop, so every row scales by the same factors.
    setFactors(0.5, 2.0);
    for (const auto& c : cases) {
        auto& box = host::model::testdoc::addBox(layout(), 0, rect(10, 20, 30, 60));
        box.setWeight(pt(2));
        box.setOutsets(pt(4), pt(4), pt(4), pt(4));
        settings().ScalePictureBoxes = c.scalePictureBoxes;
        settings().ScaleLines = c.scaleLines;
        scaleSelected({box.ref()});
        EXPECT_EQ(box.weight(), pt(c.weight));
        for (size_t side = 0; side < 4; ++side)
            EXPECT_EQ(box.outset(side), pt(c.outset)) << "side " << side;
    }
}

// With the service owning boxes, 10/20/30/60 moves to top 10*2=20 and left 20*0.5=10 but keeps its
// size of 20 by 40, giving 20/10/40/50. This holds even with KeepPictureBoxesProportional on.
TEST_F(PlainBoxScaleTest, BoxOfAHostServiceMovesByTheFactorsAndKeepsItsSize)
{
    auto& box = host::model::testdoc::addBox(layout(), 0, rect(10, 20, 30, 60));
    items().setServiceOwnsBoxes(true);
    settings().KeepPictureBoxesProportional = 1;  // the move still follows the plain factors
    setFactors(0.5, 2.0);
    scaleInDocument(box.ref(), point(0, 0));
    EXPECT_TRUE(sameRect(box.rect(), rect(20, 10, 40, 50))) << describe(box.rect());
}

// Both shadow offsets scale by 0.5, the smaller of 0.5 and 2.0: 6 pt across becomes 3 pt, and 4 pt
// down becomes 2 pt rather than 8 pt.
TEST_F(PlainBoxScaleTest, DropShadowScalesByTheSmallerFactor)
{
    auto& box = host::model::testdoc::addBox(layout(), 0, rect(10, 20, 30, 60));
    xt::DropShadowRecord shadow{};
    shadow.offsetAcross = pt(6);
    shadow.offsetDown = pt(4);
    box.setDropShadow(shadow);
    setFactors(0.5, 2.0);
    scaleSelected({box.ref()});
    // ASSERT ends the test here, so an empty optional is never dereferenced below.
    ASSERT_TRUE(box.dropShadow().has_value());
    EXPECT_EQ(box.dropShadow()->offsetAcross, pt(3));
    EXPECT_EQ(box.dropShadow()->offsetDown, pt(2));
}

// The two boxes lie on the two pages of one facing spread. The range is the page holding onLeft,
// so only that box scales by 0.5 about (0, 0), from 10/20/30/60 to 5/10/15/30. onRight keeps its
// place.
TEST_F(PlainBoxScaleTest, PageRangeScalesOnlyTheChosenPage)
{
    useFacingSpread();
    const int32_t onLeft = host::model::testdoc::addBox(layout(), 1, rect(10, 20, 30, 60)).ref();
    const int32_t onRight = host::model::testdoc::addBox(layout(), 2, rect(10, 700, 30, 740)).ref();
    setFactors(0.5, 0.5);
    scaleInPageRange({onLeft, onRight}, onLeft);
    EXPECT_TRUE(sameRect(item(onLeft).rect(), rect(5, 10, 15, 30))) << describe(item(onLeft).rect());
    EXPECT_TRUE(sameRect(item(onRight).rect(), rect(10, 700, 30, 740))) << describe(item(onRight).rect());
}

// An empty selection leaves no current item. scaleSelection must then leave the box as it is,
// record no undo entry and not leave a scale active.
TEST_F(PlainBoxScaleTest, NothingHappensWithoutACurrentItem)
{
    const int32_t box = host::model::testdoc::addBox(layout(), 0, rect(10, 20, 30, 60)).ref();
    host::model::testdoc::select(layout(), {});
    m_engine->scaleSelection();
    EXPECT_TRUE(sameRect(item(box).rect(), rect(10, 20, 30, 60)));
    EXPECT_EQ(m_engine->undoEntryCount(), 0);
    EXPECT_FALSE(m_engine->scaleActive());
}

} // namespace
} // namespace amplex::testing
