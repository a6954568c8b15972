// "Trimora(tm) Preferences": the host resource file in the system folder that keeps the presets (one
// 1,560-byte CropSet each, 'VOCR' 20000 up) and the guide colours ('VOGC' 20000). Read at set-up, written
// back at quit when the user changed a preset or a guide colour: into a new file that takes the old one's
// place only once it is whole. A file set-up could not read whole is never written over: the save keeps
// it beside the new one, under a name that says so.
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
    /// The host could not read the file, or a preset in it: the built-in settings and colours are used,
    /// and the file is kept as it is (beside the new one, once the user saves).
    Unreadable,
    /// The presets were read, the guide colours were not (missing or of another size): the built-in
    /// colours are used, and the file is kept as for Unreadable.
    ColoursDamaged,
};

/// Loads every preset in the file, whatever its id (records of an older size leave the file), and the
/// guide colours; "default" becomes the start-up settings. Linear in the number of presets.
PreferencesRead LoadPresets();
/// Writes the presets and the guide colours back when the user changed any; false, with the file left as
/// it was, when the new file could not be written whole or put in its place.
bool SavePresets();

/// The name a file set-up could not read whole keeps beside the new one when the user saves; empty when
/// the file was read.
const std::string& keptPreferencesName();

/// The user changed a preset or a guide colour: SavePresets has something to keep.
void notePreferencesChanged();

inline constexpr char kPreferencesNotSaved[] =
    "Trimora could not save its presets and guide colours in \"Trimora(tm) Preferences\": the file is left as it was.";
inline constexpr char kPreferencesUnreadable[] =
    "Trimora could not read \"Trimora(tm) Preferences\": its presets and guide colours are not offered, and the "
    "built-in settings are used.";
inline constexpr char kGuideColoursDamaged[] =
    "The guide colours in \"Trimora(tm) Preferences\" are damaged: the built-in colours are used.";

/// What start-up says after a file it could not read whole: `told` and where the file will be kept.
std::string preferencesKeptMessage(const char* told);

/// The most presets the file can number.
inline constexpr int32_t kMostPresets = 32767;

} // namespace trimora
