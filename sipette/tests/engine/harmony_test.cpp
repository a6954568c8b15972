// The harmony series' arithmetic: its step, where it starts for each direction, each colour's hue and name.
#include "sipette/engine/colour/harmony.h"

#include <gtest/gtest.h>

#include <string>

namespace sipette {
namespace {

/// range / 360 as the host's FixedDivide gives it, rounded to the nearest 1/65536.
xt::Fixed shareOf(int range)
{
    return static_cast<xt::Fixed>((int64_t{range} * 65536 * 65536 + 180 * 65536) / (360 * 65536));
}

TEST(HarmonyTest, TheStepIsTheRangesShareOfTheCountsPartsRoundedDown)
{
    struct Row {
        int range;
        int16_t count;
        int32_t step;
    };
    const Row rows[] = {
        {90, 2, 8191},   // 0.25 x 32767 = 8191.75
        {90, 3, 5461},
        {360, 36, 1820},
        {1, 36, 5},
        {360, 1, 65535}, // 65535 x 65536 passes the 32-bit range: taken whole, not wrapped round to -1
        {90, 1, 16383},
    };
    for (const Row& row : rows)
        EXPECT_EQ(harmonyStep(shareOf(row.range), row.count), row.step) << row.range << " / " << row.count;
}

TEST(HarmonyTest, TheSeriesStartsHalfBackForBothAllBackForWarmerAtTheSampleForCooler)
{
    EXPECT_EQ(harmonyOffset(HarmonyDirection::Both, 2, 8191), 8191);
    EXPECT_EQ(harmonyOffset(HarmonyDirection::Warmer, 2, 8191), 16382);
    EXPECT_EQ(harmonyOffset(HarmonyDirection::Cooler, 2, 8191), 0);
    EXPECT_EQ(harmonyOffset(HarmonyDirection::Warmer, 36, 1820), -16) << "kept as the 16-bit value it always was";
}

TEST(HarmonyTest, HuesGoRoundTheCircleBothWays)
{
    // Count 2 over 90 degrees both ways from hue 100: the first lands on the sample, the second a step on.
    EXPECT_EQ(rgbHarmonyHue(1, 8191, 8191, 100), 100);
    EXPECT_TRUE(repeatsBaseHue(100, 100));
    EXPECT_EQ(rgbHarmonyHue(2, 8191, 8191, 100), 8291);
    EXPECT_FALSE(repeatsBaseHue(8291, 100));
    // Below zero the remainder is taken round the 16-bit circle.
    EXPECT_EQ(rgbHarmonyHue(1, 100, 8191, 0), 65536 - 8091);
    EXPECT_EQ(cmykHarmonyHue(3, 8191, 65000), (3 * 8191 + 65000) % 65535);
    // Within ten either side the hue repeats the sample's, and no further.
    EXPECT_TRUE(repeatsBaseHue(110, 100));
    EXPECT_FALSE(repeatsBaseHue(111, 100));
    EXPECT_TRUE(repeatsBaseHue(90, 100));
    EXPECT_FALSE(repeatsBaseHue(89, 100));
}

TEST(HarmonyTest, NamesCarryTwoDigitsBelowTenAndFitTheHostsLength)
{
    EXPECT_EQ(harmonySuffix(2), " H02");
    EXPECT_EQ(harmonySuffix(10), " H10");
    EXPECT_EQ(harmonySuffix(38), " H38");
    EXPECT_EQ(nameWithSuffix("Sea", " Dark"), "Sea Dark");
    const std::string longName(300, 'x');
    EXPECT_EQ(nameWithSuffix(longName, " Comp"), std::string(250, 'x') + " Comp");
    EXPECT_EQ(nameWithSuffix(longName, ""), std::string(255, 'x'));
}

} // namespace
} // namespace sipette
