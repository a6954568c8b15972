// Building, updating and retiring "Twinnel...".
#include "twinnel/startup/menus.h"

#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/menus.h"
#include "foundation/menu/vendor_menu.h"
#include "twinnel/startup/handlers.h"
#include "xtapi/messages.h"

namespace twinnel {
namespace {

// Zero until AppendLabelledMenuItem fills in the item's id. While it is zero, the update and quit
// handlers leave the menu alone and a later build may still append the item.
uint16_t g_cloneItem = 0;

} // namespace

uint16_t cloneItemId()
{
    return g_cloneItem;
}

int32_t OnBuildMenus(void*)
{
    const foundation::VendorMenuJoin join = foundation::CreateOrJoinVendorMenu();
    // The item is appended only when this call built the vendor menu and no item was added yet. A
    // repeated build message, a menu already built or a failed build adds nothing.
    if (join == foundation::VendorMenuJoin::AlreadyBuilt || join == foundation::VendorMenuJoin::Failed || g_cloneItem != 0)
        return 0;
    foundation::AppendLabelledMenuItem(foundation::vendorMenuId(), kCloneLabel, &g_cloneItem);
    return 0;
}

/// Enabled whenever a document is open: the dialog offers Pages without a selection.
int32_t OnMenuUpdate(void* block)
{
    // The answer is set before the item check, so the host gets 1 even while the item does not
    // exist.
    static_cast<xt::MenuUpdateBlock*>(block)->answer = 1;
    if (g_cloneItem == 0)
        return 0;
    // A document number below zero counts as no document open, and then the item is disabled.
    int16_t document = -1;
    xt::calls::GetCurrentDocument(&document);
    if (document >= 0)
        xt::calls::EnableMenuItem(foundation::vendorMenuId(), g_cloneItem);
    else
        xt::calls::DisableMenuItem(foundation::vendorMenuId(), g_cloneItem);
    return 0;
}

int32_t OnQuit(void*)
{
    // On quit the item is only disabled; it stays in the menu.
    if (g_cloneItem != 0)
        xt::calls::DisableMenuItem(foundation::vendorMenuId(), g_cloneItem);
    return 0;
}

} // namespace twinnel
