// Telling the user what became of the settings a road reads or the dialog saves.
#include "dotwise/commands/settings_command.h"

#include "dotwise/resources/strings.h"
#include "dotwise/settings/list_settings.h"
#include "dotwise/settings/settings_file.h"
#include "dotwise/ui/settings_dialog.h"
#include "foundation/settings/unread_file.h"
#include "foundation/text/text_helpers.h"
#include "xtapi/status.h"

namespace dotwise {
namespace {

constexpr char kSaveFailed[] = "Sorry, the Dotwise settings could not be saved.";
constexpr char kBlockDamaged[] =
    "The Dotwise settings this document carries are damaged: the Dotwise settings file is used instead.";
constexpr char kKeptInUse[] = "the settings in use stay as they were.";

} // namespace

void loadWorkingSettings()
{
    // A damaged document block and an unreadable settings file are reported separately, so both
    // warnings can appear for one load.
    const SettingsLoad load = LoadListSettings(listSettings());
    if (load.damagedBlock)
        foundation::WarningBox(kBlockDamaged);
    // notTakenFor gives a reason only when the file is there and could not be taken; the warning
    // then ends by saying the settings in use are kept.
    if (const auto why = notTakenFor(load.fileStatus))
        foundation::warnNotTaken(kSettingsFileWhat, settingsFilePath(), *why, kKeptInUse);
}

void RunSettingsCommand()
{
    // Reloads first, so that the dialog works on the current document's settings. If the dialog is
    // dismissed, nothing is saved.
    loadWorkingSettings();
    if (!runSettingsDialog())
        return;
    if (SaveListSettings(listSettings()) != xt::kStatusOk)
        foundation::WarningBox(kSaveFailed);
}

} // namespace dotwise
