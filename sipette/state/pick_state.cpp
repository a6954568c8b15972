// The eyedropper's state.
#include "sipette/state/pick_state.h"

#include "foundation/text/text_helpers.h"

namespace sipette {

PickState& pickState()
{
    static PickState state;
    return state;
}

void rememberTool(int32_t tool)
{
    PickState& state = pickState();
    // The eyedropper's own number is never kept, so lastTool stays the tool to return to.
    if (tool != state.toolNumber)
        state.lastTool = tool;
}

void tellOnce(const char* message)
{
    PickState& state = pickState();
    // After the first message, later ones are dropped until told is cleared.
    if (state.told)
        return;
    state.told = true;
    foundation::WarningBox(message);
}

} // namespace sipette
