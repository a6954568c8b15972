// The analysis's figures and the dialog's requests for them.
#include "cellora/settings/column_figures.h"

#include <algorithm>

#include "cellora/settings/working_columns.h"

namespace cellora {

// A function-local static, so the command that measures the text and the dialog pages that show
// the figures share one record, made on first use.
ColumnFigures& columnFigures()
{
    static ColumnFigures figures;
    return figures;
}

WidthTotals ComputeWidthTotals()
{
    const ColumnFigures& figures = columnFigures();
    WidthTotals totals;
    const WorkingColumns& columns = workingColumns();
    // Only the first `columns` working widths are summed, capped at kMaxColumns; a zero or
    // negative count sums none. For example, widths of 100, 120 and 80 pt with 12 pt of insets and
    // 12 pt of indents in a 432 pt box give used 324 pt and remaining 108 pt; remaining goes below
    // zero when the columns overrun the box.
    for (int i = 0; i < std::min<int>(figures.columns, kMaxColumns); ++i)
        totals.total += columns.widths[static_cast<size_t>(i)];
    totals.insets = figures.insets;
    totals.indents = figures.indents;
    totals.tableWidth = figures.boxWidth;
    totals.used = totals.total + totals.insets + totals.indents;
    totals.remaining = totals.tableWidth - totals.used;
    return totals;
}

AnalysisRequests& analysisRequests()
{
    static AnalysisRequests requests;
    return requests;
}

void requestAnalysis()
{
    // Both pointers start null, so each request is tested before it is called and does nothing
    // until a command has set it.
    if (analysisRequests().analyseSelection)
        analysisRequests().analyseSelection();
}

void requestWidthsAgain()
{
    if (analysisRequests().recomputeWidths)
        analysisRequests().recomputeWidths();
}

} // namespace cellora
