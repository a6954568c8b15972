// Cellora's settings file, its messages and its place among the presets.
#include "cellora/settings/settings_file.h"

#include "cellora/resources/strings.h"
#include "cellora/settings/working_columns.h"
#include "foundation/presets/presets.h"
#include "foundation/settings/system_folder.h"
#include "foundation/text/text_helpers.h"

namespace cellora {
namespace {

void warn(foundation::SettingsProblem problem)
{
    const char* text = problem == foundation::SettingsProblem::Loading ? kLoadFailed
        : problem == foundation::SettingsProblem::Saving              ? kSaveFailed
                                                                       : kCreateFailed;
    foundation::WarningBox(text);
}

constexpr foundation::SettingsFile<TableSettings> kSettingsFile{
    {.creator = kSettingsCreator, .type = xt::kFileTypePreferences, .warn = &warn},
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
    foundation::PresetFolderConfig config;
    config.folderNameId = StringPresetFolder;
    config.backupNameId = StringBackupFolder;
    // The string ids are fixed: the language code is kept and never read.
    config.languageStride = 0;
    config.settings = foundation::presetSettings(settingsFile());
    foundation::configurePresetFolder(config);
}

std::string makePresetFolder()
{
    return foundation::makeSystemSubfolder(loadCelloraString(StringPresetFolder));
}

void LoadDefaultSettings()
{
    const std::string folder = makePresetFolder();
    if (folder.empty())
        return;
    const std::string path = folder + "\\" + kDefaultSettingsName;
    if (settingsFile().read(nullptr, path.c_str()) == 0)
        takeColumnsFrom(tableSettings());
}

} // namespace cellora
