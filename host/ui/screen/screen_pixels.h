// The screen's pixels, as GetPixel reads them: the layout window's current spread drawn at the view's
// scale as the page drawing shows it (the pasteboard, the paper, and every item's background, frame,
// picture and text in front of what lies behind it).
#pragma once

#include "win32/windows.h"

namespace host::ui {

/// The colour of the screen pixel at (x, y) for the current host's current layout.
COLORREF screenPixel(int x, int y);

} // namespace host::ui
