// The table-box road: the selection made a host table box through the host's table service.
#pragma once

#include <cstdint>

#include "cellora/engine/tabbed_text/text_table.h"
#include "cellora/engine/table_box/table_grid.h"
#include "cellora/engine/table_notices.h"

namespace cellora {

/// ItemOp198's flag for deleting an item: the text box a table replaces.
inline constexpr int32_t kDeleteItem = 1;

/// Makes a table box of the selected text of `box`, its building shown and what went wrong noted in
/// `report`; returns whether the document changed. Outside a
/// chain run the text the table was made of goes (the text box with it when that was all it held).
bool BuildTableBox(int32_t box, engine::RoadReport& report, TableRun run = TableRun::OneBox);

/// Whether the text [start, end) of `story` has a row of more cells than a table box takes; the refusal is
/// noted, and nothing is to be made of it.
bool TableBoxRefusesColumnsOf(int32_t story, int32_t start, int32_t end, engine::TableNotices& notices);

} // namespace cellora
