// What a tabbed table draws beside its text: vertical rules between the columns and vertical stripes
// behind them, grouped with the text box.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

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

/// What an earlier run drew beside the table of a text box: the rules and stripes it tagged, in the group
/// that holds them with the box.
struct EarlierDrawing {
    int32_t group = 0;  // 0: the box belongs to no group
    std::vector<int32_t> drawn;
    bool stripes = false;
    /// The box's group holds items no run drew, or stands inside another group: a run cannot take it
    /// apart to group its own rules and stripes with the box.
    bool othersGrouped = false;
};

/// The earlier drawing of `box`; nothing when the host cannot list its group (noted as a failed call).
std::optional<EarlierDrawing> FindEarlierDrawing(int32_t box);

/// Takes away what `earlier` drew and the group it made, then draws a line down each boundary between
/// columns and a box behind each column in the stripes' colours (when each is asked for), all grouped
/// with the text box `box`, the stripes behind its text. False when the host refused a step.
bool DrawVerticalLines(int32_t box, const TableFrame& frame, const engine::TableColumns& columns, const TableSettings& s,
    xt::Fixed ruleWeight, bool stripes, const EarlierDrawing& earlier);

} // namespace cellora
