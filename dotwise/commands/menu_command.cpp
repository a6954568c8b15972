// Dotwise's menu items: Show/Hide the palette, and "Dotwise..." for the settings dialog.
#include <cstdint>

#include "dotwise/commands/settings_command.h"
#include "dotwise/startup/handlers.h"
#include "dotwise/startup/menus.h"
#include "xtapi/messages.h"

namespace dotwise {

int32_t OnMenuCommand(void* block)
{
    const uint16_t item = static_cast<const xt::MenuCommandBlock*>(block)->itemId;
    const DotwiseMenus& menus = dotwiseMenus();
    if (item == 0)
        return 0;
    if (item == menus.showHideItem)
        togglePalette();
    else if (item == menus.settingsItem)
        RunSettingsCommand();
    return 0;
}

} // namespace dotwise
