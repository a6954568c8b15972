// Cellora's settings file, its messages and its place among the presets.
#include "cellora/settings/settings_file.h"

#include <string>

#include "cellora/resources/strings.h"
#include "cellora/settings/working_columns.h"
#include "foundation/presets/presets.h"
#include "foundation/text/text_helpers.h"

namespace cellora {
namespace {

/// Set while the menu set-up reads "Default.prf": the settings in use are then the built-in ones.
bool g_startingUp = false;

void warn(foundation::SettingsProblem problem, const char* file)
{
    if (problem != foundation::SettingsProblem::Loading) {
        foundation::WarningBox(problem == foundation::SettingsProblem::Saving ? kSaveFailed : kCreateFailed);
        return;
    }
    const std::string message = std::string(kLoadFailed) + " \"" + file + "\" cannot be read: "
        + (g_startingUp ? "Cellora uses its built-in settings." : "the settings stay as they were.");
    foundation::WarningBox(message.c_str());
}

constexpr foundation::SettingsFile<TableSettings> kSettingsFile{
    {.creator = kSettingsCreator, .type = xt::kFileTypePreferences, .warnNaming = &warn},
    &tableSettings,
    &settleTableSettings,
};

} // namespace

const foundation::SettingsFile<TableSettings>& settingsFile()
{
    return kSettingsFile;
}

void configureCelloraPresets()
{
    foundation::configurePresetFolder(StringPresetFolder, StringBackupFolder, foundation::presetSettings(settingsFile()));
}

void LoadDefaultSettings()
{
    const std::string path = foundation::defaultPresetPath();
    if (path.empty())
        return;
    g_startingUp = true;
    const int16_t status = settingsFile().read(nullptr, path.c_str());
    g_startingUp = false;
    if (status == 0)
        takeColumnsFrom(tableSettings());
}

} // namespace cellora
