// The settings dialog "Trimora" (20000): the Presets popup, the banner, "Use Trimora layer" and the five
// tab pages; OK leaves the working settings ready for the marks.
#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/windows.h"
#include "foundation/dialog/dialog_fields.h"
#include "foundation/dialog/dialog_skeleton.h"
#include "foundation/plugin/plugin_state.h"
#include "trimora/resources/window_ids.h"
#include "trimora/settings/preset_list.h"
#include "trimora/settings/trimora_state.h"
#include "trimora/startup/handlers.h"
#include "trimora/ui/banner.h"
#include "trimora/ui/main_dialog.h"
#include "trimora/ui/presets_popup.h"
#include "trimora/ui/tab_pages.h"
#include "xtapi/window_callback.h"

namespace trimora::ui {
namespace {

using namespace foundation::dialog;

enum MainItem : int32_t {
    PresetsPopup = 5,
    BannerPicture = 6,
    TabControl = 7,
    UseLayerBox = 8,
};

// The pages are added in this order, so selectedTab counts in it: 0 is Crops and 4 is Presets.
constexpr WindowOffset kPages[] = {CropsTabWindow, PositionsTabWindow, FoldsTabWindow, RegMarksTabWindow, PresetsTabWindow};

// Set only by onOk, and cleared when the dialog is created and when each run starts, so a
// cancelled run reports false.
bool g_applyRequested = false;

void onCreated()
{
    // Tab windows left from an earlier run are forgotten before the pages record their new
    // windows.
    g_applyRequested = false;
    forgetTabWindows();
    takePresetClone();
}

void onInitItems()
{
    xt::calls::TabOp1680(TabControl, 0);
    // Each page is added by the window id the plugin state holds for its offset.
    for (const WindowOffset page : kPages)
        xt::calls::TabOp1685(TabControl, foundation::pluginState().windowId(page), 0, 0);
}

void onOpened()
{
    fillPresetsPopup(PresetsPopup);
    // Shows the tab that was selected when the dialog last closed.
    xt::calls::TabOp1681(TabControl, state().selectedTab);
    setChecked(UseLayerBox, state().useTrimoraLayer);
}

bool onItemHit(const xt::WindowCallbackRecord& record)
{
    if (record.item == PresetsPopup) {
        // A preset changes the working settings, so every page is filled again from them.
        usePresetsPopupRow(PresetsPopup);
        refillPages();
        return true;
    }
    // Banner and layer box clicks are taken without doing anything; the box is read only at OK.
    return record.item == BannerPicture || record.item == UseLayerBox;
}

OkAnswer onOk()
{
    TrimoraState& kept = state();
    // The stored value is the default if the box cannot be read.
    kept.useTrimoraLayer = isChecked(UseLayerBox, kept.useTrimoraLayer);
    readPages();
    // Only in ModeNoMarks are the working sizes kept as the remembered ones.
    if (kept.mode == ModeNoMarks)
        kept.remembered = rememberedSizesOf(kept.working);
    g_applyRequested = true;
    return OkAnswer::Close;
}

/// Cancel keeps nothing of what the pages read: the settings are those the dialog opened with.
void onCancel()
{
    state().working = state().opened;
}

void onClosing()
{
    int32_t tab = 0;
    // The tab is kept only when GetSelectedTab returns 0; otherwise the earlier one stays.
    if (xt::calls::GetSelectedTab(TabControl, &tab, 0) == 0)
        state().selectedTab = tab;
    forgetTabWindows();
    closePresetsClone();
}

constexpr int32_t kQuietEvents[] = {xt::DrawEvent, xt::DrawEvent14, xt::AcceptEvent};

constexpr DialogHandlers kMainDialog{
    .resourceId = MainDialogResource,
    .created = onCreated,
    .initItems = onInitItems,
    .opened = onOpened,
    .itemHit = onItemHit,
    .ok = onOk,
    .cancel = onCancel,
    .closing = onClosing,
    .quietEvents = kQuietEvents,
};

} // namespace

// True only when OK was pressed during this modal run.
bool runSettingsDialog()
{
    g_applyRequested = false;
    runModalDialog(MainDialogWindow);
    return g_applyRequested;
}

} // namespace trimora::ui

namespace trimora {

int32_t CropDialogCallback(void* record)
{
    auto& event = *static_cast<xt::WindowCallbackRecord*>(record);
    // DrawEvent24 on the main dialog paints the banner and is marked handled without going to the
    // dispatcher.
    if (event.event == xt::DrawEvent24) {
        ui::PaintBanner(ui::BannerPicture);
        event.handled = 1;
        return 0;
    }
    return foundation::dialog::dispatchDialogEvent(ui::kMainDialog, record);
}

} // namespace trimora
