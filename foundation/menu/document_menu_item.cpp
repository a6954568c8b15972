// Building, updating and retiring a plug-in's one "VORNE" item.
#include "foundation/menu/document_menu_item.h"

#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/menus.h"
#include "foundation/menu/vendor_menu.h"
#include "xtapi/messages.h"

namespace foundation {

int32_t DocumentMenuItem::build()
{
    const VendorMenuJoin join = CreateOrJoinVendorMenu();
    // Appends only when this call made or joined the menu and the item has no id yet. A repeated
    // build, or one whose join failed, adds nothing. Always answers 0.
    if (join == VendorMenuJoin::AlreadyBuilt || join == VendorMenuJoin::Failed || m_id != 0)
        return 0;
    AppendLabelledMenuItem(vendorMenuId(), m_label, &m_id);
    return 0;
}

int32_t DocumentMenuItem::update(void* block)
{
    static_cast<xt::MenuUpdateBlock*>(block)->answer = 1;
    int16_t document = -1;
    // GetCurrentDocument leaves -1 when no document is open, and that disables the item.
    xt::calls::GetCurrentDocument(&document);
    enable(document >= 0);
    return 0;
}

int32_t DocumentMenuItem::retire()
{
    enable(false);
    return 0;
}

void DocumentMenuItem::enable(bool on) const
{
    // Until build has given an id, there is no item to enable or disable.
    if (m_id == 0)
        return;
    if (on)
        xt::calls::EnableMenuItem(vendorMenuId(), m_id);
    else
        xt::calls::DisableMenuItem(vendorMenuId(), m_id);
}

} // namespace foundation
