// What the analysis of the selection found, as the Columns page shows it, and how the dialog's pages have
// the selection analysed again: the command layer measures the text, the dialog shows the figures and
// asks for them again when a choice changes how the text reads.
#pragma once

#include <array>
#include <cstdint>

#include "cellora/settings/table_settings.h"
#include "xtapi/types.h"

namespace cellora {

struct ColumnFigures {
    /// The columns the analysis found (0 when the selection makes no table).
    int16_t columns = 0;
    /// The working widths the analysis worked out, which "Reset" and "Reset All" put back.
    std::array<xt::Fixed, kMaxColumns> computedWidths{};
    xt::Fixed boxWidth = 0;
    xt::Fixed insets = 0;   // both sides
    xt::Fixed indents = 0;  // both sides, when "Adjust Indents:" is on
};

ColumnFigures& columnFigures();

/// The figures of the Columns page.
struct WidthTotals {
    xt::Fixed total = 0;      // the working widths of the columns
    xt::Fixed insets = 0;
    xt::Fixed indents = 0;
    xt::Fixed tableWidth = 0; // the box's width
    xt::Fixed used = 0;
    xt::Fixed remaining = 0;
};
/// The totals of the analysis's figures with the working column widths.
WidthTotals ComputeWidthTotals();

/// What a page asks of the command that opened the dialog; the command sets both before it opens it.
struct AnalysisRequests {
    /// Measures the selection again as it would read with the settings as they now stand.
    void (*analyseSelection)() = nullptr;
    /// Works the widths out again from the columns measured last.
    void (*recomputeWidths)() = nullptr;
};

AnalysisRequests& analysisRequests();

/// The requests, for a page: each does nothing while no command has set it.
void requestAnalysis();
void requestWidthsAgain();

} // namespace cellora
