// Fold marks: even folds that split the trim into equal parts, or custom folds at given distances,
// each with its guide, optional gutter edges and optional arrows between the folds.
#pragma once

#include <cstdint>
#include <vector>

#include "trimora/engine/mark_run.h"

namespace trimora {

/// The fold positions across the trim width (vertical folds) or height (horizontal folds), in the
/// run's coordinates, as the settings place them from the trim's left or top edge `start` over `span`:
/// custom folds at the edge plus each value (or, relative, plus the sum of the values so far). Taken wide,
/// since six relative folds add up past what a Fixed holds: a run checks they fit before it places them.
std::vector<int64_t> evenFoldPositions(int64_t start, int64_t span, int count);
std::vector<int64_t> customFoldPositions(int64_t start, const Fixed (&values)[kFoldSlots], bool relative);

/// Whether the settings place vertical folds (even ones, or a custom one at any distance).
bool hasVerticalFolds(const CropSet& s);

/// Places the folds of the run's settings.
void AddFolds(MarkRun& run);

} // namespace trimora
