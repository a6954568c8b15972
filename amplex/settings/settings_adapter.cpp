// Binding Amplex's settings files to the shared preset folder code.
#include "amplex/settings/settings_adapter.h"

#include "amplex/resources/strings.h"
#include "amplex/settings/settings_file.h"

namespace amplex {

void configureAmplexPresets()
{
    foundation::configurePresetFolder(StringPresetFolder, StringBackupFolder, foundation::presetSettings(settingsFile()));
}

} // namespace amplex
