// "VORNE_Vettor.prf" in the host's preferences folder: the palette record read at start-up and written at quit.
#pragma once

namespace vettor {

/// Reads the record into a new 20-byte host block. A new, empty file gets the defaults; so does a damaged
/// one (cut short, or holding what Vettor never writes), which is then written anew. False only when the
/// file cannot be opened or read at all, or the block cannot be had: the plug-in then does not load.
bool readPreferences();

/// Writes the record, with the shown flag as the palette left it, back into the file. A file that cannot
/// be opened is left as it was, without a word: the host is quitting.
void writePreferences();

} // namespace vettor
