// The windows' switch and actions.
#include "rulora/ui/window_actions.h"

namespace rulora::ui {

WindowSwitch& windowSwitch()
{
    static WindowSwitch flags;
    return flags;
}

WindowActions& windowActions()
{
    static WindowActions actions;
    return actions;
}

} // namespace rulora::ui
