// Cellora's settings file, its messages and its place among the presets.
#include "cellora/settings/settings_file.h"

#include "cellora/resources/strings.h"
#include "cellora/settings/working_columns.h"
#include "foundation/presets/presets.h"
#include "foundation/text/text_helpers.h"
#include "win32/windows.h"

namespace cellora {
namespace {

constexpr UINT kSystemDirectorySize = 512;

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
    char directory[kSystemDirectorySize] = {};
    const UINT length = GetSystemDirectoryA(directory, kSystemDirectorySize);
    if (length == 0 || length >= kSystemDirectorySize)
        return {};
    const std::string folder = std::string(directory) + "\\" + loadCelloraString(StringPresetFolder);
    // An existing folder is no error.
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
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
