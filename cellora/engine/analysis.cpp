// The analysis of the current selection before the dialog opens and while it is open.
#include "cellora/engine/analysis.h"

#include <algorithm>

#include "cellora/engine/selection_text.h"
#include "cellora/settings/column_figures.h"
#include "cellora/settings/table_settings.h"
#include "cellora/settings/working_columns.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/text.h"
#include "foundation/document/box_record_lease.h"

namespace cellora {
namespace {

using namespace xt::calls;

// The box's width and the sum of its two insets, as the dialog's column figures use them.
struct BoxWidths {
    xt::Fixed width = 0;
    xt::Fixed insets = 0;
};

// No value when the box record cannot be leased.
std::optional<BoxWidths> boxWidths(int32_t box)
{
    foundation::BoxRecordLease record = foundation::BoxRecordLease::of(box);
    if (!record)
        return std::nullopt;
    const xt::FixedRect rect = record->geometry.rect;
    return BoxWidths{rect.right - rect.left, record->content.text.insetsAcross[0] + record->content.text.insetsAcross[1]};
}

// Auto mode replaces every tab type with the default, so any earlier per-column types are lost.
void takeAutoColumns(const std::array<xt::Fixed, kMaxColumns>& widths, int16_t defaultTabType)
{
    WorkingColumns& columns = workingColumns();
    columns.widths = widths;
    columns.tabTypes.fill(defaultTabType);
}

} // namespace

// One function-local Analysis, made on first use and shared by every caller.
Analysis& analysis()
{
    static Analysis held;
    return held;
}

// Both the analysis and the dialog's column figures return to their defaults together.
void forgetAnalysis()
{
    analysis() = Analysis{};
    columnFigures() = ColumnFigures{};
}

// The dialog reaches the analysis only through these two function pointers.
void offerAnalysisToTheDialog()
{
    analysisRequests() = AnalysisRequests{&AnalyseSelection, &RecomputeColumnWidths};
}

void RecomputeColumnWidths()
{
    const Analysis& a = analysis();
    ColumnFigures& figures = columnFigures();
    const TableSettings& settings = tableSettings();
    figures.columns = a.shape.columns;
    figures.indents = settings.adjustIndents != 0 ? settings.leftIndent + settings.rightIndent : 0;
    // Half the summed insets is passed. For example, insets of 6pt and 6pt give 6pt.
    const xt::Fixed usable = engine::usableWidth(settings, figures.boxWidth, figures.insets / 2);
    figures.computedWidths = engine::computeColumnWidths(settings, a.measure, a.shape.columns, usable).widths;
    // In custom mode the user's widths are left untouched; only the figures change.
    if (workingColumns().mode == ColumnsAuto)
        takeAutoColumns(figures.computedWidths, settings.defaultTabType);
}

void AnalyseSelection()
{
    // Custom columns keep the stored measure: the selection is not read again.
    if (workingColumns().mode == ColumnsCustom) {
        RecomputeColumnWidths();
        return;
    }
    int32_t box = 0;
    GetCurrentBox(&box);
    // With no text box or no selected text, the previous analysis stays as it was.
    if (box == 0 || IsTextBox(box) <= 0)
        return;
    const std::optional<SelectedText> selected = readSelection(box);
    if (!selected || selected->text.empty())
        return;
    // The old analysis is cleared only once a new selection has been read.
    forgetAnalysis();
    Analysis& a = analysis();
    const TableSettings& settings = tableSettings();
    // The document keeps its delimiters until the conversion: the analysis reads them as TABs.
    const std::u16string text = engine::convertDelimiters(selected->text, static_cast<char16_t>(settings.delimiter));
    a.shape = engine::countRowsAndColumns(text);
    // One column or fewer counts as no table: zero columns in both the analysis and the figures.
    if (a.shape.columns <= 1) {
        a.shape.columns = 0;
        columnFigures().columns = 0;
        return;
    }
    a.measure = engine::measureColumns(text,
        [&](int32_t offset, char16_t c) {
            return measureStoryCharacter(box, selected->story, selected->start + offset, c);
        },
        settings.gutter);
    // After measuring, the read range is selected again and the box is made current once more.
    SetTextSelection(selected->story, selected->start, selected->end, 1);
    if (const std::optional<BoxWidths> widths = boxWidths(box)) {
        columnFigures().boxWidth = widths->width;
        columnFigures().insets = widths->insets;
    }
    RecomputeColumnWidths();
    SetCurrentBox(box);
}

} // namespace cellora
