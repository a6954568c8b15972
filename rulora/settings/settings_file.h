// Rulora's grid settings files: one raw 112-byte GridSettings, creator "BBRz", type 'pref', in the preset
// folder "VORNE Meshel Presets" of the system directory, where "Default.prf" holds the start-up values.
#pragma once

#include <string>

#include "foundation/settings/settings_file.h"
#include "rulora/settings/grid_settings.h"

namespace rulora {

inline constexpr char kDefaultSettingsName[] = "Default.prf";

/// The grid settings file over the working record. A short, long or damaged file is refused with
/// "Sorry, problems loading settings!" and the record stays as it was.
const foundation::SettingsFile<GridSettings>& gridSettingsFile();

/// Hands the settings file and the folder names to the foundation's preset code.
void configureRuloraPresets();

/// The full path of the preset folder, made when missing ("" when the system directory is unknown).
std::string makePresetFolder();

/// Reads "Default.prf" of the preset folder into the working record; silent when it is missing.
void LoadDefaultGridSettings();

} // namespace rulora
