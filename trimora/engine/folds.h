// Fold marks: even folds that split the trim into equal parts, or custom folds at given distances,
// each with its guide, optional gutter edges and optional arrows between the folds.
#pragma once

#include <vector>

#include "trimora/engine/mark_run.h"

namespace trimora {

/// The fold positions across the trim width (vertical folds) or height (horizontal folds), in the
/// run's coordinates, as the settings place them from the trim's left or top edge `start` over `span`.
std::vector<Fixed> evenFoldPositions(Fixed start, Fixed span, int count);
std::vector<Fixed> customFoldPositions(Fixed start, const Fixed (&values)[kFoldSlots], bool relative);

/// Places the folds of the run's settings.
void AddFolds(MarkRun& run);

} // namespace trimora
