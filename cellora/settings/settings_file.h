// Cellora's settings files: one raw 1,528-byte TableSettings, creator "BBR3", type 'pref', and the preset
// folder "VORNE Cellora Presets" that holds them.
#pragma once

#include "cellora/settings/table_settings.h"
#include "foundation/settings/settings_file.h"
#include "xtapi/types.h"

namespace cellora {

inline constexpr xt::FourLetterCode kSettingsCreator = xt::fourCC("BBR3");

inline constexpr char kLoadFailed[] = "Sorry, problems loading settings!";
inline constexpr char kSaveFailed[] = "Sorry, problems saving settings!";
inline constexpr char kCreateFailed[] = "Sorry, couldn't save settings!";

/// Cellora's settings file over the working record. A short, long or damaged file is refused with
/// "Sorry, problems loading settings!" naming the file, and the record stays as it was.
const foundation::SettingsFile<TableSettings>& settingsFile();

/// Hands the settings file and the folder names to the foundation's preset code.
void configureCelloraPresets();

/// Reads "Default.prf" of the preset folder into the working record (silently when it is missing; a
/// file that cannot be read is named, and the built-in settings stay) and the working columns from it.
void LoadDefaultSettings();

} // namespace cellora
