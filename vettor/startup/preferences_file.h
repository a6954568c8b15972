// "VORNE_Vettor.prf" in the host's preferences folder: the palette record read at start-up and written at quit.
#pragma once

namespace vettor {

/// How the record came to be read at start-up.
enum class PreferencesRead {
    Read,        // the file's own record
    NewFile,     // no file yet (the first start): one is made holding the built-in settings
    Damaged,     // a file left empty, cut short or holding what Vettor never writes: the built-in settings, written anew
    Unreadable,  // a file that cannot be opened or read: the built-in settings, and nothing written there
    NoMemory,    // no host block for the record: Vettor cannot run
};

/// Reads the record into a new 20-byte host block, the built-in settings when the file gives none.
PreferencesRead readPreferences();

/// The message that names the file and says what Vettor does instead of reading it; empty when there is
/// nothing to tell.
const char* preferencesMessage(PreferencesRead read);

/// Writes the record, with the shown flag as the palette left it, back into the file, unless the file could
/// not be read at start-up. A file that cannot be opened is left as it was, without a word: the host is
/// quitting.
void writePreferences();

} // namespace vettor
