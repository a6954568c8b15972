// The "VORNE" menu's "Twinnel..." item, run on the layout in front.
#include "twinnel/commands/twinnel_commands.h"
#include "twinnel/startup/handlers.h"
#include "twinnel/startup/menus.h"
#include "xtapi/messages.h"

namespace twinnel {

int32_t OnMenuCommand(void* block)
{
    const uint16_t item = static_cast<const xt::MenuCommandBlock*>(block)->itemId;
    if (!CloneMenu::item().isItem(item))
        return 0;
    if (const auto source = currentLayout())
        RunCloneCommand(*source);
    return 0;
}

} // namespace twinnel
