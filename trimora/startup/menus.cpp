// Building, updating and retiring Trimora's menu.
#include "trimora/startup/menus.h"

#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/menus.h"
#include "foundation/binding/calls/resources.h"
#include "foundation/binding/calls/text_objects.h"
#include "foundation/menu/vendor_menu.h"
#include "trimora/resources/strings.h"
#include "trimora/startup/handlers.h"
#include "xtapi/messages.h"

namespace trimora {
namespace {

// Item ids stay 0 until OnBuildMenus sets them; g_resourceFile receives what GetOwnResourceFile
// reports.
TrimoraMenu g_menu;
int16_t g_resourceFile = 0;

void setItemText(int32_t menu, uint16_t item, const std::string& label)
{
    // When the text object cannot be made the item keeps its old text; otherwise the object is
    // disposed once set.
    xt::TextObject text = xt::calls::NewTextObject(label.c_str(), 0, static_cast<int32_t>(label.size()));
    if (!text)
        return;
    xt::calls::SetMenuItemText(menu, item, text);
    xt::calls::DisposeTextObject(text);
}

} // namespace

const TrimoraMenu& trimoraMenu()
{
    return g_menu;
}

void forgetTrimoraMenu()
{
    g_menu = TrimoraMenu{};
}

int32_t OnBuildMenus(void*)
{
    xt::calls::GetOwnResourceFile(&g_resourceFile);
    const foundation::VendorMenuJoin join = foundation::CreateOrJoinVendorMenu();
    // A vendor menu already built or failed, or a Trimora item already given an id, ends the
    // build, so a repeated message adds nothing twice.
    if (join == foundation::VendorMenuJoin::AlreadyBuilt || join == foundation::VendorMenuJoin::Failed
        || g_menu.trimora != 0)
        return 0;
    const int32_t vendor = foundation::vendorMenuId();
    // A nonzero result means the item was not added; then no submenu is made.
    if (foundation::AppendLabelledMenuItem(vendor, kTrimoraMenuItem, &g_menu.trimora) != 0)
        return 0;
    g_menu.submenu = xt::calls::MenuOp2642();
    if (g_menu.submenu == 0)
        return 0;
    // These results are not checked: an item that fails keeps id 0, which OnMenuUpdate and
    // disableCommands skip.
    foundation::AppendLabelledMenuItem(g_menu.submenu, kSettingsItem, &g_menu.settings);
    foundation::AppendLabelledMenuItem(g_menu.submenu, kCreateTrimmedItem, &g_menu.createTrimmed);
    foundation::AppendLabelledMenuItem(g_menu.submenu, kDeleteItemsItem, &g_menu.deleteItems);
    xt::calls::MenuOp2655(vendor, g_menu.trimora, g_menu.submenu);
    return 0;
}

/// "Trimora" is enabled while a document is open; the second command names what it will crop.
int32_t OnMenuUpdate(void* block)
{
    // The answer is set before anything else, so the host gets it even before the menu exists.
    static_cast<xt::MenuUpdateBlock*>(block)->answer = 1;
    if (g_menu.trimora == 0)
        return 0;
    int16_t document = -1;
    xt::calls::GetCurrentDocument(&document);
    int32_t box = 0;
    // The box is asked for only with a document open; otherwise it stays 0 and the label is
    // StringCreateTrimmed.
    if (document >= 0)
        xt::calls::GetCurrentBox(&box);
    if (document >= 0)
        xt::calls::EnableMenuItem(foundation::vendorMenuId(), g_menu.trimora);
    else
        xt::calls::DisableMenuItem(foundation::vendorMenuId(), g_menu.trimora);
    if (g_menu.createTrimmed != 0) {
        // An empty label leaves the item's text as it was.
        const std::string label = loadTrimoraString(box != 0 ? StringCreateFromSelection : StringCreateTrimmed);
        if (!label.empty())
            setItemText(g_menu.submenu, g_menu.createTrimmed, label);
    }
    return 0;
}

void disableCommands()
{
    // An id of 0 belongs to an item never added and is skipped.
    for (const uint16_t item : {g_menu.settings, g_menu.createTrimmed, g_menu.deleteItems}) {
        if (item != 0)
            xt::calls::DisableMenuItem(g_menu.submenu, item);
    }
}

int32_t OnMessage609(void*)
{
    // Answers 0 and leaves the block untouched.
    return 0;
}

} // namespace trimora
