// Over-wide cells wrapped in the story: their tails moved into continuation rows below their row, and
// those rows later made paragraphs of their own that keep their row's band.
#pragma once

#include "cellora/engine/cell_wrap.h"
#include "cellora/engine/tabbed_text/text_place.h"
#include "cellora/settings/table_settings.h"

namespace cellora {

struct WrapOutcome {
    bool wrapped = false;   // a continuation row was made
    bool tooLong = false;   // a cell kept a tail of 2,000 characters or more
};

/// Wraps each row's over-wide cells at `limits`; a continuation row may wrap again.
WrapOutcome wrapCells(Place& place, const engine::WrapLimits& limits);

/// Each cell break becomes a paragraph end. The row above it keeps its band: its rule below takes the
/// band's colour and shade when the rows are striped, and goes when they are not (a continuation is
/// part of its row, with no rule between).
void splitContinuations(Place& place, bool striped);

} // namespace cellora
