// The settings file's failures in the user's words.
#include "cellora/startup/settings_messages.h"

#include <string>

#include "foundation/text/text_helpers.h"

namespace cellora {
namespace {

std::string unreadable(const std::string& file, const char* outcome)
{
    // For example, for "Default.prf" this gives: Sorry, problems loading settings! "Default.prf"
    // cannot be read: Cellora uses its built-in settings.
    return std::string(kLoadFailed) + " \"" + file + "\" cannot be read: " + outcome;
}

void tell(foundation::SettingsProblem problem, const char* file)
{
    // Only a file that cannot be read is named; a save or create failure gets its fixed message
    // without the file's name.
    if (problem == foundation::SettingsProblem::Loading)
        foundation::WarningBox(unreadable(file, "the settings stay as they were.").c_str());
    else
        foundation::WarningBox(problem == foundation::SettingsProblem::Saving ? kSaveFailed : kCreateFailed);
}

} // namespace

void tellSettingsProblems()
{
    // From here on, each failure reported through settingsFile() opens a warning box.
    tellSettingsProblemsBy(&tell);
}

void tellDefaultSettingsRead(const DefaultSettingsRead& read)
{
    // An empty name means the file was read or was missing, so nothing is shown.
    if (!read.unreadableFile.empty())
        foundation::WarningBox(unreadable(read.unreadableFile, "Cellora uses its built-in settings.").c_str());
}

} // namespace cellora
