// Cellora's settings file, the failures it hands on and its place among the presets.
#include "cellora/settings/settings_file.h"

#include <string>
#include <utility>

#include "cellora/resources/strings.h"
#include "cellora/settings/working_columns.h"
#include "foundation/presets/presets.h"

namespace cellora {
namespace {

SettingsTeller g_teller = nullptr;

void tell(foundation::SettingsProblem problem, const char* file)
{
    if (g_teller)
        g_teller(problem, file);
}

constexpr foundation::SettingsFile<TableSettings> kSettingsFile{
    {.creator = kSettingsCreator, .type = xt::kFileTypePreferences, .warnNaming = &tell},
    &tableSettings,
    &settleTableSettings,
};

/// The file that "Default.prf"'s read at start could not take, kept for the outcome instead of told.
std::string g_unreadableDefault;

void keepUnreadableDefault(foundation::SettingsProblem, const char* file)
{
    g_unreadableDefault = file;
}

constexpr foundation::SettingsFile<TableSettings> kStartingSettingsFile{
    {.creator = kSettingsCreator, .type = xt::kFileTypePreferences, .warnNaming = &keepUnreadableDefault},
    &tableSettings,
    &settleTableSettings,
};

} // namespace

void tellSettingsProblemsBy(SettingsTeller teller)
{
    g_teller = teller;
}

const foundation::SettingsFile<TableSettings>& settingsFile()
{
    return kSettingsFile;
}

void configureCelloraPresets()
{
    foundation::configurePresetFolder(StringPresetFolder, StringBackupFolder, foundation::presetSettings(settingsFile()));
}

DefaultSettingsRead LoadDefaultSettings()
{
    const std::string path = foundation::defaultPresetPath();
    if (path.empty())
        return {};
    g_unreadableDefault.clear();
    if (kStartingSettingsFile.read(nullptr, path.c_str()) == 0)
        takeColumnsFrom(tableSettings());
    return {std::exchange(g_unreadableDefault, {})};
}

} // namespace cellora
