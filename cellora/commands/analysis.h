// The analysis of the current selection as the dialog shows it and the conversion starts from: the
// table's rows and columns, the natural widths and the working widths of the columns.
#pragma once

#include <cstdint>
#include <string>

#include "cellora/engine/delimited_text.h"

namespace cellora {

struct Analysis {
    engine::TableShape shape;
    engine::ColumnMeasure measure;
    engine::ColumnWidths widths;
    xt::Fixed boxWidth = 0;
    xt::Fixed insets = 0;   // both sides
    xt::Fixed indents = 0;  // both sides, when "Adjust Indents:" is on
};

Analysis& analysis();

/// Measures the selection of the current text box as it would read with the chosen delimiter, without
/// changing the document; in Custom mode only recomputes the widths. The working column widths and tab
/// types follow in Auto mode.
void AnalyseSelection();

/// The working widths again from the stored natural widths, as the settings now say.
void RecomputeColumnWidths();

/// The figures of the Columns page.
struct WidthTotals {
    xt::Fixed total = 0;      // the working widths of the columns
    xt::Fixed insets = 0;
    xt::Fixed indents = 0;
    xt::Fixed tableWidth = 0; // the box's width
    xt::Fixed used = 0;
    xt::Fixed remaining = 0;
};
WidthTotals ComputeWidthTotals();

} // namespace cellora
