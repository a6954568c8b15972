// The main dialog "Cellora" (20000): the Table, Columns and Presets pages, the version text, "New Table..."
// and the backup copy that Cancel puts back.
#include <cstring>

#include "cellora/settings/dialog_outcome.h"
#include "cellora/resources/dialog_resources.h"
#include "cellora/resources/window_ids.h"
#include "cellora/startup/handlers.h"
#include "cellora/ui/pages.h"
#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/windows.h"
#include "foundation/dialog/dialog_fields.h"
#include "foundation/dialog/dialog_skeleton.h"
#include "foundation/plugin/plugin_state.h"
#include "foundation/text/text_helpers.h"
#include "xtapi/window_callback.h"

namespace cellora::ui {
namespace {

using namespace xt::calls;

// Item numbers in the main dialog.
constexpr int32_t kLogo = 3;
constexpr int32_t kNewTableButton = 5;
constexpr int32_t kTabControl = 6;
constexpr int32_t kVersionText = 7;

// Maps a page's offset to the window id held in the plugin state.
int32_t windowId(int32_t offset)
{
    return foundation::pluginState().windowId(offset);
}

void onCreated()
{
    // The backup copy is taken as the dialog is created, before any page can change the settings.
    // onCancel restores from it.
    pageWindows().dialog = GetCallbackWindow();
    DialogOutcome& state = dialogOutcome();
    state.backup = tableSettings();
    state.dialogCancelled = false;
    state.newTableRequested = false;
    closingForNewTable() = false;
}

void onInitItems()
{
    // The three pages' window ids go to the tab control in this order: Table, Columns, Presets.
    TabOp1680(kTabControl, 0);
    TabOp1685(kTabControl, windowId(TablePageWindow), 0, 0);
    TabOp1685(kTabControl, windowId(ColumnsPageWindow), 0, 0);
    TabOp1685(kTabControl, windowId(PresetsPageWindow), 0, 0);
}

void onOpened()
{
    // A buffer of 9 zeroed bytes goes to ReadVersionText and is then shown as a C string.
    char version[9] = {};
    foundation::ReadVersionText(version);
    foundation::dialog::setStaticText(kVersionText, version);
}

void readPages()
{
    ReadTablePage();
    ReadColumnsPage();
}

foundation::dialog::OkAnswer onOk()
{
    // The pages are read first, so the limit flag, the maximum width and the gutter are the
    // dialog's values. For example, a 144 pt maximum with a 12 pt gutter gives 132 pt. With the
    // limit off it gives 0.
    readPages();
    TableSettings& settings = tableSettings();
    settings.maxCellTextWidth = settings.limitColumnWidth != 0 ? settings.maxColumnWidth - settings.gutter : 0;
    return foundation::dialog::OkAnswer::Close;
}

void onCancel()
{
    // The dialog closed for "New Table..." is no Cancel: the new-table dialog decides.
    if (closingForNewTable())
        return;
    // Every setting changed on any page is put back from the copy taken in onCreated.
    tableSettings() = dialogOutcome().backup;
    dialogOutcome().dialogCancelled = true;
}

void onNewTable(int32_t)
{
    // The flag is set before the final call. If onCancel then runs as the dialog closes, it keeps
    // the settings just read.
    readPages();
    tableSettings().adjustText = 1;
    closingForNewTable() = true;
    DrawWindowPart1506(0, 0, 0);
}

// Item hits are looked up in this table by runItemAction. The logo's entry does nothing.
constexpr foundation::dialog::ItemAction kItemActions[] = {
    // The maker's page is not opened from here.
    {kLogo, [](int32_t) {}},
    {kNewTableButton, &onNewTable},
};

constexpr int32_t kQuietEvents[] = {xt::DrawEvent, xt::DrawEvent24, xt::AcceptEvent};

constexpr foundation::dialog::DialogHandlers kMainDialog{
    .resourceId = MainDialogResource,
    .created = onCreated,
    .initItems = onInitItems,
    .opened = onOpened,
    .itemHit = [](const xt::WindowCallbackRecord& record) {
        return foundation::dialog::runItemAction(kItemActions, record.item);
    },
    .ok = onOk,
    .cancel = onCancel,
    .closing = [] { pageWindows() = PageWindows{}; },
    .quietEvents = kQuietEvents,
};

} // namespace
} // namespace cellora::ui

namespace cellora {

int32_t MainDialogCallback(void* block)
{
    return foundation::dialog::dispatchDialogEvent(ui::kMainDialog, block);
}

} // namespace cellora
