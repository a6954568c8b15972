// Building and updating Dotwise's menu items.
#include "dotwise/startup/menus.h"

#include <string>

#include "dotwise/resources/strings.h"
#include "dotwise/resources/window_ids.h"
#include "dotwise/settings/palette_prefs.h"
#include "dotwise/startup/handlers.h"
#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/menus.h"
#include "foundation/binding/calls/palettes.h"
#include "foundation/binding/calls/text_objects.h"
#include "foundation/binding/calls/windows.h"
#include "foundation/menu/vendor_menu.h"
#include "foundation/plugin/skeleton.h"
#include "xtapi/messages.h"

namespace dotwise {
namespace {

std::string showHideLabel()
{
    // The label names the next effect: Hide while the palette is shown, Show otherwise.
    return loadDotwiseString(paletteState().shown() ? StringHidePalette : StringShowPalette);
}

/// The Show/Hide item names what choosing it does next.
void updateShowHideItem()
{
    const DotwiseMenus& menus = dotwiseMenus();
    // The item number stays 0 until OnBuildMenus appends the item, so there is nothing to relabel
    // before then.
    if (menus.showHideItem == 0)
        return;
    const std::string label = showHideLabel();
    // The host takes the label as a text object, which is disposed once it is set.
    xt::TextObject text = xt::calls::NewTextObject(label.c_str(), 0, static_cast<int32_t>(label.size()));
    xt::calls::SetMenuItemText(menus.hostMenu, menus.showHideItem, text);
    xt::calls::DisposeTextObject(text);
    xt::calls::EnableMenuItem(menus.hostMenu, menus.showHideItem);
}

} // namespace

DotwiseMenus& dotwiseMenus()
{
    // One record for the whole plug-in, all zero until OnBuildMenus fills it.
    static DotwiseMenus menus;
    return menus;
}

void togglePalette()
{
    PaletteState& palette = paletteState();
    // With no window, the palette opens into the state's window slot. Otherwise DrawWindowPart1506
    // runs only when BeginWindowDrawing returns 0. The label is refreshed in both cases.
    if (palette.window() == 0) {
        xt::calls::OpenPalette(foundation::windowId(PaletteWindow), nullptr, palette.windowSlot());
    } else if (xt::calls::BeginWindowDrawing(palette.window()) == 0) {
        xt::calls::DrawWindowPart1506(0, 0, 0);
        xt::calls::EndWindowDrawing();
    }
    updateShowHideItem();
}

int32_t OnBuildMenus(void* block)
{
    DotwiseMenus& menus = dotwiseMenus();
    // The built flag makes a repeated build message do nothing, so items are never appended twice.
    if (menus.built)
        return 0;
    menus.built = true;
    menus.hostMenu = xt::calls::XmoOp2657(static_cast<const xt::MenuSetupBlock*>(block)->value);
    foundation::AppendLabelledMenuItem(menus.hostMenu, showHideLabel().c_str(), &menus.showHideItem);
    const foundation::VendorMenuJoin join = foundation::CreateOrJoinVendorMenu();
    // The settings item goes in only when the vendor menu was created or joined; in any other case
    // settingsItem stays 0.
    if (join == foundation::VendorMenuJoin::Created || join == foundation::VendorMenuJoin::Joined)
        foundation::AppendLabelledMenuItem(foundation::vendorMenuId(), kSettingsItemLabel, &menus.settingsItem);
    return 0;
}

int32_t OnMenuUpdate(void* block)
{
    // Sets the update block's answer to 1, then relabels Show/Hide on every update so the label
    // follows the palette's shown flag.
    static_cast<xt::MenuUpdateBlock*>(block)->answer = 1;
    updateShowHideItem();
    return 0;
}

} // namespace dotwise
