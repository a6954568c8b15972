// Draws what a page shows of text and tables: a text box's composed lines, each piece between TABs at
// its tab stop, with the paragraphs' rules above and below, and a table's grid lines.
#pragma once

#include "host/app/drawing/page_svg_items.h"

namespace host::app {

/// The lines of the box's chain that the box shows, with the rules of their paragraphs.
void drawTextLines(const PageCanvas& canvas, const model::Item& box);

/// The grid lines of a table item (its cells are drawn as the boxes they are).
void drawTableGrid(const PageCanvas& canvas, const model::Item& table);

} // namespace host::app
