// Marks around a box wherever the box lies: one that bleeds off the top of its page, one larger than the
// dialog's fields, one wider than the application can measure, and a box marked twice.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/model/data_blocks.h"
#include "trimora/resources/trimora_id.h"
#include "trimora/settings/trimora_state.h"
#include "trimora/tests/trimora_fixture.h"

namespace trimora::testing {
namespace {

namespace testdoc = host::model::testdoc;
using host::ui::DialogAction;
using Lines = std::vector<std::vector<double>>;

class BoxMarksTest : public TrimoraTest {
protected:
    std::vector<std::string> arrowLabels()
    {
        std::vector<std::string> labels;
        for (const Mark& m : marksOfKind(MarkArrow + kBoxModeKind)) {
            if (m.kind == xt::BoxKind::Text)
                labels.push_back(m.text);
        }
        return labels;
    }

    void widenPage(double width, double height)
    {
        layout().page(0).resize({pt(width), pt(height)});
    }
};

TEST_F(BoxMarksTest, ABoxOverhangingTheTopOfItsPageIsMarkedWhereItIsWithItsFolds)
{
    // A picture bleeding 20 pt off the top edge: from -20 to 80 pt, 100 to 300 pt across.
    const int32_t box = testdoc::addPictureBox(layout(), 0, rect(-20, 100, 80, 300)).ref();
    select({box});
    // Trim arrows, and one even horizontal fold with its 36 pt gutter.
    ASSERT_TRUE(runSettings({DialogAction::check(21, true), DialogAction::tab(2), DialogAction::check(9, true)}));
    const auto shown = guides();
    // The trim's edges and the fold halfway down; the edge above the page stands on the spread's list.
    EXPECT_EQ(positionsOf(shown, kGuideKindBoxTrim, 2), (std::vector<double>{-20, 30, 80}));
    EXPECT_EQ(positionsOf(shown, kGuideKindBoxTrim, 1), (std::vector<double>{100, 300}));
    EXPECT_EQ(positionsOf(shown, kGuideKindBoxSafety, 2), (std::vector<double>{-2, 12, 48, 62}));
    for (const ShownGuide& g : shown) {
        if (g.kind == 2) {
            EXPECT_EQ(g.onSpread, g.position < 0) << g.position;
        }
    }
    const Lines crops = lineEnds(MarkCrop + kBoxModeKind);
    // Beside the top edge, brought down from the pasteboard onto the spread where it prints, and beside
    // the bottom edge.
    for (const std::vector<double>& line : Lines{{64, 0, 91, 0}, {309, 0, 336, 0}, {64, 80, 91, 80},
             {309, 80, 336, 80}, {100, 89, 100, 116}, {300, 89, 300, 116}}) {
        EXPECT_NE(std::find(crops.begin(), crops.end(), line), crops.end()) << ::testing::PrintToString(line);
    }
    // The marks of the fold at 30 pt.
    EXPECT_NE(std::find(crops.begin(), crops.end(), std::vector<double>{64, 30, 91, 30}), crops.end());
    const Lines arrows = lineEnds(MarkArrow + kBoxModeKind);
    const bool downTheBox = std::any_of(arrows.begin(), arrows.end(),
        [](const std::vector<double>& a) { return a[0] == a[2] && a[1] == -20 && a[3] == 80; });
    EXPECT_TRUE(downTheBox) << ::testing::PrintToString(arrows);
    const auto labels = arrowLabels();
    EXPECT_NE(std::find(labels.begin(), labels.end(), "100 pt"), labels.end()) << ::testing::PrintToString(labels);
    const auto block = boxBlock(box);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->cropSet.verticalPosition, pt(-20));
}

TEST_F(BoxMarksTest, ABoxOverhangingTheLeftOfItsPageKeepsItsPlaceOnTheSecondRunToo)
{
    const int32_t box = testdoc::addBox(layout(), 0, rect(-30, -40, 170, 160)).ref();
    select({box});
    ASSERT_TRUE(runSettings({}));
    select({box});
    ASSERT_TRUE(runSettings({}));
    const auto shown = guides();
    EXPECT_EQ(positionsOf(shown, kGuideKindBoxTrim, 1), (std::vector<double>{-40, 160}));
    EXPECT_EQ(positionsOf(shown, kGuideKindBoxTrim, 2), (std::vector<double>{-30, 170}));
}

TEST_F(BoxMarksTest, ABoxLargerThanTheFieldsTakeKeepsItsSizeAsTheTrim)
{
    widenPage(16000, 792);
    const int32_t box = testdoc::addBox(layout(), 0, rect(100, 1000, 300, 13000)).ref();
    select({box});
    ASSERT_TRUE(runSettings({}));
    EXPECT_TRUE(messageTexts().empty()) << ::testing::PrintToString(messageTexts());
    const auto block = boxBlock(box);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->cropSet.trimWidth, pt(12000));
    // The marks stand at the box's corners, not at a trim of another size centred on it.
    EXPECT_EQ(positionsOf(guides(), kGuideKindBoxTrim, 1), (std::vector<double>{1000, 13000}));
    const Lines crops = lineEnds(MarkCrop + kBoxModeKind);
    EXPECT_NE(std::find(crops.begin(), crops.end(), std::vector<double>{13000, 309, 13000, 336}), crops.end());
}

TEST_F(BoxMarksTest, ABoxWiderThanTheApplicationMeasuresIsRefusedWithAMessage)
{
    widenPage(16000, 792);
    const int32_t box = testdoc::addBox(layout(), 0, rect(100, -20000, 300, 20000)).ref();
    select({box});
    const std::string before = saved();
    runSettings({});
    ASSERT_EQ(messageTexts().size(), 1u);
    EXPECT_NE(messageTexts()[0].find("32,767 pt"), std::string::npos) << messageTexts()[0];
    EXPECT_TRUE(marks().empty());
    EXPECT_FALSE(boxBlock(box));
    EXPECT_EQ(saved(), before);
}

TEST_F(BoxMarksTest, MarksThatWouldReachPastTheApplicationsCoordinatesAreRefusedWhole)
{
    // A page of the largest size, a box at its far edge, and marks 9,999 pt long: they would end beyond
    // 32,767 pt, where the application holds nothing.
    widenPage(32000, 792);
    const int32_t box = testdoc::addBox(layout(), 0, rect(100, 30000, 300, 31000)).ref();
    select({box});
    const std::string before = saved();
    runSettings({DialogAction::tab(1), DialogAction::setText(17, "9999"), DialogAction::setText(13, "9999")});
    ASSERT_EQ(messageTexts().size(), 1u);
    EXPECT_NE(messageTexts()[0].find("32,767 pt"), std::string::npos) << messageTexts()[0];
    EXPECT_EQ(saved(), before);
}

TEST_F(BoxMarksTest, ABoxBlockOfNoLayoutTrimoraKnowsIsRefusedWithAMessage)
{
    const int32_t box = testdoc::addBox(layout(), 0, rect(200, 150, 300, 350)).ref();
    auto& blocks = layout().dataBlocks();
    blocks.holder(blocks.holderRef(host::model::HolderKind::Box, box))->set(kBoxBlockId, std::vector<uint8_t>(500, 9));
    select({box});
    ASSERT_TRUE(runSettings({}));
    ASSERT_EQ(messageTexts().size(), 1u);
    EXPECT_NE(messageTexts()[0].find("no layout Trimora knows"), std::string::npos) << messageTexts()[0];
    EXPECT_NE(messageTexts()[0].find("500 bytes"), std::string::npos) << messageTexts()[0];
    // The box is marked as one never marked before: its own size is the trim.
    const auto block = boxBlock(box);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->cropSet.trimWidth, pt(200));
    EXPECT_EQ(block->cropSet.bleedWidth, pt(9));
    EXPECT_EQ(positionsOf(guides(), kGuideKindBoxTrim, 1), (std::vector<double>{150, 350}));
}

} // namespace
} // namespace trimora::testing
