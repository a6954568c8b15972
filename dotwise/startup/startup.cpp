// Start-up: the palette record from the preference file, the settings from their file or the defaults;
// a file that is there but cannot be taken is named to the user.
#include "dotwise/startup/startup.h"

#include "dotwise/resources/strings.h"
#include "dotwise/settings/list_settings.h"
#include "dotwise/settings/settings_file.h"
#include "dotwise/startup/preference_file.h"
#include "foundation/binding/calls/resources.h"
#include "foundation/settings/unread_file.h"
#include "xtapi/status.h"

namespace dotwise {
namespace {

int16_t g_resourceFile = 0;

} // namespace

int16_t ownResourceFile()
{
    return g_resourceFile;
}

int32_t dotwiseStartUp()
{
    if (!readPalettePreferences())
        return xt::kStatusRefused;
    ListSettings& settings = listSettings();
    const int16_t read = LoadListSettingsFile(settings);
    if (read != xt::kStatusOk)
        settings = defaultListSettings();
    if (const auto why = notTakenFor(read))
        foundation::warnNotTaken(kSettingsFileWhat, settingsFilePath(), *why, "the built-in settings are used.");
    // Style overrides never survive a restart; the next action reloads them from the file.
    ResetStyleOverrides(settings);
    xt::calls::GetOwnResourceFile(&g_resourceFile);
    return 0;
}

} // namespace dotwise
