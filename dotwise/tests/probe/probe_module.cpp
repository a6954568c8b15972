// The probe's table of Dotwise's calls (see probe_api.h).
#include "dotwise/commands/list_command.h"
#include "dotwise/commands/settings_command.h"
#include "dotwise/settings/settings_file.h"
#include "dotwise/tests/probe/probe_api.h"
#include "foundation/plugin/skeleton.h"

// Exported under the same name as kProbeSymbol, so the tests can resolve this table and call into
// the plug-in. Capture-free lambdas convert to the plain function pointers ProbeApi holds. They
// turn the table's pointers into the references Dotwise's calls take, and report the palette as
// open when its window is nonzero.
extern "C" XT_PLUGIN_EXPORT const dotwise::probe::ProbeApi XTDotwiseProbe{
    .runListAction = &dotwise::RunListCommand,
    .settings = [] { return &dotwise::listSettings(); },
    .loadSettingsFile = [](dotwise::ListSettings* settings) { return dotwise::LoadListSettingsFile(*settings); },
    .saveSettings = [](const dotwise::ListSettings* settings) { return dotwise::SaveListSettings(*settings); },
    .loadWorkingSettings = &dotwise::loadWorkingSettings,
    .palettePrefs = [] { return dotwise::paletteState().prefs(); },
    .paletteOpen = [] { return dotwise::paletteState().window() != 0; },
};
