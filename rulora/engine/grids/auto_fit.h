// Auto fit: spacing, gutter or count of each grid worked out again from the page size, and the "N Block"
// presets that fill both grids for a page.
#pragma once

#include <cstdint>

#include "rulora/settings/grid_run_context.h"
#include "rulora/settings/grid_settings.h"

namespace rulora {

/// The Grids tab's fields that count as the grid's last edit: spacing, gutter and count of the rows
/// (5, 6, 7) and of the columns (13, 14, 15).
enum GridField : int32_t {
    RowSpacingField = 5,
    RowGutterField = 6,
    RowRepeatField = 7,
    ColumnSpacingField = 13,
    ColumnGutterField = 14,
    ColumnRepeatField = 15,
};

/// The length the rows (height) and the columns (width) fill: between the margins with "Margin to
/// Margin", between the page edges otherwise, less twice the grid's start.
Fixed usableHeight(const GridSettings& settings, PageSize page, bool betweenMargins);
Fixed usableWidth(const GridSettings& settings, PageSize page, bool betweenMargins);

/// Whether auto fit works in the "Auto fit:" mode `mode`: "Margin to Margin" and "Edge to Edge" do.
bool fitsByMode(int16_t mode);

/// Works the rows and then the columns out again so that they fill their length, keeping what the keep
/// switches and the field edited last ask to keep, then locks the rows to the baseline grid when asked.
/// Only "Margin to Margin" and "Edge to Edge" fit; a grid that cannot fit (a divisor of 0, fewer than two
/// rows) is left as it was.
void AutoFitGrid(GridSettings& settings, PageSize page, int32_t lastEditedField);

/// The ten "N Block" rows of the "Grid presets:" popup, from 1.
inline constexpr int16_t kBlockPresetCount = 10;

/// Fills both grids for block preset `row` (1..10): its columns and rows, swapped on a landscape page,
/// each 0.9 of its share of the length. Nothing for another row.
void ApplyBlockPreset(GridSettings& settings, PageSize page, int16_t row);

} // namespace rulora
