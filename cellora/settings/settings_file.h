// Cellora's settings files: one raw 1,528-byte TableSettings, creator "BBR3", type 'pref', and the preset
// folder "VORNE Cellora Presets" that holds them. What goes wrong is handed on, never shown from here.
#pragma once

#include <string>

#include "cellora/settings/table_settings.h"
#include "foundation/settings/settings_file.h"
#include "xtapi/types.h"

namespace cellora {

inline constexpr xt::FourLetterCode kSettingsCreator = xt::fourCC("BBR3");

/// Tells the user that a settings file (named without its folder) could not be read, saved or made.
using SettingsTeller = void (*)(foundation::SettingsProblem problem, const char* file);

/// Who tells the user of the settings file's failures; until one is given they go untold.
void tellSettingsProblemsBy(SettingsTeller teller);

/// Cellora's settings file over the working record. A short, long or damaged file is refused, the record
/// staying as it was, and the teller is given the file's name.
const foundation::SettingsFile<TableSettings>& settingsFile();

/// Hands the settings file and the folder names to the foundation's preset code.
void configureCelloraPresets();

/// What reading "Default.prf" at start found wrong: the file's name when it was there but could not be
/// taken (the built-in settings then stay); empty when it was read or is missing.
struct DefaultSettingsRead {
    std::string unreadableFile;
};

/// Reads "Default.prf" of the preset folder into the working record and the working columns from it;
/// tells no one, and says what went wrong.
DefaultSettingsRead LoadDefaultSettings();

} // namespace cellora
