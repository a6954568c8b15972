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

void otherEvent(xt::WindowCallbackRecord& record)
{
    switch (record.event) {
    case xt::WhichResourceEvent:
        static_cast<xt::WhichResourceBlock*>(record.argument.answer)->resourceId = PresetsPageResource;
        break;
    case xt::ClosingEvent:
        foundation::DiscardPresetList();
        presetsWindow() = 0;
        break;
    case xt::CancelEvent:
    case xt::AcceptEvent:
    case xt::DrawEvent:
    case xt::DrawEvent14:
    case xt::DrawEvent24: break;
    default: record.handled = 0;
    }
}

const foundation::PresetsPage kPresetsPage{
    .window = &presetsWindow,
    .readPages = &readPages,
    .fillPages = &fillPages,
    .afterDelete = foundation::AfterPresetDelete::SamePlace,
    .otherEvent = &otherEvent,
};

} // namespace
} // namespace cellora::ui

namespace cellora {

int32_t PresetsPageCallback(void* block)
{
    return foundation::PresetsPageEvent(ui::kPresetsPage, block);
}

} // namespace cellora
