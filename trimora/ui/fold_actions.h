// What the Folds page's buttons do to the custom folds of a CropSet.
#pragma once

#include "trimora/settings/crop_set.h"

namespace trimora {

/// "Copy to Custom -->": the even folds as custom ones (at most six per list), with their gutters.
void CopyEvenToCustomFolds(CropSet& s);
/// "Zero": every custom fold 0.
void ZeroCustomFolds(CropSet& s);
/// "Mirror": the folds measured from the opposite trim edge.
void MirrorCustomFolds(CropSet& s);

/// The custom fold lists a "+" or "-" moves.
enum class FoldList { Horizontal, Vertical };
/// Moves one value of the list (`slot`, from 0) by `step`, or with `all` every non-zero value.
void NudgeCustomFolds(CropSet& s, FoldList list, int slot, Fixed step, bool all);

/// The step of "+" and "-": 1 mm in a metric unit, else 4.5 pt; halved with the first modifier key.
Fixed foldNudgeStep(int16_t hostUnit, bool halved);

} // namespace trimora
