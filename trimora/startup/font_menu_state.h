// The font menu Trimora builds once at set-up for the settings dialog's font popup.
#pragma once

#include "win32/windows.h"

namespace trimora {

void buildTrimoraFontMenu();
/// The menu; null before set-up or when the host could make none.
HMENU trimoraFontMenu();
void freeTrimoraFontMenu();

} // namespace trimora
