// The grid generator: GridSettings turned into guides, measurement labels, the baseline grid and the
// masters' margins on each page of its range.
#pragma once

#include <cstdint>

#include "rulora/settings/grid_run_context.h"
#include "rulora/settings/grid_settings.h"

namespace rulora {

/// A page holds at most this many guides of its own.
inline constexpr int32_t kMostGuidesOnPage = 32767;

enum class GridRun : uint8_t {
    Completed,
    RefusedAtGuideLimit,  // a page would pass the limit: no page was changed
};

struct GridOutcome {
    GridRun run = GridRun::Completed;
    /// The first page that would pass the limit, and the guides it would hold.
    int16_t page = 0;
    int64_t guides = 0;
};

/// Runs the grid on pages FromPage..ToPage of the current document and brings the page that was shown
/// back into the window. The guides each page would hold are counted first, as the host counts them (a
/// row with a gutter is two guides, and "Add to current guides" keeps the page's own): when a page would
/// hold more than a page keeps, no page is changed.
GridOutcome GridGenerator(const GridSettings& settings, const GridRunContext& context);

} // namespace rulora
