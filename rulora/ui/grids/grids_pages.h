// Copying between the Grids window's tabs and GridSettings, and its page range. Each step does nothing
// while its tab has not been shown.
#pragma once

#include <cstdint>

#include "rulora/settings/grid_settings.h"
#include "rulora/ui/page_range_fields.h"

namespace rulora::ui {

/// The range GridSettings holds, and back.
PageRange rangeOf(const GridSettings& settings);
void setRange(GridSettings& settings, const PageRange& range);

void ReadGridsTab();
void WriteGridsTab();
void ReadBaselinesTab();
void WriteBaselinesTab();
void ReadMarginsTab();
void WriteMarginsTab();
/// The range popup and fields into RangeMode, FromPage and ToPage, and "Add to current guides".
void ReadRange();
/// Enables the page fields for "Pages:" and puts a first or last page that cannot be right back.
void UpdateRangeFields();
/// Every tab and the range into the working record.
void ReadAllTabs();
/// Every tab and the range from the working record.
void WriteAllTabs();

enum class RangeFix : uint8_t { CorrectField, LeaveField };
/// For "Pages:": a last page past the document's (or past a two-page master spread's) is told to the
/// user and set to the last page there is. True when the range needed no correction.
bool validateRange(RangeFix fix);

/// Reads the tabs, fits the grid to the page and shows the result on the Grids tab.
void autoFitFromTabs();

/// Refills the Grids tab's preset popup: the block rows, the separator, then the user's presets.
void FillPresetPopup();
/// The Grids tab's keep buttons drawn as the record has them.
void drawKeepButtons();

} // namespace rulora::ui
