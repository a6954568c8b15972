// The extent of a run, taken wide before anything is made.
#include "trimora/engine/mark_reach.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "trimora/engine/folds.h"

namespace trimora {
namespace {

/// Beyond the marks themselves: the arrows' gaps and labels, the registration marks, the slug as tall as
/// it may grow, the logo and the colour bar all lie within this of the marks' ends.
constexpr int64_t kBesideMarks = int64_t{400} * xt::kFixedOne;

struct Extent {
    int64_t low = 0;
    int64_t high = 0;

    void take(int64_t value)
    {
        low = std::min(low, value);
        high = std::max(high, value);
    }
    bool fits(int64_t shift) const { return low + shift >= -int64_t{kFarthest} && high + shift <= kFarthest; }
};

/// One axis of the run: across (x, vertical folds) or down (y, horizontal folds).
struct Axis {
    int64_t centre;
    Fixed trim;
    Fixed bleed;
    Fixed safety;
    Fixed outerHalf;
    std::vector<int64_t> folds;
    Fixed gutter;
};

/// The rectangles' edges and the folds with their gutters along an axis; false when a length an arrow
/// would measure between two folds, or a fold and a trim edge, is longer than the application holds.
bool takeAxis(const Axis& axis, Extent& extent)
{
    const int64_t trimStart = axis.centre - axis.trim / 2;
    const int64_t trimEnd = trimStart + axis.trim;
    const int64_t bleedHalf = bleedSize(axis.trim, axis.bleed) / 2;
    for (const int64_t edge : {trimStart, trimEnd, axis.centre - bleedHalf, axis.centre + bleedHalf,
             axis.centre - axis.outerHalf, axis.centre + axis.outerHalf})
        extent.take(edge);
    if (axis.safety >= kSafetyInsetLimit) {
        extent.take(axis.centre - axis.safety / 2);
        extent.take(axis.centre - axis.safety / 2 + axis.safety);
    } else {
        extent.take(trimStart + axis.safety);
        extent.take(trimEnd - axis.safety);
    }
    int64_t previous = trimStart;
    for (const int64_t fold : axis.folds) {
        extent.take(fold - axis.gutter / 2);
        extent.take(fold + axis.gutter / 2);
        if (std::abs(fold - previous) > kFarthest)
            return false;
        previous = fold;
    }
    return std::abs(trimEnd - previous) <= kFarthest;
}

std::vector<int64_t> foldsAcross(const MarkRun& run, int64_t trimStart)
{
    const CropSet& s = run.s;
    if (s.foldMode != 0)
        return customFoldPositions(trimStart, s.customVerticalFolds, s.relativeFolds != 0);
    return s.evenVerticalFolds != 0 ? evenFoldPositions(trimStart, s.trimWidth, s.verticalFoldCount) : std::vector<int64_t>{};
}

std::vector<int64_t> foldsDown(const MarkRun& run, int64_t trimStart)
{
    const CropSet& s = run.s;
    if (s.foldMode != 0)
        return customFoldPositions(trimStart, s.customHorizontalFolds, s.relativeFolds != 0);
    return s.evenHorizontalFolds != 0 ? evenFoldPositions(trimStart, s.trimHeight, s.horizontalFoldCount) : std::vector<int64_t>{};
}

Axis acrossAxis(const MarkRun& run, int64_t centre)
{
    const CropSet& s = run.s;
    const Fixed gutter = s.foldMode != 0 ? s.customVerticalGutter : s.verticalGutter;
    return {centre, s.trimWidth, s.bleedWidth, s.safetyWidth, run.outerHalfWidth, foldsAcross(run, centre - s.trimWidth / 2),
        gutter};
}

Axis downAxis(const MarkRun& run)
{
    const CropSet& s = run.s;
    const Fixed gutter = s.foldMode != 0 ? s.customHorizontalGutter : s.horizontalGutter;
    return {run.centreY, s.trimHeight, s.bleedHeight, s.safetyHeight, run.outerHalfHeight,
        foldsDown(run, run.centreY - s.trimHeight / 2), gutter};
}

/// A page run that marks only the safety area centres it on its own horizontal position: everything
/// after it stands around that centre.
int64_t safetyCentre(const MarkRun& run)
{
    const CropSet& s = run.s;
    const bool safetyAlone = s.horizontalCenter == 0 && !run.boxMode() && !bleedOn(s) && s.trimCropMarks == 0
        && s.trimGuides == 0;
    return safetyAlone ? int64_t{s.horizontalPosition} + s.safetyWidth / 2 : run.centreX;
}

} // namespace

bool withinReach(const MarkRun& run)
{
    const CropSet& s = run.s;
    Extent across{run.centreX, run.centreX};
    Extent down{run.centreY, run.centreY};
    if (!takeAxis(acrossAxis(run, run.centreX), across) || !takeAxis(acrossAxis(run, safetyCentre(run)), across)
        || !takeAxis(downAxis(run), down))
        return false;
    const int64_t bleedBeyond = std::max(std::abs(bleedAmount(s.trimWidth, s.bleedWidth)),
        std::abs(bleedAmount(s.trimHeight, s.bleedHeight)));
    const int64_t margin = int64_t{s.markSpacing} + 2 * int64_t{s.markLength} + bleedBeyond + kBesideMarks;
    for (Extent* extent : {&across, &down}) {
        extent->low -= margin;
        extent->high += margin;
    }
    const int64_t shiftAcross = run.inSpread ? 0 : run.place.pageLeft;
    const int64_t shiftDown = run.inSpread ? 0 : run.place.pageTop;
    // In the run's own coordinates as well as the spread's, where the items are made.
    return across.fits(0) && down.fits(0) && across.fits(shiftAcross) && down.fits(shiftDown);
}

} // namespace trimora
