// Rulora's settings file, its messages and its place among the presets.
#include "rulora/settings/settings_file.h"

#include "foundation/presets/presets.h"
#include "foundation/settings/system_folder.h"
#include "rulora/resources/rulora_id.h"
#include "rulora/resources/strings.h"
#include "rulora/ui/message_boxes.h"

namespace rulora {
namespace {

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
    return foundation::makeSystemSubfolder(loadRuloraString(StringPresetFolder));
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
