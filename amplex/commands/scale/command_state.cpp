// The plug-in's one command state.
#include "amplex/commands/scale/command_state.h"

namespace amplex {

void CommandState::setDialogPages(xt::Fixed first, xt::Fixed last)
{
    // Index 0 holds the first page and index 1 the last, as the two getters read them.
    m_dialogPages[0] = first;
    m_dialogPages[1] = last;
}

void CommandState::setCurrentBoxKinds(bool text, bool picture)
{
    m_currentIsTextBox = text;
    m_currentIsPictureBox = picture;
}

CommandState& commandState()
{
    // A function-local static is built on the first call, and every later caller shares that one
    // object.
    static CommandState state;
    return state;
}

} // namespace amplex
