// Marks around a box, and applying again: through "Trimora Settings..." as a user runs it, the second
// run replaces only Trimora's own marks (of that page, or of that box) and keeps everything of the user's.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/model/spread_layout.h"
#include "trimora/resources/trimora_id.h"
#include "trimora/settings/trimora_state.h"
#include "trimora/tests/trimora_fixture.h"

namespace trimora::testing {
namespace {

namespace testdoc = host::model::testdoc;
using host::ui::DialogAction;

constexpr xt::FourLetterCode kUserGuideKind = 0x31445247;  // 'GRD1', another plug-in's guides

class ReapplyTest : public TrimoraTest {
protected:
    void addUserGuide(int32_t kind, double position, xt::FourLetterCode colour, bool locked = false)
    {
        xt::GuideEntry entry{};
        entry.position = pt(position);
        entry.colour = colour;
        entry.flags = locked ? xt::kGuideLocked : 0;
        const auto key = host::model::guideListOf(layout(), 1, 0);
        layout().guides().add(*key, static_cast<host::model::GuideKind>(kind), entry);
    }

    /// A trim the page can hold, typed into the Crops page.
    static std::vector<DialogAction> smallTrim(const char* width = "432", const char* height = "648")
    {
        return {DialogAction::setText(18, width), DialogAction::setText(19, height)};
    }
};

TEST_F(ReapplyTest, ABoxGetsMarksAroundItsFrameTaggedAsBoxMarks)
{
    const int32_t box = testdoc::addBox(layout(), 0, rect(200, 150, 300, 350)).ref();
    select({box});
    ASSERT_TRUE(runSettings({}));
    const auto lines = lineEnds(MarkCrop + kBoxModeKind);
    // The 200 x 100 pt box is the trim: marks 9 pt outside its corners.
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::vector<double>{114, 200, 141, 200}), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::vector<double>{150, 164, 150, 191}), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::vector<double>{350, 309, 350, 336}), lines.end());
    EXPECT_EQ(lines.size(), 8u);
    EXPECT_TRUE(marksOfKind(MarkCrop).empty());
    EXPECT_EQ(guidesOfKind(kGuideKindBoxTrim), 4u);
    // The box's settings: trim its size, safety 36 pt less (the 64 pt height kept as its 18 pt inset).
    const auto block = boxBlock(box);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->cropSet.trimWidth, pt(200));
    EXPECT_EQ(block->cropSet.trimHeight, pt(100));
    EXPECT_EQ(block->cropSet.safetyWidth, pt(164));
    EXPECT_EQ(block->cropSet.safetyHeight, pt(18));
    EXPECT_EQ(block->cropSet.bleedWidth, pt(9));
    const auto all = guides();
    std::vector<double> safety;
    for (const ShownGuide& g : all) {
        if (g.colour == kGuideKindBoxSafety)
            safety.push_back(g.position);
    }
    std::sort(safety.begin(), safety.end());
    EXPECT_EQ(safety, (std::vector<double>{168, 218, 282, 332}));
    EXPECT_FALSE(pageBlock());
}

TEST_F(ReapplyTest, ApplyingAgainReplacesThePagesMarksAndKeepsTheUsersGuidesAndItems)
{
    const int32_t userBox = testdoc::addBox(layout(), 0, rect(300, 200, 400, 400)).ref();
    addUserGuide(1, 100, 0);
    addUserGuide(2, 200, kUserGuideKind, true);
    // A guide of the box kinds belongs to a box's marks, which a page run leaves.
    addUserGuide(1, 300, kGuideKindBoxTrim);
    ASSERT_TRUE(runSettings(smallTrim()));
    const size_t first = marks().size();
    ASSERT_GT(first, 0u);
    // A page item carrying a 'CRBB' block of another size is an earlier version's mark.
    const int32_t oldMark = testdoc::addBox(layout(), 0, rect(10, 10, 20, 20)).ref();
    layout().dataBlocks().holder(layout().dataBlocks().holderRef(host::model::HolderKind::Box, oldMark))
        ->set(kMarkTagId, std::vector<uint8_t>(12, 0));

    ASSERT_TRUE(runSettings(smallTrim("400", "600")));
    EXPECT_EQ(m_probe->mode(), ModePageMarks);
    // The vertical edges' marks stand at the new trim's 106 and 506 pt, none at the old 90 and 522.
    std::vector<double> edges;
    for (const auto& line : lineEnds(MarkCrop)) {
        if (line[0] == line[2])
            edges.push_back(line[0]);
    }
    std::sort(edges.begin(), edges.end());
    EXPECT_EQ(edges, (std::vector<double>{106, 106, 506, 506}));
    EXPECT_EQ(marks().size(), first);
    EXPECT_EQ(items().find(oldMark), nullptr);
    EXPECT_NE(items().find(userBox), nullptr);
    // Trim guides of the second run only; every other guide as it was.
    const auto all = guides();
    std::vector<double> trim;
    for (const ShownGuide& g : all) {
        if (g.colour == kGuideKindTrim && g.kind == 1)
            trim.push_back(g.position);
    }
    std::sort(trim.begin(), trim.end());
    EXPECT_EQ(trim, (std::vector<double>{106, 506}));
    EXPECT_EQ(guidesOfKind(0), 1u);
    EXPECT_EQ(guidesOfKind(kUserGuideKind), 1u);
    EXPECT_EQ(guidesOfKind(kGuideKindBoxTrim), 1u);
}

TEST_F(ReapplyTest, ApplyingAgainReplacesTheSlugAndTheRegistrationMarksToo)
{
    // Registration marks at the corners and a slug with a note and the CMYK legend.
    std::vector<DialogAction> withSlug = smallTrim();
    for (const DialogAction& action :
        {DialogAction::tab(3), DialogAction::check(1, true), DialogAction::check(12, true),
            DialogAction::setText(13, "Proof"), DialogAction::tab(0)})
        withSlug.push_back(action);
    ASSERT_TRUE(runSettings(withSlug));
    const size_t slugs = marksOfKind(MarkSlug).size();
    const size_t registration = marksOfKind(MarkRegistration).size();
    ASSERT_EQ(slugs, 1u);
    ASSERT_GT(registration, 0u);

    ASSERT_TRUE(runSettings(smallTrim("400", "600")));
    EXPECT_EQ(marksOfKind(MarkSlug).size(), slugs);
    EXPECT_EQ(marksOfKind(MarkRegistration).size(), registration);
}

TEST_F(ReapplyTest, LockedMarkGuidesAreReplacedLikeTheOthers)
{
    ASSERT_TRUE(runSettings({DialogAction::setText(18, "432"), DialogAction::setText(19, "648"), DialogAction::check(36, true)}));
    ASSERT_EQ(guidesOfKind(kGuideKindTrim), 4u);
    ASSERT_TRUE(runSettings({DialogAction::setText(18, "400"), DialogAction::check(36, false)}));
    EXPECT_EQ(guidesOfKind(kGuideKindTrim), 4u);
    for (const ShownGuide& g : guides())
        EXPECT_FALSE(g.locked);
    // Unlocked before they were deleted: no deletion was refused, so nothing was reported.
    EXPECT_TRUE(messageTexts().empty()) << ::testing::PrintToString(messageTexts());
}

TEST_F(ReapplyTest, GuidesBeyondThePageGoOnItsSpreadAndAreReplacedThereToo)
{
    // A 700 pt bleed on a 612 pt page: its vertical guides at -44 and 656 pt lie beyond the page.
    CropSet s = settings();
    s.bleedGuides = 1;
    s.bleedWidth = pt(700);
    ASSERT_TRUE(apply(s));
    const auto onSpread = [this] {
        std::vector<double> found;
        for (const ShownGuide& g : guides()) {
            if (g.onSpread && g.colour == kGuideKindBleed)
                found.push_back(g.position);
        }
        std::sort(found.begin(), found.end());
        return found;
    };
    EXPECT_EQ(onSpread(), (std::vector<double>{-44, 656}));
    s.bleedWidth = pt(680);
    ASSERT_TRUE(apply(s, ModePageMarks));
    EXPECT_EQ(onSpread(), (std::vector<double>{-34, 646}));
}

TEST_F(ReapplyTest, AddToCurrentKeepsTheEarlierMarks)
{
    ASSERT_TRUE(runSettings(smallTrim()));
    const size_t first = marks().size();
    ASSERT_TRUE(runSettings({DialogAction::setText(18, "400"), DialogAction::check(37, true)}));
    EXPECT_EQ(marks().size(), 2 * first);
    // The second trim's vertical edges are new; its horizontal ones stand where the first's do.
    EXPECT_EQ(positionsOf(guides(), kGuideKindTrim, 1), (std::vector<double>{90, 106, 506, 522}));
    EXPECT_EQ(positionsOf(guides(), kGuideKindTrim, 2), (std::vector<double>{72, 720}));
}

TEST_F(ReapplyTest, ABoxMarkedAgainGetsNoSecondGuideWhereOneStands)
{
    const int32_t box = testdoc::addBox(layout(), 0, rect(200, 150, 300, 350)).ref();
    // A guide of the user's where the box's left edge is: it is no guide of the box's kinds.
    addUserGuide(1, 150, kUserGuideKind);
    for (int run = 0; run < 3; ++run) {
        select({box});
        ASSERT_TRUE(runSettings({}));
    }
    const auto shown = guides();
    EXPECT_EQ(positionsOf(shown, kGuideKindBoxTrim, 1), (std::vector<double>{150, 350}));
    EXPECT_EQ(positionsOf(shown, kGuideKindBoxTrim, 2), (std::vector<double>{200, 300}));
    EXPECT_EQ(guidesOfKind(kGuideKindBoxSafety), 4u);
    EXPECT_EQ(guidesOfKind(kUserGuideKind), 1u);
    // Moved, the box's new edges get guides; those of its old place stay, as nothing says whose they were.
    item(box).setRect(rect(200, 160, 300, 360));
    select({box});
    ASSERT_TRUE(runSettings({}));
    EXPECT_EQ(positionsOf(guides(), kGuideKindBoxTrim, 1), (std::vector<double>{150, 160, 350, 360}));
    EXPECT_EQ(positionsOf(guides(), kGuideKindBoxTrim, 2), (std::vector<double>{200, 300}));
}

TEST_F(ReapplyTest, ReapplyingOneBoxsMarksLeavesAnotherBoxsMarks)
{
    const int32_t a = testdoc::addBox(layout(), 0, rect(100, 100, 200, 250)).ref();
    const int32_t b = testdoc::addBox(layout(), 0, rect(400, 300, 500, 450)).ref();
    select({a});
    ASSERT_TRUE(runSettings({}));
    select({b});
    ASSERT_TRUE(runSettings({}));
    const size_t perBox = marks().size() / 2;
    const Stamp stampOfB{boxBlock(b)->stampTime, boxBlock(b)->stampTicks};
    select({a});
    ASSERT_TRUE(runSettings({DialogAction::check(21, true)}));  // trim arrows this time
    EXPECT_EQ(m_probe->mode(), ModeBoxWithMarks);
    const auto all = marks();
    const auto ofB = std::count_if(all.begin(), all.end(), [&](const Mark& m) { return m.stamp == stampOfB; });
    EXPECT_EQ(static_cast<size_t>(ofB), perBox);
    EXPECT_EQ(lineEnds(MarkArrow + kBoxModeKind).size(), 2u);
    EXPECT_EQ(all.size(), 2 * perBox + 4);  // two arrows and their labels
    EXPECT_NE(items().find(a), nullptr);
    EXPECT_NE(items().find(b), nullptr);
}

TEST_F(ReapplyTest, AStoredSafetyInsetIsKeptWhenTheBoxChangesSize)
{
    const int32_t box = testdoc::addBox(layout(), 0, rect(100, 100, 300, 300)).ref();
    select({box});
    ASSERT_TRUE(runSettings({DialogAction::setText(27, "180")}));
    ASSERT_EQ(boxBlock(box)->cropSet.safetyWidth, pt(180));
    item(box).setRect(rect(100, 100, 300, 400));  // now 300 pt wide
    select({box});
    ASSERT_TRUE(runSettings({}));
    EXPECT_EQ(boxBlock(box)->cropSet.safetyWidth, pt(280));
    EXPECT_EQ(boxBlock(box)->cropSet.trimWidth, pt(300));
}

TEST_F(ReapplyTest, CancelPlacesNothing)
{
    user().cancel();
    ASSERT_FALSE(m_host->chooseMenuItem("VORNE > Trimora > Trimora Settings...") && !marks().empty());
    EXPECT_TRUE(marks().empty());
    EXPECT_FALSE(pageBlock());
}

} // namespace
} // namespace trimora::testing
