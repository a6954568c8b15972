// The marks of a page run: where each crop mark, guide, fold and arrow lands for the settings a user
// gives, compared with the positions the settings call for, on a 612 x 792 pt page.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "host/model/spread_layout.h"
#include "trimora/resources/trimora_id.h"
#include "trimora/settings/trimora_state.h"
#include "trimora/tests/trimora_fixture.h"

namespace trimora::testing {
namespace {

using Lines = std::vector<std::vector<double>>;

class PageMarksTest : public TrimoraTest {};

TEST_F(PageMarksTest, TrimMarksStandMarkSpacingOutsideEachCornerWithGuidesAlongEveryEdge)
{
    // A 432 x 648 pt trim, centred across, 72 pt from the top: left 90, right 522, top 72, bottom 720.
    ASSERT_TRUE(apply(settings()));
    const Lines expected = {
        {54, 72, 81, 72}, {531, 72, 558, 72},      // top edge: left and right marks
        {54, 720, 81, 720}, {531, 720, 558, 720},  // bottom edge
        {90, 36, 90, 63}, {90, 729, 90, 756},      // left edge: above and below
        {522, 36, 522, 63}, {522, 729, 522, 756},  // right edge
    };
    EXPECT_EQ(lineEnds(MarkCrop), expected);
    const auto shown = guides();
    EXPECT_EQ(positionsOf(shown, kGuideKindTrim, 1), (std::vector<double>{90, 522}));
    EXPECT_EQ(positionsOf(shown, kGuideKindTrim, 2), (std::vector<double>{72, 720}));
    // An 18 pt safety inset: guides only, as the built-in settings make them.
    EXPECT_EQ(positionsOf(shown, kGuideKindSafety, 1), (std::vector<double>{108, 504}));
    EXPECT_EQ(positionsOf(shown, kGuideKindSafety, 2), (std::vector<double>{90, 702}));
    for (const Mark& m : marks()) {
        EXPECT_EQ(m.colour, xt::kRegistrationColour);
        EXPECT_EQ(m.tagKind, MarkCrop);
    }
}

TEST_F(PageMarksTest, TheRectanglesFollowTheirSizes)
{
    struct Case {
        const char* what;
        Fixed bleed;
        Fixed safety;
        std::vector<double> bleedGuides;   // vertical
        std::vector<double> safetyGuides;  // vertical
    };
    const Case cases[] = {
        {"a bleed below 64 pt is added on each side", pt(9), pt(18), {81, 531}, {108, 504}},
        {"a bleed of 64 pt or more is the bleed's width", pt(500), pt(18), {56, 556}, {108, 504}},
        {"a bleed of exactly 64 pt is the bleed's width", pt(64), pt(18), {274, 338}, {108, 504}},
        {"a safety width of exactly 72 pt is centred", pt(9), pt(72), {81, 531}, {270, 342}},
        {"a safety width of 72 pt or more is centred", pt(9), pt(360), {81, 531}, {126, 486}},
        {"a safety width under 72 pt is an inset", pt(9), pt(36), {81, 531}, {126, 486}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartWithDocument(1);
        CropSet s = settings();
        s.bleedGuides = 1;
        s.bleedWidth = c.bleed;
        s.bleedHeight = pt(9);
        s.safetyWidth = c.safety;
        ASSERT_TRUE(apply(s));
        EXPECT_EQ(positionsOf(guides(), kGuideKindBleed, 1), c.bleedGuides);
        EXPECT_EQ(positionsOf(guides(), kGuideKindSafety, 1), c.safetyGuides);
    }
}

TEST_F(PageMarksTest, WithBleedMarksEveryMarkStandsOutsideTheBleedAndTheTrimMovesDownByTheBleed)
{
    CropSet s = settings();
    s.bleedCropMarks = 1;
    ASSERT_TRUE(apply(s));
    const Lines lines = lineEnds(MarkCrop);
    // Bleed 450 x 666 from (81, 72); the trim from (90, 81) to (522, 729).
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::vector<double>{45, 72, 72, 72}), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::vector<double>{45, 81, 72, 81}), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::vector<double>{90, 36, 90, 63}), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::vector<double>{81, 747, 81, 774}), lines.end());
    EXPECT_EQ(positionsOf(guides(), kGuideKindTrim, 2), (std::vector<double>{81, 729}));
    EXPECT_EQ(lines.size(), 16u);
}

TEST_F(PageMarksTest, ACropMarkPastTheSpreadStopsAtItsEdgeAndOneLeftWithNoLengthIsNotMade)
{
    // A 560 pt trim from 26 to 586: the left marks would start at -10, the right ones end at 622.
    ASSERT_TRUE(apply(settings(560, 648)));
    const Lines lines = lineEnds(MarkCrop);
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::vector<double>{0, 72, 17, 72}), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::vector<double>{595, 72, 609, 72}), lines.end());
    for (const auto& line : lines) {
        for (double x : {line[0], line[2]})
            EXPECT_TRUE(x >= 0 && x <= 609) << x;
    }
    // A trim as wide as the page leaves its side marks no room at all: none is made, and the run succeeds.
    restartWithDocument(1);
    ASSERT_TRUE(apply(settings(612, 648)));
    for (const auto& line : lineEnds(MarkCrop))
        EXPECT_FALSE(line[0] == line[2] && line[1] == line[3]);
}

TEST_F(PageMarksTest, AMarkOfAnEdgeBeyondTheSpreadIsBroughtOntoItWhereItPrints)
{
    // A 900 pt trim centred on a 792 pt page: its top edge at -54, its bottom edge at 846.
    CropSet s = settings(432, 900);
    s.verticalCenter = 1;
    ASSERT_TRUE(apply(s));
    const Lines lines = lineEnds(MarkCrop);
    for (const std::vector<double>& line : Lines{{54, 0, 81, 0}, {531, 0, 558, 0}, {54, 789, 81, 789}, {531, 789, 558, 789}})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << ::testing::PrintToString(line);
    for (const auto& line : lines) {
        for (const double y : {line[1], line[3]})
            EXPECT_TRUE(y >= 0 && y <= 789) << ::testing::PrintToString(line);
    }
    // The guides stand on the trim's own edges, off the page.
    EXPECT_EQ(positionsOf(guides(), kGuideKindTrim, 2), (std::vector<double>{-54, 846}));
}

TEST_F(PageMarksTest, FoldsSplitTheTrimAndCustomFoldsCountFromTheTrimEdgeOrFromEachOther)
{
    struct Case {
        const char* what;
        void (*set)(CropSet&);
        std::vector<double> folds;    // 'PTM1' vertical guides beyond the trim edges
    };
    const Case cases[] = {
        {"two even folds over 600 pt", [](CropSet& s) { s.evenVerticalFolds = 1; s.verticalFoldCount = 2; s.verticalGutter = 0; },
            {206, 406}},
        {"relative custom folds 100, 0, 50", [](CropSet& s) {
             s.foldMode = 1; s.relativeFolds = 1; s.customVerticalGutter = 0;
             s.customVerticalFolds[0] = pt(100); s.customVerticalFolds[2] = pt(50); },
            {106, 156}},
        {"absolute custom folds 100, 0, 50", [](CropSet& s) {
             s.foldMode = 1; s.customVerticalGutter = 0;
             s.customVerticalFolds[0] = pt(100); s.customVerticalFolds[2] = pt(50); },
            {56, 106}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartWithDocument(1);
        CropSet s = settings(600, 648);  // trim from 6 to 606
        c.set(s);
        ASSERT_TRUE(apply(s));
        std::vector<double> folds = positionsOf(guides(), kGuideKindTrim, 1);
        std::erase_if(folds, [](double x) { return x == 6 || x == 606; });
        std::sort(folds.begin(), folds.end());
        EXPECT_EQ(folds, c.folds);
    }
}

TEST_F(PageMarksTest, ATrimFlushWithThePagesEdgesIsFoldedToo)
{
    // A tri-fold leaflet: the trim is the whole page, from 0 to 612 pt across and 0 to 792 pt down.
    struct Case {
        const char* what;
        void (*set)(CropSet&);
        std::vector<double> folds;  // 'PTM1' vertical guides
    };
    const Case cases[] = {
        {"two even folds", [](CropSet& s) { s.evenVerticalFolds = 1; s.verticalFoldCount = 2; s.verticalGutter = 0; },
            {0, 204, 408, 612}},
        {"custom folds", [](CropSet& s) {
             s.foldMode = 1; s.customVerticalGutter = 0;
             s.customVerticalFolds[0] = pt(200); s.customVerticalFolds[1] = pt(410); },
            {0, 200, 410, 612}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartWithDocument(1);
        CropSet s = settings(612, 792);
        s.verticalCenter = 1;
        c.set(s);
        ASSERT_TRUE(apply(s));
        EXPECT_EQ(positionsOf(guides(), kGuideKindTrim, 1), c.folds);
    }
}

TEST_F(PageMarksTest, FoldLinesAreDashAndDotInTheFoldColourWithGutterGuidesBesideThem)
{
    CropSet s = settings(600, 648);
    s.evenVerticalFolds = 1;
    s.verticalFoldCount = 1;
    setText(s.foldColor, "Cyan");
    ASSERT_TRUE(apply(s));
    const auto foldMarks = marksOfKind(MarkCrop);
    const auto fold = std::count_if(foldMarks.begin(), foldMarks.end(), [](const Mark& m) {
        return m.lineStyle == 3 && m.colour == xt::kCyanColour && m.rect.left == pt(306) && m.rect.right == pt(306);
    });
    EXPECT_EQ(fold, 2);  // above and below the trim
    // The 36 pt gutter's edges 18 pt either side of the fold, as safety-kind guides.
    EXPECT_EQ(positionsOf(guides(), kGuideKindSafety, 1), (std::vector<double>{24, 288, 324, 588}));
}

TEST_F(PageMarksTest, ArrowsRunBesideTheTrimWithTheirLengthsAsLabels)
{
    CropSet s = settings();
    s.trimArrows = 1;
    setText(s.trimLabel, "Trim");
    ASSERT_TRUE(apply(s));
    const Lines arrows = lineEnds(MarkArrow);
    // Across at 72 - 9 - 13.5 pt; down at 522 + 9 + 13.5 pt.
    EXPECT_EQ(arrows, (Lines{{90, 49.5, 522, 49.5}, {544.5, 72, 544.5, 720}}));
    std::vector<std::string> labels;
    std::vector<double> angles;
    for (const Mark& m : marksOfKind(MarkArrow)) {
        if (m.kind == xt::BoxKind::Text) {
            labels.push_back(m.text);
            angles.push_back(m.angle);
        } else {
            EXPECT_EQ(m.arrowheads, 3);
        }
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Trim: 432 pt", "Trim: 648 pt"}));
    EXPECT_EQ(angles, (std::vector<double>{0, 90}));
}

TEST_F(PageMarksTest, FoldsMoveTheTrimArrowsAMarkLengthOutOfTheFoldMarksWay)
{
    // Vertical folds put marks above the trim, so the arrow across it goes a mark length up; horizontal folds
    // put marks beside it, so the arrow down it goes a mark length right.
    struct Case {
        const char* what;
        uint8_t verticalFolds;
        uint8_t horizontalFolds;
        Lines arrows;
    } cases[] = {
        {"no folds", 0, 0, {{90, 49.5, 522, 49.5}, {544.5, 72, 544.5, 720}}},
        {"one vertical fold", 1, 0, {{90, 31.5, 522, 31.5}, {544.5, 72, 544.5, 720}}},
        {"one horizontal fold", 0, 1, {{90, 49.5, 522, 49.5}, {562.5, 72, 562.5, 720}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartWithDocument(1);
        CropSet s = settings();
        s.trimArrows = 1;
        s.markLength = pt(18);
        s.evenVerticalFolds = c.verticalFolds;
        s.verticalFoldCount = c.verticalFolds;
        s.evenHorizontalFolds = c.horizontalFolds;
        s.horizontalFoldCount = c.horizontalFolds;
        ASSERT_TRUE(apply(s));
        Lines trimArrows;
        for (const auto& line : lineEnds(MarkArrow)) {
            const bool across = line[0] == 90 && line[2] == 522;
            const bool down = line[1] == 72 && line[3] == 720;
            if (across || down)
                trimArrows.push_back(line);
        }
        EXPECT_EQ(trimArrows, c.arrows);
    }
}

TEST_F(PageMarksTest, AScaledLabelShowsTheRealLengthInTheScaleUnit)
{
    CropSet s = settings();
    s.trimArrows = 1;
    s.scaleOn = 1;
    s.scalePageLength = pt(72);
    s.scaleRealLength = pt(2);
    s.scaleUnit = ScaleMetres;
    ASSERT_TRUE(apply(s));
    std::vector<std::string> labels;
    for (const Mark& m : marksOfKind(MarkArrow)) {
        if (m.kind == xt::BoxKind::Text)
            labels.push_back(m.text);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"12 m", "18 m"}));
    // A stored scale of no page length cannot divide: the plain measurement is shown instead.
    restartWithDocument(1);
    s.scalePageLength = 0;
    ASSERT_TRUE(apply(s));
    labels.clear();
    for (const Mark& m : marksOfKind(MarkArrow)) {
        if (m.kind == xt::BoxKind::Text)
            labels.push_back(m.text);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"432 pt", "648 pt"}));
}

TEST_F(PageMarksTest, NoCropsLeavesOutTheCropMarksButNotTheGuidesOrArrows)
{
    CropSet s = settings();
    s.noCrops = 1;
    s.trimArrows = 1;
    ASSERT_TRUE(apply(s));
    EXPECT_TRUE(lineEnds(MarkCrop).empty());
    EXPECT_EQ(positionsOf(guides(), kGuideKindTrim, 1), (std::vector<double>{90, 522}));
    EXPECT_EQ(lineEnds(MarkArrow).size(), 2u);
}

TEST_F(PageMarksTest, ThePageKeepsTheAppliedSettingsWithTheStampItsMarksCarry)
{
    CropSet s = settings();
    setText(s.notes, "Proof 3");
    ASSERT_TRUE(apply(s));
    const auto block = pageBlock();
    ASSERT_TRUE(block);
    EXPECT_STREQ(block->cropSet.notes, "Proof 3");
    // The stored settings are those asked for, not the run's bleed-adjusted copy.
    EXPECT_EQ(block->cropSet.verticalPosition, s.verticalPosition);
    const Stamp stamp{block->stampTime, block->stampTicks};
    EXPECT_FALSE(stamp.empty());
    for (const Mark& m : marks())
        EXPECT_EQ(m.stamp, stamp);
}

TEST_F(PageMarksTest, LockedGuidesAreMadeLocked)
{
    CropSet s = settings();
    s.lockGuides = 1;
    ASSERT_TRUE(apply(s));
    const auto shown = guides();
    ASSERT_FALSE(shown.empty());
    for (const ShownGuide& g : shown)
        EXPECT_TRUE(g.locked);
}

TEST_F(PageMarksTest, SettingsOfAnyNumbersNeverWrapRoundAndWhatCannotFitChangesNothing)
{
    // Settings as a damaged document or preset may hold them: held within what the application holds,
    // they reach beyond it, so the run is refused whole and the page stays as it was.
    for (const Fixed extreme : {INT32_MAX, INT32_MIN}) {
        restartWithDocument(1);
        CropSet s = settings();
        for (Fixed* length : {&s.bleedWidth, &s.bleedHeight, &s.trimWidth, &s.trimHeight, &s.safetyWidth,
                 &s.verticalPosition, &s.horizontalPosition, &s.markSpacing, &s.markLength, &s.verticalGutter})
            *length = extreme;
        s.bleedCropMarks = s.bleedArrows = s.trimArrows = s.safetyArrows = 1;
        s.foldMode = 1;
        s.relativeFolds = 1;
        s.foldArrows = 1;
        for (Fixed& fold : s.customVerticalFolds)
            fold = extreme;
        s.registrationMarks = s.regCenters = 1;
        s.slugDateTime = 1;
        const std::string before = saved();
        EXPECT_FALSE(apply(s));
        EXPECT_EQ(saved(), before);
    }
    // Six relative folds of the longest length a field takes add up beyond the application's reach.
    restartWithDocument(1);
    CropSet s = settings();
    s.foldMode = 1;
    s.relativeFolds = 1;
    for (Fixed& fold : s.customVerticalFolds)
        fold = 0x270F0000;
    EXPECT_FALSE(apply(s));
    EXPECT_TRUE(marks().empty());
}

TEST_F(PageMarksTest, MarksGoOnTheTrimoraLayerWhenAskedAndTheCurrentLayerComesBack)
{
    MarkRequest request;
    request.settings = settings();
    request.useTrimoraLayer = true;
    ASSERT_TRUE(m_probe->applyMarks(&request));
    const auto* trimoraLayer = layout().layers().findByName("Trimora");
    ASSERT_NE(trimoraLayer, nullptr);
    for (const Mark& m : marks())
        EXPECT_EQ(item(m.ref).layer(), trimoraLayer->id);
    EXPECT_EQ(layout().layers().current(), 0);
}

} // namespace
} // namespace trimora::testing
