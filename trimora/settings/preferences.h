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

/// What reading the file came to.
enum class PreferencesRead {
    Read,
    /// The host could not read the file: the built-in settings and colours are used, and the file is not
    /// written over until the user changes a preset or a colour.
    Unreadable,
    /// The presets were read, the guide colours were not (missing or of another size): the built-in
    /// colours are used.
    ColoursDamaged,
};

/// Loads every preset in the file, whatever its id (records of an older size leave the file), and the
/// guide colours; "default" becomes the start-up settings. Linear in the number of presets.
PreferencesRead LoadPresets();
/// Writes the presets and the guide colours back when the user changed any; false when the file could
/// not be written.
bool SavePresets();

/// The user changed a preset or a guide colour: SavePresets has something to keep.
void notePreferencesChanged();

inline constexpr char kPreferencesNotSaved[] =
    "Trimora could not save its presets and guide colours in \"Trimora(tm) Preferences\".";
inline constexpr char kPreferencesUnreadable[] =
    "Trimora could not read \"Trimora(tm) Preferences\": its presets and guide colours are not offered, and the "
    "built-in settings are used.";
inline constexpr char kGuideColoursDamaged[] =
    "The guide colours in \"Trimora(tm) Preferences\" are damaged: the built-in colours are used.";

/// The most presets the file can number.
inline constexpr int32_t kMostPresets = 32767;

} // namespace trimora
