// Rulora's settings file, the problems it meets and its place among the presets.
#include "rulora/settings/settings_file.h"

#include <optional>
#include <string_view>

#include "rulora/resources/rulora_id.h"
#include "rulora/resources/strings.h"

namespace rulora {
namespace {

/// The problem the file met during the call in hand, which the call's wrapper hands on with the file's name.
std::optional<foundation::SettingsProblem>& metProblem()
{
    static std::optional<foundation::SettingsProblem> problem;
    return problem;
}

SettingsTeller& settingsTeller()
{
    static SettingsTeller teller = nullptr;
    return teller;
}

void noteProblem(foundation::SettingsProblem problem)
{
    if (!metProblem())
        metProblem() = problem;
}

constexpr foundation::SettingsFile<GridSettings> kSettingsFile{
    {.creator = kRuloraId, .type = xt::kFileTypePreferences, .warn = &noteProblem},
    &gridSettings,
    &settleGridSettings,
};

std::string bareName(std::string_view path)
{
    const size_t separator = path.find_last_of("\\/");
    return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

/// Runs one call of the settings file and tells the problem it met, naming the file.
template <class Call>
int16_t toldCall(const char* path, Call call)
{
    metProblem().reset();
    const int16_t status = call();
    const std::optional<foundation::SettingsProblem> problem = metProblem();
    metProblem().reset();
    if (problem && settingsTeller())
        settingsTeller()({*problem, bareName(path ? path : "")});
    return status;
}

} // namespace

void tellSettingsProblemsTo(SettingsTeller teller)
{
    settingsTeller() = teller;
}

const foundation::SettingsFile<GridSettings>& gridSettingsFile()
{
    return kSettingsFile;
}

int16_t readGridSettings(GridSettings* record, const char* path)
{
    return toldCall(path, [&] { return kSettingsFile.read(record, path); });
}

int16_t createGridSettings(const GridSettings* record, const char* path)
{
    return toldCall(path, [&] { return kSettingsFile.create(record, path); });
}

int16_t writeGridSettings(const GridSettings* record, const char* path)
{
    return toldCall(path, [&] { return kSettingsFile.write(record, path); });
}

void configureRuloraPresets()
{
    foundation::PresetSettings settings = foundation::presetSettings(gridSettingsFile());
    // The preset page reaches the files through the calls that name a file in trouble.
    settings.read = [](const void*, const char* path) { return readGridSettings(nullptr, path); };
    settings.write = [](const void*, const void* record, const char* path) {
        return writeGridSettings(static_cast<const GridSettings*>(record), path);
    };
    settings.create = [](const void*, const void* record, const char* path) {
        return createGridSettings(static_cast<const GridSettings*>(record), path);
    };
    foundation::configurePresetFolder(StringPresetFolder, StringRevertFolder, settings);
}

void LoadDefaultGridSettings()
{
    const std::string path = foundation::defaultPresetPath();
    if (path.empty())
        return;
    readGridSettings(nullptr, path.c_str());
}

} // namespace rulora
