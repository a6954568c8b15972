// The settings files' messages.
#include "rulora/commands/settings_messages.h"

#include <string>

#include "foundation/text/text_helpers.h"
#include "rulora/resources/strings.h"

namespace rulora {

void tellSettingsProblem(const SettingsFileProblem& problem)
{
    // Puts quotes round the name, so a file grids.cfg appears as "grids.cfg" in the sentence.
    const std::string file = "\"" + problem.file + "\"";
    std::string text;
    // Only a load failure adds that the settings stay as they were. A problem value outside these
    // three cases leaves the text empty, and the warning is still shown.
    switch (problem.problem) {
    case foundation::SettingsProblem::Loading:
        text = std::string(kLoadFailed) + " The file " + file + " could not be read, so the settings stay as they were.";
        break;
    case foundation::SettingsProblem::Saving:
        text = std::string(kSaveFailed) + " The file " + file + " could not be written.";
        break;
    case foundation::SettingsProblem::Creating:
        text = std::string(kCreateFailed) + " The file " + file + " could not be made.";
        break;
    }
    foundation::WarningBox(text.c_str());
}

} // namespace rulora
