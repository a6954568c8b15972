// The Presets page (21007): the foundation's page over Cellora's settings files, with the Table and
// Columns pages behind it.
#include "cellora/resources/dialog_resources.h"
#include "cellora/settings/table_settings.h"
#include "cellora/settings/working_columns.h"
#include "cellora/startup/handlers.h"
#include "cellora/ui/pages.h"
#include "foundation/presets/presets.h"
#include "foundation/presets/presets_page.h"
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

const foundation::PresetsPage kPresetsPage{
    .window = &presetsWindow,
    .readPages = &readPages,
    .fillPages = &fillPages,
    .afterDelete = foundation::AfterPresetDelete::SamePlace,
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
