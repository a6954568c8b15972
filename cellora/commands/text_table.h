// The tabbed-table road: the selected text of a text box set as rows of tab stops with rules and stripes.
#pragma once

#include <cstdint>

namespace cellora {

enum class ColumnSource : uint8_t {
    Measured,  // the automatic widths (or even ones) from the text
    Custom,    // the widths and tab types the user set on the Columns page
};

/// Formats the selection of `box`; returns whether the document changed.
bool FormatTabbedTable(int32_t box, ColumnSource source, bool evenColumns);

} // namespace cellora
