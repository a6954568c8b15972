// Amplex's settings file: its creator, its messages and the range check of a record read.
#include "amplex/settings/settings_file.h"

#include <string>

#include "amplex/messages/scale_warning.h"
#include "amplex/resources/strings.h"

namespace amplex {
namespace {

void warn(foundation::SettingsProblem problem, const char* file)
{
    const int32_t stringId = problem == foundation::SettingsProblem::Loading ? StringLoadFailed
        : problem == foundation::SettingsProblem::Saving                    ? StringSaveFailed
                                                                             : StringCreateFailed;
    std::string text = loadAmplexString(stringId);
    // A file that cannot be read is named: the user can then mend or remove that one preset.
    if (problem == foundation::SettingsProblem::Loading)
        text += " \"" + std::string(file) + "\" cannot be read; the settings in use stay as they are.";
    ShowScaleWarning(text.c_str());
}

/// A record holding what no dialog writes is damaged, however right its size: it is refused whole rather
/// than mended field by field into settings the user never saved.
bool settle(ScaleSettings& record)
{
    return keepsEveryRange(record);
}

constexpr foundation::SettingsFile<ScaleSettings> kSettingsFile{
    {.creator = kSettingsCreator, .type = kSettingsType, .warnNaming = &warn},
    &currentSettings,
    &settle,
};

} // namespace

const foundation::SettingsFile<ScaleSettings>& settingsFile()
{
    return kSettingsFile;
}

} // namespace amplex
