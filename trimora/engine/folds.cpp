// Even and custom folds.
#include "trimora/engine/folds.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "trimora/engine/edge_marks.h"

namespace trimora {
namespace {

struct FoldAxis {
    Edge edge;              // the edge a fold of this axis stands on
    Fixed start;            // the trim edge the folds count from
    Fixed end;              // the opposite trim edge
    Fixed gutter;
    Fixed arrowLine;        // where the arrows between the folds run
};

void addFold(MarkRun& run, const FoldAxis& axis, Fixed position)
{
    run.markClass = MarkClass::Trim;
    AddEdgeMarks(run, position, axis.edge);
    if (axis.gutter == 0)
        return;
    run.markClass = MarkClass::Safety;
    AddEdgeMarks(run, position - axis.gutter / 2, axis.edge);
    AddEdgeMarks(run, position + axis.gutter / 2, axis.edge);
}

void addFoldArrow(MarkRun& run, const FoldAxis& axis, Fixed from, Fixed to)
{
    run.markClass = MarkClass::Trim;
    if (axis.edge == Edge::Vertical)
        AddDimensionArrow(run, from, axis.arrowLine, to, axis.arrowLine, true);
    else
        AddDimensionArrow(run, axis.arrowLine, from, axis.arrowLine, to, true);
}

/// The run was found to fit before anything was made, its folds among it.
void addFoldSet(MarkRun& run, const FoldAxis& axis, const std::vector<int64_t>& wide)
{
    std::vector<Fixed> positions;
    for (const int64_t position : wide)
        positions.push_back(static_cast<Fixed>(position));
    for (const Fixed position : positions)
        addFold(run, axis, position);
    if (run.s.foldArrows == 0 || positions.empty())
        return;
    Fixed from = axis.start;
    for (const Fixed position : positions) {
        addFoldArrow(run, axis, from, position);
        from = position;
    }
    addFoldArrow(run, axis, from, axis.end);
}

/// The arrows of folds run beside the trim, past the crop marks and, with bleed crop marks, the bleed.
Fixed arrowOffset(const MarkRun& run, Fixed trim, Fixed bleed)
{
    Fixed offset = run.s.markSpacing + run.s.markLength / 2;
    if (run.s.bleedCropMarks != 0)
        offset += static_cast<Fixed>(bleedAmount(trim, bleed));
    return offset;
}

} // namespace

std::vector<int64_t> evenFoldPositions(int64_t start, int64_t span, int count)
{
    std::vector<int64_t> positions;
    for (int k = 1; k <= count; ++k)
        positions.push_back(start + span * k / (count + 1));
    return positions;
}

std::vector<int64_t> customFoldPositions(int64_t start, const Fixed (&values)[kFoldSlots], bool relative)
{
    std::vector<int64_t> positions;
    int64_t sum = 0;
    for (const Fixed value : values) {
        if (value == 0)
            continue;
        sum += value;
        positions.push_back(start + (relative ? sum : value));
    }
    return positions;
}

void AddFolds(MarkRun& run)
{
    const CropSet& s = run.s;
    run.folds = true;
    run.crops = true;
    run.guides = true;
    const FoldAxis across{Edge::Vertical, run.trimLeft(), run.trimRight(), 0,
        run.trimBottom() + arrowOffset(run, s.trimHeight, s.bleedHeight)};
    const FoldAxis down{Edge::Horizontal, run.trimTop(), run.trimBottom(), 0,
        run.trimLeft() - arrowOffset(run, s.trimWidth, s.bleedWidth)};
    // A trim flush with the page's edge (a leaflet folded from a whole page) is folded like any other;
    // only a trim of no size along an axis has nothing to fold.
    if (s.trimWidth > 0) {
        FoldAxis axis = across;
        axis.gutter = s.foldMode == 0 ? s.verticalGutter : s.customVerticalGutter;
        if (s.foldMode != 0)
            addFoldSet(run, axis, customFoldPositions(axis.start, s.customVerticalFolds, s.relativeFolds != 0));
        else if (s.evenVerticalFolds != 0)
            addFoldSet(run, axis, evenFoldPositions(axis.start, s.trimWidth, s.verticalFoldCount));
    }
    if (s.trimHeight > 0) {
        FoldAxis axis = down;
        axis.gutter = s.foldMode == 0 ? s.horizontalGutter : s.customHorizontalGutter;
        if (s.foldMode != 0)
            addFoldSet(run, axis, customFoldPositions(axis.start, s.customHorizontalFolds, s.relativeFolds != 0));
        else if (s.evenHorizontalFolds != 0)
            addFoldSet(run, axis, evenFoldPositions(axis.start, s.trimHeight, s.horizontalFoldCount));
    }
    run.folds = false;
}

bool hasVerticalFolds(const CropSet& s)
{
    if (s.foldMode != 0)
        return std::any_of(std::begin(s.customVerticalFolds), std::end(s.customVerticalFolds), [](Fixed v) { return v != 0; });
    return s.evenVerticalFolds != 0 && s.verticalFoldCount != 0;
}

} // namespace trimora
