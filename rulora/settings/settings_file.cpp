// Rulora's settings file, its messages and its place among the presets.
#include "rulora/settings/settings_file.h"

#include "foundation/presets/presets.h"
#include "rulora/resources/rulora_id.h"
#include "rulora/resources/strings.h"
#include "rulora/ui/message_boxes.h"
#include "win32/windows.h"

namespace rulora {
namespace {

constexpr UINT kSystemDirectorySize = 512;

void warn(foundation::SettingsProblem problem)
{
    const char* text = problem == foundation::SettingsProblem::Loading ? kLoadFailed
        : problem == foundation::SettingsProblem::Saving              ? kSaveFailed
                                                                       : kCreateFailed;
    ShowPluginMessage(text);
}

constexpr foundation::SettingsFile<GridSettings> kSettingsFile{
    {.creator = kRuloraId, .type = xt::kFileTypePreferences, .warn = &warn},
    &gridSettings,
    &settleGridSettings,
};

} // namespace

const foundation::SettingsFile<GridSettings>& gridSettingsFile()
{
    return kSettingsFile;
}

void configureRuloraPresets()
{
    foundation::PresetFolderConfig config;
    config.folderNameId = StringPresetFolder;
    config.backupNameId = StringRevertFolder;
    config.languageStride = 0;
    config.settings = foundation::presetSettings(gridSettingsFile());
    foundation::configurePresetFolder(config);
}

std::string makePresetFolder()
{
    char directory[kSystemDirectorySize] = {};
    const UINT length = GetSystemDirectoryA(directory, kSystemDirectorySize);
    if (length == 0 || length >= kSystemDirectorySize)
        return {};
    const std::string folder = std::string(directory) + "\\" + loadRuloraString(StringPresetFolder);
    // An existing folder is no error.
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

void LoadDefaultGridSettings()
{
    const std::string folder = makePresetFolder();
    if (folder.empty())
        return;
    const std::string path = folder + "\\" + kDefaultSettingsName;
    gridSettingsFile().read(nullptr, path.c_str());
}

} // namespace rulora
