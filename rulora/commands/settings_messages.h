// Telling the user of a grid settings file that could not be read or written, naming it.
#pragma once

#include "rulora/settings/settings_file.h"

namespace rulora {

/// "Sorry, problems loading settings!" and the like, with the file's name and what became of the settings.
void tellSettingsProblem(const SettingsFileProblem& problem);

} // namespace rulora
