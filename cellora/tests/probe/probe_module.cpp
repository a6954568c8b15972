// The probe's table of Cellora's calls (see probe_api.h).
#include <algorithm>

#include "cellora/commands/table_roads.h"
#include "cellora/engine/analysis.h"
#include "cellora/settings/settings_file.h"
#include "cellora/settings/working_columns.h"
#include "cellora/tests/probe/probe_api.h"
#include "foundation/plugin/skeleton.h"

namespace {

// Returns the address of the plug-in's live settings record, not a copy, so a test that writes
// through it changes what the next load, save or conversion reads.
cellora::TableSettings* settings()
{
    return &cellora::tableSettings();
}

int16_t loadSettingsFile(const char* path)
{
    // No first argument is passed to the reader, and its status comes back untouched; the tests
    // take zero as a read that worked.
    return cellora::settingsFile().read(nullptr, path);
}

int16_t createSettingsFile(const char* path)
{
    return cellora::settingsFile().create(nullptr, path);
}

// Automatic column mode is forced and any held analysis is dropped first, so the shape and widths
// reported come from the current selection rather than from an earlier result or a custom preset.
void analyse(int16_t* rows, int16_t* columns, xt::Fixed* widths, int32_t widthCount)
{
    cellora::workingColumns().mode = cellora::ColumnsAuto;
    cellora::forgetAnalysis();
    cellora::AnalyseSelection();
    const cellora::Analysis& held = cellora::analysis();
    *rows = held.shape.rows;
    *columns = held.shape.columns;
    // At most kMaxColumns widths are copied, whatever widthCount the caller gives; a zero or
    // negative widthCount copies none.
    const int32_t count = std::min(widthCount, static_cast<int32_t>(cellora::kMaxColumns));
    for (int32_t column = 0; column < count; ++column)
        widths[column] = cellora::workingColumns().widths[static_cast<size_t>(column)];
}

void useSettingsColumns()
{
    cellora::takeColumnsFrom(cellora::tableSettings());
}

} // namespace

// C linkage keeps the exported name equal to the text of kProbeSymbol; two entries point straight
// at Cellora's own commands with no wrapper.
extern "C" XT_PLUGIN_EXPORT const cellora::probe::ProbeApi XTCelloraProbe{
    .settings = &settings,
    .loadSettingsFile = &loadSettingsFile,
    .createSettingsFile = &createSettingsFile,
    .analyse = &analyse,
    .formatTextAsTable = &cellora::ConvertSelection,
    .useSettingsColumns = &useSettingsColumns,
    .createNewTable = &cellora::MakeNewTable,
};
