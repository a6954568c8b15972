// Marks with the largest values the dialog and the application take: marks and spacing as long as the
// fields allow, folds on pages wider than half the application's reach, scaled lengths past what a Fixed
// holds, and a trim as large as its page.
#include <gtest/gtest.h>

#include <algorithm>

#include "trimora/resources/trimora_id.h"
#include "trimora/settings/trimora_state.h"
#include "trimora/tests/trimora_fixture.h"

namespace trimora::testing {
namespace {

using host::ui::DialogAction;
using Lines = std::vector<std::vector<double>>;

class LargeValuesTest : public TrimoraTest {
protected:
    std::vector<std::string> arrowLabels(int16_t kind = MarkArrow)
    {
        std::vector<std::string> labels;
        for (const Mark& m : marksOfKind(kind)) {
            if (m.kind == xt::BoxKind::Text)
                labels.push_back(m.text);
        }
        return labels;
    }

    /// The centres of the registration marks' circles, as (x, y) in points.
    std::vector<std::vector<double>> registrationCentres()
    {
        std::vector<std::vector<double>> centres;
        for (const Mark& m : marksOfKind(MarkRegistration)) {
            if (m.shape == xt::shape::kOval)
                centres.push_back({(m.rect.left + m.rect.right) / 2.0 / xt::kFixedOne,
                    (m.rect.top + m.rect.bottom) / 2.0 / xt::kFixedOne});
        }
        std::sort(centres.begin(), centres.end());
        return centres;
    }
};

TEST_F(LargeValuesTest, MarkSpacingAndLengthAreUsedAsTypedBeyondAThousandPoints)
{
    // A 432 x 648 pt trim from (90, 72); registration marks at the corners and side middles, trim arrows.
    ASSERT_TRUE(runSettings({DialogAction::setText(18, "432"), DialogAction::setText(19, "648"),
        DialogAction::check(21, true), DialogAction::tab(1), DialogAction::setText(13, "1200"),
        DialogAction::setText(17, "1500"), DialogAction::tab(3), DialogAction::check(1, true),
        DialogAction::check(2, true)}));
    const auto block = pageBlock();
    ASSERT_TRUE(block);
    EXPECT_EQ(block->cropSet.markSpacing, pt(1200));
    EXPECT_EQ(block->cropSet.markLength, pt(1500));
    // Registration marks stand markSpacing + 9 pt outside the trim: 1,209 pt.
    const auto centres = registrationCentres();
    ASSERT_FALSE(centres.empty());
    EXPECT_EQ(centres.front(), (std::vector<double>{90 - 1209, 72 - 1209}));
    // With centre marks the arrows move a mark length off their line: the one across the top stands at
    // 72 - 1,200 - 13.5 - 1,500 pt.
    const Lines arrows = lineEnds(MarkArrow);
    EXPECT_NE(std::find(arrows.begin(), arrows.end(), std::vector<double>{90, -2641.5, 522, -2641.5}), arrows.end())
        << ::testing::PrintToString(arrows);
}

TEST_F(LargeValuesTest, FoldsOnPagesLargerThanSixteenThousandPointsStandAtTrimEdgePlusTheirValue)
{
    layout().page(0).resize({pt(20000), pt(20000)});
    // A 19,000 pt trim, centred across (from 500) and 72 pt down; relative custom folds 9,000 and 9,000.
    CropSet s = settings(19000, 19000);
    s.foldMode = 1;
    s.relativeFolds = 1;
    s.foldArrows = 1;
    s.customVerticalFolds[0] = pt(9000);
    s.customVerticalFolds[1] = pt(9000);
    s.customHorizontalFolds[0] = pt(9000);
    s.customHorizontalFolds[1] = pt(9000);
    ASSERT_TRUE(apply(s));
    const auto shown = guides();
    EXPECT_EQ(positionsOf(shown, kGuideKindTrim, 1), (std::vector<double>{500, 9500, 18500, 19500}));
    EXPECT_EQ(positionsOf(shown, kGuideKindTrim, 2), (std::vector<double>{72, 9072, 18072, 19072}));
    // The gutters' edges 18 pt either side of each fold, among the 18 pt safety insets.
    EXPECT_EQ(positionsOf(shown, kGuideKindSafety, 1), (std::vector<double>{518, 9482, 9518, 18482, 18518, 19482}));
    const auto labels = arrowLabels();
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "9000 pt"), 4) << ::testing::PrintToString(labels);
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "1000 pt"), 2) << ::testing::PrintToString(labels);
}

TEST_F(LargeValuesTest, AScaledLabelShowsItsTrueValuePastWhatAFixedHolds)
{
    struct Case {
        const char* what;
        double trimWidth;   // the trim is this wide and 648 pt tall
        double pageLength;  // on the page, for...
        double realLength;  // ... this real length
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {"below the Fixed range, as the host formats it", 500, 1, 50, {"25000 cm", "32400 cm"}},
        {"past it, exactly", 500, 1, 100, {"50000 cm", "64800 cm"}},
        {"past it, with a quarter", 500, 1, 100.25, {"50125 cm", "64962 cm"}},
        {"past it, with fractions", 432, 72, 6000.25, {"36001.5 cm", "54002.25 cm"}},
        // 40,013.99994 rounds to a whole at the host's three decimals, carried into the whole part.
        {"past it, rounding up to a whole", 500, 1, 5244715 / 65536.0, {"40014 cm", "51858.144 cm"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartWithDocument(1);
        CropSet s = settings(c.trimWidth, 648);
        s.trimArrows = 1;
        s.scaleOn = 1;
        s.scalePageLength = pt(c.pageLength);
        s.scaleRealLength = pt(c.realLength);
        s.scaleUnit = ScaleCentimetres;
        ASSERT_TRUE(apply(s));
        EXPECT_EQ(arrowLabels(), c.labels);
    }
}

TEST_F(LargeValuesTest, ATrimAsLargeAsThePageKeepsItsGuidesOnThePage)
{
    CropSet s = settings(612, 792);
    s.verticalCenter = 1;
    s.bleedGuides = 1;
    ASSERT_TRUE(apply(s));
    for (const ShownGuide& g : guides()) {
        if (g.colour == kGuideKindTrim) {
            EXPECT_FALSE(g.onSpread) << g.kind << " at " << g.position;
        }
        if (g.colour == kGuideKindBleed) {  // 9 pt beyond each edge
            EXPECT_TRUE(g.onSpread) << g.kind << " at " << g.position;
        }
    }
    EXPECT_EQ(positionsOf(guides(), kGuideKindTrim, 1), (std::vector<double>{0, 612}));
    EXPECT_EQ(positionsOf(guides(), kGuideKindTrim, 2), (std::vector<double>{0, 792}));
}

} // namespace
} // namespace trimora::testing
