// "Dotwise Preferences.prf": the palette record read at start-up and written at quit.
#pragma once

#include <cstdint>

#include "dotwise/settings/palette_prefs.h"

namespace dotwise {

/// Reads the record into the palette state's block. A new file (the first start) gets the defaults
/// written into it, and so does one cut short or left empty, which is named to the user as damaged; one
/// that cannot be opened or read is named and left as it is, and the palette keeps no record and starts
/// from the defaults. False only when no memory could be had for the record.
bool readPalettePreferences();

/// Writes the palette record back (errors are not shown: the plug-in is quitting).
void writePalettePreferences();

} // namespace dotwise
