// The plug-in's own resource file, kept at start-up.
#include "foundation/plugin/start_up.h"

#include "foundation/binding/calls/resources.h"
#include "foundation/plugin/plugin_state.h"

namespace foundation {

void keepOwnResourceFile()
{
    int16_t file = 0;
    xt::calls::GetOwnResourceFile(&file);
    pluginState().keepResourceFile(file);
}

int16_t ownResourceFile()
{
    return pluginState().resourceFile();
}

} // namespace foundation
