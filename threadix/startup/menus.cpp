// Building and updating "Threadix...".
#include "threadix/startup/menus.h"

#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/menus.h"
#include "foundation/menu/vendor_menu.h"
#include "threadix/startup/handlers.h"
#include "xtapi/messages.h"

namespace threadix {
namespace {

// Id of the Threadix item in the vendor menu; it stays 0 until OnBuildMenus appends the item, and
// while it is 0 enableItem does nothing.
uint16_t g_item = 0;

void enableItem(bool on)
{
    if (g_item == 0)
        return;
    if (on)
        xt::calls::EnableMenuItem(foundation::vendorMenuId(), g_item);
    else
        xt::calls::DisableMenuItem(foundation::vendorMenuId(), g_item);
}

} // namespace

uint16_t threadixItem()
{
    return g_item;
}

int32_t OnBuildMenus(void*)
{
    const foundation::VendorMenuJoin join = foundation::CreateOrJoinVendorMenu();
    // The item is appended once: not when the vendor menu was already built or could not be made,
    // nor when g_item is already set.
    if (join == foundation::VendorMenuJoin::AlreadyBuilt || join == foundation::VendorMenuJoin::Failed || g_item != 0)
        return 0;
    foundation::AppendLabelledMenuItem(foundation::vendorMenuId(), kThreadixLabel, &g_item);
    return 0;
}

int32_t OnMenuUpdate(void* block)
{
    static_cast<xt::MenuUpdateBlock*>(block)->answer = 1;
    // Starts at -1, so the item stays disabled unless GetCurrentDocument writes an index of 0 or
    // more.
    int16_t document = -1;
    xt::calls::GetCurrentDocument(&document);
    enableItem(document >= 0);
    return 0;
}

int32_t OnQuit(void*)
{
    enableItem(false);
    return 0;
}

int32_t OnIdleThreadix(void*)
{
    return 0;
}

} // namespace threadix
