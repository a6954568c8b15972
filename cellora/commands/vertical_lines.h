// What a tabbed table draws beside its text: vertical rules between the columns and vertical stripes
// behind them, grouped with the text box.
#pragma once

#include <cstdint>

#include "cellora/engine/table_layout.h"
#include "cellora/settings/table_settings.h"
#include "xtapi/box_record.h"

namespace cellora {

/// Where the table stands: its box's left edge plus where its columns start, the table's right edge and
/// the top and bottom of its rows, in spread points.
struct TableFrame {
    xt::Fixed top = 0;
    xt::Fixed left = 0;
    xt::Fixed right = 0;
    xt::Fixed bottom = 0;
};

/// A line down each boundary between columns, and a box behind each column in the stripes' colours
/// (when each is asked for), all grouped with the text box `box`, the stripes behind its text. False
/// when the host refused a line, a box or the group.
bool DrawVerticalLines(int32_t box, const TableFrame& frame, const engine::TableColumns& columns, const TableSettings& s,
    xt::Fixed ruleWeight, bool stripes);

} // namespace cellora
