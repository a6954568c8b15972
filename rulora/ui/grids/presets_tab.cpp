// The "Presets" tab (21104): the foundation's page over Rulora's grid settings files, with the other tabs
// and the Grids tab's preset popup behind it.
#include "foundation/presets/presets.h"
#include "foundation/presets/presets_page.h"
#include "rulora/resources/dialog_resources.h"
#include "rulora/ui/window_callbacks.h"
#include "rulora/ui/grids/grids_pages.h"
#include "rulora/ui/grids/grids_state.h"
#include "xtapi/dialogs.h"
#include "xtapi/window_callback.h"

namespace rulora::ui {
namespace {

xt::WindowRef& presetsWindow()
{
    return gridsWindow().presetsTab;
}

void fillPages()
{
    WriteAllTabs();
    UpdateRangeFields();
}

const foundation::PresetsPage kPresetsPage{
    .window = &presetsWindow,
    .readPages = &ReadAllTabs,
    .fillPages = &fillPages,
    .refreshPresetMenus = &FillPresetPopup,
    .afterDelete = foundation::AfterPresetDelete::SamePlace,
    .revertRestores = true,
    .resourceId = PresetsTabResource,
};

} // namespace
} // namespace rulora::ui

namespace rulora {

int32_t PresetsTabCallback(void* block)
{
    return foundation::PresetsPageEvent(ui::kPresetsPage, block);
}

} // namespace rulora
