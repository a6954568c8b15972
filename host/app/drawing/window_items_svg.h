// A host window's own items (buttons, texts, pictures, lists with their rows and cell pictures) drawn as SVG,
// under what a plug-in drew into the window itself.
#pragma once

#include "host/app/drawing/svg_writer.h"
#include "host/ui/windows/window_model.h"

namespace host::app {

/// Every visible item where it lies in the window; a list's rows are 14 pixels high, its columns as wide as
/// the plug-in made them, and the rows that do not fit in the list are not drawn. Gives the number of shapes
/// drawn of the pictures the plug-in put into the items (a cell's swatch, bitmap and each mark).
size_t drawWindowItems(SvgWriter& svg, const ui::Window& window);

} // namespace host::app
