// The Presets page (21007): the foundation's page over Cellora's settings files, with the Table and
// Columns pages behind it.
#include <set>
#include <string>

#include "cellora/resources/dialog_resources.h"
#include "cellora/resources/strings.h"
#include "cellora/settings/table_settings.h"
#include "cellora/settings/working_columns.h"
#include "cellora/startup/handlers.h"
#include "cellora/ui/pages.h"
#include "foundation/presets/presets.h"
#include "foundation/presets/presets_page.h"
#include "foundation/text/text_helpers.h"
#include "xtapi/dialogs.h"
#include "xtapi/window_callback.h"

namespace cellora::ui {
namespace {

xt::WindowRef& presetsWindow()
{
    return pageWindows().presets;
}

/// A preset holds the pages as they stand, the working columns with them.
void readPages()
{
    ReadTablePage();
    ReadColumnsPage();
    storeColumnsInto(tableSettings());
}

void fillPages()
{
    takeColumnsFrom(tableSettings());
    FillTablePage();
    FillColumnsPage();
}

/// Told once a session: the presets work as they are, and the user who keeps the name is not told again
/// at every dialog.
void tellBackupRefused(const char* presetName)
{
    static std::set<std::string> told;
    if (told.insert(presetName).second)
        foundation::WarningBox(presetNotBackedUp(presetName).c_str());
}

const foundation::PresetsPage kPresetsPage{
    .window = &presetsWindow,
    .readPages = &readPages,
    .fillPages = &fillPages,
    .afterDelete = foundation::AfterPresetDelete::SamePlace,
    .backupRefused = &tellBackupRefused,
    .resourceId = PresetsPageResource,
};

} // namespace
} // namespace cellora::ui

namespace cellora {

int32_t PresetsPageCallback(void* block)
{
    return foundation::PresetsPageEvent(ui::kPresetsPage, block);
}

} // namespace cellora
