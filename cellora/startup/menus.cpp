// Building, updating and retiring "Cellora...", and the settings the menu set-up loads.
#include "cellora/startup/menus.h"

#include "cellora/resources/strings.h"
#include "cellora/settings/settings_file.h"
#include "cellora/settings/working_columns.h"
#include "cellora/startup/handlers.h"
#include "cellora/startup/settings_messages.h"
#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/menus.h"
#include "foundation/binding/calls/resources.h"
#include "foundation/menu/vendor_menu.h"
#include "xtapi/messages.h"

namespace cellora {
namespace {

// Zero means the item was never appended; every handler below tests it before touching the menu.
uint16_t g_item = 0;
int16_t g_resourceFile = 0;

} // namespace

uint16_t celloraItemId()
{
    return g_item;
}

int32_t OnBuildMenus(void*)
{
    // The resource file is fetched on each set-up message, before the checks that may return
    // early.
    xt::calls::GetOwnResourceFile(&g_resourceFile);
    const foundation::VendorMenuJoin join = foundation::CreateOrJoinVendorMenu();
    // The early return also covers a second set-up message once the item exists, so the item is
    // not appended twice and the settings are not reset.
    if (join == foundation::VendorMenuJoin::AlreadyBuilt || join == foundation::VendorMenuJoin::Failed || g_item != 0)
        return 0;
    foundation::AppendLabelledMenuItem(foundation::vendorMenuId(), kMenuItemLabel, &g_item);
    // Factory values come first, so a "Default.prf" that is refused leaves them in place. The
    // teller is installed before the preset folder is configured. The start-up read keeps its
    // failure and hands it to tellDefaultSettingsRead instead of telling it at once.
    SetDefaultTableSettings(tableSettings());
    takeColumnsFrom(tableSettings());
    tellSettingsProblems();
    configureCelloraPresets();
    tellDefaultSettingsRead(LoadDefaultSettings());
    return 0;
}

/// Enabled when a document is open and an item is current.
int32_t OnMenuUpdate(void* block)
{
    static_cast<xt::MenuUpdateBlock*>(block)->answer = 1;
    if (g_item == 0)
        return 0;
    // A document of -1 means none is open; the current box is asked for only when a document
    // exists, and the item is enabled only when both are present.
    int16_t document = -1;
    xt::calls::GetCurrentDocument(&document);
    int32_t box = 0;
    if (document >= 0)
        xt::calls::GetCurrentBox(&box);
    if (document >= 0 && box != 0)
        xt::calls::EnableMenuItem(foundation::vendorMenuId(), g_item);
    else
        xt::calls::DisableMenuItem(foundation::vendorMenuId(), g_item);
    return 0;
}

int32_t OnQuit(void*)
{
    // Nothing is disabled when the menu was never built.
    if (g_item != 0)
        xt::calls::DisableMenuItem(foundation::vendorMenuId(), g_item);
    return 0;
}

} // namespace cellora
