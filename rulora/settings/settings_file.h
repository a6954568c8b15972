// Rulora's grid settings files: one raw 112-byte GridSettings, creator "BBRz", type 'pref', in the preset
// folder "VORNE Meshel Presets" of the system directory, where "Default.prf" holds the start-up values.
#pragma once

#include <string>

#include "foundation/presets/presets.h"
#include "foundation/settings/settings_file.h"
#include "rulora/settings/grid_settings.h"

namespace rulora {


/// A settings file that could not be read or written, for the message the user reads.
struct SettingsFileProblem {
    foundation::SettingsProblem problem;
    /// The file's name, without its folder.
    std::string file;
};

using SettingsTeller = void (*)(const SettingsFileProblem& problem);

/// Who tells the user of a settings file that could not be read or written; nobody is told before it is set.
void tellSettingsProblemsTo(SettingsTeller teller);

/// The grid settings file over the working record. A short, long or damaged file is refused and the
/// record stays as it was.
const foundation::SettingsFile<GridSettings>& gridSettingsFile();

/// The settings file's calls, each handing a problem to the teller with the file's name; the reader's or
/// the writer's status. A null record is the working one.
int16_t readGridSettings(GridSettings* record, const char* path);
int16_t createGridSettings(const GridSettings* record, const char* path);
int16_t writeGridSettings(const GridSettings* record, const char* path);

/// Hands the settings file and the folder names to the foundation's preset code.
void configureRuloraPresets();

/// Reads "Default.prf" of the preset folder into the working record; silent when it is missing.
void LoadDefaultGridSettings();

} // namespace rulora
