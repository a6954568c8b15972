// The eyedropper's click: which pick it starts, and the tool it goes back to in every case.
#include "sipette/commands/eyedropper_click.h"

#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/host_failures.h"
#include "foundation/plugin/plugin_state.h"
#include "sipette/commands/mouse_polling.h"
#include "sipette/resources/resource_ids.h"
#include "sipette/state/pick_state.h"
#include "xtapi/messages.h"

namespace sipette {

int32_t EyedropperClick(void* block)
{
    PickState& state = pickState();
    if (!block || static_cast<xt::ToolClickBlock*>(block)->tool != state.toolNumber)
        return 0;
    // A host call that fails anywhere in the pick may leave it short of what the user asked: they are told.
    const foundation::HostFailureWatch watch;
    state.told = false;
    int16_t document = -1;
    if (xt::calls::GetCurrentDocument(&document) != 0)
        document = -1;
    state.mode = altKeyDown() ? PickMode::None : PickMode::Colour;
    const HINSTANCE module = static_cast<HINSTANCE>(foundation::pluginState().instance());
    SetCursor(LoadCursorA(module, MAKEINTRESOURCE(PickingCursor)));
    if (state.mode == PickMode::Colour || document < 0)
        pickColour();
    else
        pickAttributes();
    if (watch.failed())
        tellOnce("The eyedropper could not finish: the host refused a step of it.");
    return 0;
}

} // namespace sipette
