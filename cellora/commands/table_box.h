// The table-box road: the selection made a host table box through the host's table service.
#pragma once

#include <cstdint>

#include "cellora/commands/table_grid.h"
#include "cellora/commands/text_table.h"

namespace cellora {

/// ItemOp198's flag for deleting an item: the text box a table replaces.
inline constexpr int32_t kDeleteItem = 1;

/// Makes a table box of the selected text of `box`; returns whether the document changed. Outside a
/// chain run the text the table was made of goes (the text box with it when that was all it held).
bool BuildTableBox(int32_t box, TableRun run = TableRun::OneBox);

/// Whether the text [start, end) of `story` has a row of more cells than a table box takes; the user is
/// told so, and nothing is to be made of it.
bool TableBoxRefusesColumnsOf(int32_t story, int32_t start, int32_t end);

} // namespace cellora
