// The working settings as each road takes them, and "Dotwise...": the settings dialog and its save.
#pragma once

namespace dotwise {

/// Takes the working settings from the current document's block or the settings file, telling the user
/// of a block or file that is there and cannot be taken (the settings in use then stay as they were).
void loadWorkingSettings();

/// The settings dialog on the working settings; OK saves them, and a save that fails is told.
void RunSettingsCommand();

} // namespace dotwise
