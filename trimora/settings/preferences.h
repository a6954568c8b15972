// "Trimora(tm) Preferences": the host resource file in the system folder that keeps the presets (one
// 1,560-byte CropSet each, 'VOCR' 20000 up) and the guide colours ('VOGC' 20000). Read at set-up, written
// back at quit when the user changed a preset or a guide colour.
#pragma once

#include <string>

namespace trimora {

/// The file's path, fixed by OpenPreferences at set-up: the system folder and the file's name.
const std::string& preferencesPath();

/// Creates the file with the plug-in's seeds when it is missing; false when it could not be made.
bool OpenPreferences();
/// Loads the presets (records of another size left out) and the guide colours; "default" becomes the
/// start-up settings. A file the host cannot read leaves the built-in settings, and is not written over
/// until the user changes a preset or a colour.
void LoadPresets();
/// Writes the presets and the guide colours back when the user changed any; false when the file could
/// not be written (the user is told).
bool SavePresets();

/// The user changed a preset or a guide colour: SavePresets has something to keep.
void notePreferencesChanged();

inline constexpr char kPreferencesNotSaved[] =
    "Trimora could not save its presets and guide colours in \"Trimora(tm) Preferences\".";

} // namespace trimora
