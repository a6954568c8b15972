// The tabbed-table road: the selected text of a text box set as rows of tab stops with rules and
// stripes, vertical rules and stripes beside it.
#pragma once

#include <cstdint>

#include "cellora/engine/table_notices.h"

namespace cellora {

enum class ColumnSource : uint8_t {
    Measured,  // the automatic widths (or even ones) from the text
    Custom,    // the widths and tab types the user set on the Columns page
    NewGrid,   // a new table's even columns, its cells between the TABs it was made with
};

/// Where the table's rows come from: the selection in its box, or one box's part of a selection that
/// runs over a chain (whose edges are then the box's own).
enum class TableRun : uint8_t { OneBox, ChainBox };

/// Formats the selection of `box`, what went wrong noted in `notices`; returns whether the document changed.
bool FormatTabbedTable(int32_t box, ColumnSource source, bool evenColumns, engine::TableNotices& notices,
    TableRun run = TableRun::OneBox);

} // namespace cellora
