// The crop marks and guide of one edge of the rectangle being marked, and the dimension arrows with
// their measurement labels.
#pragma once

#include "trimora/engine/mark_run.h"

namespace trimora {

/// The two crop marks of an edge at `position` (markLength long, ending markSpacing outside the outer
/// rectangle), in the class's colour, and the class's guide along the edge.
void AddEdgeMarks(MarkRun& run, Fixed position, Edge edge);
/// One guide of the run's class along an edge at `position`.
void AddMarkGuide(MarkRun& run, Fixed position, Edge edge);
/// Keeps a line (spread coordinates) within the spread, 3 pt short of its right and bottom edges.
void ClampToSpread(const MarkRun& run, xt::FixedPoint& first, xt::FixedPoint& second);
/// Whether a position (page coordinates) lies beyond the page along the edge's axis.
bool IsOutsidePageBounds(const MarkRun& run, Fixed position, Edge edge);

/// An arrow with heads at both ends from (x1, y1) to (x2, y2) and its label; `fold` for the arrows
/// between folds.
void AddDimensionArrow(MarkRun& run, Fixed x1, Fixed y1, Fixed x2, Fixed y2, bool fold);
/// A length at the drawing scale, with its unit's suffix.
std::string FormatScaledLength(const CropSet& s, Fixed length);

} // namespace trimora
