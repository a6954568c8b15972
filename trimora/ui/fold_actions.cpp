// The custom fold actions.
#include "trimora/ui/fold_actions.h"

#include <algorithm>

#include "xtapi/measurement_unit.h"

namespace trimora {
namespace {

// 1 mm in 16.16 Fixed points; kHalfPica is 4.5 pt, since 0x48000 = 4.5 × 65536.
constexpr Fixed kMillimetre = 185771;
constexpr Fixed kHalfPica = 0x48000;

// The span is cut into count + 1 equal parts. With span 40 pt and count 3, part is 10 pt: absolute
// folds 10, 20, 30 or relative 10, 10, 10. The remaining slots get 0. With count 8, part is span /
// 9 but only the first six slots are filled.
void copyList(Fixed (&custom)[kFoldSlots], Fixed span, int count, bool relative)
{
    const int n = std::min(count, kFoldSlots);
    const Fixed part = static_cast<Fixed>(span / (count + 1));
    for (int k = 0; k < kFoldSlots; ++k)
        custom[k] = k < n ? (relative ? part : static_cast<Fixed>(part * (k + 1))) : 0;
}

// Zero slots are skipped. In absolute mode each fold becomes span - value. In relative mode only
// the first non-zero fold is measured from the far edge and the later steps change sign: span 40
// with 10, 10 gives 30, -10.
void mirrorList(Fixed (&custom)[kFoldSlots], Fixed span, bool relative)
{
    bool first = true;
    for (Fixed& value : custom) {
        if (value == 0)
            continue;
        if (!relative || first)
            value = span - value;
        else
            value = -value;
        first = false;
    }
}

} // namespace

void CopyEvenToCustomFolds(CropSet& s)
{
    const bool relative = s.relativeFolds != 0;
    // Runs only when the list's even folds are on and its count is positive; the even gutter is
    // copied with it.
    if (s.evenVerticalFolds != 0 && s.verticalFoldCount > 0) {
        copyList(s.customVerticalFolds, s.trimWidth, s.verticalFoldCount, relative);
        s.customVerticalGutter = s.verticalGutter;
    }
    if (s.evenHorizontalFolds != 0 && s.horizontalFoldCount > 0) {
        copyList(s.customHorizontalFolds, s.trimHeight, s.horizontalFoldCount, relative);
        s.customHorizontalGutter = s.horizontalGutter;
    }
}

void ZeroCustomFolds(CropSet& s)
{
    std::fill(std::begin(s.customHorizontalFolds), std::end(s.customHorizontalFolds), 0);
    std::fill(std::begin(s.customVerticalFolds), std::end(s.customVerticalFolds), 0);
}

void MirrorCustomFolds(CropSet& s)
{
    mirrorList(s.customVerticalFolds, s.trimWidth, s.relativeFolds != 0);
    mirrorList(s.customHorizontalFolds, s.trimHeight, s.relativeFolds != 0);
}

void NudgeCustomFolds(CropSet& s, FoldList list, int slot, Fixed step, bool all)
{
    Fixed (&values)[kFoldSlots] = list == FoldList::Horizontal ? s.customHorizontalFolds : s.customVerticalFolds;
    // A single slot outside 0..kFoldSlots-1 is ignored without effect.
    if (!all) {
        if (slot >= 0 && slot < kFoldSlots)
            values[slot] += step;
        return;
    }
    // With `all`, zero slots stay zero, so unused folds are not created by a nudge.
    for (Fixed& value : values) {
        if (value != 0)
            value += step;
    }
}

Fixed foldNudgeStep(int16_t hostUnit, bool halved)
{
    // Only millimetres and centimetres count as metric. Halving uses integer division, so 1 mm
    // becomes 92885.
    const bool metric = hostUnit == xt::HostUnitMillimetres || hostUnit == xt::HostUnitCentimetres;
    const Fixed step = metric ? kMillimetre : kHalfPica;
    return halved ? step / 2 : step;
}

} // namespace trimora
