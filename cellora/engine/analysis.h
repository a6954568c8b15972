// The analysis of the current selection as the dialog shows it and the conversion starts from: the
// table's rows and columns and the natural widths of the columns; the working widths and the box's
// figures go to the settings' column figures, where the dialog reads them.
#pragma once

#include "cellora/engine/delimited_text.h"

namespace cellora {

struct Analysis {
    engine::TableShape shape;
    engine::ColumnMeasure measure;
};

Analysis& analysis();

/// Forgets what the last analysis found; a command starts from nothing.
void forgetAnalysis();

/// Measures the selection of the current text box as it would read with the chosen delimiter, without
/// changing the document; in Custom mode only recomputes the widths. The working column widths and tab
/// types follow in Auto mode.
void AnalyseSelection();

/// The working widths again from the stored natural widths, as the settings now say.
void RecomputeColumnWidths();

/// Lets the dialog's pages ask for the two above.
void offerAnalysisToTheDialog();

} // namespace cellora
