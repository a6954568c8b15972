// The conversions a command runs after the dialog: the selection into a table, or a new table.
#pragma once

#include <cstdint>

#include "cellora/engine/table_notices.h"

namespace cellora {

/// The selected delimited text of `box` into a table: a tabbed table, a table box or custom columns as
/// the settings say, what went wrong noted in `report`. One step of Edit > Undo when it changed the document.
void FormatTextAsTable(int32_t box, engine::RoadReport& report);

/// The selection that runs over a chain of linked boxes, each box from `last` back to `first`.
void FormatLinkedChain(int32_t last, int32_t first, engine::RoadReport& report);

/// A new text box beside `box` holding rows x columns of the fill text, formatted as a table; the new
/// box, or 0 when none was made.
int32_t CreateNewTable(int32_t box, engine::RoadReport& report);

} // namespace cellora
