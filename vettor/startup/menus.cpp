// Building, updating and answering the Show/Hide item, and opening and closing the palette.
#include "vettor/startup/menus.h"

#include <algorithm>
#include <string>

#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/menus.h"
#include "foundation/binding/calls/palettes.h"
#include "foundation/binding/calls/text_objects.h"
#include "foundation/binding/calls/windows.h"
#include "foundation/menu/vendor_menu.h"
#include "foundation/plugin/skeleton.h"
#include "vettor/resources/vettor_ids.h"
#include "vettor/settings/palette_state.h"
#include "vettor/startup/handlers.h"
#include "win32/windows.h"
#include "xtapi/messages.h"

namespace vettor {
namespace {

constexpr int kLabelSize = 256;

/// The label names what choosing the item does next.
std::string itemLabel()
{
    const int32_t id = paletteState().shown() ? StringHidePalette : StringShowPalette;
    char buffer[kLabelSize] = {};
    // LoadStringA gives the count of characters copied, or 0 when the string is missing; the clamp
    // keeps the length inside the buffer, so a missing string yields an empty label.
    const int length = LoadStringA(foundation::moduleInstance(), static_cast<UINT>(id), buffer, kLabelSize);
    return std::string(buffer, static_cast<size_t>(std::clamp(length, 0, kLabelSize - 1)));
}

} // namespace

VettorMenu& vettorMenu()
{
    // One instance shared by the build, update and command handlers.
    static VettorMenu menu;
    return menu;
}

void openPalette()
{
    PaletteState& state = paletteState();
    // A palette already open is left alone; the host fills the window slot when it opens one.
    if (state.window() != 0)
        return;
    xt::calls::OpenPalette(foundation::windowId(PaletteWindow), state.block(), state.windowSlot());
}

void closePalette()
{
    const xt::WindowRef window = paletteState().window();
    // Nothing happens when no palette is open or the host refuses to begin drawing; the end call
    // is made only after a begin that succeeded.
    if (window == 0 || xt::calls::BeginWindowDrawing(window) != 0)
        return;
    xt::calls::DrawWindowPart1506(0, 0, 0);
    xt::calls::EndWindowDrawing();
}

int32_t OnBuildMenus(void* block)
{
    VettorMenu& menu = vettorMenu();
    // A nonzero item means the item was already appended, so a repeated setup message adds no
    // second one.
    if (menu.item != 0)
        return 0;
    menu.hostMenu = xt::calls::XmoOp2657(static_cast<const xt::MenuSetupBlock*>(block)->value);
    foundation::AppendLabelledMenuItem(menu.hostMenu, itemLabel().c_str(), &menu.item);
    return 0;
}

/// The item is always enabled: the palette lists the application's colours while no document is open.
int32_t OnMenuUpdate(void* block)
{
    // The answer is set before the item check, so it is given even before the item exists.
    static_cast<xt::MenuUpdateBlock*>(block)->answer = 1;
    const VettorMenu& menu = vettorMenu();
    if (menu.item == 0)
        return 0;
    // The label is read again on each update to follow the shown state, e.g. an open palette gives
    // StringHidePalette.
    const std::string label = itemLabel();
    xt::TextObject text = xt::calls::NewTextObject(label.c_str(), 0, static_cast<int32_t>(label.size()));
    if (text) {
        xt::calls::SetMenuItemText(menu.hostMenu, menu.item, text);
        xt::calls::DisposeTextObject(text);
    }
    xt::calls::EnableMenuItem(menu.hostMenu, menu.item);
    return 0;
}

/// Every handler answers 0, whatever closing the palette answered.
int32_t OnMenuCommand(void* block)
{
    const uint16_t item = static_cast<const xt::MenuCommandBlock*>(block)->itemId;
    // Before the item is built its id is 0, so a command for id 0 must not match it.
    if (item == 0 || item != vettorMenu().item)
        return 0;
    if (paletteState().window() == 0)
        openPalette();
    else
        closePalette();
    return 0;
}

} // namespace vettor
