// The command's state.
#include "cellora/commands/command_state.h"

namespace cellora {

CommandState& commandState()
{
    static CommandState state;
    return state;
}

} // namespace cellora
