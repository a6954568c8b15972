// Auto fit and the block presets, worked out on a 612 x 792 pt page with 72 pt margins: the rows fill
// 648 pt and the columns 468 pt.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "rulora/engine/grids/auto_fit.h"

namespace rulora {
namespace auto_fit_test {

// Fixed values carry 65536 raw units per point, the scale points() divides by; kPt turns a whole
// number of points into that scale.
constexpr Fixed kPt = 0x10000;
constexpr PageSize kPortrait{612 * kPt, 792 * kPt};
constexpr PageSize kLandscape{792 * kPt, 612 * kPt};

// Converts a Fixed value to points as a double, so the expectations can be written in points and
// compared within a tolerance.
double points(Fixed value)
{
    return value / 65536.0;
}

// Expected row results: spacing and gutter in points, the row count as a plain integer.
struct Rows {
    double spacing;
    double gutter;
    int32_t repeat;
};

// One fit case: set changes the defaults before the fit, and lastEdited is handed to AutoFitGrid
// as the field edited last, 0 for none.
struct FitCase {
    const char* name;
    std::function<void(GridSettings&)> set;
    int32_t lastEdited;
    Rows expected;
};

// Every case starts from SetGridDefaults; the manual case shows those rows are 36 pt spacing, 12
// pt gutter and 6 rows.
GridSettings defaults()
{
    GridSettings s{};
    SetGridDefaults(s);
    return s;
}

// The rows fill 648 pt. With nothing kept, each row's share is 648 / 6 = 108 pt, and 0.9 of that
// is 97.2 pt. The gutters take (648 - 6 x 97.2) / 5 = 12.96 pt, which the fixed-point steps bring
// to 97.1993 and 12.9608. With only the gutter kept, (648 - 5 x 12) / 6 = 98. With spacing and
// gutter kept, 13 rows of 48 pt less one gutter fit, and the 180 pt left over gives 15 pt gutters.
const FitCase kCases[] = {
    {"nothing kept: the count stays, rows 0.9 of their share", [](GridSettings&) {}, 0, {97.1993, 12.9608, 6}},
    {"spacing kept", [](GridSettings& s) { s.KeepHSpacing = 1; }, 0, {36, 0, 18}},
    {"gutter kept", [](GridSettings& s) { s.KeepHGutter = 1; }, 0, {98, 12, 6}},
    {"spacing and gutter kept", [](GridSettings& s) { s.KeepHSpacing = s.KeepHGutter = 1; }, 0, {36, 15, 13}},
    {"count kept", [](GridSettings& s) { s.KeepHRepeat = 1; }, 0, {97.1993, 12.9608, 6}},
    {"spacing and count kept", [](GridSettings& s) { s.KeepHSpacing = s.KeepHRepeat = 1; }, 0, {36, 86.4, 6}},
    {"gutter and count kept", [](GridSettings& s) { s.KeepHGutter = s.KeepHRepeat = 1; }, 0, {98, 12, 6}},
    {"all three kept", [](GridSettings& s) { s.KeepHSpacing = s.KeepHGutter = s.KeepHRepeat = 1; }, 0, {36, 12, 6}},
    {"the spacing field edited last counts as kept", [](GridSettings&) {}, RowSpacingField, {36, 0, 18}},
    {"the gutter field edited last counts as kept", [](GridSettings&) {}, RowGutterField, {98, 12, 6}},
    {"the count edited last joins the kept spacing", [](GridSettings& s) { s.KeepHSpacing = 1; }, RowRepeatField, {36, 86.4, 6}},
    {"a column field edited does not touch the rows", [](GridSettings&) {}, ColumnSpacingField, {97.1993, 12.9608, 6}},
    // A divisor of 0 leaves the grid as it was.
    {"spacing kept at 0", [](GridSettings& s) {
         s.KeepHSpacing = 1;
         s.HSpacing = 0;
     }, 0, {0, 12, 6}},
    {"gutter kept at 0", [](GridSettings& s) {
         s.KeepHGutter = 1;
         // With the gutter kept at 0, nothing is fitted and the spacing stays at its default 36
         // pt.
         s.HGutter = 0;
     }, 0, {36, 0, 6}},
    {"spacing kept wider than the length", [](GridSettings& s) {
         s.KeepHSpacing = 1;
         // 700 pt is more than the 648 pt the rows fill, and the grid is expected to keep it along
         // with the other defaults.
         s.HSpacing = 700 * kPt;
     }, 0, {700, 12, 6}},
    {"a grid that fills its length already", [](GridSettings& s) {
         s.KeepHSpacing = 1;
         s.HSpacing = 100 * kPt;
         // 6 x 100 + 5 x 9.6 = 648, so the grid already fills the rows; the cast truncates 9.6 pt
         // to whole raw units, and the 0.001 tolerance covers that.
         s.HGutter = static_cast<Fixed>(9.6 * kPt);
     }, 0, {100, 9.6, 6}},
    {"manual", [](GridSettings& s) { s.AutoFit = FitManual; }, 0, {36, 12, 6}},
    {"edge to edge fills the page height", [](GridSettings& s) {
         s.AutoFit = FitEdgeToEdge;
         // The full 792 pt height: (792 - 5 x 12) / 6 = 122.
         s.KeepHGutter = s.KeepHRepeat = 1;
     }, 0, {122, 12, 6}},
    {"a start is taken off both ends", [](GridSettings& s) {
         s.HStart = 24 * kPt;
         // Taking 24 pt off each end leaves 600 pt: (600 - 5 x 12) / 6 = 90.
         s.KeepHGutter = s.KeepHRepeat = 1;
     }, 0, {90, 12, 6}},
    // Rows of whole leadings: 97.2 -> 96, 12.96 -> 12, then one row more than fits.
    {"locked to the baseline grid", [](GridSettings& s) {
         s.LockToBaseline = s.BaselineGridOn = 1;
         // FirstLineSize is set here too; TheLockClearsTheFirstLineSize shows that the fit zeroes
         // it.
         s.FirstLineSize = 10 * kPt;
     }, 0, {96, 12, 7}},
    {"the lock needs the baseline grid", [](GridSettings& s) { s.LockToBaseline = 1; }, 0, {97.1993, 12.9608, 6}},
};

TEST(AutoFitTest, RowsFitTheirLengthByWhatIsKept)
{
    // SCOPED_TRACE puts the case's name in each failure, and each case gets fresh defaults, so no
    // case's settings carry into the next.
    for (const FitCase& fit : kCases) {
        SCOPED_TRACE(fit.name);
        GridSettings s = defaults();
        fit.set(s);
        AutoFitGrid(s, kPortrait, fit.lastEdited);
        EXPECT_NEAR(points(s.HSpacing), fit.expected.spacing, 0.001);
        EXPECT_NEAR(points(s.HGutter), fit.expected.gutter, 0.001);
        EXPECT_EQ(s.HRepeat, fit.expected.repeat);
    }
}

// The columns fill 468 pt: (468 - 5 x 12) / 6 = 68. They are not rounded down the way the locked
// rows are.
TEST(AutoFitTest, ColumnsFitTheWidthAndAreNeverLockedToTheBaselineGrid)
{
    GridSettings s = defaults();
    s.LockToBaseline = s.BaselineGridOn = 1;
    s.KeepVGutter = s.KeepVRepeat = 1;
    AutoFitGrid(s, kPortrait, 0);
    EXPECT_NEAR(points(s.VSpacing), 68, 0.001);
    EXPECT_NEAR(points(s.VGutter), 12, 0.001);
    EXPECT_EQ(s.VRepeat, 6);
}

TEST(AutoFitTest, TheLockClearsTheFirstLineSize)
{
    GridSettings s = defaults();
    s.LockToBaseline = s.BaselineGridOn = 1;
    s.FirstLineSize = 10 * kPt;
    AutoFitGrid(s, kPortrait, 0);
    EXPECT_EQ(s.FirstLineSize, 0);
}

TEST(AutoFitTest, AFittedGridFillsItsLength)
{
    GridSettings s = defaults();
    AutoFitGrid(s, kPortrait, 0);
    // The span is count x (spacing + gutter) less the last gutter, worked in 64 bits; the 8 raw
    // unit tolerance allows for the rounding of the fitted Fixed values.
    const int64_t rows = int64_t{s.HRepeat} * (int64_t{s.HSpacing} + s.HGutter) - s.HGutter;
    const int64_t columns = int64_t{s.VRepeat} * (int64_t{s.VSpacing} + s.VGutter) - s.VGutter;
    EXPECT_NEAR(static_cast<double>(rows), 648.0 * kPt, 8);
    EXPECT_NEAR(static_cast<double>(columns), 468.0 * kPt, 8);
}

// row picks one of the ten presets; columns and rows are the counts that preset is expected to
// give on that page.
struct BlockCase {
    int16_t row;
    PageSize page;
    int32_t columns;
    int32_t rows;
};

// Row 5 gives 3 columns by 4 rows on a portrait page and 4 by 3 on a landscape one.
TEST(AutoFitTest, BlockPresetsDivideThePageAndTurnWithIt)
{
    const BlockCase cases[] = {
        {1, kPortrait, 2, 3},
        {5, kPortrait, 3, 4},
        {5, kLandscape, 4, 3}, // "12 Block" on a landscape page
        {10, kPortrait, 5, 8},
    };
    for (const BlockCase& block : cases) {
        SCOPED_TRACE(block.row);
        GridSettings s = defaults();
        ApplyBlockPreset(s, block.page, block.row);
        EXPECT_EQ(s.VRepeat, block.columns);
        EXPECT_EQ(s.HRepeat, block.rows);
        // The page height less the two 72 pt margins. For row 5 on portrait, 648 / 4 = 162 and 0.9
        // x 162 = 145.8, so the three gutters share the 64.8 pt left, 21.6 each.
        const double height = block.page.height / 65536.0 - 144;
        EXPECT_NEAR(points(s.HSpacing), 0.9 * height / block.rows, 0.01);
        EXPECT_NEAR(points(s.HSpacing) * block.rows + points(s.HGutter) * (block.rows - 1), height, 0.001);
    }
}

// Rows 0 and 11 both lie outside 1 to 10; memcmp compares the whole struct, byte by byte, with the
// copy taken before.
TEST(AutoFitTest, ABlockPresetOutsideTheTenRowsChangesNothing)
{
    GridSettings s = defaults();
    const GridSettings before = s;
    ApplyBlockPreset(s, kPortrait, 0);
    ApplyBlockPreset(s, kPortrait, 11);
    EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0);
}

} // namespace auto_fit_test
} // namespace rulora
