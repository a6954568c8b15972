// Auto fit and the block presets.
#include "rulora/engine/grids/auto_fit.h"

#include <algorithm>
#include <array>

#include "rulora/settings/grid_math.h"

namespace rulora {
namespace {

using namespace gridmath;

/// Within this many raw units (about 0.015 pt) a grid counts as filling its length.
constexpr int64_t kFitTolerance = 1000;

// The bits combine into the mask whose value picks fitGrid's case.
enum KeepBit : int32_t { KeepSpacing = 1, KeepGutter = 2, KeepRepeat = 4 };

/// One grid's three numbers, as auto fit changes them.
struct GridLine {
    // References, so fitGrid writes straight into the settings fields it was built from.
    Fixed& spacing;
    Fixed& gutter;
    int32_t& repeat;
};

// The keep switches are joined by the field edited last: firstField is the grid's spacing field,
// +1 its gutter, +2 its count. Example: no switches and field 14 with first field 13 gives
// KeepGutter. Nothing kept at all falls back to KeepRepeat.
int32_t keepMask(bool spacing, bool gutter, bool repeat, int32_t lastEdited, int32_t firstField)
{
    int32_t mask = (spacing ? KeepSpacing : 0) | (gutter ? KeepGutter : 0) | (repeat ? KeepRepeat : 0);
    if (lastEdited == firstField)
        mask |= KeepSpacing;
    else if (lastEdited == firstField + 1)
        mask |= KeepGutter;
    else if (lastEdited == firstField + 2)
        mask |= KeepRepeat;
    return mask == 0 ? KeepRepeat : mask;
}

bool fills(const GridLine& grid, Fixed length)
{
    // repeat rows and repeat - 1 gutters; within ±kFitTolerance of the length the grid is left
    // alone.
    const int64_t total = int64_t{grid.repeat} * (int64_t{grid.spacing} + grid.gutter) - grid.gutter;
    const int64_t off = total - length;
    return off >= -kFitTolerance && off <= kFitTolerance;
}

/// A count worked out from the length; nullopt when it is under two, so that n - 1 divides nothing by 0.
bool usableCount(int32_t count)
{
    return count >= kFewestRepeats;
}

void setRepeat(GridLine& grid, int32_t count)
{
    // Capped at kMostRepeats.
    grid.repeat = std::min(count, kMostRepeats);
}

/// The gutter that fills the length between `repeat` rows of `spacing`.
Fixed gutterFor(Fixed length, Fixed spacing, int32_t repeat)
{
    return over(saturate(int64_t{length} - times(spacing, repeat)), repeat - 1);
}

Fixed spacingFor(Fixed length, Fixed gutter, int32_t repeat)
{
    // The length less repeat - 1 gutters, shared by repeat rows.
    return over(saturate(int64_t{length} - times(gutter, repeat - 1)), repeat);
}

void fitGrid(GridLine grid, Fixed length, int32_t mask)
{
    if (fills(grid, length))
        return;
    switch (mask) {
    case KeepSpacing: {
        if (grid.spacing <= 0)
            return;
        // As many spacings as fit the length, capped; the gutter then takes what is left.
        const int32_t count = std::min(whole(divide(length, grid.spacing)), kMostRepeats);
        if (!usableCount(count))
            return;
        setRepeat(grid, count);
        grid.gutter = gutterFor(length, grid.spacing, grid.repeat);
        return;
    }
    case KeepGutter: {
        if (grid.gutter <= 0)
            return;
        // The count divides the length plus one gutter by nine gutters; the spacing then takes the
        // rest.
        const int32_t count = whole(divide(saturate(int64_t{length} + grid.gutter), times(grid.gutter, 9)));
        if (!usableCount(count))
            return;
        setRepeat(grid, count);
        grid.spacing = spacingFor(length, grid.gutter, grid.repeat);
        return;
    }
    case KeepSpacing | KeepGutter: {
        const Fixed step = saturate(int64_t{grid.spacing} + grid.gutter);
        if (step <= 0)
            return;
        // n rows take n steps less one gutter, hence the added gutter. Example: length 100,
        // spacing 20, gutter 5: 105 / 25 gives 4 rows and a gutter of (100 - 80) / 3.
        const int32_t count = whole(divide(saturate(int64_t{length} + grid.gutter), step));
        if (!usableCount(count))
            return;
        setRepeat(grid, count);
        grid.gutter = gutterFor(length, grid.spacing, grid.repeat);
        return;
    }
    case KeepRepeat:
        if (!usableCount(grid.repeat))
            return;
        // Each row gets 0.9 of its share and the gutters take the rest. Example: length 90, 3
        // rows: spacing 27, gutter (90 - 81) / 2 = 4.5.
        grid.spacing = multiply(kNineTenths, over(length, grid.repeat));
        grid.gutter = gutterFor(length, grid.spacing, grid.repeat);
        return;
    case KeepSpacing | KeepRepeat: {
        const int64_t filled = int64_t{grid.spacing} * grid.repeat;
        // The gutter changes only when the rows leave room, so it stays positive.
        if (usableCount(grid.repeat) && filled > 0 && filled < length)
            grid.gutter = gutterFor(length, grid.spacing, grid.repeat);
        return;
    }
    case KeepGutter | KeepRepeat: {
        const int64_t gaps = int64_t{grid.gutter} * (grid.repeat - 1);
        // gaps > 0 needs at least two rows; the spacing changes only when the gutters leave room.
        if (grid.repeat > 0 && gaps > 0 && gaps < length)
            grid.spacing = spacingFor(length, grid.gutter, grid.repeat);
        return;
    }
    default:
        return;
    }
}

/// Rounds the rows' spacing and gutter down to whole baselines and counts the rows again.
void lockRowsToBaseline(GridSettings& s, Fixed length)
{
    s.FirstLineSize = 0;
    const Fixed leading = s.Leading;
    // Each is rounded to a whole number of leadings, at least one. Example: leading 12 makes a
    // gutter of 30 into 24 and a spacing of 5 into 12.
    s.HGutter = times(leading, std::max(1, whole(divide(s.HGutter, leading))));
    s.HSpacing = times(leading, std::max(1, whole(divide(s.HSpacing, leading))));
    const Fixed step = saturate(int64_t{s.HSpacing} + s.HGutter);
    // One more row than the steps that fit, clamped to the allowed range. Example: length 588,
    // spacing 48, gutter 12: 600 / 60 = 10, so 11 rows.
    const int32_t rows = whole(divide(saturate(int64_t{length} + s.HGutter), step)) + 1;
    s.HRepeat = std::clamp(rows, kFewestRepeats, kMostRepeats);
}

struct Block {
    int32_t columns;
    int32_t rows;
};

// Columns and rows of presets 1 to 10, in popup order.
constexpr std::array<Block, kBlockPresetCount> kBlocks = {{
    {2, 3}, {2, 4}, {3, 3}, {2, 5}, {3, 4}, {4, 4}, {4, 5}, {4, 6}, {4, 8}, {5, 8},
}};

void fillShare(GridLine grid, Fixed length, int32_t count)
{
    // The table's counts are all at least 2, so gutterFor never divides by 0.
    grid.repeat = count;
    grid.spacing = multiply(kNineTenths, over(length, count));
    grid.gutter = gutterFor(length, grid.spacing, count);
}

} // namespace

Fixed usableHeight(const GridSettings& s, PageSize page, bool betweenMargins)
{
    // Worked in 64 bits and saturated. Example: height 792, start 36, margins 36 and 36: 792 - 72
    // - 72 = 648.
    int64_t length = int64_t{page.height} - 2 * int64_t{s.HStart};
    if (betweenMargins)
        length -= int64_t{s.MarginTop} + s.MarginBottom;
    return saturate(length);
}

Fixed usableWidth(const GridSettings& s, PageSize page, bool betweenMargins)
{
    int64_t length = int64_t{page.width} - 2 * int64_t{s.VStart};
    if (betweenMargins)
        length -= int64_t{s.MarginInside} + s.MarginOutside;
    return saturate(length);
}

void AutoFitGrid(GridSettings& s, PageSize page, int32_t lastEditedField)
{
    if (!fitsByMode(s.AutoFit))
        return;
    // Rows fill the height and columns the width, the rows first; the baseline lock, when it runs,
    // overrides their fit.
    const bool margins = s.AutoFit == FitMarginToMargin;
    const Fixed height = usableHeight(s, page, margins);
    fitGrid({s.HSpacing, s.HGutter, s.HRepeat}, height,
        keepMask(s.KeepHSpacing, s.KeepHGutter, s.KeepHRepeat, lastEditedField, RowSpacingField));
    // A nonzero leading keeps lockRowsToBaseline from dividing by 0.
    if (s.LockToBaseline != 0 && s.BaselineGridOn != 0 && s.Leading != 0)
        lockRowsToBaseline(s, height);
    fitGrid({s.VSpacing, s.VGutter, s.VRepeat}, usableWidth(s, page, margins),
        keepMask(s.KeepVSpacing, s.KeepVGutter, s.KeepVRepeat, lastEditedField, ColumnSpacingField));
}

void ApplyBlockPreset(GridSettings& s, PageSize page, int16_t row)
{
    if (row < 1 || row > kBlockPresetCount)
        return;
    Block block = kBlocks[static_cast<size_t>(row - 1)];
    // On a landscape page the counts swap. Example: preset 1 gives 3 columns and 2 rows.
    if (page.height < page.width)
        std::swap(block.columns, block.rows);
    const bool margins = s.AutoFit == FitMarginToMargin;
    fillShare({s.HSpacing, s.HGutter, s.HRepeat}, usableHeight(s, page, margins), block.rows);
    fillShare({s.VSpacing, s.VGutter, s.VRepeat}, usableWidth(s, page, margins), block.columns);
}

bool fitsByMode(int16_t mode)
{
    // Any other mode leaves the grids as they are.
    return mode == FitMarginToMargin || mode == FitEdgeToEdge;
}

} // namespace rulora
